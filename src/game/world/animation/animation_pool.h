#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/task.h"
#include "engine/reflect/enum.h"
#include "game/core/services.h"

namespace hg {

class AnimationClip;

// In the order of a runner's layers.
enum class BodyPart { Head, Body, RightArm, RightHand, LeftArm, LeftHand, RightLeg, LeftLeg };
HG_ENUM(BodyPart, Head, Body, RightArm, RightHand, LeftArm, LeftHand, RightLeg, LeftLeg)

// An animation that any character can play by name.
struct PoolAnim {
  static void Describe(Type<PoolAnim>& type);

  // Loads the clip at its first use and keeps it; null when there is none at that path.
  Task<std::shared_ptr<AnimationClip>> LoadClip() const;

  std::string animName;
  std::string clipReference;
  bool usePartialBody = false;
  std::set<BodyPart> bodyPartData;
};

struct AnimPoolGroup {
  static void Describe(Type<AnimPoolGroup>& type);

  std::string Category;
  std::vector<PoolAnim> Animations;
};

class AnimationPoolData final : public Asset {
 public:
  static void Describe(Type<AnimationPoolData>& type);
  static std::shared_ptr<AnimationPoolData> Load();

  std::vector<std::string> GetAnimIds(std::string_view category) const;

  std::vector<AnimPoolGroup> AnimPoolGroups;
};

class IAnimationPoolSystem {
 public:
  virtual ~IAnimationPoolSystem() = default;

  // Logs an error and answers null for an unknown name.
  virtual const PoolAnim* GetAnim(const std::string& name) const = 0;
};

class AnimationPoolSystem final : public Object, public IAnimationPoolSystem, public IManager {
 public:
  void Initialize() override;

  const PoolAnim* GetAnim(const std::string& name) const override;

 private:
  std::shared_ptr<AnimationPoolData> _data;
  std::unordered_map<std::string, const PoolAnim*> _animationMap;
};

struct AnimationLoadDataPerScene {
  static void Describe(Type<AnimationLoadDataPerScene>& type);

  std::string sceneID;
  std::vector<std::string> animationListToBeLoaded;
};

class AnimationLoadDataConfig final : public Asset {
 public:
  static void Describe(Type<AnimationLoadDataConfig>& type);

  std::vector<AnimationLoadDataPerScene> PreloadedAnimationListPerScene;
};

class IAnimationLoadingSystem {
 public:
  virtual ~IAnimationLoadingSystem() = default;
};

// Warms up the clips that a place needs as soon as the player sets out for it.
class AnimationLoadingSystem final : public Object, public IAnimationLoadingSystem, public IManager {
 public:
  void Initialize() override;
  void Dispose() override { _listening.Reset(); }

 private:
  void Preload(const std::string& setupID) const;

  std::shared_ptr<AnimationLoadDataConfig> _animationLoadDataConfig;
  Scope _listening;
};

}  // namespace hg

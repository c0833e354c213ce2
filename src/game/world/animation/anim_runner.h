#pragma once

#include <functional>
#include <map>
#include <optional>

#include "engine/animation/animation_player.h"
#include "game/world/animation/animation_pool.h"

namespace hg {

class IIKPuppetTarget;

// One masked layer of a character's animation player.
class AnimBodyPart {
 public:
  static void Describe(Type<AnimBodyPart>& type);

  void Init(AnimationPlayer& player, BodyPart part);
  void PlayAnimationTransition(const ClipTransition& transition, std::function<void()> onComplete);
  void SetNormalizedTime(float time) const;
  // Drops the completion callback.
  void Unsub() const;
  void FadeOutBodyPart() { FadeOutBodyPart(_fadeOutTime); }
  void FadeOutBodyPart(float fadeOutTime);

  // What was played last; null before that.
  const std::shared_ptr<AnimationState>& State() const { return _state; }

 private:
  std::shared_ptr<AvatarMask> _avatarMask;  // By default the part's own below "Body Masks".
  Handle<IIKPuppetTarget> _ikPoint;         // Gives way while the part is animated.
  float _fadeOutTime = 0.2f;

  Handle<AnimationPlayer> _player;
  int _layer = 0;
  std::shared_ptr<AnimationState> _state;
};

// Plays the animation pool's entries on one character. A play returns at once; its clip may arrive frames later.
class PoolAnimRunner final : public Component {
 public:
  using Callback = std::function<void()>;

  static void Describe(Type<PoolAnimRunner>& type);

  void Init();
  const PoolAnim* GetAnim(const std::string& name) const;

  // These restart a whole-body clip even when it is already playing.
  void PlayAnim(const std::string& name, Callback onComplete = {});
  void PlayAnimTransition(const std::string& name, Callback onComplete = {}, ClipTransition transition = {});
  // Calls back a frame and a half before the end. Body parts begin there, and so blend into the clip's last pose.
  void PlayAnimTransitionPrecise(const std::string& name, Callback onComplete = {}, ClipTransition transition = {});
  void PlayMixer(std::shared_ptr<AnimationState> state, float fadeSeconds = 0);
  // Plays a partial-body animation, and lets go of the body parts when it ends.
  void PlayAction(const std::string& name, Callback onComplete = {});
  // Without a time, each part takes its own.
  void StopBodyParts(std::optional<float> fadeOutTime = std::nullopt);

  AnimBodyPart& Part(BodyPart part) { return _parts[part]; }

 private:
  Task<> Play(std::string name, Callback onComplete, ClipTransition transition, bool endsEarly);

  Handle<AnimationPlayer> _anim;  // By default the one on this object.
  std::map<BodyPart, AnimBodyPart> _parts;
};

}  // namespace hg

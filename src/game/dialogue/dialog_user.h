#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/graph/dialogue_tree.h"
#include "engine/scene/component.h"
#include "game/core/data/data_container.h"

namespace hg {

struct DialogBundleData {
  static void Describe(Type<DialogBundleData>& type);

  std::string DialogBundleID;
  bool SaveGraphBlackboard = false;
  std::string GraphBlackboardJson;
  std::string PrimeOverrideTag;
};

struct DialogBranchData {
  static void Describe(Type<DialogBranchData>& type);

  std::string DialogBranchID;
  bool IsAvailable = false;
  float Priority = 0;
};

// What a speaker remembers: his dialogue variables and the state of his branches and bundles.
class DialogUserDataContainer final : public CustomDataContainer {
 public:
  static void Describe(Type<DialogUserDataContainer>& type);

  explicit DialogUserDataContainer(std::string dialogUserID = {});

  // Null when there is none.
  const DialogBundleData* GetBundleData(const std::string& bundleID) const { return BundleDatas.Find(bundleID); }
  const DialogBranchData* GetBranchData(const std::string& branchID) const { return BranchDatas.Find(branchID); }
  void SetBundleData(const DialogBundleData& data) { BundleDatas[data.DialogBundleID] = data; }
  void SetBranchData(const DialogBranchData& data) { BranchDatas[data.DialogBranchID] = data; }

  std::string DialogUserID;
  std::string LocalBlackboardJson;
  OrderedMap<std::string, DialogBundleData> BundleDatas;
  OrderedMap<std::string, DialogBranchData> BranchDatas;
};

// The look of a speaker, as a record holds it.
struct DialogUserVariables {
  static void Describe(Type<DialogUserVariables>& type);

  std::shared_ptr<Sprite> PortraitSprite;
  Color DialogColor = Color::White();
};

// A speaker.
class DialogUser : public Component, public IDialogueActor {
 public:
  static void Describe(Type<DialogUser>& type);

  std::string ActorName() const override { return Name; }
  std::shared_ptr<Sprite> ActorPortrait() const override { return PortraitSprite; }
  Color DialogueColor() const override { return DialogColor; }
  Vec3 DialoguePosition() const override;
  // How much a townsperson likes the player, 0 to 100. Other speakers have no such score.
  virtual std::optional<float> SocialScore() const { return std::nullopt; }

  void SetData(std::shared_ptr<DialogUserDataContainer> data) { _dialogUserData = std::move(data); }
  // Made on demand.
  const std::shared_ptr<DialogUserDataContainer>& GetData();

  // A read that finds nothing stores its default.
  bool GetBool(const std::string& id, bool fallback) { return GetData()->GetBoolData(id, fallback); }
  int GetInt(const std::string& id, int fallback) { return GetData()->GetIntData(id, fallback); }
  float GetFloat(const std::string& id, float fallback) { return GetData()->GetFloatData(id, fallback); }
  std::string GetString(const std::string& id, std::string fallback) {
    return GetData()->GetStringData(id, std::move(fallback));
  }
  void SetBool(const std::string& id, bool value) { GetData()->AddUpdateBoolData(id, value); }
  void SetInt(const std::string& id, int value) { GetData()->AddUpdateIntData(id, value); }
  void SetFloat(const std::string& id, float value) { GetData()->AddUpdateFloatlData(id, value); }
  void SetString(const std::string& id, std::string value) { GetData()->AddUpdateStringData(id, std::move(value)); }

  std::string Id;
  std::string Name;
  std::shared_ptr<Sprite> PortraitSprite;
  Color DialogColor = Color::White();
  // Of the speech point, in the space of Transform, or of this object without one.
  Vec3 Offset{0};
  Handle<GameObject> Transform;

 private:
  std::shared_ptr<DialogUserDataContainer> _dialogUserData;
};

}  // namespace hg

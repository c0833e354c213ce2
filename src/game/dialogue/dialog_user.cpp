/*
 * Describes the speaker's saved records and gives a speaker its data and its place in the scene. A
 * DialogUserDataContainer holds the bundle and branch records and the text of the local variables;
 * DialogController reads and updates it through DialogUser::GetData.
 */
#include "game/dialogue/dialog_user.h"

#include "engine/assets/assets.h"
#include "engine/render/sprite.h"

namespace hg {
namespace {

// Shared by the three record types below; DialogUserVariables and DialogUser set no namespace.
constexpr char kNamespace[] = "util.DialogSystem";

}  // namespace

void DialogBundleData::Describe(Type<DialogBundleData>& type) {
  type.Namespace(kNamespace);
  type.Field("DialogBundleID", &DialogBundleData::DialogBundleID);
  type.Field("SaveGraphBlackboard", &DialogBundleData::SaveGraphBlackboard);
  type.Field("GraphBlackboardJson", &DialogBundleData::GraphBlackboardJson);
  type.Field("PrimeOverrideTag", &DialogBundleData::PrimeOverrideTag);
}

void DialogBranchData::Describe(Type<DialogBranchData>& type) {
  type.Namespace(kNamespace);
  type.Field("DialogBranchID", &DialogBranchData::DialogBranchID);
  type.Field("IsAvailable", &DialogBranchData::IsAvailable).Field("Priority", &DialogBranchData::Priority);
}

void DialogUserDataContainer::Describe(Type<DialogUserDataContainer>& type) {
  type.Namespace(kNamespace);
  type.Field("DialogUserID", &DialogUserDataContainer::DialogUserID);
  type.Field("LocalBlackboardJson", &DialogUserDataContainer::LocalBlackboardJson);
  type.Field("BundleDatas", &DialogUserDataContainer::BundleDatas);
  type.Field("BranchDatas", &DialogUserDataContainer::BranchDatas);
}
HG_REGISTER(DialogUserDataContainer, CustomDataContainer)

DialogUserDataContainer::DialogUserDataContainer(std::string dialogUserID) : DialogUserID(std::move(dialogUserID)) {
  // Read from the member, because the parameter has already been moved from.
  containerName = DialogUserID;
}

void DialogUserVariables::Describe(Type<DialogUserVariables>& type) {
  type.Field("PortraitSprite", &DialogUserVariables::PortraitSprite);
  type.Field("DialogColor", &DialogUserVariables::DialogColor);
}

void DialogUser::Describe(Type<DialogUser>& type) {
  type.Field("id", &DialogUser::Id).Field("name", &DialogUser::Name).Field("portrait", &DialogUser::PortraitSprite);
  type.Field("color", &DialogUser::DialogColor);
  type.Field("offset", &DialogUser::Offset).Field("transform", &DialogUser::Transform);
}
HG_REGISTER(DialogUser, Component)

Vec3 DialogUser::DialoguePosition() const {
  // Offset is local to Transform, or to the owner if there is none: for an unrotated, unscaled
  // object at (3, 0, 5), an Offset of (0, 2, 0) gives (3, 2, 5).
  return (Transform ? *Transform : Owner()).TransformPoint(Offset);
}

const std::shared_ptr<DialogUserDataContainer>& DialogUser::GetData() {
  // A speaker without data gets an empty container named after its Id on first use, so callers can
  // dereference the result. Changing Id later does not rename that container.
  if (!_dialogUserData) {
    _dialogUserData = std::make_shared<DialogUserDataContainer>(Id);
  }
  return _dialogUserData;
}

}  // namespace hg

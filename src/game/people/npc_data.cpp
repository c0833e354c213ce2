/*
 * Moves a townsperson's state between his live record and the container that a career saves under
 * his id. SyncDataWithContainer reads the container into the record, or registers a first
 * container when there is none; UpdateNPCDataContainer carries the record back before a save. The
 * type descriptions decide what is saved, what a copy shares and which saved values are accepted.
 * The container methods do not ask IsPersistent themselves, so keeping strangers out of the save
 * is up to their callers.
 */
#include "game/people/npc_data.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/base/text.h"
#include "engine/reflect/type.h"
#include "engine/render/sprite.h"
#include "game/core/services.h"
#include "game/people/actions/npc_actions.h"
#include "game/people/npc_controller.h"
#include "game/world/setup/world_setup_manager.h"

namespace hg {
namespace {

// Far above the ceiling of any relationship's score.
constexpr double kHighestSocialScore = 1e9;

}  // namespace

void NPCLocationData::Describe(Type<NPCLocationData>& type) {
  type.Field("WorldId", &NPCLocationData::WorldId).Field("NPCStationId", &NPCLocationData::NPCStationId);
}
HG_REGISTER(NPCLocationData)

void NPCDataContainer::Describe(Type<NPCDataContainer>& type) {
  type.Field("SocialScore", &NPCDataContainer::SocialScore).Within(0, kHighestSocialScore);
  // The upper bound is the last title accepted from a save, so a title added above SoulFriend
  // needs this bound moved as well.
  type.Field("SocialTitle", &NPCDataContainer::SocialTitle).Within(0, static_cast<int>(SocialTitleType::SoulFriend));
  type.Field("Tags", &NPCDataContainer::Tags).Field("HasMet", &NPCDataContainer::HasMet);
  type.Field("QuestIsActive", &NPCDataContainer::QuestIsActive);
  type.Field("NpcLocationData", &NPCDataContainer::NpcLocationData);
  type.Field("DialogUserData", &NPCDataContainer::DialogUserData);
  type.Field("AIDialogHistory", &NPCDataContainer::AIDialogHistory);
  // A saved place is one of the town's, or none.
  type.AfterRead([](const NPCDataContainer& container) {
    const std::string& place = container.NpcLocationData.WorldId;
    const auto places = Load<WorldSetupManagerData>(WorldSetupManager::kWorldSetupDataPath);
    // An empty place means nowhere and passes. The check is also skipped when the setup data does
    // not load, so a save is not refused merely because there is nothing to compare it with.
    if (!place.empty() && places && !places->FindSetup(place)) {
      // The precision in the format cuts both names to 60 characters, so a damaged save with a
      // huge string still gives a short message.
      Fail("The place \"{:.60}\" of the townsperson \"{:.60}\" is none of the town's (at NpcLocationData.WorldId).",
           place, container.containerName);
    }
  });
}
HG_REGISTER(NPCDataContainer, CustomDataContainer)

void NPCData::Describe(Type<NPCData>& type) {
  type.Field("Id", &NPCData::Id).Field("Name", &NPCData::Name).Field("Photo", &NPCData::Photo);
  type.Field("ServerId", &NPCData::ServerId).Field("DialogUserVariables", &NPCData::DialogUserVariables);
  type.Field("Prefab", &NPCData::Prefab).Field("NpcDialogData", &NPCData::NpcDialogData);
  type.Field("ActionsAvailable", &NPCData::ActionsAvailable).Field("AIDialogAvailable", &NPCData::AIDialogAvailable);
  type.Field("UnavailableAIDialogs", &NPCData::UnavailableAIDialogs);
  type.Field("OverrideDefaultActions", &NPCData::OverrideDefaultActions);
  // A copy holds the same actions, in a list of its own.
  type.Field("AvailableNPCActions", &NPCData::AvailableNPCActions).SharedOnCopy();
  type.Field("SocialData", &NPCData::SocialData);
  type.Field("NpcLocationData", &NPCData::NpcLocationData).Field("QuestIsActive", &NPCData::QuestIsActive);
  // The saved state travels in the NPC's container; a copy shares the speaker's dialogue state and has a history of
  // its own.
  type.Field("DialogUserData", &NPCData::DialogUserData).NotSaved().SharedOnCopy();
  type.Field("AIDialogHistory", &NPCData::AIDialogHistory).NotSaved();
}
HG_REGISTER(NPCData)

NPCData::NPCData() = default;
NPCData::~NPCData() = default;

// Clone works from the fields listed in Describe, so a new field has to be listed there before a
// copy can carry it. DataUpdated is not listed.
std::shared_ptr<NPCData> NPCData::Copy() const {
  return Clone(*this);
}

bool NPCData::IsPersistent() const {
  // Trimmed first, so an id made of blanks counts as a stranger's, just like an empty one.
  return !Trim(Id).empty();
}

// Appends without looking for duplicates: adding the same list twice gives each action twice. The
// argument must not be AvailableNPCActions itself, because vector::insert does not accept a range
// of its own elements.
void NPCData::AddActions(const NPCActionList& actions) {
  AvailableNPCActions.insert(AvailableNPCActions.end(), actions.begin(), actions.end());
  InvokeDataUpdated();
}

void NPCData::AddDefaultActions(const NPCActionList& actions) {
  // A record that overrides the defaults ignores the list entirely, and its listeners hear
  // nothing.
  if (!OverrideDefaultActions) {
    AddActions(actions);
  }
}

void NPCData::SyncDataWithContainer() {
  const Handle<IDataContainerManager> containers = Service<IDataContainerManager>();
  // The cast gives null both for a missing container and for one of another type; either way a new
  // container is put under the id.
  if (const auto saved = std::dynamic_pointer_cast<NPCDataContainer>(containers->GetCustomContainer(Id))) {
    SyncDataWithContainer(*saved);
  } else {
    containers->AddUpdateCustomContainer(CreateNPCDataContainer());
  }
}

void NPCData::SyncDataWithContainer(const NPCDataContainer& container) {
  SocialData.UpdateData(container);
  NpcLocationData = container.NpcLocationData;
  // A container without dialogue state or history leaves the record's own objects in place, so
  // these pointers do not turn null. When they are taken over, record and container share one
  // object, and a change through either shows in both.
  if (container.DialogUserData) {
    DialogUserData = container.DialogUserData;
  }
  if (container.AIDialogHistory) {
    AIDialogHistory = container.AIDialogHistory;
  }
  QuestIsActive = container.QuestIsActive;
}

std::shared_ptr<NPCDataContainer> NPCData::GetNpcDataContainer() {
  const Handle<IDataContainerManager> containers = Service<IDataContainerManager>();
  if (auto saved = std::dynamic_pointer_cast<NPCDataContainer>(containers->GetCustomContainer(Id))) {
    return saved;
  }
  std::shared_ptr<NPCDataContainer> created = CreateNPCDataContainer();
  // Registered before it is returned, so the next call finds this same container and does not
  // create another.
  containers->AddUpdateCustomContainer(created);
  return created;
}

// A new career's container holds no quest, whatever the library's record says.
std::shared_ptr<NPCDataContainer> NPCData::CreateNPCDataContainer() const {
  auto container = std::make_shared<NPCDataContainer>();
  container->containerName = Id;
  container->SocialScore = SocialData.SocialScore;
  container->SocialTitle = SocialData.CurrentSocialTitle;
  container->Tags = SocialData.CurrentTags;
  container->HasMet = SocialData.HasMet;
  container->NpcLocationData = NpcLocationData;
  // Starts with empty dialogue state under his id. The record's own state gets into the container
  // through UpdateNPCDataContainer.
  container->DialogUserData = std::make_shared<DialogUserDataContainer>(Id);
  container->AIDialogHistory = AIDialogHistory;
  return container;
}

void NPCData::UpdateNPCDataContainer() {
  const std::shared_ptr<NPCDataContainer> container = GetNpcDataContainer();
  UpdateNPCDataContainer(*container);
  // Handed to the manager after it has been filled, so what is registered already holds the
  // present values.
  Service<IDataContainerManager>()->AddUpdateCustomContainer(container);
}

void NPCData::UpdateNPCDataContainer(NPCDataContainer& container) const {
  container.SocialScore = SocialData.SocialScore;
  container.SocialTitle = SocialData.CurrentSocialTitle;
  container.Tags = SocialData.CurrentTags;
  container.HasMet = SocialData.HasMet;
  container.NpcLocationData = NpcLocationData;
  container.DialogUserData = DialogUserData;
  container.AIDialogHistory = AIDialogHistory;
  // CreateNPCDataContainer leaves this flag false, so a quest that has become active reaches the
  // save through this line.
  container.QuestIsActive = QuestIsActive;
}

std::string NPCData::GetParameters() const {
  // At "GymScene" the line ends in "Location: Gym".
  return fmt::format("SocialScore: {}, Location: {}", SocialData.SocialScore, PlaceOfWorld(NpcLocationData.WorldId));
}

std::string PlaceOfWorld(const std::string& worldId) {
  // Built once, on the first call. Ids are matched exactly, spaces and capitals included; an id
  // that is not listed comes back unchanged, and an empty one stays empty.
  static const std::map<std::string, std::string> places = {
      {"HomeScene", "Player's house"}, {"GymScene", "Gym"}, {"Bar Game Scene", "Bar"}, {"CasinoScene", "Casino"}};
  const auto place = places.find(worldId);
  return place == places.end() ? worldId : place->second;
}

}  // namespace hg

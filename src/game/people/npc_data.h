#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "game/core/data/data_container.h"
#include "game/people/ai/ai_dialog_data.h"
#include "game/people/npc_controller.h"
#include "game/people/npc_dialog.h"
#include "game/people/social_data.h"

namespace hg {

class BaseNPCAction;
class NPCController;
class Sprite;

// Where a townsperson stands: a world setup and a station of it. Empty for nowhere.
struct NPCLocationData {
  static void Describe(Type<NPCLocationData>& type);

  bool operator==(const NPCLocationData&) const = default;

  std::string WorldId;
  std::string NPCStationId;
};

// What a career keeps of one townsperson, under his id, in the general data.
class NPCDataContainer final : public CustomDataContainer {
 public:
  static void Describe(Type<NPCDataContainer>& type);

  float SocialScore = 0;
  SocialTitleType SocialTitle = SocialTitleType::Notr;
  std::vector<std::string> Tags;
  bool HasMet = false;
  bool QuestIsActive = false;
  NPCLocationData NpcLocationData;
  std::shared_ptr<DialogUserDataContainer> DialogUserData;
  std::shared_ptr<hg::AIDialogHistory> AIDialogHistory;
};

using NPCActionList = std::vector<std::shared_ptr<BaseNPCAction>>;

// The one record of a townsperson. Persistent ones come from the NPC library, one per id, and everyone shares that
// record; a stranger has an empty id and a record of his own, which is never saved.
class NPCData {
 public:
  static void Describe(Type<NPCData>& type);

  NPCData();
  ~NPCData();
  NPCData(const NPCData&) = delete;
  NPCData& operator=(const NPCData&) = delete;
  // Every field that the type lists: deep where the record changes during a career, shared where the Describe says
  // so. The listeners stay with the original.
  std::shared_ptr<NPCData> Copy() const;

  bool IsPersistent() const;
  void InvokeDataUpdated() const { DataUpdated.Raise(); }
  void AddActions(const NPCActionList& actions);
  void AddDefaultActions(const NPCActionList& actions);

  // Reads the saved state, or saves the present one when the career has none yet.
  void SyncDataWithContainer();
  void SyncDataWithContainer(const NPCDataContainer& container);
  std::shared_ptr<NPCDataContainer> GetNpcDataContainer();
  std::shared_ptr<NPCDataContainer> CreateNPCDataContainer() const;
  // Writes the present state into the container, for the next save.
  void UpdateNPCDataContainer();
  void UpdateNPCDataContainer(NPCDataContainer& container) const;
  // The context line of a free conversation.
  std::string GetParameters() const;

  std::string Id;
  std::string Name;
  std::shared_ptr<Sprite> Photo;
  std::string ServerId;
  DialogUserVariables DialogUserVariables;
  // What is instantiated at a station for him.
  Handle<NPCController> Prefab;
  NPCDialogData NpcDialogData;
  bool ActionsAvailable = true;
  bool AIDialogAvailable = true;
  // Terms of the lines he says when the quota is used up.
  std::vector<std::string> UnavailableAIDialogs;
  bool OverrideDefaultActions = false;
  NPCActionList AvailableNPCActions;
  hg::SocialData SocialData;
  NPCLocationData NpcLocationData;
  std::shared_ptr<DialogUserDataContainer> DialogUserData = std::make_shared<DialogUserDataContainer>();
  std::shared_ptr<hg::AIDialogHistory> AIDialogHistory = std::make_shared<hg::AIDialogHistory>();
  bool QuestIsActive = false;
  // Something that he shows has changed.
  mutable Event<> DataUpdated;
};

// The places a free conversation names, by world setup.
std::string PlaceOfWorld(const std::string& worldId);

}  // namespace hg

// The tasks through which quests make townspeople, place them, give them dialogue and book dates.
#include "engine/reflect/type.h"
#include "game/core/data/data_container.h"
#include "game/dialogue/dialog_bridge.h"
#include "game/people/npc_dates.h"
#include "game/people/npc_library.h"
#include "game/people/npc_stations.h"
#include "game/player/player_system.h"
#include "game/quests/tasks/content_names.h"
#include "game/quests/tasks/saved_tasks.h"
#include "game/world/interaction/interaction_menu.h"
#include "game/world/player/player_interface.h"

namespace hg {
namespace {

// Finds or makes a character's record and changes what the game keeps about him. A record comes
// either from the library by id, through this lookup, which gives null for an empty id or when
// there is no people manager, or from a quest variable that GenerateNPCDataTask or GetNPCDataTask
// has filled. The generating tasks poll in OnUpdate until the world is ready; the others act once
// in OnExecute. Changes to a record are followed, where the task calls for it, by
// InvokeDataUpdated and by UpdateNPCDataContainer. A missing character or branch generally just
// ends the task.
std::shared_ptr<NPCData> LibraryNpc(const std::string& id) {
  const auto people = FindService<IPeopleManager>();
  return people && !id.empty() ? people->GetNPC(id) : nullptr;
}

// Waits until a world with townspeople is built, then makes a stranger's record.
class GenerateNPCDataTask final : public SavableActionTaskBase {
 public:
  static void Describe(Type<GenerateNPCDataTask>& type) { type.Field("npcData", &GenerateNPCDataTask::_npcData); }

 private:
  // Asked again on every update, and nothing else here ends the task, so in a world without a
  // generator the quest stays at this step.
  void OnUpdate() override {
    const Handle<IPeopleWorld> world = Service<IPeopleWorld>();
    if (world->GeneratorPresent()) {
      Set(_npcData, world->CreateNPCData());
      End();
    }
  }

  Param<std::shared_ptr<NPCData>> _npcData;
};
HG_REGISTER(GenerateNPCDataTask, SavableActionTaskBase)

class GenerateNPCTask final : public SavableActionTaskBase {
 public:
  static void Describe(Type<GenerateNPCTask>& type) {
    type.Field("stationId", &GenerateNPCTask::_stationId).Field("npcData", &GenerateNPCTask::_npcData);
  }

 private:
  void OnUpdate() override {
    const std::shared_ptr<NPCData> record = Get(_npcData);
    const Handle<IPeopleWorld> world = Service<IPeopleWorld>();
    // The record may still be missing, or lack its Prefab, when the step begins, so all three
    // conditions are tested anew on each update. A record that never gets a Prefab keeps the quest
    // waiting here.
    if (record && record->Prefab && world->GeneratorPresent()) {
      world->GenerateNPC(record, Get(_stationId));
      End();
    }
  }

  Param<std::string> _stationId;
  Param<std::shared_ptr<NPCData>> _npcData;
};
HG_REGISTER(GenerateNPCTask, SavableActionTaskBase)

class GetNPCDataTask final : public SavableActionTaskBase {
 public:
  static void Describe(Type<GetNPCDataTask>& type) {
    type.Field("NPCId", &GetNPCDataTask::_npcId).Field("npcData", &GetNPCDataTask::_npcData);
    type.AfterContentRead(
        [](const GetNPCDataTask& task, ValueRef written) { QuestNames::RequireNpc(written, "NPCId", task._npcId); });
  }

 private:
  void OnExecute() override {
    // The variable is written even when no character is found, so an older record in it is
    // replaced by null. Later tasks have to test for that.
    Set(_npcData, LibraryNpc(Get(_npcId)));
    End();
  }

  Param<std::string> _npcId;
  Param<std::shared_ptr<NPCData>> _npcData;
};
HG_REGISTER(GetNPCDataTask, SavableActionTaskBase)

// The character of a task: by id with isSpecialNpc, else the record in a variable.
class NpcRecordTask : public SavableActionTaskBase {
 public:
  static void Describe(Type<NpcRecordTask>& type) {
    type.Field("isSpecialNpc", &NpcRecordTask::_isSpecialNpc).Field("NPCId", &NpcRecordTask::_npcId);
    type.Field("npcData", &NpcRecordTask::_npcData);
    type.AfterContentRead([](const NpcRecordTask& task, ValueRef written) {
      // NPCId is examined only where Character() will read it. A task that takes its record from a
      // variable may leave the id empty.
      if (task._isSpecialNpc) {
        QuestNames::RequireNpc(written, "NPCId", task._npcId);
      }
    });
  }

 protected:
  // The flag alone decides. There is no fallback from one source to the other, so a special
  // character with an unknown id is not replaced by the record in npcData. Callers have to expect
  // null.
  std::shared_ptr<NPCData> Character() const { return _isSpecialNpc ? LibraryNpc(Get(_npcId)) : Get(_npcData); }

 private:
  bool _isSpecialNpc = false;
  Param<std::string> _npcId;
  Param<std::shared_ptr<NPCData>> _npcData;
};
HG_REGISTER(NpcRecordTask, SavableActionTaskBase)

// Adds a quest's branch once: a branch of that id already there is not added again, however often the state runs.
class InsertDialogTask final : public NpcRecordTask {
 public:
  // Only the additional fields are listed; the ones that choose the character are described by
  // NpcRecordTask, which is named as the base at registration.
  static void Describe(Type<InsertDialogTask>& type) {
    type.Field("questID", &InsertDialogTask::_questId).Field("dialogBranchID", &InsertDialogTask::_branchId);
    type.Field("updateDataContainer", &InsertDialogTask::_updateDataContainer);
  }

 private:
  void OnExecute() override {
    const auto library = FindService<IDialogLibraryManager>();
    // The cast gives null for a missing branch and equally for one that is not a
    // SimpleDialogBranch, and in both cases nothing is added.
    const auto branch = std::dynamic_pointer_cast<SimpleDialogBranch>(
        library ? library->GetDialogBranch(Get(_questId), Get(_branchId)) : nullptr);
    const std::shared_ptr<NPCData> character = Character();
    // The duplicate check uses the id that the branch itself carries, not the dialogBranchID of
    // the task. It comes before AddBranch because a quest state may run this step repeatedly.
    if (branch && character && !character->NpcDialogData.QuestDialogContainer->GetBranch(branch->DialogBranchID)) {
      character->NpcDialogData.QuestDialogContainer->AddBranch(branch);
      character->InvokeDataUpdated();
      // InvokeDataUpdated is called for each added branch, while the data container is updated
      // only on request.
      if (Get(_updateDataContainer)) {
        character->UpdateNPCDataContainer();
      }
    }
    End();
  }

  Param<std::string> _questId;
  Param<std::string> _branchId;
  Param<bool> _updateDataContainer;
};
HG_REGISTER(InsertDialogTask, NpcRecordTask)

class SetNPCDataDialogAvailableTask final : public NpcRecordTask {
 public:
  static void Describe(Type<SetNPCDataDialogAvailableTask>& type) {
    using Self = SetNPCDataDialogAvailableTask;
    type.Field("branch", &Self::_branch).Field("isAvailable", &Self::_isAvailable);
    type.Field("updateContainer", &Self::_updateContainer);
  }

 private:
  void OnExecute() override {
    const std::shared_ptr<NPCData> character = Character();
    // The branch is looked for among the character's quest branches, so one that InsertDialogTask
    // is to supply has to be inserted before this step. If it is not there, the task ends without
    // a change.
    const auto branch = character ? character->NpcDialogData.QuestDialogContainer->GetBranch(Get(_branch)) : nullptr;
    // A branch is only found through a character, so this test also covers the character used
    // below.
    if (branch) {
      branch->SetAvailable(Get(_isAvailable));
      character->InvokeDataUpdated();
      if (Get(_updateContainer)) {
        character->UpdateNPCDataContainer();
      }
    }
    End();
  }

  Param<std::string> _branch;
  Param<bool> _isAvailable;
  Param<bool> _updateContainer;
};
HG_REGISTER(SetNPCDataDialogAvailableTask, NpcRecordTask)

// Writes the branch's availability into the character's saved dialogue state, which his controller applies.
class SetNPCDialogBrachTask final : public SavableActionTaskBase {
 public:
  static void Describe(Type<SetNPCDialogBrachTask>& type) {
    // Content has to spell this field "brach", as it is registered here.
    type.Field("NPCId", &SetNPCDialogBrachTask::_npcId).Field("brach", &SetNPCDialogBrachTask::_branch);
    type.Field("isOn", &SetNPCDialogBrachTask::_isOn);
    type.AfterContentRead([](const SetNPCDialogBrachTask& task, ValueRef written) {
      QuestNames::RequireNpc(written, "NPCId", task._npcId);
    });
  }

 private:
  void OnExecute() override {
    // When CheckSaved answers true the character is treated as missing, which skips everything up
    // to End.
    const std::shared_ptr<NPCData> character = CheckSaved() ? nullptr : LibraryNpc(Get(_npcId));
    if (const auto branch = character ? character->NpcDialogData.GetBranch(Get(_branch)) : nullptr) {
      // Takes the branch's present data and changes just the availability, so its other values are
      // written back as they were. The branch object itself is not switched here.
      DialogBranchData data = branch->GetData();
      data.IsAvailable = Get(_isOn);
      character->DialogUserData->SetBranchData(data);
      character->UpdateNPCDataContainer();
    }
    End();
  }

  Param<std::string> _npcId;
  Param<std::string> _branch;
  Param<bool> _isOn;
};
HG_REGISTER(SetNPCDialogBrachTask, SavableActionTaskBase)

class SetNPCIDTask final : public SavableActionTaskBase {
 public:
  static void Describe(Type<SetNPCIDTask>& type) {
    type.Field("npcData", &SetNPCIDTask::_npcData).Field("npcId", &SetNPCIDTask::_npcId);
    type.Field("npcName", &SetNPCIDTask::_npcName);
  }

 private:
  void OnExecute() override {
    // The record is shared, so everyone who holds the same pointer sees the new id and name. With
    // an empty variable nothing is renamed.
    if (const std::shared_ptr<NPCData> record = Get(_npcData)) {
      record->Id = Get(_npcId);
      record->Name = Get(_npcName);
    }
    End();
  }

  Param<std::shared_ptr<NPCData>> _npcData;
  Param<std::string> _npcId;
  Param<std::string> _npcName;
};
HG_REGISTER(SetNPCIDTask, SavableActionTaskBase)

// The quest marker over the character.
class SetNPCIndicatorActive final : public SavableActionTaskBase {
 public:
  static void Describe(Type<SetNPCIndicatorActive>& type) {
    type.Field("isActive", &SetNPCIndicatorActive::_isActive).Field("npcData", &SetNPCIndicatorActive::_npcData);
  }

 private:
  void OnExecute() override {
    if (const std::shared_ptr<NPCData> record = Get(_npcData)) {
      // Set before InvokeDataUpdated, so that whoever is told of the change reads the new value.
      record->QuestIsActive = Get(_isActive);
      record->InvokeDataUpdated();
    }
    End();
  }

  Param<bool> _isActive;
  Param<std::shared_ptr<NPCData>> _npcData;
};
HG_REGISTER(SetNPCIndicatorActive, SavableActionTaskBase)

// Moves a character now, or records where he lives from now on.
class SetNPCLocationTask final : public SavableActionTaskBase {
 public:
  static void Describe(Type<SetNPCLocationTask>& type) {
    // With setCurrSetup the character goes to the station in the present world and setup is not
    // used at runtime. Without it, setup and station together become his recorded location.
    type.Field("setCurrSetup", &SetNPCLocationTask::_setCurrSetup).Field("NPCId", &SetNPCLocationTask::_npcId);
    type.Field("setup", &SetNPCLocationTask::_setup).Field("station", &SetNPCLocationTask::_station);
    type.AfterContentRead([](const SetNPCLocationTask& task, ValueRef written) {
      QuestNames::RequireNpc(written, "NPCId", task._npcId);
      QuestNames::RequireWorldSetup(written, "setup", task._setup);
    });
  }

 private:
  void OnExecute() override {
    const std::string id = Get(_npcId);
    const std::string station = Get(_station);
    // An empty id or station skips both ways of moving him.
    if (!CheckSaved() && !id.empty() && !station.empty()) {
      Guarded([&] {
        if (_setCurrSetup) {
          Service<IPeopleWorld>()->ForceSetNpcToStation(id, station);
        } else if (const std::shared_ptr<NPCData> character = LibraryNpc(id); character && !Get(_setup).empty()) {
          character->NpcLocationData = {Get(_setup), station};
          // Follows the assignment so that the container takes over the new location.
          character->UpdateNPCDataContainer();
        }
      });
    }
    End();
  }

  bool _setCurrSetup = false;
  Param<std::string> _npcId;
  Param<std::string> _setup;
  Param<std::string> _station;
};
HG_REGISTER(SetNPCLocationTask, SavableActionTaskBase)

class RemoveNPCFromStationTask final : public SavableActionTaskBase {
 public:
  static void Describe(Type<RemoveNPCFromStationTask>& type) {
    type.Field("StationID", &RemoveNPCFromStationTask::_stationId);
  }

 private:
  void OnExecute() override {
    Service<IPeopleWorld>()->RemoveNpcFromStation(Get(_stationId));
    End();
  }

  Param<std::string> _stationId;
};
HG_REGISTER(RemoveNPCFromStationTask, SavableActionTaskBase)

// Books the date: it starts when its world is next built.
class TriggerDateDataUpdateTask final : public SavableActionTaskBase {
 public:
  static void Describe(Type<TriggerDateDataUpdateTask>& type) {
    type.Field("npcID", &TriggerDateDataUpdateTask::_npcId)
        .Field("locationID", &TriggerDateDataUpdateTask::_locationId);
    type.AfterContentRead([](const TriggerDateDataUpdateTask& task, ValueRef written) {
      QuestNames::RequireNpc(written, "npcID", task._npcId);
      QuestNames::RequireWorldSetup(written, "locationID", task._locationId);
    });
  }

 private:
  void OnExecute() override {
    const Handle<IDataContainerManager> containers = Service<IDataContainerManager>();
    // The container is used without a null check, so it has to exist under this name before the
    // step runs.
    const auto date = containers->GetCustomContainer<NPCDateDataContainer>(NPCDateManager::kContainer);
    // There is one pair of fields for the date, so booking again overwrites an earlier booking.
    // Both are filled before the container is handed back to the manager.
    date->CurrentDatedNPCID = Get(_npcId);
    date->CurrentLocationID = Get(_locationId);
    containers->AddUpdateCustomContainer(date);
    End();
  }

  Param<std::string> _npcId;
  Param<std::string> _locationId;
};
HG_REGISTER(TriggerDateDataUpdateTask, SavableActionTaskBase)

class SwitchNPCBrainTask final : public SavableActionTaskBase {
 public:
  static void Describe(Type<SwitchNPCBrainTask>& type) {
    type.Field("npcController", &SwitchNPCBrainTask::_npcController);
    type.Field("brainName", &SwitchNPCBrainTask::_brainName).Field("stateName", &SwitchNPCBrainTask::_stateName);
  }

 private:
  void OnExecute() override {
    // The values are copied into locals because they are needed after End, when the quest may
    // already have moved on.
    const Handle<NPCController> npc = Get(_npcController);
    const std::string brain = Get(_brainName);
    const std::string state = Get(_stateName);
    // Comes before the switch, so whatever the new state sets off finds this task already ended.
    End();
    if (npc) {
      // The state is passed first and the brain second, the reverse of the order in which the
      // fields are described. Both are strings, so a mix-up would compile.
      npc->SwitchToState(state, brain);
    }
  }

  Param<Handle<NPCController>> _npcController;
  Param<std::string> _brainName;
  Param<std::string> _stateName;
};
HG_REGISTER(SwitchNPCBrainTask, SavableActionTaskBase)

class ReturnToNormalFPSCameraTask final : public SavableActionTaskBase {
  void OnExecute() override {
    // Where there is no player the step just ends, so the quest is not held up.
    if (const Handle<IPlayerController> player = PlayerSystem().GetPlayerController()) {
      player->StartFpsControl();
    }
    End();
  }
};
HG_REGISTER(ReturnToNormalFPSCameraTask, SavableActionTaskBase)

class ExitInteractableTask final : public SavableActionTaskBase {
  void OnExecute() override {
    // The menu need not exist when this step runs; the quest then simply goes on.
    if (const Handle<InteractionStateUI> menu = InteractionStateUI::GetInstance()) {
      menu->ExitStation();
    }
    End();
  }
};
HG_REGISTER(ExitInteractableTask, SavableActionTaskBase)

}  // namespace
}  // namespace hg

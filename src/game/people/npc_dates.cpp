/*
 * Keeps the player's one date in step between the career's container and the listeners of its
 * events. TriggerDate and EndDate change the working ids and Write copies them into the container;
 * a loaded career or a newly built world reads them back and raises the date again. Before
 * InitializeOnGameStartAsync has fetched the container, and after DisposeOnGameExit, no date
 * counts as active.
 */
#include "game/people/npc_dates.h"

#include "engine/reflect/type.h"
#include "game/core/signals.h"
#include "game/world/setup/game_world.h"

namespace hg {

void NPCDateDataContainer::Describe(Type<NPCDateDataContainer>& type) {
  type.Field("_currentDatedNPCID", &NPCDateDataContainer::CurrentDatedNPCID);
  type.Field("_currentLocationID", &NPCDateDataContainer::CurrentLocationID);
}
HG_REGISTER(NPCDateDataContainer, CustomDataContainer)

void NPCDateManager::Initialize() {
  Signals().SubscribeTo<Signal::World::Constructed>(this, &NPCDateManager::OnWorldConstructed);
}

// Each career takes its own container, so that it never sees another career's date.
Task<> NPCDateManager::InitializeOnGameStartAsync() {
  _container = Service<IDataContainerManager>()->GetCustomContainer<NPCDateDataContainer>(kContainer);
  if (_container->AreThereAnyDatesInProgress()) {
    TriggerDate(_container->CurrentDatedNPCID, _container->CurrentLocationID);
  }
  co_return;
}

void NPCDateManager::DisposeOnGameExit() {
  _container = nullptr;
  _npcID.clear();
  _locationID.clear();
  _stationID.clear();
}

void NPCDateManager::OnWorldConstructed(const Signal::World::Constructed& signal) {
  // The subscription outlasts a career, so the signal can come while no container is held.
  if (_container && _container->AreThereAnyDatesInProgress() && signal.WorldName == _container->CurrentLocationID) {
    TriggerDate(_container->CurrentDatedNPCID, _container->CurrentLocationID);
  }
}

void NPCDateManager::TriggerDate(const std::string& npcId, const std::string& locationId) {
  _npcID = npcId;
  _locationID = locationId;
  Write();
  OnDateTriggered.Raise(npcId, locationId);
}

void NPCDateManager::EndDate() {
  // Raised before the ids are cleared: listeners get the NPC's id, and IsDateActive still answers
  // true while they run.
  OnDateEnded.Raise(_npcID);
  _npcID.clear();
  _locationID.clear();
  Write();
}

void NPCDateManager::Write() {
  if (!_container) {
    return;
  }
  _container->CurrentDatedNPCID = _npcID;
  _container->CurrentLocationID = _locationID;
  Service<IDataContainerManager>()->AddUpdateCustomContainer(_container);
}

std::string NPCDateManager::GetDatedNpcID() const {
  return _container ? _container->CurrentDatedNPCID : std::string();
}

}  // namespace hg

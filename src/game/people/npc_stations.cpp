/*
 * Puts townspeople on the stations of a world scene and takes them off again. NPCWorldGenerator
 * does the work, in this order: Init cleans the station list, ConstructSystem places the saved
 * people and then fills stations left over with strangers, and DeconstructSystem shuts the people
 * down. Both kinds go through SetNPCToStation, which records them in _npcs and _stationsNpc, and
 * ClearStation takes them out of both. NPCWorldManager passes requests by id to the current
 * generator, while SignMeSpawner can add one more station before it starts its generator.
 */
#include "game/people/npc_stations.h"

#include <algorithm>

#include "engine/reflect/type.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scenes.h"
#include "engine/timeline/timeline_asset.h"
#include "game/core/services.h"
#include "game/people/actions/npc_actions.h"
#include "game/people/npc_agents.h"
#include "game/people/npc_controller.h"
#include "game/people/npc_data.h"
#include "game/people/npc_library.h"
#include "game/people/npc_model.h"
#include "game/people/people_chance.h"
#include "game/world/player/player_controller.h"
#include "game/world/setup/world_setup.h"

namespace hg {
namespace {

// Bounds the search for an unused body, so a theme with fewer bodies than stations ends in a
// repeat and not in an endless loop.
constexpr int kModelRedraws = 20;

IPeopleManager& People() {
  return *Service<IPeopleManager>();
}

}  // namespace

void RigAnimData::Describe(Type<RigAnimData>& type) {
  type.Field("RigType", &RigAnimData::RigType).Field("AnimId", &RigAnimData::AnimId);
  type.Field("NPCPoint", &RigAnimData::NPCPoint);
}
HG_REGISTER(RigAnimData)

void NPCStationAnimData::Describe(Type<NPCStationAnimData>& type) {
  type.Field("Id", &NPCStationAnimData::Id).Field("RigPointPairs", &NPCStationAnimData::RigPointPairs);
}
HG_REGISTER(NPCStationAnimData)

const RigAnimData* NPCStationAnimData::GetRigAnimData(RigType rigType) const {
  // The first entry wins when a rig is listed twice. The result points into RigPointPairs, so it
  // goes stale once that list changes.
  const auto found = std::ranges::find(RigPointPairs, rigType, &RigAnimData::RigType);
  if (found != RigPointPairs.end()) {
    return &*found;
  }
  return RigPointPairs.empty() ? nullptr : &RigPointPairs.front();
}

void NPCTimelineData::Describe(Type<NPCTimelineData>& type) {
  type.Field("Id", &NPCTimelineData::Id).Field("Asset", &NPCTimelineData::Asset);
}
HG_REGISTER(NPCTimelineData)

void NPCStationFreeData::Describe(Type<NPCStationFreeData>& type) {
  type.Field("NpcBrainGenerators", &NPCStationFreeData::NpcBrainGenerators);
  type.Field("NpcStates", &NPCStationFreeData::NpcStates).Field("NpcAnimDatas", &NPCStationFreeData::NpcAnimDatas);
  type.Field("NpcTimelineDatas", &NPCStationFreeData::NpcTimelineDatas);
  type.Field("NpcStationAgents", &NPCStationFreeData::NpcStationAgents);
}
HG_REGISTER(NPCStationFreeData)

void NPCStationData::Describe(Type<NPCStationData>& type) {
  type.Field("Id", &NPCStationData::Id).Field("NpcCategory", &NPCStationData::NpcCategory);
  type.Field("DefaultAnimations", &NPCStationData::DefaultAnimations).Field("Content", &NPCStationData::Content);
}
HG_REGISTER(NPCStationData, Component)

NPCStationData::NPCStationData() {
  auto brain = std::make_shared<RandomBrainGenerator>();
  brain->Id = "Default";
  Content.NpcBrainGenerators.push_back(std::move(brain));
}

void VisitingHours::Describe(Type<VisitingHours>& type) {
  type.Field("from", &VisitingHours::_from).Field("until", &VisitingHours::_until);
}
HG_REGISTER(VisitingHours, Component)

bool VisitingHours::IsOpenAt(DateTime time) const {
  const int hour = time.Hour();
  // The end hour is exclusive, and a span with from after until runs over midnight. From 8 until
  // 22, hour 8 is open and hour 22 is closed; from 20 until 6, hours 23 and 3 are open and 6 is
  // closed. Equal hours give a station that is never open.
  return _from <= _until ? hour >= _from && hour < _until : hour >= _from || hour < _until;
}

void NPCStation::Describe(Type<NPCStation>& type) {
  // IsFree is not described as a field: it is the occupancy at run time, starts as true and
  // changes through Register and Unregister.
  type.Field("data", &NPCStation::_data).Field("IsReserved", &NPCStation::IsReserved);
  type.Field("ActivateAction", &NPCStation::ActivateAction).Field("DeactivateAction", &NPCStation::DeactivateAction);
}
HG_REGISTER(NPCStation, Component)

NPCStationData& NPCStation::Data() const {
  if (!_data) {
    const_cast<NPCStation*>(this)->_data = Owner().GetOrAddComponent<NPCStationData>();
  }
  return *_data;
}

void ActionStation::Describe(Type<ActionStation>& type) {
  type.Field("ActionId", &ActionStation::ActionId).Field("NpcPosition", &ActionStation::NpcPosition);
  type.Field("PlayerPosition", &ActionStation::PlayerPosition);
}
HG_REGISTER(ActionStation, Component)

void SceneActionManager::Describe(Type<SceneActionManager>& type) {
  type.Field("Stations", &SceneActionManager::_stations).Field("SceneActions", &SceneActionManager::_sceneActions);
}
HG_REGISTER(SceneActionManager, Component)

Handle<ActionStation> SceneActionManager::GetActionStation() {
  if (_stations.empty()) {
    return nullptr;
  }
  // Indexing with the draw relies on the upper bound of Range being exclusive for integers.
  return _stations[static_cast<std::size_t>(_random.Range(0, static_cast<int>(_stations.size())))];
}

void NPCWorldGenerator::Describe(Type<NPCWorldGenerator>& type) {
  type.Field("NpcStations", &NPCWorldGenerator::_npcStations).Field("Theme", &NPCWorldGenerator::_theme);
  type.Field("SceneActionManager", &NPCWorldGenerator::_sceneActionManager);
  type.Field("DialogPoolId", &NPCWorldGenerator::_dialogPoolId).Field("FillRatio", &NPCWorldGenerator::_fillRatio);
}
HG_REGISTER(NPCWorldGenerator, Component, IWorldSystemToGameWorld)

void NPCWorldGenerator::Init() {
  _npcs.clear();
  _stationsNpc.clear();
  // Empty entries go here because ConstructSystem and FillStations dereference each station
  // without a check.
  std::erase(_npcStations, nullptr);
}

void NPCWorldGenerator::ConstructSystem() {
  _worldId = Service<IWorldSetupManager>()->CurrMainWorldId();
  Service<IPeopleWorld>()->SetCurrentNpcWorldGenerator(*this);
  for (const Handle<NPCStation>& station : _npcStations) {
    // Every station gets an entry, null while nobody stands there.
    _stationsNpc[station.Get()] = nullptr;
  }
  People().InitializeNPCPools();
  bool visited = false;
  for (const std::shared_ptr<NPCData>& record : People().GetAllNpcs()) {
    if (record->NpcLocationData.WorldId != _worldId) {
      continue;
    }
    const auto station = std::ranges::find_if(_npcStations, [&](const Handle<NPCStation>& candidate) {
      // A station already taken is passed over, so a second record with the same station id can
      // only land on another free station with that id.
      return candidate->IsFree && candidate->Data().Id == record->NpcLocationData.NPCStationId;
    });
    if (station == _npcStations.end()) {
      continue;
    }
    // A visitor's station is his even while he is away: no stranger takes it.
    if (const Handle<VisitingHours> hours = (*station)->Owner().GetComponent<VisitingHours>()) {
      // Set before the hours are checked, so a visitor who is away now still makes the generator
      // listen to the clock and can arrive later.
      visited = true;
      (*station)->IsReserved = true;
      if (!hours->IsOpenAt(GameTime())) {
        continue;
      }
    }
    PlacePersistent(record, **station);
  }
  // Strangers come after the saved people, once occupied stations are no longer free and visitors'
  // stations are reserved. Run earlier, this could give a stranger somebody's place.
  FillStations();
  for (const Handle<NPCStation>& station : _npcStations) {
    // SetNPCToStation has activated the stations it filled. The rest are switched off here,
    // including those of absent visitors and those skipped by the fill ratio.
    if (!_stationsNpc[station.Get()]) {
      station->Deactivate();
    }
  }
  if (visited) {
    GameClock()->Subscribe(this, TimeChangeTypes::Hour, true);
  }
}

// Passes no model, so a body is drawn for the station if the person's prefab has none. The pool
// lines are written into the record itself, not into a copy.
void NPCWorldGenerator::PlacePersistent(const std::shared_ptr<NPCData>& record, NPCStation& station) {
  if (!record->NpcDialogData.PoolDialogContainer->IsAvailable()) {
    LogInfo("{} has no lines of his own and takes the pool \"{}\".", record->Id, _dialogPoolId);
    record->NpcDialogData.PoolDialogContainer->DialogBranches = {
        PooledOneLinerDialogBranch::CreateEmpty(_dialogPoolId)};
  }
  Guarded([&] { SetNPCToStation(record, station, nullptr); });
}

std::shared_ptr<NPCData> NPCWorldGenerator::OwnerOf(const NPCStation& station) const {
  for (const std::shared_ptr<NPCData>& record : People().GetAllNpcs()) {
    // Both parts of the location must match, since the station id alone does not say which world
    // is meant. The first matching record wins.
    if (record->NpcLocationData.WorldId == _worldId && record->NpcLocationData.NPCStationId == station.Data().Id) {
      return record;
    }
  }
  return nullptr;
}

// A visit does not end in the middle of a talk or a gift: it waits for the first hour he is free.
void NPCWorldGenerator::UpdateTime(DateTime time) {
  const Handle<PlayerController> player = Use<Scenes>().FindComponent<PlayerController>();
  // Being busy holds back departures but not arrivals. With hours from 8 until 22, a visitor in a
  // talk at 22 stays, and the test is made again on the next update.
  const bool busy = player && player->IsInteracting();
  for (const Handle<NPCStation>& station : _npcStations) {
    const Handle<VisitingHours> hours = station ? station->Owner().GetComponent<VisitingHours>() : nullptr;
    if (!hours) {
      continue;
    }
    const bool there = NpcAt(*station) != nullptr;
    if (there && !busy && !hours->IsOpenAt(time)) {
      ClearStation(*station);
    } else if (!there && hours->IsOpenAt(time)) {
      // A station with hours but no saved owner stays empty.
      if (const std::shared_ptr<NPCData> record = OwnerOf(*station)) {
        PlacePersistent(record, *station);
      }
    }
  }
}

// Strangers stand at about FillRatio of the stations left, each with a body not yet seen in this world when it can.
void NPCWorldGenerator::FillStations() {
  std::vector<Handle<NPCModelController>> used;
  for (const Handle<NPCStation>& station : _npcStations) {
    // A ratio of 0.8 fills a station on a draw of 0.8 or less, so about four in five. Each station
    // is drawn separately, so the number filled varies. Stations that cannot be filled use up no
    // draw.
    if (!station->CanFill() || PeopleChance().Range(0.f, 1.f) > _fillRatio) {
      continue;
    }
    Handle<NPCModelController> model = DrawModel(*station);
    // A new body is noted in used and ends the loop. If every checked draw was a repeat, the last
    // one drawn is taken unchecked. A null model also ends the loop, and SetNPCToStation then
    // draws once more itself.
    for (int redraw = 0; redraw < kModelRedraws && model; ++redraw) {
      if (std::ranges::find(used, model) == used.end()) {
        used.push_back(model);
        break;
      }
      model = DrawModel(*station);
    }
    std::shared_ptr<NPCData> stranger = CreateBackgroundNPCData("Stranger");
    stranger->NpcLocationData = {_worldId, station->Data().Id};
    Guarded([&] { SetNPCToStation(stranger, *station, model); });
  }
}

Handle<NPCModelController> NPCWorldGenerator::DrawModel(const NPCStation& station) const {
  return People().GetBackroundNPC(_theme, station.Data().NpcCategory);
}

// Builds the person under the station, gives him a body, starts his controller and only then
// records him. A failure on the way therefore leaves _npcs and _stationsNpc as they were.
void NPCWorldGenerator::SetNPCToStation(const std::shared_ptr<NPCData>& npcData, NPCStation& station,
                                        Handle<NPCModelController> model) {
  if (!npcData->Prefab) {
    Fail("The NPC \"{}\" has no template.", npcData->Id);
  }
  const Handle<GameObject> object = Instantiate(&npcData->Prefab->Owner(), &station.Owner());
  object->SetLocalPosition(Vec3(0));
  const Handle<NPCController> controller = object->GetComponent<NPCController>();
  Handle<NPCModelController> body = object->GetComponentInChildren<NPCModelController>();
  // A body that comes with the prefab takes precedence, and the model passed in is then ignored.
  if (!body) {
    const Handle<NPCModelController> chosen = model ? model : DrawModel(station);
    if (!chosen) {
      // The object already hangs under the station, so it is destroyed before failing; otherwise a
      // person without a body would stay in the scene.
      Destroy(object.Get());
      Fail("No body can be drawn for the station \"{}\" of the theme \"{}\".", station.Data().Id, _theme);
    }
    body = Instantiate(chosen, object.Get());
    body->Owner().SetLocalPosition(Vec3(0));
  }
  // Construct comes after Initialize, which hands the controller its record, station, generator
  // and body.
  controller->Initialize(npcData, station, *this, body);
  controller->Construct();
  const Handle<INPCDateManager> dates = FindService<INPCDateManager>();
  const std::string dated = dates ? dates->GetDatedNpcID() : std::string();
  // A stranger's empty id is no date.
  if (!dated.empty() && dated == npcData->Id) {
    controller->InteractionStation()->LockStation();
    controller->OnDateStarted();
  }
  station.Activate();
  _npcs.push_back(controller);
  _stationsNpc[&station] = controller;
}

void NPCWorldGenerator::DeconstructSystem() {
  // Services are looked up with FindService here, so the teardown still works when the clock or
  // the people world is already gone.
  if (const Handle<ITimeManager> clock = FindService<ITimeManager>()) {
    clock->Unsubscribe(this);
  }
  for (const Handle<NPCController>& npc : _npcs) {
    // A controller may have been destroyed by now, which leaves an empty handle in the list.
    if (npc) {
      Guarded([&] { npc->Deconstruct(); });
    }
  }
  if (const auto world = FindService<IPeopleWorld>()) {
    world->ClearCurrentNpcWorldGenerator(*this);
  }
}

NPCStation* NPCWorldGenerator::FindStation(const std::string& stationId) const {
  const auto found = std::ranges::find_if(
      _npcStations, [&](const Handle<NPCStation>& station) { return station && station->Data().Id == stationId; });
  return found == _npcStations.end() ? nullptr : found->Get();
}

Handle<NPCController> NPCWorldGenerator::NpcAt(const NPCStation& station) const {
  const auto found = _stationsNpc.find(&station);
  return found == _stationsNpc.end() ? nullptr : found->second;
}

void NPCWorldGenerator::PlaceNPCToStation(const std::shared_ptr<NPCData>& npcData, const std::string& stationId) {
  if (NPCStation* station = FindStation(stationId)) {
    // Whoever stands there is removed first, because SetNPCToStation does not look for an occupant
    // and would overwrite his entry in _stationsNpc.
    ClearStation(*station);
    SetNPCToStation(npcData, *station, nullptr);
  }
}

void NPCWorldGenerator::ClearStation(const std::string& stationId) {
  if (NPCStation* station = FindStation(stationId)) {
    ClearStation(*station);
  }
}

// Also works on an empty station, which is then simply marked free and deactivated. The handle
// from NpcAt is a copy, so it stays usable after the person has left _npcs.
void NPCWorldGenerator::ClearStation(NPCStation& station) {
  if (const Handle<NPCController> npc = NpcAt(station)) {
    std::erase(_npcs, npc);
    // What his state took from the station, such as a glass in his hand, goes back before he goes.
    npc->Brain().LeaveState();
    npc->Deconstruct();
    Destroy(&npc->Owner());
  }
  station.Unregister();
  station.Deactivate();
  _stationsNpc[&station] = nullptr;
}

void NPCWorldGenerator::RemoveNpc(const std::string& npcId) {
  for (const auto& [station, npc] : _stationsNpc) {
    if (npc && npc->GetNPCData().Id == npcId) {
      // Clearing writes null to an existing map entry, and the method returns at once, so the loop
      // never goes on over a changed map. The map's keys are const so that NpcAt can look up a
      // const station.
      ClearStation(*const_cast<NPCStation*>(station));
      return;
    }
  }
}

// Leaves the record's Id unset and switches off actions and AI dialogue, so the person speaks from
// the generator's dialogue pool. The caller sets the location if one is needed.
std::shared_ptr<NPCData> NPCWorldGenerator::CreateBackgroundNPCData(const std::string& name) const {
  auto record = std::make_shared<NPCData>();
  record->Name = name;
  record->ActionsAvailable = false;
  record->AIDialogAvailable = false;
  record->NpcDialogData.PoolDialogContainer->DialogBranches = {PooledOneLinerDialogBranch::CreateEmpty(_dialogPoolId)};
  record->DialogUserData = std::make_shared<DialogUserDataContainer>();
  record->Prefab = People().GetDefaultNPCPrefab();
  return record;
}

std::vector<Handle<INpcController>> NPCWorldManager::CurrentNpcs() const {
  std::vector<Handle<INpcController>> npcs;
  if (_current) {
    for (const Handle<NPCController>& npc : _current->Npcs()) {
      if (npc) {
        npcs.emplace_back(npc.Get());
      }
    }
  }
  return npcs;
}

void NPCWorldManager::ForceSetNpcToStation(const std::string& npcId, const std::string& stationId) {
  const auto people = FindService<IPeopleManager>();
  // An unknown id, a missing people service or no current generator makes this do nothing.
  if (const std::shared_ptr<NPCData> record = people ? people->GetNPC(npcId) : nullptr; record && _current) {
    _current->PlaceNPCToStation(record, stationId);
  }
}

void NPCWorldManager::RemoveNpcFromStation(const std::string& stationId) {
  if (_current) {
    _current->ClearStation(stationId);
  }
}

void NPCWorldManager::RemoveNpcFromWorld(const std::string& npcId) {
  if (_current) {
    _current->RemoveNpc(npcId);
  }
}

void NPCWorldManager::InitializeNPCPools() {
  People().InitializeNPCPools();
}

void NPCWorldManager::ClearCurrentNpcWorldGenerator(const NPCWorldGenerator& generator) {
  // Clears only its own registration: if another generator has been set in the meantime, the late
  // teardown of the old one leaves it in place.
  if (_current.Get() == &generator) {
    _current = nullptr;
  }
}

std::shared_ptr<NPCData> NPCWorldManager::CreateNPCData() const {
  return _current ? _current->CreateBackgroundNPCData("Townsperson") : nullptr;
}

void NPCWorldManager::GenerateNPC(const std::shared_ptr<NPCData>& npcData, const std::string& stationId) {
  if (_current && npcData) {
    _current->PlaceNPCToStation(npcData, stationId);
  }
}

void SignMeSpawner::WeightedStation::Describe(Type<WeightedStation>& type) {
  type.Field("weight", &WeightedStation::Weight).Field("station", &WeightedStation::Station);
}
HG_REGISTER(SignMeSpawner::WeightedStation)

void SignMeSpawner::Describe(Type<SignMeSpawner>& type) {
  type.Field("npcStationsWithWeights", &SignMeSpawner::_npcStationsWithWeights);
  type.Field("generator", &SignMeSpawner::_generator);
}
HG_REGISTER(SignMeSpawner, Component, IWorldSystemToGameWorld)

const SignMeSpawner::WeightedStation* SignMeSpawner::Pick(const std::vector<WeightedStation>& stations, float draw) {
  float sum = 0;
  for (const WeightedStation& station : stations) {
    sum += station.Weight;
    // With weights 1 and 3, a draw of 0.5 or 1 picks the first entry and a draw of 2.5 the second,
    // as the sum goes from 1 to 4.
    if (sum >= draw) {
      return &station;
    }
  }
  return nullptr;
}

void SignMeSpawner::Init() {
  // The other calls use _generator without a check, so a missing one has to stop things here.
  if (!_generator) {
    Fail("The station spawner \"{}\" has no generator.", Owner().Path());
  }
  float total = 0;
  for (const WeightedStation& station : _npcStationsWithWeights) {
    // Adds the weights in the same order as Pick, so the last running sum there matches this
    // total.
    total += station.Weight;
  }
  const WeightedStation* chosen = Pick(_npcStationsWithWeights, PeopleChance().Range(0.0f, total));
  if (chosen && chosen->Station) {
    const Handle<GameObject> station =
        Instantiate(&chosen->Station->Owner(), Owner().Position(), Owner().Rotation(), &Owner());
    // Added before the generator's Init, so that a template without an NPCStation, which gives a
    // null handle, is removed there with the other empty entries.
    _generator->NpcStations().push_back(station->GetComponent<NPCStation>());
  }
  _generator->Init();
}

void SignMeSpawner::ConstructSystem() {
  _generator->ConstructSystem();
}

void SignMeSpawner::DeconstructSystem() {
  _generator->DeconstructSystem();
}

}  // namespace hg

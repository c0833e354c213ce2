#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/random.h"
#include "engine/scene/wired_event.h"
#include "game/core/services.h"
#include "game/core/time/game_clock.h"
#include "game/people/npc_brain.h"
#include "game/people_lookup/npc_world.h"
#include "game/world/setup/game_world.h"

// The places of a world scene where one townsperson stands, and the world system that fills them.
namespace hg {

class NPCController;
class NPCData;
class NPCModelController;
class NPCStationAgent;
class TimelineAsset;

enum class RigType { Male = 0, Female = 1 };
HG_ENUM(RigType, Male, Female)

// An animation of the pool for one rig, and where the body stands while it plays.
struct RigAnimData {
  static void Describe(Type<RigAnimData>& type);

  hg::RigType RigType = RigType::Male;
  std::string AnimId;
  Handle<GameObject> NPCPoint;
};

struct NPCStationAnimData {
  static void Describe(Type<NPCStationAnimData>& type);

  // The entry of that rig, or else the first; null for an empty list.
  const RigAnimData* GetRigAnimData(RigType rigType) const;

  std::string Id = "Default";
  std::vector<RigAnimData> RigPointPairs;
};

// A timeline that a station's director plays with the NPC standing there, by id.
struct NPCTimelineData {
  static void Describe(Type<NPCTimelineData>& type);

  std::string Id;
  std::shared_ptr<TimelineAsset> Asset;
};

// What an NPC brings to any station, or what a station gives whoever stands there.
struct NPCStationFreeData {
  static void Describe(Type<NPCStationFreeData>& type);

  std::vector<std::shared_ptr<NpcBrainGenerator>> NpcBrainGenerators;
  std::vector<NPCState> NpcStates;
  std::vector<NPCStationAnimData> NpcAnimDatas;
  std::vector<NPCTimelineData> NpcTimelineDatas;
  std::vector<Handle<NPCStationAgent>> NpcStationAgents;
};

class NPCStationData final : public Component {
 public:
  static void Describe(Type<NPCStationData>& type);
  NPCStationData();

  std::string Id;
  // The kind of stranger that this station wants.
  std::string NpcCategory;
  std::vector<RigAnimData> DefaultAnimations;
  NPCStationFreeData Content;
};

class NPCStation final : public Component {
 public:
  static void Describe(Type<NPCStation>& type);

  NPCStationData& Data() const;
  bool CanFill() const { return IsFree && !IsReserved; }
  void Register() { IsFree = false; }
  void Unregister() { IsFree = true; }
  void Activate() { ActivateAction.Raise(); }
  void Deactivate() { DeactivateAction.Raise(); }

  // A reserved station never takes a stranger.
  bool IsReserved = false;
  bool IsFree = true;
  WiredEvent<> ActivateAction;
  WiredEvent<> DeactivateAction;

 private:
  Handle<NPCStationData> _data;
};

// The hours in which the townsperson whose place a station is comes there, as a neighbour who drops in by day: from
// `from` up to `until`, both on the clock's hours. Outside them the station stays empty.
class VisitingHours final : public Component {
 public:
  static void Describe(Type<VisitingHours>& type);
  bool IsOpenAt(DateTime time) const;

 private:
  int _from = 8;
  int _until = 22;
};

class BaseNPCAction;

// Where an NPC and the player stand for an action of the scene.
class ActionStation final : public Component {
 public:
  static void Describe(Type<ActionStation>& type);

  std::string ActionId;
  Handle<GameObject> NpcPosition;
  Handle<GameObject> PlayerPosition;
};

// What a whole scene offers with every NPC in it, after his own actions, and the places for it.
class SceneActionManager final : public Component {
 public:
  static void Describe(Type<SceneActionManager>& type);

  const std::vector<std::shared_ptr<BaseNPCAction>>& GetSceneActions() const { return _sceneActions; }
  // One of the stations, drawn at random; null when there is none.
  Handle<ActionStation> GetActionStation();

 private:
  std::vector<Handle<ActionStation>> _stations;
  std::vector<std::shared_ptr<BaseNPCAction>> _sceneActions;
  // The scenery's own chance, apart from the game's.
  Random _random{1};
};

// A world scene's townspeople: the persistent ones saved at its stations, and strangers at about FillRatio of the
// others.
class NPCWorldGenerator final : public Component, public IWorldSystemToGameWorld, public ITimeSubscriber {
 public:
  static void Describe(Type<NPCWorldGenerator>& type);

  void Init() override;
  void ConstructSystem() override;
  void DeconstructSystem() override;
  // Each hour a visitor comes or goes with the hours of his station.
  void UpdateTime(DateTime time) override;

  void PlaceNPCToStation(const std::shared_ptr<NPCData>& npcData, const std::string& stationId);
  void ClearStation(const std::string& stationId);
  void ClearStation(NPCStation& station);
  void RemoveNpc(const std::string& npcId);
  std::shared_ptr<NPCData> CreateBackgroundNPCData(const std::string& name) const;
  NPCStation* FindStation(const std::string& stationId) const;

  const std::vector<Handle<NPCController>>& Npcs() const { return _npcs; }
  SceneActionManager* SceneActions() const { return _sceneActionManager ? _sceneActionManager.Get() : nullptr; }
  const std::vector<Handle<NPCStation>>& NpcStations() const { return _npcStations; }
  std::vector<Handle<NPCStation>>& NpcStations() { return _npcStations; }
  Handle<NPCController> NpcAt(const NPCStation& station) const;

 private:
  void FillStations();
  void SetNPCToStation(const std::shared_ptr<NPCData>& npcData, NPCStation& station, Handle<NPCModelController> model);
  Handle<NPCModelController> DrawModel(const NPCStation& station) const;
  // The persistent townsperson whose saved place is that station, or null.
  std::shared_ptr<NPCData> OwnerOf(const NPCStation& station) const;
  void PlacePersistent(const std::shared_ptr<NPCData>& record, NPCStation& station);

  std::vector<Handle<NPCStation>> _npcStations;
  Handle<SceneActionManager> _sceneActionManager;
  std::string _theme;
  std::string _dialogPoolId;
  float _fillRatio = 0.8f;
  std::string _worldId;
  std::map<const NPCStation*, Handle<NPCController>> _stationsNpc;
  std::vector<Handle<NPCController>> _npcs;
};

// Picks one of several station templates by weight where it stands, gives it to the world's generator, and passes
// the world's calls on to the generator, which the world then does not list itself.
class SignMeSpawner final : public Component, public IWorldSystemToGameWorld {
 public:
  struct WeightedStation {
    static void Describe(Type<WeightedStation>& type);

    float Weight = 1;
    Handle<NPCStation> Station;
  };

  static void Describe(Type<SignMeSpawner>& type);

  void Init() override;
  void ConstructSystem() override;
  void DeconstructSystem() override;

  // The entry whose running sum of weights first reaches the draw, taken from [0, the sum]; null for none.
  static const WeightedStation* Pick(const std::vector<WeightedStation>& stations, float draw);

 private:
  std::vector<WeightedStation> _npcStationsWithWeights;
  Handle<NPCWorldGenerator> _generator;
};

// The current world's generator, for quests, dates and workers.
class IPeopleWorld : public INpcWorldManager {
 public:
  virtual void SetCurrentNpcWorldGenerator(NPCWorldGenerator& generator) = 0;
  virtual void ClearCurrentNpcWorldGenerator(const NPCWorldGenerator& generator) = 0;
  virtual Handle<NPCWorldGenerator> GetCurrentNpcWorldGenerator() const = 0;
  // Null without a current generator.
  virtual std::shared_ptr<NPCData> CreateNPCData() const = 0;
  // Places the record, replacing whoever stands there; the record's location is left alone.
  virtual void GenerateNPC(const std::shared_ptr<NPCData>& npcData, const std::string& stationId) = 0;
};

class NPCWorldManager final : public Object, public IPeopleWorld, public IManager {
 public:
  std::vector<Handle<INpcController>> CurrentNpcs() const override;
  bool GeneratorPresent() const override { return _current; }
  void ForceSetNpcToStation(const std::string& npcId, const std::string& stationId) override;
  void RemoveNpcFromStation(const std::string& stationId) override;
  void RemoveNpcFromWorld(const std::string& npcId) override;
  void InitializeNPCPools() override;

  void SetCurrentNpcWorldGenerator(NPCWorldGenerator& generator) override { _current = &generator; }
  void ClearCurrentNpcWorldGenerator(const NPCWorldGenerator& generator) override;
  Handle<NPCWorldGenerator> GetCurrentNpcWorldGenerator() const override { return _current; }
  std::shared_ptr<NPCData> CreateNPCData() const override;
  void GenerateNPC(const std::shared_ptr<NPCData>& npcData, const std::string& stationId) override;

 private:
  Handle<NPCWorldGenerator> _current;
};

}  // namespace hg

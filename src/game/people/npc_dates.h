#pragma once

#include <string>

#include "game/core/data/data_container.h"
#include "game/core/services.h"
#include "game/people_lookup/npc_world.h"

namespace hg {

namespace Signal::World {
struct Constructed;
}

// The player's date, in the general data as "PlayerDateData", so that it survives a save.
class NPCDateDataContainer final : public CustomDataContainer {
 public:
  static void Describe(Type<NPCDateDataContainer>& type);

  bool AreThereAnyDatesInProgress() const { return !CurrentDatedNPCID.empty() && !CurrentLocationID.empty(); }

  std::string CurrentDatedNPCID;
  std::string CurrentLocationID;
};

// What the date's own world does with the date.
class IPeopleDates : public INPCDateManager {
 public:
  virtual void TriggerDate(const std::string& npcId, const std::string& locationId) = 0;
  virtual void EndDate() = 0;
  virtual void OnStationSwitched(const std::string& stationId) = 0;
  // With the NPC id and the world setup id.
  virtual Event<std::string, std::string>& DateTriggered() = 0;
};

// At most one date at a time. It starts whenever the world it is booked in has been built.
class NPCDateManager final : public Object, public IPeopleDates, public IManager, public IInGameManager {
 public:
  static constexpr char kContainer[] = "PlayerDateData";

  void Initialize() override;
  Task<> InitializeOnGameStartAsync() override;
  void DisposeOnGameExit() override;

  void TriggerDate(const std::string& npcId, const std::string& locationId) override;
  void EndDate() override;
  void OnStationSwitched(const std::string& stationId) override { _stationID = stationId; }
  Event<std::string, std::string>& DateTriggered() override { return OnDateTriggered; }

  std::string GetDatedNpcID() const override;
  std::string GetDateStationID() const override { return _stationID; }
  bool IsDateActive() const override { return _container && _container->AreThereAnyDatesInProgress(); }
  Event<std::string>& DateEnded() override { return OnDateEnded; }

  // With the NPC id and the world setup id.
  Event<std::string, std::string> OnDateTriggered;
  Event<std::string> OnDateEnded;

 private:
  void OnWorldConstructed(const Signal::World::Constructed& signal);
  void Write();

  std::shared_ptr<NPCDateDataContainer> _container;
  std::string _npcID;
  std::string _locationID;
  std::string _stationID;
};

}  // namespace hg

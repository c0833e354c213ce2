#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/graph/blackboard.h"
#include "engine/graph/graph.h"
#include "game/core/time/game_clock.h"
#include "game/world/interaction/interaction.h"
#include "game/world/setup/game_world.h"

// What a place does during a date: it puts the dated NPC at his first station, swaps its interactables for their
// date versions, plays the date's music, gives the player the date's mood, and limits its intimate moments per day.
namespace hg {

class EffectBase;
class FsmRunner;
class GameAudioSource;
class InteracableBase;
class NPCStation;
class PlayerController;

// The daily limits of the date's moments, by key: "DateKiss", "DateLayDown".
struct DateInterractionLimitData {
  static void Describe(Type<DateInterractionLimitData>& type);

  std::map<std::string, int> dateLimitData;
};

struct DateInteractionStations {
  static void Describe(Type<DateInteractionStations>& type);

  Handle<InteracableBase> NormalInteractable;
  Handle<InteracableBase> DateInteractable;
};

inline constexpr char kDateLimitContainer[] = "DateLimitHandleData";

class DateInteractionManager final : public Component, public IWorldSystemToGameWorld, public ITimeSubscriber {
 public:
  static void Describe(Type<DateInteractionManager>& type);

  void Init() override;
  void ConstructSystem() override;
  // Ends the date, and gives the player his keys back as they were before it.
  void DeconstructSystem() override;
  // A day's counts start again at the first change after midnight.
  void UpdateTime(DateTime time) override;

 private:
  void OnDestroy() override;
  void OnDateTriggered(const std::string& npcId, const std::string& locationId);
  void OnDateFinish();
  void SwitchStations();

  std::vector<DateInteractionStations> _dateInteractionStations;
  Handle<NPCStation> _beginningStation;
  std::string _dateMusicName;
  std::shared_ptr<EffectBase> _dateMoodEffect;
  std::shared_ptr<EffectBase> _runtimeDateMoodEffect;
  Handle<PlayerController> _playerController;
  DateInterractionLimitData _limits;
  Handle<GameAudioSource> _music;
  Scope _date;
};

// Lets a date's moment run while the day's count allows, and counts it. A lay-down is counted when it is paid.
class DateLimitCheckerWorker : public Component, public IStateWorker {
 public:
  static void Describe(Type<DateLimitCheckerWorker>& type);

  bool CanWork() const;
  void UpdateDailyLimit() const;

 protected:
  virtual std::string WorkerID() const = 0;

  StateWorkers _executableWorkers;
  DateInterractionLimitData _limits;
};

class DateKissCheckerWorker final : public DateLimitCheckerWorker {
 public:
  void Work(IPlayerController* player, IInteractionToWorker* interactionState) override;

 protected:
  std::string WorkerID() const override { return "DateKiss"; }

 private:
  Task<> RefuseLater();
};

class DateLayDownCheckerWorker final : public DateLimitCheckerWorker {
 public:
  void Work(IPlayerController* player, IInteractionToWorker* interactionState) override;

 protected:
  std::string WorkerID() const override { return "DateLayDown"; }
};

// Pays the lay-down's diamonds and counts it against the day.
class CostCheckWorker final : public Component, public IStateWorker {
 public:
  static constexpr int kLayDownCost = 5;
  static void Describe(Type<CostCheckWorker>& type);
  void Work(IPlayerController* player, IInteractionToWorker* interactionState) override;

 private:
  StateWorkers _executableWorkers;
  Handle<DateLayDownCheckerWorker> _dateLayDownCheckerWorker;
};

// Ends a running date.
class EndDateSequence final : public Component {
 public:
  static void Describe(Type<EndDateSequence>& type);
  void OnInteracted();
};

// Tells the date manager that the date has moved to another station.
class NotifyDateManagerWorker final : public Component, public IStateWorker {
 public:
  static void Describe(Type<NotifyDateManagerWorker>& type);
  void Work(IPlayerController* player, IInteractionToWorker* interactionState) override;

 private:
  Handle<NPCStation> _npcStation;
  StateWorkers _endWorkers;
};

// Runs a state-machine graph with the player, and the dated NPC when there is one, then its end workers.
class FSMRunnerExitWorker final : public Component, public IStateWorker {
 public:
  static void Describe(Type<FSMRunnerExitWorker>& type);
  void Work(IPlayerController* player, IInteractionToWorker* interactionState) override;

 private:
  void OnFinished();

  std::shared_ptr<Graph> _fsmToRun;
  Blackboard _blackboard;
  StateWorkers _endWorkers;
  Handle<FsmRunner> _runner;
  Handle<IPlayerController> _player;
  Handle<IInteractionToWorker> _state;
};

}  // namespace hg

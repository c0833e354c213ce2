#pragma once

#include <map>
#include <string>

#include "engine/scene/wired_event.h"
#include "game/core/time/game_clock.h"
#include "game/economy/finance/money_log.h"
#include "game/world/interaction/interaction.h"
#include "game/world/player/player_interface.h"
#include "game/world/setup/game_world.h"

// The night club's evening with a townsperson: a drink that costs money as the time goes, and a relationship that
// grows with it while today's allowance of gains lasts.
namespace hg {

class NPCController;
class NPCStation;

inline constexpr char kNightClubContainer[] = "NightClubSocialScoreHandleData";

// How many gains a day each NPC allows, by id.
struct NightClubSocialScoreLimitData {
  static void Describe(Type<NightClubSocialScoreLimitData>& type);

  std::map<std::string, int> socialScoreLimitData;
};

// Refills the allowance of a day that is over, by calendar date.
class NightClubInteractionManager final : public Component, public IWorldSystemToGameWorld, public ITimeSubscriber {
 public:
  static void Describe(Type<NightClubInteractionManager>& type);

  void Init() override;
  void ConstructSystem() override {}
  void DeconstructSystem() override;
  void UpdateTime(DateTime time) override;

 private:
  void OnDestroy() override;

  NightClubSocialScoreLimitData _limits;
};

// Raises the station's NPC's score, once or every interval while the state lasts, as long as today's gains last.
class IncreaseSocialScoreRoutineWorker final : public Component, public IStateWorker {
 public:
  static void Describe(Type<IncreaseSocialScoreRoutineWorker>& type);

  void Work(IPlayerController* player, IInteractionToWorker* interactionState) override;
  void StopIncreasing();
  bool IsIncreasing() const { return _isIncreasing; }

 private:
  NPCController* StationNpc() const;
  Task<> Increase();
  void Gained(NPCController& npc);
  void RunEndWorkers();

  Handle<NPCStation> _interactedNPCStation;
  bool _increaseInRoutine = false;
  float _socialScoreIncreaseInterval = 2;
  WiredEvent<> _onSocialScoreIncrease;
  float _amountToIncrease = 2;
  // The labels over the NPC tell of each gain.
  bool _giveUIFeedback = false;
  StateWorkers _endWorkers;
  Handle<IPlayerController> _player;
  Handle<IInteractionToWorker> _state;
  bool _isIncreasing = false;
  // A new start ends the running routine, and so does the worker's end.
  Scope _routine;
};

class StopSocialScoreIncreaseRoutineWorker final : public Component, public IStateWorker {
 public:
  static void Describe(Type<StopSocialScoreIncreaseRoutineWorker>& type);
  void Work(IPlayerController* player, IInteractionToWorker* interactionState) override;

 private:
  Handle<IncreaseSocialScoreRoutineWorker> _increaseSocialScoreRoutineWorker;
};

// Pays for the evening, once or every interval. Too little money skips a payment and goes on. The bank names the
// payment by its description, the dancer's unless a station names its own, such as the kitchen's groceries.
class SpendMoneyWorker final : public Component, public IStateWorker {
 public:
  static void Describe(Type<SpendMoneyWorker>& type);

  void Work(IPlayerController* player, IInteractionToWorker* interactionState) override;
  void StopSpending();
  bool IsSpending() const { return _isSpending; }

 private:
  Task<> Spend();
  void SpendOnce() const;

  bool _spendInRoutine = false;
  float _spendInterval = 2;
  float _moneyToSpend = 10;
  TransactionTopic _topic = TransactionTopic::Social;
  std::string _description = "Spend Money To Night Club Dancer";
  bool _isSpending = false;
  Scope _routine;
};

class FinishSpendMoneyRoutineWorker final : public Component, public IStateWorker {
 public:
  static void Describe(Type<FinishSpendMoneyRoutineWorker>& type);
  void Work(IPlayerController* player, IInteractionToWorker* interactionState) override;

 private:
  Handle<SpendMoneyWorker> _spendMoneyWorker;
};

// Pays diamonds for what follows, or, without enough of them, offers a rewarded ad in their place. With neither the
// player leaves the interaction.
class TryToSpendDiamondWorker final : public Component, public IStateWorker {
 public:
  static void Describe(Type<TryToSpendDiamondWorker>& type);
  void Work(IPlayerController* player, IInteractionToWorker* interactionState) override;

 private:
  void RunSuccessWorkers();
  void AdWatched();
  void Refused();

  int _diamondAmount = 0;
  StateWorkers _successWorkers;
  bool _showRewardedAd = false;
  std::string _rewardedAdKey;
  bool _waitForAdFinishToExecute = true;
  Handle<IPlayerController> _player;
  Handle<IInteractionToWorker> _state;
};

// Uses one of today's gains of the station's NPC, and stamps the first of the day.
class SpendSocialScoreRepeatCountWorker final : public Component, public IStateWorker {
 public:
  static void Describe(Type<SpendSocialScoreRepeatCountWorker>& type);
  void Work(IPlayerController* player, IInteractionToWorker* interactionState) override;

 private:
  Handle<NPCStation> _targetNPCStation;
};

}  // namespace hg

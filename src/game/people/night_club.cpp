/*
 * Runs the steps of an evening at the club: workers that raise an NPC's score, take money or
 * diamonds, and stop what repeats. The score workers and the manager share one data container, in
 * which an NPC's id leads to the count of gains left and to the time of the first gain. A worker
 * lowers the count and stamps that time, and the manager refills the one and clears the other.
 * Repeating workers hold a flag and a scope for their coroutine, which a separate worker ends.
 * Graph tasks and small scene components for NPCs, particles and animations follow.
 */
#include "game/people/night_club.h"

#include "engine/animation/animation_player.h"
#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/base/task.h"
#include "engine/base/time.h"
#include "engine/graph/tasks.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/render/particle_system.h"
#include "game/core/data/data_container.h"
#include "game/economy/finance/finance.h"
#include "game/people/actions/npc_action_controller.h"
#include "game/people/billboards.h"
#include "game/people/npc_controller.h"
#include "game/people/npc_data.h"
#include "game/people/npc_stations.h"
#include "game/player/exchange_manager.h"
#include "game/player/player_system.h"
#include "game/services/ads/ads.h"
#include "game/services/watch_to_earn/watch_to_earn.h"
#include "game/ui/popups/floating_text_canvas.h"

namespace hg {
namespace {

// The service is dereferenced without a test, so it has to be registered before a caller gets
// here.
IDataContainerManager& Containers() {
  return *Service<IDataContainerManager>();
}

}  // namespace

void NightClubSocialScoreLimitData::Describe(Type<NightClubSocialScoreLimitData>& type) {
  type.Field("socialScoreLimitData", &NightClubSocialScoreLimitData::socialScoreLimitData);
}
HG_REGISTER(NightClubSocialScoreLimitData)

void NightClubInteractionManager::Describe(Type<NightClubInteractionManager>& type) {
  type.Field("nightClubSocialScoreLimitData", &NightClubInteractionManager::_limits);
}
HG_REGISTER(NightClubInteractionManager, Component, IWorldSystemToGameWorld)

void NightClubInteractionManager::Init() {
  // The minute tick drives UpdateTime, so a refill comes with a tick of the new date and doesn't
  // wait for the player to start an interaction.
  GameClock()->Subscribe(this, TimeChangeTypes::Minute, /*listenAbove=*/true);
}

void NightClubInteractionManager::DeconstructSystem() {
  // This runs from the world's teardown and again from OnDestroy, and the clock may be gone by
  // then, so it is looked up and tested instead of taken for granted.
  if (const auto clock = FindService<ITimeManager>()) {
    clock->Unsubscribe(this);
  }
}

void NightClubInteractionManager::OnDestroy() {
  DeconstructSystem();
}

// An allowance used up on one day comes back on any later day, also the same day of another month.
void NightClubInteractionManager::UpdateTime(DateTime time) {
  for (const auto& [npcId, limit] : _limits.socialScoreLimitData) {
    // Only a count of exactly zero goes on to the date check. The default is the full limit, so an
    // NPC without a stored count is passed over as if nothing had been used.
    if (Containers().GetIntData(kNightClubContainer, npcId, limit) != 0) {
      continue;
    }
    // The count and the time stand under the same id and are told apart by the type that is asked
    // for.
    const DateTime firstGain = Containers().GetDateTimeData(kNightClubContainer, npcId, DateTime::MinValue());
    if (firstGain.Date() != time.Date()) {
      Containers().SetData(kNightClubContainer, npcId, limit);
      // MinValue means that no gain has been stamped. Without this the next gain would keep the
      // old date, because the workers write a stamp only over MinValue.
      Containers().SetData(kNightClubContainer, npcId, DateTime::MinValue());
    }
  }
}

void IncreaseSocialScoreRoutineWorker::Describe(Type<IncreaseSocialScoreRoutineWorker>& type) {
  using Self = IncreaseSocialScoreRoutineWorker;
  type.Field("interactedNPCStation", &Self::_interactedNPCStation);
  type.Field("increaseInRoutine", &Self::_increaseInRoutine);
  type.Field("socialScoreIncreaseInterval", &Self::_socialScoreIncreaseInterval);
  type.Field("onSocialScoreIncrease", &Self::_onSocialScoreIncrease);
  type.Field("amountToIncrease", &Self::_amountToIncrease).Field("endWorkers", &Self::_endWorkers);
  type.Field("giveUIFeedback", &Self::_giveUIFeedback);
  type.Method("StopIncreasing", &Self::StopIncreasing);
}
HG_REGISTER(IncreaseSocialScoreRoutineWorker, Component, IStateWorker)

NPCController* IncreaseSocialScoreRoutineWorker::StationNpc() const {
  // The NPC is looked up below the station on each call, so the result is whoever stands there
  // now. Callers must have tested the station handle first.
  const Handle<NPCController> npc = _interactedNPCStation->Owner().GetComponentInChildren<NPCController>();
  return npc ? npc.Get() : nullptr;
}

void IncreaseSocialScoreRoutineWorker::Work(IPlayerController* player, IInteractionToWorker* interactionState) {
  // Both are kept because the end workers need them, and in routine mode those run long after this
  // call has returned.
  _player = player;
  _state = interactionState;
  if (!_interactedNPCStation) {
    LogError("IncreaseSocialScoreRoutineWorker: _interactedNPCStation is not assigned on {}", Owner().Name());
    return;
  }
  NPCController* npc = StationNpc();
  if (!npc) {
    LogError("IncreaseSocialScoreRoutineWorker: No NPCController found in children of {}",
             _interactedNPCStation->Owner().Name());
    return;
  }
  NPCData& data = npc->GetNPCData();
  // Here a missing count reads as zero and refuses the gain, unlike in the manager, where it reads
  // as the full limit.
  if (Containers().GetIntData(kNightClubContainer, data.Id, 0) == 0) {
    // The message about the daily limit appears only while the score could still grow. At the
    // maximum the refusal stays silent.
    if (data.SocialData.SocialScore < data.SocialData.MaxScore()) {
      ShowToast(Translate("Requirements/NPCActions/DailySocialLimit"));
    }
    return;
  }
  // The routine path returns before any gain, count or stamp. Its first gain comes one interval
  // later, and the count is left to the end workers.
  if (_increaseInRoutine) {
    // The flag has to be set before the coroutine starts, since its loop tests it on entry and
    // would otherwise finish at once.
    _isIncreasing = true;
    _routine.Reset();
    hg::Run(_routine, Increase());
    return;
  }
  // The single gain does its own accounting: a count of 3 becomes 2 here. An end worker that also
  // lowers the count would take a second one for the same gain.
  data.SocialData.ChangeScore(_amountToIncrease);
  data.InvokeDataUpdated();
  Containers().SetData(kNightClubContainer, data.Id, Containers().GetIntData(kNightClubContainer, data.Id, 0) - 1);
  // Only the first gain after a refill is stamped. Later ones keep that time, which the manager
  // compares with the current date.
  if (Containers().GetDateTimeData(kNightClubContainer, data.Id, DateTime::MinValue()) == DateTime::MinValue()) {
    Containers().SetData(kNightClubContainer, data.Id, GameClock()->GetTime());
  }
  Gained(*npc);
  RunEndWorkers();
}

// Call this after ChangeScore, because the label shows the score as it stands now next to the
// amount added. The indicator over the NPC starts even when the label feedback is off.
void IncreaseSocialScoreRoutineWorker::Gained(NPCController& npc) {
  npc.ActionController()->StartRelationshipIndicatorDisplayRoutine();
  if (!_giveUIFeedback) {
    return;
  }
  if (const Handle<RelationshipFeedbackHandler> labels =
          npc.Owner().GetComponentInChildren<RelationshipFeedbackHandler>()) {
    labels->UpdateRelationshipFeedback(_amountToIncrease, npc.GetNPCData().SocialData.SocialScore);
  }
}

// The end workers spend the gains; the tick that finds none left still gives its gain, then stops.
Task<> IncreaseSocialScoreRoutineWorker::Increase() {
  // With a count of 2 and an end worker that takes one each time, the ticks see 2, 1 and 0. That
  // makes three gains, and the third stops the routine. At the default interval of 2 they come at
  // 2, 4 and 6 seconds.
  while (_isIncreasing) {
    co_await Delay(_socialScoreIncreaseInterval);
    // The station and its NPC are looked up again after each wait, since either may have gone in
    // the meantime. A pointer kept across the delay could dangle.
    NPCController* npc = _interactedNPCStation ? StationNpc() : nullptr;
    if (!npc) {
      LogWarning("IncreaseSocialScoreRoutineWorker: NPC data became null during async execution");
      co_return;
    }
    NPCData& data = npc->GetNPCData();
    data.SocialData.ChangeScore(_amountToIncrease);
    data.InvokeDataUpdated();
    _onSocialScoreIncrease.Raise();
    Gained(*npc);
    // The count is read before the end workers run, so the tick that uses up the last one doesn't
    // stop the routine; the next tick does.
    if (Containers().GetIntData(kNightClubContainer, data.Id, 0) != 0) {
      RunEndWorkers();
    } else {
      StopIncreasing();
    }
  }
}

void IncreaseSocialScoreRoutineWorker::RunEndWorkers() {
  // Either handle may have emptied since Work stored it, so the end workers can be given null for
  // the player or the state.
  RunWorkers(_endWorkers, _player ? _player.Get() : nullptr, _state ? _state.Get() : nullptr);
}

// Clearing the flag alone isn't enough: the loop doesn't test it between the delay and the gain,
// so a pending wait would still give one more. Resetting the scope ends that wait. Without a
// running routine this does nothing.
void IncreaseSocialScoreRoutineWorker::StopIncreasing() {
  if (_isIncreasing) {
    _isIncreasing = false;
    _routine.Reset();
  }
}

void StopSocialScoreIncreaseRoutineWorker::Describe(Type<StopSocialScoreIncreaseRoutineWorker>& type) {
  type.Field("increaseSocialScoreRoutineWorker",
             &StopSocialScoreIncreaseRoutineWorker::_increaseSocialScoreRoutineWorker);
}
HG_REGISTER(StopSocialScoreIncreaseRoutineWorker, Component, IStateWorker)

void StopSocialScoreIncreaseRoutineWorker::Work(IPlayerController* /*player*/, IInteractionToWorker* /*state*/) {
  if (_increaseSocialScoreRoutineWorker) {
    // StopIncreasing ignores a call while nothing runs, so this worker can also be run when the
    // increase was refused or never started.
    _increaseSocialScoreRoutineWorker->StopIncreasing();
  }
}

void SpendMoneyWorker::Describe(Type<SpendMoneyWorker>& type) {
  type.Field("spendInRoutine", &SpendMoneyWorker::_spendInRoutine)
      .Field("spendInterval", &SpendMoneyWorker::_spendInterval);
  type.Field("moneyToSpend", &SpendMoneyWorker::_moneyToSpend).Field("topic", &SpendMoneyWorker::_topic);
  type.Field("description", &SpendMoneyWorker::_description);
  type.Method("StopSpending", &SpendMoneyWorker::StopSpending);
}
HG_REGISTER(SpendMoneyWorker, Component, IStateWorker)

void SpendMoneyWorker::Work(IPlayerController* /*player*/, IInteractionToWorker* /*state*/) {
  // A single payment is taken at once, while the repeating one waits a full interval before its
  // first.
  if (!_spendInRoutine) {
    SpendOnce();
    return;
  }
  _isSpending = true;
  // Dropping the old coroutine first keeps one payment loop per worker. Two runs of Work in a row
  // would otherwise charge twice per interval.
  _routine.Reset();
  hg::Run(_routine, Spend());
}

// Both modes pay through here, so topic, amount and description are the same for a single payment
// and a repeated one.
void SpendMoneyWorker::SpendOnce() const {
  Service<IFinanceManager>()->TrySpendMoney({.Topic = _topic, .Amount = _moneyToSpend, .Description = _description});
}

Task<> SpendMoneyWorker::Spend() {
  while (_isSpending) {
    // The wait comes before the payment, so stopping within the first interval costs nothing. With
    // the defaults, 10 is tried every 2 seconds, or 30 in the first 6.
    co_await Delay(_spendInterval);
    SpendOnce();
  }
}

void SpendMoneyWorker::StopSpending() {
  if (_isSpending) {
    _isSpending = false;
    // This ends the wait in progress. The flag is tested only at the top of the loop, so without
    // the reset one more payment would follow.
    _routine.Reset();
  }
}

void FinishSpendMoneyRoutineWorker::Describe(Type<FinishSpendMoneyRoutineWorker>& type) {
  type.Field("spendMoneyWorker", &FinishSpendMoneyRoutineWorker::_spendMoneyWorker);
}
HG_REGISTER(FinishSpendMoneyRoutineWorker, Component, IStateWorker)

void FinishSpendMoneyRoutineWorker::Work(IPlayerController* /*player*/, IInteractionToWorker* /*state*/) {
  if (_spendMoneyWorker) {
    _spendMoneyWorker->StopSpending();
  }
}

void SpendSocialScoreRepeatCountWorker::Describe(Type<SpendSocialScoreRepeatCountWorker>& type) {
  type.Field("targetNPCStation", &SpendSocialScoreRepeatCountWorker::_targetNPCStation);
}
HG_REGISTER(SpendSocialScoreRepeatCountWorker, Component, IStateWorker)

void SpendSocialScoreRepeatCountWorker::Work(IPlayerController* /*player*/, IInteractionToWorker* /*state*/) {
  // An unassigned station and a station without an NPC both give an empty handle, and the worker
  // then leaves the stored data alone.
  const Handle<NPCController> npc =
      _targetNPCStation ? _targetNPCStation->Owner().GetComponentInChildren<NPCController>() : nullptr;
  if (!npc) {
    return;
  }
  const std::string& id = npc->GetNPCData().Id;
  // This is the accounting for the routine mode of IncreaseSocialScoreRoutineWorker, which raises
  // the score but doesn't lower the count. Run as one of its end workers, it takes one per tick.
  Containers().SetData(kNightClubContainer, id, Containers().GetIntData(kNightClubContainer, id, 0) - 1);
  // The same rule as for a single gain: only an unset time is written, so the stamp marks the
  // first use since the refill.
  if (Containers().GetDateTimeData(kNightClubContainer, id, DateTime::MinValue()) == DateTime::MinValue()) {
    Containers().SetData(kNightClubContainer, id, GameClock()->GetTime());
  }
}

void TryToSpendDiamondWorker::Describe(Type<TryToSpendDiamondWorker>& type) {
  using Self = TryToSpendDiamondWorker;
  type.Field("diamondAmount", &Self::_diamondAmount).Field("successWorkers", &Self::_successWorkers);
  type.Field("showRewardedAd", &Self::_showRewardedAd).Field("rewardedAdKey", &Self::_rewardedAdKey);
  type.Field("waitForAdFinishToExecute", &Self::_waitForAdFinishToExecute);
}
HG_REGISTER(TryToSpendDiamondWorker, Component, IStateWorker)

void TryToSpendDiamondWorker::Work(IPlayerController* player, IInteractionToWorker* interactionState) {
  _player = player;
  _state = interactionState;
  if (_state) {
    // The interaction is closed before the outcome is known, because an ad may answer much later.
    // In this worker only Refused opens it again; on success that is left to the workers that
    // follow.
    _state->StopTakingInteraction();
  }
  // The price is an int and the balance a float, hence the casts. A balance equal to the price is
  // enough: 5 diamonds pay a price of 5, while 4 go on to the ad.
  if (PlayerExchange().Diamond() >= static_cast<float>(_diamondAmount)) {
    PlayerExchange().SpendDiamond(static_cast<float>(_diamondAmount));
    RunSuccessWorkers();
    return;
  }
  if (_showRewardedAd && Service<IWatchToEarnManager>()->IsClaimable(_rewardedAdKey)) {
    // Without waiting, the success workers run before the ad is shown, and AdWatched then only
    // claims. Both places test the same flag, so the workers run once per purchase.
    if (!_waitForAdFinishToExecute) {
      RunSuccessWorkers();
    }
    Service<IAdManager>()->ShowRewarded(Bind(this, &TryToSpendDiamondWorker::AdWatched),
                                        Bind(this, &TryToSpendDiamondWorker::Refused));
    return;
  }
  ShowToast(Translate("UIMobilePort/Shoppimg/NotEnoughGem"));
  Refused();
}

void TryToSpendDiamondWorker::RunSuccessWorkers() {
  RunWorkers(_successWorkers, _player ? _player.Get() : nullptr, _state ? _state.Get() : nullptr);
}

void TryToSpendDiamondWorker::AdWatched() {
  if (_waitForAdFinishToExecute) {
    RunSuccessWorkers();
  }
  // The claim is made in both modes, after any success workers have run.
  Service<IWatchToEarnManager>()->Claim(_rewardedAdKey);
}

// The common way out when diamonds are short and no ad can be had, and when the ad ends in
// refusal. It runs the exit workers, opens the interaction again and lastly releases the player.
void TryToSpendDiamondWorker::Refused() {
  IPlayerController* player = _player ? _player.Get() : nullptr;
  if (_state) {
    _state->CallExitWorkers(player);
    _state->StartTakingInteraction();
  }
  if (player) {
    player->EndInteraction();
  }
}

namespace {

// Puts the NPC of a station of this world into the graph, as "Npc Controller" or into a variable of its own.
class FillNPCControllerToBlackboardTask final : public ActionTask {
 public:
  static void Describe(Type<FillNPCControllerToBlackboardTask>& type) {
    using Self = FillNPCControllerToBlackboardTask;
    type.Field("SetSpecificValueInBlackboard", &Self::_setSpecificValue).Field("npcController", &Self::_npcController);
    type.Field("NPCStationID", &Self::_stationId);
  }

 private:
  void OnExecute() override {
    Handle<NPCController> found;
    const Handle<NPCWorldGenerator> world = Service<IPeopleWorld>()->GetCurrentNpcWorldGenerator();
    // Without a current world the loop runs over an empty list, so the result stays empty instead
    // of failing.
    for (const Handle<NPCController>& npc : world ? world->Npcs() : std::vector<Handle<NPCController>>{}) {
      // NPCs without a station are skipped, and the first one whose station has the id wins.
      if (npc && npc->Station() && npc->Station()->Data().Id == Get(_stationId)) {
        found = npc;
        break;
      }
    }
    // The result is written even when nothing was found, so an empty handle replaces whatever NPC
    // the variable held from an earlier run.
    if (_setSpecificValue) {
      Set(_npcController, found);
    } else {
      GetGraph().variables.Set("Npc Controller", found);
    }
    End();
  }

  bool _setSpecificValue = false;
  Param<Handle<NPCController>> _npcController;
  Param<std::string> _stationId;
};
HG_REGISTER(FillNPCControllerToBlackboardTask, ActionTask)

class StartParticleTask final : public ActionTask {
 public:
  static void Describe(Type<StartParticleTask>& type) { type.Field("particle", &StartParticleTask::_particle); }

 private:
  void OnExecute() override {
    if (const Handle<ParticleSystem> particle = Get(_particle)) {
      particle->Play();
    }
    // The task ends with or without a particle system, so an unset parameter doesn't hold up the
    // graph.
    End();
  }

  Param<Handle<ParticleSystem>> _particle;
};
HG_REGISTER(StartParticleTask, ActionTask)

class StopParticleTask final : public ActionTask {
 public:
  static void Describe(Type<StopParticleTask>& type) { type.Field("particle", &StopParticleTask::_particle); }

 private:
  void OnExecute() override {
    if (const Handle<ParticleSystem> particle = Get(_particle)) {
      particle->Stop();
    }
    // As with starting, the end is reported whether or not there was something to stop.
    End();
  }

  Param<Handle<ParticleSystem>> _particle;
};
HG_REGISTER(StopParticleTask, ActionTask)

// A light of the club that starts its animation a little late, so that the lights of one room are out of step. The
// delay comes from the wall clock, not from the game's chance.
class CCDanceLightDelay final : public Component {
 public:
  static void Describe(Type<CCDanceLightDelay>& type) {
    type.Field("animationComponent", &CCDanceLightDelay::_animationComponent);
  }

 private:
  static constexpr float kLongestDelay = 1.5f;

  void OnStart() override {
    // Unsigned, so that the product wraps instead of overflowing; only its low bits seed the generator.
    const auto ticks = static_cast<std::uint64_t>(Time::UtcNow().Ticks());
    Random random(static_cast<std::uint32_t>(ticks * 1000U));
    RunRoutine(PlayLater(random.Range(0.0f, kLongestDelay)));
  }

  Task<> PlayLater(float seconds) {
    co_await Delay(seconds);
    // The handle is tested after the wait, since the animation may have been removed during it.
    if (_animationComponent) {
      _animationComponent->Replay();
    }
  }

  Handle<AnimationPlayer> _animationComponent;
};
HG_REGISTER(CCDanceLightDelay, Component)

// Pulls an animator's trigger now and then, at a random period and, with UseIndex, with a random number after its
// name. No animator of the game has such triggers yet, so nothing carries it.
class TGUtilsAnimatorPeriodParam final : public Component {
 public:
  static void Describe(Type<TGUtilsAnimatorPeriodParam>& type) {
    using Self = TGUtilsAnimatorPeriodParam;
    type.Field("PeriodMin", &Self::_periodMin).Field("PeriodMax", &Self::_periodMax);
    type.Field("IndexMin", &Self::_indexMin).Field("IndexMax", &Self::_indexMax);
    type.Field("UseIndex", &Self::_useIndex).Field("ParamName", &Self::_paramName).Field("Loop", &Self::_loop);
  }

 private:
  void OnStart() override {
    _animator = Owner().GetComponent<Animator>();
    RunRoutine(Pull());
  }

  Task<> Pull() {
    while (_loop) {
      const float period = _random.Range(_periodMin, _periodMax);
      // Equal bounds skip the draw and give IndexMin. With the defaults and UseIndex on, the
      // trigger is "Start1"; with it off, plain "Start".
      const int index = _indexMax > _indexMin ? _random.Range(_indexMin, _indexMax) : _indexMin;
      co_await Delay(period);
      if (_animator) {
        _animator->SetTrigger(_useIndex ? _paramName + std::to_string(index) : _paramName);
      }
    }
  }

  float _periodMin = 2;
  float _periodMax = 4;
  int _indexMin = 1;
  int _indexMax = 1;
  bool _useIndex = false;
  std::string _paramName = "Start";
  bool _loop = true;
  Handle<Animator> _animator;
  // Each component has its own generator with the same fixed seed, so two with equal settings draw
  // the same periods and indices.
  Random _random{1};
};
HG_REGISTER(TGUtilsAnimatorPeriodParam, Component)

}  // namespace
}  // namespace hg

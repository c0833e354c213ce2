// Workers that act on the player's stats, his effects and his day.
#include "engine/assets/assets.h"
#include "game/core/data/data_container.h"
#include "game/core/quest_signals.h"
#include "game/core/time/game_clock.h"
#include "game/core/time/sleep_cycle.h"
#include "game/player/effects/effect.h"
#include "game/player/player_system.h"
#include "game/player/stats/action_result.h"
#include "game/town/workers/worker.h"
#include "game/ui/ui_manager.h"
#include "game/world/player/player_controller.h"

namespace hg {

// Applies the consequences of a step to the player and his day: stats and effects change through
// the player's controllers, time moves through the clock and the sleep cycle. SleepWorker is the
// one that spans time: it checks whether sleep is allowed, starts a delayed routine and ends the
// day in WaitComplete. The shower check keeps its count in saved data and not in the worker, so
// the workers of that kind share one count.
class StatWorker final : public Worker {
 public:
  static void Describe(Type<StatWorker>& type) { type.Field("results", &StatWorker::_results).Shorthand(); }

 private:
  void DoWork() override {
    for (const ActionResult& result : _results) {
      // The cast is not checked, so a result must name a stat that is a FloatStat. Two results for
      // the same stat are both added, in the order of the list.
      PlayerStatController().GetStat(result.statType).As<FloatStat>()->AddValue(result.addValue);
    }
  }

  std::vector<ActionResult> _results;
};
HG_REGISTER(StatWorker, Worker)

class EffectAddWorker final : public Worker {
 public:
  static void Describe(Type<EffectAddWorker>& type) { type.Field("effect", &EffectAddWorker::_effect); }

 private:
  void DoWork() override {
    if (_effect) {
      // Handing over a copy keeps this worker's effect as a template: each run adds a new object.
      PlayerEffectController().AddEffect(_effect->Copy());
    }
  }

  std::shared_ptr<EffectBase> _effect;
};
HG_REGISTER(EffectAddWorker, Worker)

// The effect also goes when the worker does, so that none outlasts its place.
class EffectRemoveWorker final : public Worker {
 public:
  static void Describe(Type<EffectRemoveWorker>& type) { type.Field("effect", &EffectRemoveWorker::_effect); }

 private:
  // Taken on enable and not on use: DoWork has to know whether this very scope is still there,
  // which a fresh look-up could not tell.
  void OnEnable() override { _career = &CareerScope(); }
  void OnDisable() override { DoWork(); }

  void DoWork() override {
    // Disabling comes through here too, so this can run during shutdown or after the career has
    // ended, when the player's effects must be left alone. Removal goes by EffectID, so the worker
    // needs no hold on the object that was added.
    if (_effect && _career && !App().IsShuttingDown()) {
      PlayerEffectController().RemoveEffect(_effect->EffectID);
    }
  }

  std::shared_ptr<EffectBase> _effect;
  // A scene that is left over from one career must not touch the next.
  Handle<Scope> _career;
};
HG_REGISTER(EffectRemoveWorker, Worker)

class PassTimeWorker final : public Worker {
 public:
  static void Describe(Type<PassTimeWorker>& type) {
    using Self = PassTimeWorker;
    type.Field("minutes", &Self::_minutes).Field("hours", &Self::_hours).Field("days", &Self::_days);
    type.Field("months", &Self::_months).Field("years", &Self::_years);
  }

 private:
  // The smallest unit goes first: an hour and a half is PassTime(30, 1, 0, 0, 0). Amounts that
  // content leaves out are 0.
  void DoWork() override { GameClock()->PassTime(_minutes, _hours, _days, _months, _years); }

  int _minutes = 0;
  int _hours = 0;
  int _days = 0;
  int _months = 0;
  int _years = 0;
};
HG_REGISTER(PassTimeWorker, Worker)

class SetIngameTimeScaleWorker final : public Worker {
 public:
  static void Describe(Type<SetIngameTimeScaleWorker>& type) {
    type.Field("timeScale", &SetIngameTimeScaleWorker::_timeScale).Shorthand();
  }

 private:
  void DoWork() override { GameClock()->SetTimeSpeed(_timeScale); }

  // A step that gives no timeScale sets the speed to 0.
  float _timeScale = 0;
};
HG_REGISTER(SetIngameTimeScaleWorker, Worker)

class EndDayWorker final : public Worker {
  void DoWork() override { Service<ISleepCycleManager>()->Sleep(); }
};
HG_REGISTER(EndDayWorker, Worker)

class SleepWorker : public Worker {
 public:
  static void Describe(Type<SleepWorker>& type) {
    using Self = SleepWorker;
    type.Field("waitTime", &Self::_waitTime);
    type.Field("signalGroupId", &Self::_signalGroupId).Field("signalId", &Self::_signalId);
    type.Field("enterWorkers", &Self::_enterWorkers).Field("sleepWorkers", &Self::_sleepWorkers);
    type.Field("failSleepWorkers", &Self::_failSleepWorkers).Field("sleepSuccessWorkers", &Self::_sleepSuccessWorkers);
  }

 protected:
  // Runs once the wait is over. The HUD returns first, then sleepWorkers act while the old day is
  // still running, and Sleep comes last. An override replaces all of this, so unless it calls this
  // version it must bring the HUD back and end the day itself.
  virtual void WaitComplete() {
    _hudAway.BringBack();
    RunAll(_sleepWorkers);
    Service<ISleepCycleManager>()->Sleep();
  }

 private:
  void DoWork() override {
    RunAll(_enterWorkers);
    // The enter workers have already run at this point, for a refused sleep as well. After a
    // refusal only failSleepWorkers follow: no wait starts, the HUD stays and no signal is sent.
    if (!Service<ISleepCycleManager>()->CanSleep(true)) {
      RunAll(_failSleepWorkers);
      return;
    }
    RunAll(_sleepSuccessWorkers);
    // A second run restarts the wait instead of ending the day twice. With waitTime 2, runs at 0 s
    // and at 1.5 s lead to one Sleep, at 3.5 s.
    StopAllRoutines();
    RunRoutine(FallAsleep());
    if (_state) {
      _state->CloseUI();
    }
    _hudAway.PutAway();
    // Sent from here and not from WaitComplete, so the quests do not have to wait for waitTime.
    SendQuestSignal(_signalGroupId, _signalId);
  }

  Task<> FallAsleep() {
    co_await DelayFixed(_waitTime);
    WaitComplete();
  }

  float _waitTime = 2;
  std::string _signalGroupId;
  std::string _signalId;
  StateWorkers _enterWorkers;
  StateWorkers _sleepWorkers;
  StateWorkers _failSleepWorkers;
  StateWorkers _sleepSuccessWorkers;
  HudAway _hudAway;
};
HG_REGISTER(SleepWorker, Worker)

// Lets two showers a day count.
class ShowerStatChangeChecker final : public Worker {
 public:
  static void Describe(Type<ShowerStatChangeChecker>& type) {
    type.Field("stateSuccsesWorkers", &ShowerStatChangeChecker::_stateSuccsesWorkers);
    type.Field("stateFailWorkers", &ShowerStatChangeChecker::_stateFailWorkers);
    type.Field("dailyShoverLimit", &ShowerStatChangeChecker::_dailyShoverLimit);
  }

 private:
  static constexpr const char* kContainer = "Cooldown";
  static constexpr const char* kLastUsedKey = "Shower_LastUsedTime";
  static constexpr const char* kCountKey = "Shower_Count";

  // Tells whether this shower counts, and records it if so. The first of a day stores 1, the
  // second finds 1 and stores 2, the third finds 2 and is refused without a change to the saved
  // data.
  static bool CountShower() {
    IDataContainerManager& saved = *Service<IDataContainerManager>();
    const DateTime today = GameTime().Date();
    // Both sides are cut to the date, so the count starts anew with the calendar day and not 24
    // hours after the last shower: one at 23:00 and one at 07:00 the next morning belong to
    // separate counts.
    if (saved.GetDateTimeData(kContainer, kLastUsedKey, DateTime()).Date() < today) {
      saved.SetData(kContainer, kLastUsedKey, today);
      saved.SetData(kContainer, kCountKey, 1);
      return true;
    }
    // If today's date is saved without a count, the fallback of 1 takes the first shower as used
    // and leaves one more.
    const int count = saved.GetIntData(kContainer, kCountKey, 1);
    if (count > 1) {
      return false;
    }
    saved.SetData(kContainer, kCountKey, count + 1);
    return true;
  }

  void DoWork() override { RunAll(CountShower() ? _stateSuccsesWorkers : _stateFailWorkers); }

  StateWorkers _stateSuccsesWorkers;
  StateWorkers _stateFailWorkers;
  // Content may set it, and nothing reads it: the second shower of a day is the last, whatever it says.
  int _dailyShoverLimit = 0;
};
HG_REGISTER(ShowerStatChangeChecker, Worker)

}  // namespace hg

// The tasks through which a quest points the player at things, locks parts of the world, loads another place and
// keeps the calendar from jumping over a moment of the story. A recorded lock comes back with the world at each load.

#include "engine/base/log.h"
#include "game/core/runtime/lock_system.h"
#include "game/core/time/calendar.h"
#include "game/quests/tasks/content_names.h"
#include "game/quests/tasks/relative_time.h"
#include "game/quests/tasks/saved_tasks.h"
#include "game/world/highlight/highlight.h"
#include "game/world/setup/world_setup.h"

namespace hg {
namespace {

class WorldHighlightTask final : public SavableActionTaskBase {
 public:
  static void Describe(Type<WorldHighlightTask>& type) {
    type.Field("agent", &WorldHighlightTask::_agent).Field("useHighlight", &WorldHighlightTask::_useHighlight);
  }

 private:
  void OnExecute() override {
    LogInfo("Highlight Task");
    if (_useHighlight) {
      HighlightService::HighlightAgent(Get(_agent));
    } else {
      HighlightService::UnhighlightAgent(Get(_agent));
    }
    End();
  }

  Param<std::string> _agent;
  bool _useHighlight = true;
};
HG_REGISTER(WorldHighlightTask, SavableActionTaskBase)

class WorldLockTask final : public SavableActionTaskBase {
 public:
  static void Describe(Type<WorldLockTask>& type) {
    type.Field("lockAll", &WorldLockTask::_lockAll).Field("lockSystem", &WorldLockTask::_lockSystem);
  }

 private:
  void OnExecute() override {
    if (!CheckSaved()) {
      if (_lockAll) {
        LockSystem::LockAllSystems();
      } else {
        LockSystem::LockTheSystems(_lockSystem);
      }
    }
    End();
  }

  bool _lockAll = false;
  LockSystem::Names _lockSystem;
};
HG_REGISTER(WorldLockTask, SavableActionTaskBase)

class WorldUnlockTask final : public SavableActionTaskBase {
 public:
  static void Describe(Type<WorldUnlockTask>& type) {
    type.Field("unlockockAll", &WorldUnlockTask::_unlockAll).Field("lockSystem", &WorldUnlockTask::_lockSystem);
  }

 private:
  void OnExecute() override {
    if (!CheckSaved()) {
      if (_unlockAll) {
        LockSystem::SmartUnlockAll();
      } else {
        LockSystem::UnlockSystems(_lockSystem);
      }
    }
    End();
  }

  bool _unlockAll = false;
  LockSystem::Names _lockSystem;
};
HG_REGISTER(WorldUnlockTask, SavableActionTaskBase)

// With useUnlock every system but those of `lockExept` locks; without, exactly those of `locked` do.
class WorldSmartLockTask final : public SavableActionTaskBase {
 public:
  static void Describe(Type<WorldSmartLockTask>& type) {
    type.Field("locked", &WorldSmartLockTask::_locked).Field("lockExept", &WorldSmartLockTask::_lockExept);
    type.Field("useUnlock", &WorldSmartLockTask::_useUnlock);
  }

 private:
  void OnExecute() override {
    if (!CheckSaved()) {
      if (_useUnlock) {
        LockSystem::SmartLockExept(Get(_lockExept));
      } else {
        LockSystem::SmartLock(Get(_locked));
      }
    }
    End();
  }

  Param<LockSystem::Names> _locked;
  Param<LockSystem::Names> _lockExept;
  bool _useUnlock = true;
};
HG_REGISTER(WorldSmartLockTask, SavableActionTaskBase)

class WorldSmartUnlockTask final : public SavableActionTaskBase {
  void OnExecute() override {
    if (!CheckSaved()) {
      LockSystem::SmartUnlockAll();
    }
    End();
  }
};
HG_REGISTER(WorldSmartUnlockTask, SavableActionTaskBase)

// Starts loading the place and ends without waiting for it.
class SetSetupTask final : public SavableActionTaskBase {
 public:
  static void Describe(Type<SetSetupTask>& type) {
    type.Field("setup", &SetSetupTask::_setup);
    type.AfterContentRead([](const SetSetupTask& task, ValueRef written) {
      QuestNames::RequireWorldSetup(written, "setup", task._setup);
    });
  }

 private:
  void OnExecute() override {
    if (!CheckSaved()) {
      Service<IWorldSetupManager>()->LoadSetup(Get(_setup), true).Forget();
    }
    End();
  }

  Param<std::string> _setup;
};
HG_REGISTER(SetSetupTask, SavableActionTaskBase)

// Reserves a window of the calendar while it runs, so that sleep and time skips cannot cross it. The window is worked
// out afresh at every check, so steps relative to the present move with the clock. It writes itself into
// `endBlockerAction`, through which a CalenderBlockerRemoveTask of a later state releases it; leaving its state does
// too.
class CalenderBlockerTask final : public SavableActionTaskBase, public ICalendarEventOwner {
 public:
  static void Describe(Type<CalenderBlockerTask>& type) {
    using Self = CalenderBlockerTask;
    type.Field("lockDateStartTime", &Self::_lockDateStartTime).Field("lockDateEndTime", &Self::_lockDateEndTime);
    type.Field("endBlockerAction", &Self::_endBlockerAction);
  }

  CalendarEvents GetAllEvents() override {
    const DateTime start = Get(_lockDateStartTime).CalculateRealTime(Variables());
    const DateTime end = Get(_lockDateEndTime).CalculateRealTime(Variables());
    const auto block = std::make_shared<ReservedBasicCalendarEvent>();
    constexpr std::string_view kIdPattern = "yyyy-MM-dd HH:mm:ss";
    block->Id = fmt::format("{}-{}", start.ToString(kIdPattern), end.ToString(kIdPattern));
    block->Title = "UI/Calendar/EventName/Tutorial Block";
    block->Description = "Block the calendar for a specific time period.";
    block->Owner = this;
    block->StartDateTime = start;
    block->EndDateTime = end;
    return {block};
  }

  bool Notify(const std::string& /*eventId*/, CalendarEventActionType /*actionType*/) override { return false; }

  void StopBlocker() {
    Withdraw();
    End();
  }

 private:
  void OnExecute() override {
    Service<ICalendarManager>()->Subscribe(this);
    Set(_endBlockerAction, this);
  }

  void OnStop() override {
    SavableActionTaskBase::OnStop();
    Withdraw();
  }

  void Withdraw() {
    if (const auto calendar = FindService<ICalendarManager>()) {
      calendar->Unsubscribe(this);
    }
  }

  Param<RelativeTimeData> _lockDateStartTime;
  Param<RelativeTimeData> _lockDateEndTime;
  Param<Handle<CalenderBlockerTask>> _endBlockerAction;
};
HG_REGISTER(CalenderBlockerTask, SavableActionTaskBase)

// Without a blocker in `endBlockerAction` it only ends.
class CalenderBlockerRemoveTask final : public SavableActionTaskBase {
 public:
  static void Describe(Type<CalenderBlockerRemoveTask>& type) {
    type.Field("endBlockerAction", &CalenderBlockerRemoveTask::_endBlockerAction);
  }

 private:
  void OnExecute() override {
    if (const Handle<CalenderBlockerTask> blocker = Get(_endBlockerAction)) {
      blocker->StopBlocker();
    }
    End();
  }

  Param<Handle<CalenderBlockerTask>> _endBlockerAction;
};
HG_REGISTER(CalenderBlockerRemoveTask, SavableActionTaskBase)

}  // namespace
}  // namespace hg

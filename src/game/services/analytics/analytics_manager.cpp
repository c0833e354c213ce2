/*
 * Queues analytic events until the back ends have had their chance to start, then fans each one
 * out to the controllers in the manager's list. InitializeOnGameStartAsync starts the controllers
 * one after another under a time limit, opens the gate and replays the queue. From then on
 * SendEvent delivers directly. One controller forwards every event by name to the event logger,
 * the other splits them into progression and design events.
 */
#include "game/services/analytics/analytics_manager.h"

#include <optional>

#include "engine/base/context.h"
#include "engine/base/deadline.h"
#include "engine/online/online_back_ends.h"

namespace hg {
namespace {

// Applies to each back end in turn, so two silent ones hold the career load for up to ten seconds.
constexpr auto kBackEndTimeout = 5s;

// Reports every event by name, once the logger's dependencies have been checked.
class AppAnalyticsController final : public Object, public IAnalyticsController {
 public:
  Task<> Initialize() override {
    // The task is kept so that SendWhenReady can watch it. A further call starts a new check and
    // replaces it.
    _initialize = CheckDependencies();
    return *_initialize;
  }

  void SendEvent(const AnalyticEvent& event) override { SendWhenReady(event).Forget(); }

 private:
  Task<> CheckDependencies() {
    const std::string problem = co_await Use<OnlineBackEnds>().eventLogger->CheckDependencies();
    if (!problem.empty()) {
      LogWarning("The event logger could not resolve all its dependencies: {}", problem);
    }
  }

  // The event is taken by value because the coroutine can outlive the caller's reference while it
  // waits.
  Task<> SendWhenReady(AnalyticEvent event) {
    if (!_initialize) {
      Initialize().Forget();
    }
    // Waits for the check to end, not to succeed: a reported dependency problem is only logged,
    // and events still go out.
    co_await WaitUntil([this] { return _initialize->IsDone(); });
    Use<OnlineBackEnds>().eventLogger->LogEvent(event.Name, event.Parameters);
  }

  std::optional<Task<>> _initialize;
};

class DesignAnalyticsController final : public IAnalyticsController {
 public:
  Task<> Initialize() override {
    BackEnd().Initialize();
    // Has no limit of its own; the manager stops waiting after kBackEndTimeout.
    co_await WaitUntil([] { return BackEnd().IsInitialized(); });
  }

  void SendEvent(const AnalyticEvent& event) override {
    if (event.EventType == AnalyticEventType::Progression) {
      BackEnd().ProgressionEvent(StatusOf(event), event.Name, event.Parameters);
    } else {
      BackEnd().DesignEvent(event.Name, event.Parameters);
    }
  }

 private:
  static IDesignAnalytics& BackEnd() { return *Use<OnlineBackEnds>().designAnalytics; }

  static ProgressionStatus StatusOf(const AnalyticEvent& event) {
    switch (event.ProgressionStatus) {
      case AnalyticsProgressionStatus::Start:
        return ProgressionStatus::Start;
      case AnalyticsProgressionStatus::Fail:
        return ProgressionStatus::Fail;
      case AnalyticsProgressionStatus::Complete:
        return ProgressionStatus::Complete;
      case AnalyticsProgressionStatus::Undefined:
        break;
    }
    return ProgressionStatus::Undefined;
  }
};

}  // namespace

void DummyAnalyticsController::SendEvent(const AnalyticEvent& event) {
  LogInfo("<color=red>DummyAnalyticsController: {}</color>\n{}", event.Name, event.GetJson());
}

AnalyticsManager::AnalyticsManager() {
  _analyticsControllers.push_back(std::make_unique<AppAnalyticsController>());
  _analyticsControllers.push_back(std::make_unique<DesignAnalyticsController>());
}

void AnalyticsManager::SendEvent(const AnalyticEvent& event) {
  if (!_isInitialized) {
    _analyticEvents.push_back(event);
    return;
  }
  for (const std::unique_ptr<IAnalyticsController>& controller : _analyticsControllers) {
    Guarded([&] { controller->SendEvent(event); });
  }
}

Task<> AnalyticsManager::InitializeOnGameStartAsync() {
  for (const std::unique_ptr<IAnalyticsController>& controller : _analyticsControllers) {
    const Task<> started = controller->Initialize();
    if (co_await EndsWithin(started, kBackEndTimeout)) {
      // The task has ended by now, so Result() only brings out a failure, which Guarded keeps from
      // stopping the next back end's start.
      Guarded([&] { started.Result(); });
    } else {
      LogError("An analytics back end did not answer in time.");
    }
  }

  // Never reset, so later career loads find the gate open. Taking the queue with exchange leaves
  // it empty, and a second run replays nothing.
  _isInitialized = true;
  const std::vector<AnalyticEvent> backlog = std::exchange(_analyticEvents, {});
  for (const std::unique_ptr<IAnalyticsController>& controller : _analyticsControllers) {
    for (const AnalyticEvent& event : backlog) {
      Guarded([&] { controller->SendEvent(event); });
    }
  }
}

}  // namespace hg

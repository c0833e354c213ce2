/*
 * Sends analytic events from places the engine calls: a change of focus, the construction of a
 * world, and a step in a graph. The two components and the graph task register themselves by name
 * with their editable fields or methods, and each passes a ready-made event to SendAnalytics.
 * SocialSdkInitializer sends no event; it waits for the world signal to start another online
 * service.
 */
#include "game/services/analytics/analytics_senders.h"

#include "engine/base/context.h"
#include "engine/graph/tasks.h"
#include "engine/online/online_back_ends.h"
#include "engine/reflect/type.h"
#include "game/core/signals.h"
#include "game/services/analytics/analytics.h"

namespace hg {

void SessionEndInvoker::Describe(Type<SessionEndInvoker>& type) {
  type.Method("SendTestEvent", &SessionEndInvoker::SendTestEvent);
}
HG_REGISTER(SessionEndInvoker, Component)

void SessionEndInvoker::SendTestEvent() {
  SendAnalytics(AnalyticEvents::SessionStart());
}

// Gaining the focus sends nothing, and each loss sends another SessionEnd, so one run of the game
// can report several.
void SessionEndInvoker::OnFocusChanged(bool focused) {
  if (!focused) {
    SendAnalytics(AnalyticEvents::SessionEnd());
  }
}

void AnalyticEventWorldSystemSender::Describe(Type<AnalyticEventWorldSystemSender>& type) {
  type.Field("eventName", &AnalyticEventWorldSystemSender::_eventName).Shorthand();
}
HG_REGISTER(AnalyticEventWorldSystemSender, Component, IWorldSystemToGameWorld)

void AnalyticEventWorldSystemSender::ConstructSystem() {
  SendAnalytics(AnalyticEvents::GoToEvent(_eventName));
}

// Reports the start (0) or the end (1) of the tutorial from a graph.
class AnalyticDataSenderTask final : public ActionTask {
 public:
  static void Describe(Type<AnalyticDataSenderTask>& type) {
    type.Field("analyticEventType", &AnalyticDataSenderTask::_analyticEventType).Shorthand();
  }

 private:
  void OnExecute() override {
    const int kind = Get(_analyticEventType);
    if (kind == 0) {
      SendAnalytics(AnalyticEvents::TutorialStart());
    } else if (kind == 1) {
      SendAnalytics(AnalyticEvents::TutorialEnd());
    } else {
      LogError("Invalid analytic event type");
    }
    // Reached for an invalid number too, so that a wrong value is logged but does not leave the
    // task running.
    End();
  }

  Param<int> _analyticEventType;
};
HG_REGISTER(AnalyticDataSenderTask, ActionTask)

void SocialSdkInitializer::Initialize() {
  Signals().SubscribeTo<Signal::World::Constructed>(this, &SocialSdkInitializer::WorldConstructed);
}

void SocialSdkInitializer::WorldConstructed() {
  LogInfo("SocialSdkInitializer: starting the social network's service.");
  Use<OnlineBackEnds>().socialNetwork->Initialize();
  // Makes this a one-time start: worlds constructed later do not initialize the service again.
  Signals().UnsubscribeFrom<Signal::World::Constructed>(this);
}

}  // namespace hg

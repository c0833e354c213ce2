/*
 * Builds the game's analytic events and passes them on to the analytics service. The functions in
 * AnalyticEvents only fill in a type, a name and one parameter; nothing is sent until the result
 * goes to SendAnalytics. That looks the manager up on each call and silently drops the event when
 * there is none.
 */
#include "game/services/analytics/analytics.h"

namespace hg {

std::string AnalyticEvent::GetJson() const {
  return WriteJson(Parameters);
}

void SendAnalytics(const AnalyticEvent& event) {
  if (const auto analytics = Service<IAnalyticsManager>()) {
    analytics->SendEvent(event);
  }
}

namespace AnalyticEvents {
namespace {

// The argument goes under the key "value", so TrainingStart("x") carries {"value": "x"}.
// BasicEvent builds its event directly because its key is "level".
AnalyticEvent Make(std::string name, Value value, AnalyticEventType type = AnalyticEventType::Custom) {
  return {type, std::move(name), {{"value", std::move(value)}}};
}

}  // namespace

AnalyticEvent BasicEvent(int level) {
  return {AnalyticEventType::Custom, "BasicEvent", {{"level", level}}};
}

// ProgressionStatus stays Undefined here; the Progression type alone marks the event.
AnalyticEvent SessionStart() {
  return Make("SessionStart", "", AnalyticEventType::Progression);
}

AnalyticEvent SessionEnd() {
  return Make("SessionEnd", Value(), AnalyticEventType::Progression);
}

AnalyticEvent TrainingStart(std::string drillFamily) {
  return Make("TrainingStart", std::move(drillFamily));
}

AnalyticEvent TrainingEnd(std::string drillFamily) {
  return Make("TrainingEnd", std::move(drillFamily));
}

AnalyticEvent WorkoutStart(std::string minigameId) {
  return Make("WorkoutStart", std::move(minigameId));
}

AnalyticEvent WorkoutEnd(std::string minigameId) {
  return Make("WorkoutEnd", std::move(minigameId));
}

AnalyticEvent RVComplete(std::string placement) {
  return Make("RVComplete", std::move(placement));
}

AnalyticEvent BoosterUse(std::string boosts) {
  return Make("BoosterUse", std::move(boosts));
}

AnalyticEvent OpenShop() {
  return Make("OpenShop", "");
}

AnalyticEvent OpenSettings() {
  return Make("OpenSettings", "");
}

AnalyticEvent TutorialStart() {
  return Make("TutorialStart", "");
}

AnalyticEvent TutorialEnd() {
  return Make("TutorialEnd", "");
}

AnalyticEvent GoToEvent(std::string place) {
  return Make("GoToEvent", std::move(place));
}

}  // namespace AnalyticEvents
}  // namespace hg

#pragma once

#include <string>

#include "engine/reflect/value.h"
#include "game/core/services.h"

namespace hg {

enum class AnalyticEventType { Custom, Progression, Ad, Resource, IAP };
enum class AnalyticsProgressionStatus { Undefined, Start, Fail, Complete };

// Something the player did, with one named value. The functions of AnalyticEvents make them.
struct AnalyticEvent {
  std::string GetJson() const;

  AnalyticEventType EventType = AnalyticEventType::Custom;
  std::string Name;
  Value::Map Parameters;
  AnalyticsProgressionStatus ProgressionStatus = AnalyticsProgressionStatus::Undefined;
};

// The back ends know the events by these functions' names.
namespace AnalyticEvents {
AnalyticEvent BasicEvent(int level);
AnalyticEvent SessionStart();
AnalyticEvent SessionEnd();
AnalyticEvent TrainingStart(std::string drillFamily);
AnalyticEvent TrainingEnd(std::string drillFamily);
AnalyticEvent WorkoutStart(std::string minigameId);
AnalyticEvent WorkoutEnd(std::string minigameId);
// A rewarded ad was completed.
AnalyticEvent RVComplete(std::string placement);
AnalyticEvent BoosterUse(std::string boosts);
AnalyticEvent OpenShop();
AnalyticEvent OpenSettings();
AnalyticEvent TutorialStart();
AnalyticEvent TutorialEnd();
AnalyticEvent GoToEvent(std::string place);
}  // namespace AnalyticEvents

class IAnalyticsManager : public IManager {
 public:
  // Events wait in a queue until the first career has loaded.
  virtual void SendEvent(const AnalyticEvent& event) = 0;
};

// SendAnalytics(AnalyticEvents::OpenSettings())
void SendAnalytics(const AnalyticEvent& event);

}  // namespace hg

#pragma once

#include <memory>
#include <vector>

#include "game/services/analytics/analytics.h"

namespace hg {

// Reports events to one analytics service.
class IAnalyticsController {
 public:
  virtual ~IAnalyticsController() = default;

  virtual Task<> Initialize() = 0;
  virtual void SendEvent(const AnalyticEvent& event) = 0;
};

// Only writes events to the log; add it to the manager's list to watch them.
class DummyAnalyticsController final : public IAnalyticsController {
 public:
  Task<> Initialize() override { return {}; }
  void SendEvent(const AnalyticEvent& event) override;
};

class AnalyticsManager final : public Object, public IAnalyticsManager, public IInGameManager {
 public:
  AnalyticsManager();

  void SendEvent(const AnalyticEvent& event) override;
  // A back end that fails or stays silent is logged, and the career loads without it.
  Task<> InitializeOnGameStartAsync() override;
  void DisposeOnGameExit() override {}

 private:
  bool _isInitialized = false;
  std::vector<AnalyticEvent> _analyticEvents;
  std::vector<std::unique_ptr<IAnalyticsController>> _analyticsControllers;
};

}  // namespace hg

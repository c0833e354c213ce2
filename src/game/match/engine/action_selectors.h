#pragma once

#include <memory>

#include "game/match/engine/action_content.h"

namespace hg {

class MatchScenarioSelectionTrackDataContainer;

// All selectors give null when the match offers nothing that fits.
class MatchPositionSelector {
 public:
  virtual ~MatchPositionSelector() = default;
  virtual std::shared_ptr<MatchPosition> SelectMatchPosition(MatchEngine& matchEngine, const MatchAction& action) = 0;
};

// A position of the action's type that the defending side allows.
class RandomPositionSelector final : public MatchPositionSelector {
 public:
  std::shared_ptr<MatchPosition> SelectMatchPosition(MatchEngine& matchEngine, const MatchAction& action) override;
};

class MatchScenarioSelector {
 public:
  virtual ~MatchScenarioSelector() = default;
  virtual std::shared_ptr<MatchScenario> SelectMatchSenerio(MatchEngine& matchEngine, const MatchAction& action) = 0;
};

// By id, else by difficulty, else any. No match uses it at present.
class RandomScenarioSelector final : public MatchScenarioSelector {
 public:
  std::shared_ptr<MatchScenario> SelectMatchSenerio(MatchEngine& matchEngine, const MatchAction& action) override;
};

// Reaches the career's lists of used scenarios, which it empties when it first does so.
class MatchEngineDataContainerHandler {
 public:
  void Initialize();
  void ResetAllContainers();
  void Dispose() { _container = nullptr; }
  MatchScenarioSelectionTrackDataContainer& ScenarioTrackData() const { return *_container; }

 private:
  std::shared_ptr<MatchScenarioSelectionTrackDataContainer> _container;
};

// By id, or by difficulty without repeating one before all of that difficulty were used.
class SelectiveRandomScenarioSelector final : public MatchScenarioSelector {
 public:
  std::shared_ptr<MatchScenario> SelectMatchSenerio(MatchEngine& matchEngine, const MatchAction& action) override;

 private:
  MatchEngineDataContainerHandler _handler;
};

// Gives an action its content. A scenario action for which there is none becomes a position.
class MatchActionSelector {
 public:
  virtual ~MatchActionSelector() = default;
  virtual void SelectActionContent(MatchEngine& matchEngine, MatchAction& action, MatchScenarioList& selectedScenarios);

  std::unique_ptr<hg::MatchPositionSelector> MatchPositionSelector = std::make_unique<RandomPositionSelector>();
  std::unique_ptr<hg::MatchScenarioSelector> MatchScenarioSelector =
      std::make_unique<SelectiveRandomScenarioSelector>();
};

// First decides whether the player gets to play the action, from his positioning, focus and energy.
class EnergyAdaptorActionSelector final : public MatchActionSelector {
 public:
  void SelectActionContent(MatchEngine& matchEngine, MatchAction& action,
                           MatchScenarioList& selectedScenarios) override;
};

}  // namespace hg

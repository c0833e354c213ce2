#pragma once

#include <functional>
#include <memory>

#include "engine/base/date_time.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "game/drills/training_panels.h"

namespace hg {

class Button;
class Text;
class TrainingLevelSelectionPanel;
struct TrainingLevelData;

// The game time that a skipped activity would have taken.
struct SkipData {
  static SkipData FromSpan(TimeSpan span) { return {span.Days(), span.Hours(), span.Minutes()}; }
  TimeSpan ToTimeSpan() const { return TimeSpan::FromDays(Days) + TimeSpan(Hours, Minutes, 0); }

  int Days = 0;
  int Hours = 0;
  int Minutes = 0;
};

class ITimeSkipper {
 public:
  virtual ~ITimeSkipper() = default;
  // False, and no time passes, when a reserved event of the calendar falls within the span.
  virtual bool Skip() = 0;
  virtual void SetTime(SkipData data) = 0;
};

class DefaultTimeSkipper final : public ITimeSkipper {
 public:
  explicit DefaultTimeSkipper(SkipData data = {}) : _skipData(data) {}

  bool Skip() override;
  void SetTime(SkipData data) override { _skipData = data; }

 private:
  SkipData _skipData;
};

class ISimulator {
 public:
  virtual ~ISimulator() = default;
  virtual void Simulate() = 0;
};

// What every simulator shares, a drill's or a workout's: the offer's key, and the way it is paid for.
namespace Simulation {
inline constexpr char WATCH_TO_EARN_KEY[] = "simulate";

// He cannot pay the gems, and the ad may stand in for them.
bool IsFree(int gems);
// Spends the gems and runs `simulate`; with too few, runs it after the rewarded ad; else says he lacks gems.
void PayFor(int gems, std::function<void()> simulate, const Object& owner);
// A whole score at random from `offset` below the best to one above it.
float DrawScore(float best, float offset);
}  // namespace Simulation

// The end of a simulated drill: its medal is paid and shown as a played one's would be.
class TrainingEndPanel final : public Component {
 public:
  static void Describe(Type<TrainingEndPanel>& type);

  void Show(const TrainingLevelData& level, float score);
  void Hide();
  // The normal medal, paid once, and the cost once.
  std::vector<std::shared_ptr<IReward>> CalculateRewards(float score, const TrainingLevelData& level);

 private:
  void OnDestroy() override { _listing.Clear(); }
  void WatchRewarded();

  RewardListing::Parts _parts;
  Handle<Text> _mainTitleText;
  Handle<Text> _subTitleText;
  Handle<Text> _scoreText;
  Handle<Text> _bronzeRequirementText;
  Handle<Text> _silverRequirementText;
  Handle<Text> _goldRequirementText;
  Handle<Button> _returnToPracticeSelectionButton;
  Handle<Button> _rewardedButton;
  RewardListing _listing;
  const TrainingLevelData* _levelData = nullptr;
  bool _isShowing = false;
  bool _isRewardedWatched = false;
};

// The button beside the level panel's start: a drill with a best score is played for gems, or for an ad.
class TrainingSimulatorUI final : public Component {
 public:
  static void Describe(Type<TrainingSimulatorUI>& type);

  void OnLockStatus(bool unlocked);
  void OnLevelSelected(TrainingLevelData& level);
  TrainingLevelData* SelectedLevel() const { return _selectedLevel; }

  Event<TrainingLevelData&> OnSimulate;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDestroy() override;
  void Pressed();
  void ShowPrice() const;

  Handle<TrainingLevelSelectionPanel> _levelSelectionPanel;
  Handle<Button> _simulateButton;
  Handle<Text> _simulateButtonText;
  Handle<GameObject> _gemObject;
  Handle<GameObject> _freeObject;
  Handle<GameObject> _ticketObject;
  TrainingLevelData* _selectedLevel = nullptr;
  bool _locked = true;
  bool _noHighScore = true;
};

// Plays the selected level for him: its time passes, a score near his best is drawn and paid, and the level rests.
class TrainingSimulatorController final : public Component {
 public:
  static void Describe(Type<TrainingSimulatorController>& type);

  void OnSimulate(TrainingLevelData& level);
  void Simulate(const TrainingLevelData& level);

 private:
  void OnCreate() override;
  void OnDestroy() override;

  Handle<TrainingLevelSelectionPanel> _trainingLevelSelectionPanel;
  Handle<TrainingEndPanel> _endPanel;
  Handle<TrainingSimulatorUI> _simulatorUI;
  float _minScoreOffset = 10;
  std::unique_ptr<ITimeSkipper> _timeSkipper;
};

}  // namespace hg

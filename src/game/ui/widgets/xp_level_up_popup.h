#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/task.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "game/core/helpers/serializable_values.h"

namespace hg {

class CanvasGroup;
class ComboUX;
class LimitedFloatStat;
class Slider;
class Sprite;
class Text;

// Where a level-up popup is shown; it picks the stat pictures.
enum class MinigamePlace { Training = 0, Gym = 1 };
HG_ENUM(MinigamePlace, Training, Gym)

// The name and amount of one reward inside a popup, with an optional combo badge.
class RewordFrameUX final : public Component {
 public:
  static void Describe(Type<RewordFrameUX>& type);

  // The icon is taken and not shown: the frame has no picture.
  void SetUpFrame(const std::shared_ptr<Sprite>& icon, const std::string& name, const std::string& amount);
  void SetImage(const std::shared_ptr<Sprite>& /*icon*/) {}
  void SetComboBonus(float bonus);
  // "+ 2" becomes "+ 3" for a count of 1; a text that is no number stays.
  void UpdateAmountWithRewarded(int count);

 private:
  Handle<Text> _rewordName;
  Handle<Text> _rewordAmount;
  Handle<ComboUX> _comboUX;
};

// Replays, skill by skill, how the experience of a result raised his levels: the bar fills once for each level gained
// while the number counts up, then once more for the points towards the next. Each level-up is shown once.
//   popup->Initialize(MinigamePlace::Training);
//   for (each experience reward) anyLevel |= popup->AddXpEarnedStat(reward.Stat);
//   if (anyLevel) co_await popup->StartLevelUpDisplayRoutine();
class XpLevelUpPopup final : public Component {
 public:
  static void Describe(Type<XpLevelUpPopup>& type);

  static constexpr const char* kGymStatImagePrefix = "minigame_";
  static constexpr const char* kTrainingStatImagePrefix = "training_";

  // Empties the list of skills to show.
  void Initialize(MinigamePlace place);
  // Whether the skill has level-ups still to show; only then is it listed. An Error for a stat without experience.
  bool AddXpEarnedStat(const SerializableType& statType);
  // Ends when every listed skill has been shown, or fails with Cancelled when the display is cancelled.
  Task<> StartLevelUpDisplayRoutine(CancellationToken token = {});
  void CancelCurrentDisplay();
  void CancelUpgradeProcess();

  bool IsDisplaying() const { return _displayCancellation.has_value(); }
  bool IsShown() const;
  size_t ListedCount() const { return _leveledUpStatList.size(); }

 protected:
  void OnDestroy() override { CancelUpgradeProcess(); }

 private:
  Task<> DisplayStat(Handle<LimitedFloatStat> stat, CancellationToken token);
  Task<> FillBar(float to, bool relative, CancellationToken token);
  void WriteLevel(int level);
  void WriteXp(int xp);
  void SetVisible(bool visible);

  Handle<CanvasGroup> _panel;
  Handle<Text> _levelText;
  Handle<Text> _xpText;
  Handle<Slider> _powerUpSlider;
  Handle<RewordFrameUX> _rewordFrame;
  Ease _sliderAnimationEase = Ease::Linear;
  float _sliderAnimationDuration = 1;

  std::string _levelString;
  MinigamePlace _minigamePlace = MinigamePlace::Gym;
  std::vector<Handle<LimitedFloatStat>> _leveledUpStatList;
  std::optional<CancellationSource> _displayCancellation;
  Tween _barTween;
};

}  // namespace hg

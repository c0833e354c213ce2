#pragma once

#include <optional>
#include <vector>

#include "engine/scene/pool.h"
#include "engine/tween/tween.h"
#include "game/services/daily_login/daily_login.h"
#include "game/ui/ui_element.h"

namespace hg {

class Button;
class CanvasGroup;
class GameObject;

// One day of the week's rewards: claimed, claimable now (pulsing) or still locked.
class DailyLoginReward final : public Component {
 public:
  static void Describe(Type<DailyLoginReward>& type);

  // Binds the claim button on the first call only; later calls take the day's data again.
  void Initialize(int dayIdx, const DailyLoginRewardData* data);
  // The title and the state again, as the service answers them now.
  void UpdateUI();
  void ClearUI();
  int DayIndex() const { return _dayIdx; }

 private:
  void SetTitleText();
  void SetUI();
  void UpdateClaimButtonState();
  void ShowLocked(bool locked);
  void StartClaimableAnimation();
  void StopClaimableAnimation();
  void CollectButtonListener();
  void OnDestroy() override;

  Handle<Text> _titleText;
  std::vector<Handle<DailyLoginRewardVisual>> _rewardVisuals;
  Handle<Button> _collectButton;
  Handle<GameObject> _collectedObject;
  Handle<GameObject> _claimableObject;
  Color _claimableColor = Color::White();
  Color _normalColor = Color::White();
  Handle<CanvasGroup> _canvasGroup;
  Handle<CanvasGroup> _collectedCanvasGroup;
  int _dayIdx = 0;
  std::optional<DailyLoginRewardData> _dailyLoginRewardData;
  bool _isBound = false;
  Tween _claimableTween;
};

// The week's seven day cards. It greets the player after the money for the time away, and the HUD opens it.
class DailyLoginPopup final : public UIElement {
 public:
  static constexpr int WEEK_CONTROL_COUNT = 6;

  static void Describe(Type<DailyLoginPopup>& type);
  DailyLoginPopup();

  void Initialize() override;
  // Every opening reads the week's days and their states again: a day may have come due, or a new week begun.
  void Show() override;
  void Hide() override;

 private:
  void LateInitialize();
  void RefreshCards();
  void OnDailyLoginRewardsUpdated();

  Handle<DailyLoginReward> _dailyLoginRewardPrefab;
  Handle<GameObject> _rewardsContainer;
  Handle<DailyLoginReward> _sevenDayReward;
  std::vector<Handle<DailyLoginReward>> _dailyLoginRewards;
  std::optional<Pool<DailyLoginReward>> _pool;
  bool _isInitialized = false;
};

}  // namespace hg

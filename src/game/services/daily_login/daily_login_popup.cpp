/*
 * Shows the week's rewards as cards and passes presses on to the daily login manager. The popup
 * builds six cards from a template at its first opening and uses a separately placed card for the
 * seventh day. Each opening hands the cards their day's data; a claim made while the popup is open
 * comes back as a signal, on which the cards read their state again. Whether a day is claimed or
 * due is not stored in a card but asked of the manager at each update.
 */
#include "game/services/daily_login/daily_login_popup.h"

#include "engine/base/text.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/signals.h"
#include "game/ui/panel_sequence.h"
#include "game/ui/ui_ids.h"

namespace hg {
namespace {

constexpr float kCollectedAlpha = 0.5f;
constexpr float kPulseAlpha = 0.2f;
// This is the time of one fade; with the Yoyo loop, a full pulse down and back takes 2 seconds.
constexpr float kPulseSeconds = 1;

}  // namespace

void DailyLoginReward::Describe(Type<DailyLoginReward>& type) {
  using Self = DailyLoginReward;
  type.Field("titleText", &Self::_titleText).Field("rewardVisuals", &Self::_rewardVisuals);
  type.Field("collectButton", &Self::_collectButton).Field("collectedObject", &Self::_collectedObject);
  type.Field("claimableObject", &Self::_claimableObject).Field("claimableColor", &Self::_claimableColor);
  type.Field("normalColor", &Self::_normalColor).Field("canvasGroup", &Self::_canvasGroup);
  type.Field("collectedCanvasGroup", &Self::_collectedCanvasGroup);
}
HG_REGISTER(DailyLoginReward, Component)

void DailyLoginReward::Initialize(int dayIdx, const DailyLoginRewardData* data) {
  _dayIdx = dayIdx;
  // The card keeps a copy, so it does not depend on how long the table behind the pointer lives.
  // Null leaves the card without rewards.
  _dailyLoginRewardData = data ? std::optional(*data) : std::nullopt;
  SetTitleText();
  SetUI();
  // Initialize runs again at each opening of the popup, and a second subscription would handle one
  // press twice. Without a button the flag stays false.
  if (!_isBound && _collectButton) {
    _isBound = true;
    _collectButton->Clicked.Subscribe(this, [this] { CollectButtonListener(); });
  }
}

void DailyLoginReward::UpdateUI() {
  SetTitleText();
  UpdateClaimButtonState();
}

void DailyLoginReward::SetTitleText() {
  if (_titleText) {
    // Indices count from 0 and titles from 1, so day index 0 is shown as 1.
    _titleText->SetText(fmt::format("{} {}", ToUpper(Translate("UIMobilePort/DailyLogin/Day")), _dayIdx + 1));
  }
}

void DailyLoginReward::ClearUI() {
  for (const Handle<DailyLoginRewardVisual>& visual : _rewardVisuals) {
    if (visual) {
      visual->Owner().SetActive(false);
    }
  }
}

void DailyLoginReward::SetUI() {
  // The card may have shown a day with more blocks before, whose surplus visuals would otherwise
  // stay up.
  ClearUI();
  if (_dailyLoginRewardData) {
    const std::vector<DailyLoginRewardBlock>& blocks = _dailyLoginRewardData->DailyLoginRewardBlocks;
    // The shorter list sets the limit: with 3 blocks and 2 visuals, the third block is not shown.
    // An empty visual slot skips the block of the same index.
    for (size_t index = 0; index < blocks.size() && index < _rewardVisuals.size(); ++index) {
      if (const Handle<DailyLoginRewardVisual>& visual = _rewardVisuals[index]) {
        visual->Owner().SetActive(true);
        visual->SetReward(blocks[index].RewardSprite, blocks[index].Amount);
      }
    }
  }
  UpdateClaimButtonState();
}

// Works out which one of three states holds, claimed, claimable or locked, and sets every part for
// it. Cards are reused from week to week, so each part is also set back when its state no longer
// holds.
void DailyLoginReward::UpdateClaimButtonState() {
  IDailyLoginManager* manager = Service<IDailyLoginManager>();
  const bool claimed = manager->IsDailyLoginRewardClaimed(_dayIdx);
  const bool claimable = !claimed && manager->CanDailyLoginRewardBeClaimed(_dayIdx);
  if (_collectButton) {
    // A locked day's button still takes presses and only looks different; CollectButtonListener
    // turns the press away.
    _collectButton->SetInteractable(!claimed);
    ShowLocked(!claimed && !claimable);
  }
  if (_collectedObject) {
    _collectedObject->SetActive(claimed);
  }
  if (_claimableObject) {
    _claimableObject->SetActive(claimable);
  }
  if (_collectedCanvasGroup) {
    _collectedCanvasGroup->SetAlpha(claimed ? kCollectedAlpha : 1);
  }
  if (_titleText) {
    _titleText->SetColor(claimable ? _claimableColor : _normalColor);
  }
  if (claimable) {
    StartClaimableAnimation();
  } else {
    StopClaimableAnimation();
  }
}

// A day that is not due yet has a quieter button than the day that can be claimed, though its press does nothing all
// the same.
void DailyLoginReward::ShowLocked(bool locked) {
  // The button is used without a test here, so the caller must have checked that it exists.
  if (const Handle<Image> face = _collectButton->Owner().GetComponent<Image>()) {
    face->SetStyle(locked ? "secondary" : "primary");
  }
  if (const Handle<Text> label = _collectButton->Owner().GetComponentInChildren<Text>()) {
    label->SetStyle(locked ? "button" : "buttonDark");
  }
}

void DailyLoginReward::StartClaimableAnimation() {
  // An earlier pulse must end first, or two endless fades would work on the same group. This also
  // puts the alpha back to 1, so the new pulse runs from 1 down to 0.2.
  StopClaimableAnimation();
  if (_canvasGroup) {
    _claimableTween = TweenFade(_canvasGroup, kPulseAlpha, kPulseSeconds).SetLoops(Tween::kForever, LoopType::Yoyo);
  }
}

void DailyLoginReward::StopClaimableAnimation() {
  // The tween goes before the alpha is set, since a running fade would overwrite the 1.
  _claimableTween.Kill();
  if (_canvasGroup) {
    _canvasGroup->SetAlpha(1);
  }
}

void DailyLoginReward::CollectButtonListener() {
  IDailyLoginManager* manager = Service<IDailyLoginManager>();
  // The state is asked again at the press, as locked cards can be pressed too. A card without data
  // claims nothing, so its day is not marked as claimed in exchange for no reward.
  if (_dailyLoginRewardData && manager->CanDailyLoginRewardBeClaimed(_dayIdx)) {
    manager->ClaimDailyLoginReward(_dayIdx);
  }
}

void DailyLoginReward::OnDestroy() {
  // The pulse loops forever and would not end by itself when the card goes.
  _claimableTween.Kill();
}

// He stands still while the week's rewards are up, and the menu key closes them.
DailyLoginPopup::DailyLoginPopup()
    : UIElement(UIIDs::kDailyLoginPopup, UIType::Popup,
                {.holdsPlayer = true, .inputGroup = ActionMapGroups::kUIPanelGroup, .freesPointer = true}) {}

void DailyLoginPopup::Describe(Type<DailyLoginPopup>& type) {
  using Self = DailyLoginPopup;
  type.Field("dailyLoginRewardPrefab", &Self::_dailyLoginRewardPrefab);
  type.Field("rewardsContainer", &Self::_rewardsContainer).Field("sevenDayReward", &Self::_sevenDayReward);
}
HG_REGISTER(DailyLoginPopup, UIElement)

void DailyLoginPopup::Initialize() {
  Service<IPanelSequentialViewer>()->AddElement(PanelSequentialViewerKeys::kFirstViewer, *this, 1);
}

void DailyLoginPopup::Show() {
  if (!_isInitialized) {
    // The cards must exist before RefreshCards fills them, and they are filled before the popup
    // comes up, so that it does not open with old states.
    LateInitialize();
  }
  RefreshCards();
  UIElement::Show();
  Signals().SubscribeTo<DailyLoginRewardsUpdated>(
      this, [this](const DailyLoginRewardsUpdated&) { OnDailyLoginRewardsUpdated(); });
}

void DailyLoginPopup::Hide() {
  // A hidden popup needs no updates, because Show reads all the days again.
  Signals().UnsubscribeFrom<DailyLoginRewardsUpdated>(this);
  UIElement::Hide();
}

void DailyLoginPopup::LateInitialize() {
  // Set before the check below, so a missing template is logged once and not at every opening. The
  // list of cards then stays empty.
  _isInitialized = true;
  if (!_dailyLoginRewardPrefab || !_rewardsContainer) {
    LogError("DailyLoginPopup: the day card template or its container is missing.");
    return;
  }
  _pool.emplace(_dailyLoginRewardPrefab, _rewardsContainer);
  // Cards are added in day order, so a card's place in the list is its day index, which
  // RefreshCards relies on.
  for (int day = 0; day < WEEK_CONTROL_COUNT; ++day) {
    const Handle<DailyLoginReward> card = _pool->Get();
    card->Owner().SetName(fmt::format("Day {}", day + 1));
    _dailyLoginRewards.push_back(card);
  }
}

void DailyLoginPopup::RefreshCards() {
  IDailyLoginManager* manager = Service<IDailyLoginManager>();
  for (int day = 0; day < static_cast<int>(_dailyLoginRewards.size()); ++day) {
    _dailyLoginRewards[day]->Initialize(day, manager->GetDailyLoginRewardData(day));
  }
  if (_sevenDayReward) {
    // The listed cards take indices 0 to 5, so the count, 6, is also the index of the seventh day.
    _sevenDayReward->Initialize(WEEK_CONTROL_COUNT, manager->GetDailyLoginRewardData(WEEK_CONTROL_COUNT));
  }
}

void DailyLoginPopup::OnDailyLoginRewardsUpdated() {
  for (const Handle<DailyLoginReward>& card : _dailyLoginRewards) {
    card->UpdateUI();
  }
  if (_sevenDayReward) {
    _sevenDayReward->UpdateUI();
  }
}

}  // namespace hg

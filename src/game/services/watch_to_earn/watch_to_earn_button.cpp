/*
 * Draws one rewarded offer and carries a click through to its claim. A refresh asks
 * IWatchToEarnManager for the current state, caches whether the offer can be claimed, then runs
 * UpdateProps before SetClaimable, because the latter may replace the title. A click goes from
 * Claim, through the popup when the offer uses one, to ShowRewarded, and the finished ad leads to
 * OnRewardedCompleted, which makes the claim. While the offer cannot be claimed, OnUpdate polls
 * the time left and refreshes when the window ends. The popup holds two callbacks from its opener
 * and runs the one that matches the button pressed.
 */
#include "game/services/watch_to_earn/watch_to_earn_button.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/time.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/core/time/time_utilities.h"
#include "game/player/exchange_manager.h"
#include "game/player/player_system.h"
#include "game/services/ads/ads.h"
#include "game/services/analytics/analytics.h"
#include "game/services/watch_to_earn/watch_to_earn.h"
#include "game/ui/ui_ids.h"
#include "game/ui/ui_manager.h"

namespace hg {
namespace {

constexpr Color kPipOn{1, 235.0f / 255, 4.0f / 255, 1};
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};

// The entry for that many claims; the first below the list, the last beyond it.
template <class T>
const T* Clamped(const std::vector<T>& list, int index) {
  // With three entries, index -1 gives entry 0, index 1 gives entry 1 and index 7 gives entry 2.
  // The empty test comes first because size() - 1 would wrap round to a huge number. The result
  // points into the list, so it must not outlive it.
  return list.empty() ? nullptr : &list[std::clamp<size_t>(std::max(index, 0), 0, list.size() - 1)];
}

}  // namespace

void WatchToEarnCounter::Describe(Type<WatchToEarnCounter>& type) {
  type.Field("image", &WatchToEarnCounter::_image);
}
HG_REGISTER(WatchToEarnCounter, Component)

void WatchToEarnCounter::Enable(bool on) {
  // The image is looked up on first use when the field holds none; a pip without an image ignores
  // the call.
  if (!_image) {
    _image = GetComponent<Image>();
  }
  if (_image) {
    _image->SetColor(on ? kPipOn : kGrey);
  }
}

void WatchToEarnButton::Describe(Type<WatchToEarnButton>& type) {
  using Self = WatchToEarnButton;
  type.Field("button", &Self::_button).Field("id", &Self::_id).Field("titleText", &Self::_titleText);
  type.Field("remainingTimeText", &Self::_remainingTimeText).Field("icon", &Self::_icon);
  type.Field("claimCountText", &Self::_claimCountText).Field("buttonText", &Self::_buttonText);
  type.Field("buttonIcon", &Self::_buttonIcon).Field("counters", &Self::_counters);
  type.Field("canCloseTitle", &Self::_canCloseTitle).Field("freeTextObject", &Self::_freeTextObject);
  type.Field("ticketTextObject", &Self::_ticketTextObject);
  type.Method("Initialize", &Self::Initialize).Method("Claim", &Self::Claim);
}
HG_REGISTER(WatchToEarnButton, Component)

void WatchToEarnButton::FindButton() {
  if (!_button) {
    _button = Owner().GetComponentInChildren<Button>();
  }
  // OnCreate and each Initialize come through here, so the flag keeps the click from being bound
  // twice and one click from starting two ads. If no button was found, the next call looks again.
  if (_button && !_clickBound) {
    _clickBound = true;
    _button->Clicked.Subscribe(this, [this] { Claim(); });
  }
}

void WatchToEarnButton::OnCreate() {
  FindButton();
}

void WatchToEarnButton::OnEnable() {
  Initialize();
}

// Applies the cached state even when Initialize returned early because the offers were not loaded.
// _claimable is still false then, so SetClaimable turns the polling on, and OnUpdate fills in the
// title, picture and state after loading.
void WatchToEarnButton::OnStart() {
  SetClaimable(_claimable);
}

void WatchToEarnButton::Initialize() {
  FindButton();
  IWatchToEarnManager* offers = Service<IWatchToEarnManager>();
  if (!offers->IsReady()) {
    return;
  }
  if (_freeTextObject && _ticketTextObject) {
    const bool ticket = PlayerExchange().HasTicket(1);
    _ticketTextObject->SetActive(ticket);
    _freeTextObject->SetActive(!ticket);
  }
  // A window that has run out is renewed first, so that the answer and the counts read below
  // belong to the current window.
  offers->CheckClaimableTime(_id);
  _claimable = offers->IsClaimable(_id);
  // The offer's own title and picture first, so that a closed offer's "Claimed" stays.
  if (_titleText) {
    _titleText->Owner().SetActive(true);
  }
  UpdateProps();
  SetClaimable(_claimable);
  if (!_counters.empty()) {
    const WatchToEarnReward* offer = offers->GetWatchToEarnReward(_id);
    _maxClaimCount = offer ? offer->MaxClaimCount : 0;
    for (size_t i = 0; i < _counters.size(); ++i) {
      if (_counters[i]) {
        // An offer with a single claim shows no pips. With MaxClaimCount 3 and five pips the first
        // three show; an unknown offer counts as 0 and hides them all.
        _counters[i]->Owner().SetActive(_maxClaimCount != 1 && static_cast<int>(i) < _maxClaimCount);
      }
    }
    SetCounters(static_cast<int>(offers->GetRewardClaimCount(_id).first));
  }
}

// Paints the state it is given without asking whether the offer is claimable, so callers refresh
// _claimable first. It also turns the countdown in OnUpdate on or off through _canShowTime.
void WatchToEarnButton::SetClaimable(bool claimable) {
  IWatchToEarnManager* offers = Service<IWatchToEarnManager>();
  if (_button) {
    _button->SetInteractable(claimable);
  }
  if (_remainingTimeText) {
    _remainingTimeText->Owner().SetActive(!claimable);
  }
  if (_canCloseTitle && _titleText) {
    _titleText->Owner().SetActive(claimable);
  }
  if (_buttonText && _buttonIcon) {
    _buttonText->SetColor(claimable ? Color::White() : kGrey);
    _buttonIcon->SetColor(claimable ? Color::White() : kGrey);
  }
  _canShowTime = !claimable;
  const auto [claims, maximum] = offers->GetRewardClaimCount(_id);
  if (_claimCountText) {
    _claimCountText->Owner().SetActive(claimable);
    _claimCountText->SetText(fmt::format("{}/{}", static_cast<int>(claims), static_cast<int>(maximum)));
  }
  if (!_counters.empty()) {
    SetCounters(static_cast<int>(claims));
  }
  // This has to come last, since it overrides what was set above: an offer that is closed for good
  // has no next window to count down to.
  if (!offers->IsClaimableAgain(_id)) {
    if (_titleText) {
      _titleText->SetText("Claimed");
    }
    if (_remainingTimeText) {
      _remainingTimeText->Owner().SetActive(false);
    }
  }
}

// The number of claims made is also the index of the next claim: after two claims entry 2 is
// shown, or the last entry of a shorter list. An unknown offer leaves the labels as they are.
void WatchToEarnButton::UpdateProps() {
  IWatchToEarnManager* offers = Service<IWatchToEarnManager>();
  const WatchToEarnReward* offer = offers->GetWatchToEarnReward(_id);
  if (!offer) {
    return;
  }
  const int claims = offers->GetClaimCount(_id);
  if (const auto* icon = Clamped(offer->icon, claims); icon && _icon) {
    _icon->SetSprite(*icon);
  }
  if (const std::string* title = Clamped(offer->Titles, claims); title && _titleText) {
    _titleText->SetText(Translate(*title));
    _titleText->Owner().SetActive(true);
  }
}

void WatchToEarnButton::SetCounters(int claims) {
  for (size_t i = 0; i < _counters.size(); ++i) {
    // With two claims, pips 0 and 1 light up and pip 2 stays grey. An empty slot is skipped but
    // still takes up its position.
    if (_counters[i]) {
      _counters[i]->Enable(static_cast<int>(i) < claims);
    }
  }
}

void WatchToEarnButton::OnUpdate() {
  // Frame times add up to UpdateInterval, so the label and the manager are touched about twice a
  // second and not in every frame.
  _timer += Time::Delta();
  if (_timer < UpdateInterval) {
    return;
  }
  _timer = 0;
  if (!_canShowTime) {
    return;
  }
  IWatchToEarnManager* offers = Service<IWatchToEarnManager>();
  const int remaining = offers->GetRemainingTime(_id);
  if (_remainingTimeText) {
    // kNoWindow is negative, hence the floor of 0 for the text.
    _remainingTimeText->SetText(GetDigitalTimeTextHours(TimeSpan::FromSeconds(std::max(remaining, 0))));
  }
  // Catches both kNoWindow and the last fraction of a second, which is reported as 0. In the
  // latter case the manager leaves the count alone, and the next poll tries again.
  if (remaining < 1) {
    offers->CheckClaimableTime(_id);
    _claimable = offers->IsClaimable(_id);
    // A new window shows the title and picture of its first claim.
    UpdateProps();
    SetClaimable(_claimable);
  }
}

// Starts the path to a claim but grants nothing itself. It relies on the cached _claimable; the
// manager checks again when the claim is made.
void WatchToEarnButton::Claim() {
  if (!_claimable) {
    return;
  }
  const WatchToEarnReward* offer = Service<IWatchToEarnManager>()->GetWatchToEarnReward(_id);
  if (!offer) {
    return;
  }
  if (!offer->usePopup) {
    ShowRewarded();
    return;
  }
  if (const Handle<WatchToEarnPopUp> popup = UI().OpenUI<WatchToEarnPopUp>(UIIDs::kWatchToEarnPopUp)) {
    // The cancel action is empty, so cancelling just closes the popup and the offer stays
    // unclaimed.
    popup->ApplyData(Translate(offer->popUpText), {}, Bind(this, [this] { ShowRewarded(); }));
  }
}

void WatchToEarnButton::ShowRewarded() {
  Service<IAdManager>()->ShowRewarded(Bind(this, [this] { OnRewardedCompleted(); }));
}

void WatchToEarnButton::OnRewardedCompleted() {
  SendAnalytics(AnalyticEvents::RVComplete(_id));
  IWatchToEarnManager* offers = Service<IWatchToEarnManager>();
  // The claim comes before the repaint, which reads the new count. Claim returns nothing, so
  // whether another claim is possible has to be asked afresh.
  offers->Claim(_id);
  _claimable = offers->IsClaimable(_id);
  UpdateProps();
  SetClaimable(_claimable);
}

void WatchToEarnPopUp::Describe(Type<WatchToEarnPopUp>& type) {
  using Self = WatchToEarnPopUp;
  type.Field("descriptionText", &Self::_descriptionText).Field("adRewardObject", &Self::_adRewardObject);
  type.Field("ticketRewardObject", &Self::_ticketRewardObject);
  type.Method("OnCancelClicked", &Self::OnCancelClicked).Method("OnContinueClicked", &Self::OnContinueClicked);
}
HG_REGISTER(WatchToEarnPopUp, UIElement)

WatchToEarnPopUp::WatchToEarnPopUp() : UIElement(UIIDs::kWatchToEarnPopUp, UIType::Popup, {.freesPointer = true}) {}

// The callbacks last for one showing: Hide and DestroyUI both drop them, so they must be supplied
// again each time the popup is opened.
void WatchToEarnPopUp::ApplyData(const std::string& description, Action cancelAction, Action continueAction) {
  if (_descriptionText) {
    _descriptionText->SetText(description);
  }
  _cancelAction = std::move(cancelAction);
  _continueAction = std::move(continueAction);
}

void WatchToEarnPopUp::Show() {
  const bool ticket = Service<IAdManager>()->CanGiveRewardWithTicket();
  if (_ticketRewardObject && _adRewardObject) {
    _ticketRewardObject->SetActive(ticket);
    _adRewardObject->SetActive(!ticket);
  }
  UIElement::Show();
}

void WatchToEarnPopUp::OnCancelClicked() {
  // Runs a copy, because the action may itself hide the popup, and Hide would then clear the
  // member while its function is still running.
  if (const Action action = _cancelAction) {
    action();
  }
  Hide();
}

void WatchToEarnPopUp::OnContinueClicked() {
  if (const Action action = _continueAction) {
    action();
  }
  Hide();
}

void WatchToEarnPopUp::Hide() {
  _cancelAction = {};
  _continueAction = {};
  UIElement::Hide();
}

void WatchToEarnPopUp::DestroyUI() {
  _cancelAction = {};
  _continueAction = {};
  UIElement::DestroyUI();
}

}  // namespace hg

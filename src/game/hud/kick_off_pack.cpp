/*
 * Runs the seven-day kick-off offer: its timer, its popup and its HUD button. The popup owns the
 * timer and the button reaches it through the popup, so both show the same campaign. The button
 * starts the loop, which raises TimerUpdated with the time left, and popup and button each write
 * that text to their own label. Whether the offer runs is judged on the trusted clock against a
 * stored stamp, while the time left is counted on the device clock.
 */
#include "game/hud/kick_off_pack.h"

#include <fmt/format.h>

#include "engine/base/time.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/core/data/data_container.h"
#include "game/core/signals.h"
#include "game/core/time/server_time.h"
#include "game/services/store/store.h"
#include "game/ui/panel_sequence.h"
#include "game/ui/popups/floating_text_canvas.h"
#include "game/ui/ui_ids.h"
#include "game/ui/ui_manager.h"

namespace hg {
namespace {

constexpr int kFirstViewerOrder = 2;

// Built from the same DELTA_TIME that InCampanyTime compares with, so the time shown and the end
// of the offer move together when it changes.
TimeSpan CampaignLength() {
  return TimeSpan::FromDays(KickOffTimer::DELTA_TIME);
}

}  // namespace

std::string FormatCampaignTime(TimeSpan remaining) {
  // Seconds show only below one day: 26 hours give "1d 2h 0m ", with the trailing space, and 2
  // hours 5 seconds give "2h 0m 5s".
  if (remaining.Days() < 1) {
    return fmt::format("{}h {}m {}s", remaining.Hours(), remaining.Minutes(), remaining.Seconds());
  }
  return fmt::format("{}d {}h {}m ", remaining.Days(), remaining.Hours(), remaining.Minutes());
}

// Asking has a side effect: with no stamp stored, it writes the current trusted time as the start
// and answers yes. MinValue means no stamp, so as long as the trusted time is unknown, each call
// tries again.
bool KickOffTimer::HasTime() {
  IDataContainerManager* containers = Service<IDataContainerManager>();
  _firstRegisterTime =
      containers->GetDateTimeData(STARTER_PACK_CONTAINER, STARTER_PACK_CONTAINER_ID, DateTime::MinValue());
  if (_firstRegisterTime != DateTime::MinValue()) {
    return InCampanyTime();
  }
  // Until the trusted time is known it reads as the minimum, and the stamp stays empty.
  _firstRegisterTime = Service<IServerTimeChecker>()->GetTime();
  containers->SetData(STARTER_PACK_CONTAINER, STARTER_PACK_CONTAINER_ID, _firstRegisterTime);
  return true;
}

bool KickOffTimer::InCampanyTime() const {
  if (_firstRegisterTime == DateTime::MinValue()) {
    return true;
  }
  // The bound is inclusive: a stamp of 1 March 10:00 runs through 8 March 10:00. While the trusted
  // time still reads as the minimum, the difference is negative and the campaign counts as
  // running.
  return (Service<IServerTimeChecker>()->GetTime() - _firstRegisterTime).TotalDays() <= DELTA_TIME;
}

TimeSpan KickOffTimer::GetRemainingTime() const {
  if (!InCampanyTime()) {
    return {};
  }
  // No stamp yet: the whole week is ahead. A device clock behind the stamp must not show more than the week, and
  // one ahead of the trusted clock must not go below zero.
  if (_firstRegisterTime == DateTime::MinValue()) {
    return CampaignLength();
  }
  // A stamp of 1 March 10:00 read at 3 March 12:00 leaves 4 days 22 hours. A device clock one day
  // behind the stamp would give 8 days, which the last line cuts to 7.
  const TimeSpan remaining = _firstRegisterTime + CampaignLength() - Time::UtcNow();
  if (remaining < TimeSpan()) {
    return {};
  }
  return remaining < CampaignLength() ? remaining : CampaignLength();
}

std::string KickOffTimer::GetRemainingTimeString() const {
  if (!InCampanyTime()) {
    return "0h 0m 0s";
  }
  return FormatCampaignTime(GetRemainingTime());
}

void KickOffTimer::StopTimer() {
  _timerCts.Reset();
}

void KickOffTimer::StartTimer() {
  // SetEnabledButton can start the timer again while it runs; without this reset two loops would
  // raise the event side by side.
  _timerCts.Reset();
  Run(_timerCts, TimerLoop());
}

Task<> KickOffTimer::TimerLoop() {
  try {
    // Reads the stored stamp again on each pass, so a start that could not be stamped yet gets its
    // stamp here, and the loop ends by itself once the week is over.
    while (HasTime()) {
      if (TimerUpdated.HasSubscribers()) {
        TimerUpdated.Raise(GetRemainingTimeString());
      }
      co_await Delay(Seconds(1));
    }
  } catch (const Error&) {
    // The loop ends quietly, as it does when a new start or a stop cancels it.
  }
}

void KickOffPopup::Describe(Type<KickOffPopup>& type) {
  type.Field("priceText", &KickOffPopup::_priceText).Field("timerText", &KickOffPopup::_timerText);
  type.Method("BuyKickOffProduct", &KickOffPopup::BuyKickOffProduct);
}
HG_REGISTER(KickOffPopup, UIElement)

KickOffPopup::KickOffPopup()
    : UIElement(UIIDs::kKickOffPopup, UIType::Popup,
                {.holdsPlayer = true, .inputGroup = ActionMapGroups::kUIPanelGroup, .freesPointer = true}) {}

void KickOffPopup::Initialize() {
  _kickOffCampany->TimerUpdated.Subscribe(this, [this](const std::string& text) { OnTimerUpdated(text); });
  Service<IPanelSequentialViewer>()->AddElement(PanelSequentialViewerKeys::kFirstViewer, *this, kFirstViewerOrder);
}

void KickOffPopup::Show() {
  if (!_kickOffCampany->HasCampany()) {
    Hide();
    return;
  }
  const ListOfProductBlock* product = Service<IIAPManager>()->GetProductBlock(KICK_OFF_PACK_ID);
  if (product && _priceText) {
    _priceText->SetText(fmt::format("{} {}", product->priceBlock.AmountString, product->priceBlock.Amount));
  }
  // Fills the label now, since the next raise may be a second away or the loop may not be running.
  OnTimerUpdated(_kickOffCampany->GetRemainingTimeString());
  UIElement::Show();
}

void KickOffPopup::BuyKickOffProduct() {
  Service<IIAPManager>()->Purchase(KICK_OFF_PACK_ID, Bind(this, [this] { Hide(); }),
                                   Bind(this, [this] { OnPurchaseFailed(); }));
}

void KickOffPopup::OnTimerUpdated(const std::string& text) {
  if (_timerText) {
    _timerText->SetText(text);
  }
}

void KickOffPopup::OnPurchaseFailed() {
  ShowToast(Translate("UIMobilePort/Shop/PurchaseFailed"));
}

void KickOffPopup::OnDestroy() {
  _kickOffCampany->TimerUpdated.Unsubscribe(this);
  UIElement::OnDestroy();
}

void KickOffPackButton::Describe(Type<KickOffPackButton>& type) {
  type.Field("packButton", &KickOffPackButton::_packButton).Field("timerText", &KickOffPackButton::_timerText);
}
HG_REGISTER(KickOffPackButton, Component, IPackButton)

void KickOffPackButton::ConstructSystem() {
  Signals().SubscribeTo<ProductPurchased>(&_constructed, [this](const ProductPurchased&) {
    if (_kickOffPopup) {
      _kickOffPopup->KickOffCampany().TimerUpdated.Unsubscribe(&_constructed);
    }
    SetEnabledButton();
  });
  if (_packButton) {
    _packButton->Clicked.Subscribe(&_constructed, [this] {
      if (_kickOffPopup) {
        _kickOffPopup->Show();
      }
    });
  }
  _kickOffPopup = UI().GetElement<KickOffPopup>(UIIDs::kKickOffPopup);
  SetEnabledButton();
}

void KickOffPackButton::SetEnabledButton() {
  if (!_kickOffPopup) {
    return;
  }
  ICampany& campaign = _kickOffPopup->KickOffCampany();
  const bool runs = campaign.HasCampany();
  if (!_packButton) {
    return;
  }
  _packButton->Owner().SetActive(runs);
  if (runs) {
    campaign.StartTimer();
  }
  // This method runs again after a purchase, so the old subscription goes first; otherwise one
  // tick could write the label more than once.
  campaign.TimerUpdated.Unsubscribe(&_constructed);
  campaign.TimerUpdated.Subscribe(&_constructed, [this](const std::string& text) { OnTimerUpdated(text); });
  // The time left shows from the place's first frame, not from the timer's next second.
  if (runs) {
    OnTimerUpdated(campaign.GetRemainingTimeString());
  }
}

void KickOffPackButton::OnTimerUpdated(const std::string& text) {
  if (_timerText) {
    _timerText->SetText(text);
  }
}

void KickOffPackButton::DeconstructSystem() {
  if (_kickOffPopup) {
    _kickOffPopup->KickOffCampany().TimerUpdated.Unsubscribe(&_constructed);
  }
  _constructed.Reset();
}

}  // namespace hg

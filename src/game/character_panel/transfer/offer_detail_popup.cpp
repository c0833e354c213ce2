/*
 * Shows the player's contract beside an offer and leads him to a decision. ShowOffer stores the
 * two callbacks, fills both views and shows the popup. Reject calls its callback and hides at
 * once, while accepting first opens a confirmation, from which Sign carries out the transfer,
 * shows a success message and closes the transfer popup too.
 */
#include "game/character_panel/transfer/offer_detail_popup.h"

#include "engine/reflect/type.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/character_panel/transfer/contract_view.h"
#include "game/ui/ui_manager.h"

namespace hg {
namespace {

constexpr float kOpenSeconds = 0.2f;
constexpr float kFadeSeconds = 0.5f;
constexpr auto kSuccessTime = 2s;

// The game is paused under the transfer screens, so they move in real time.
void Fade(Tween& running, Handle<CanvasGroup> group, float from, float to, float seconds) {
  // The old tween has to stop before the alpha is set, or it would go on writing to the group
  // alongside the new one.
  running.Kill();
  group->SetAlpha(from);
  running = TweenFade(group, to, seconds).SetUnscaled();
}

Handle<TransferOfferDetailPopup> DetailPopup() {
  const auto popup = UI().GetElement<TransferOfferDetailPopup>(UIIDs::kTransferOfferDetailPopup);
  if (!popup) {
    LogError("Popup with ID {} not found.", UIIDs::kTransferOfferDetailPopup);
  }
  return popup;
}

}  // namespace

void OfferDetailController::Open(const OfferDetailArgs& args, OfferController& offerController) {
  if (const Handle<TransferOfferDetailPopup> popup = DetailPopup()) {
    popup->ShowOffer(args, Bind(&offerController, &OfferController::AcceptOffer),
                     Bind(&offerController, &OfferController::RejectOffer));
  }
}

void OfferDetailController::Hide() {
  if (const Handle<TransferOfferDetailPopup> popup = DetailPopup()) {
    popup->Hide();
  }
}

TransferOfferDetailPopup::TransferOfferDetailPopup() : UIElement(UIIDs::kTransferOfferDetailPopup, UIType::Popup) {}

void TransferOfferDetailPopup::Describe(Type<TransferOfferDetailPopup>& type) {
  using Popup = TransferOfferDetailPopup;
  type.Field("transferOfferCanvasGroup", &Popup::_transferOfferCanvasGroup);
  type.Field("currentContractView", &Popup::_currentContractView).Field("newContractView", &Popup::_newContractView);
  type.Field("rejectButton", &Popup::_rejectButton).Field("acceptButton", &Popup::_acceptButton);
  type.Field("infoText", &Popup::_infoText).Field("popUpAreYouSure", &Popup::_popUpAreYouSure);
  type.Field("popUpText", &Popup::_popUpText).Field("popupAcceptButton", &Popup::_popupAcceptButton);
  type.Field("popupCloseButton", &Popup::_popupCloseButton).Field("popupCanvasGroup", &Popup::_popupCanvasGroup);
  type.Field("popupBackdrop", &Popup::_popupBackdrop);
}
HG_REGISTER(TransferOfferDetailPopup, UIElement)

void TransferOfferDetailPopup::Initialize() {
  _acceptButton->Clicked.Subscribe(this, &TransferOfferDetailPopup::AreYouSureForTransfer);
  _rejectButton->Clicked.Subscribe(this, &TransferOfferDetailPopup::Reject);
  _popupAcceptButton->Clicked.Subscribe(this, [this] { RunRoutine(Sign()); });
  // Closing the question leaves the offer as it was, with both decision buttons still usable.
  _popupCloseButton->Clicked.Subscribe(this, [this] { _popUpAreYouSure->SetActive(false); });
}

void TransferOfferDetailPopup::ShowOffer(const OfferDetailArgs& args, std::function<void()> onAccept,
                                         std::function<void()> onReject) {
  _onAccept = std::move(onAccept);
  _onReject = std::move(onReject);
  _currentContractView->OpenCurrentContract();
  _newContractView->OpenOffer(args);

  // Only the presence of the message matters here. The decision buttons and the info text are
  // never shown together.
  const bool canTransfer = !args.ErrorMessage;
  _acceptButton->Owner().SetActive(canTransfer);
  _rejectButton->Owner().SetActive(canTransfer);
  _infoText->SetActive(!canTransfer);
  // Reject and Sign leave the buttons disabled, so they are enabled again for each offer that can
  // be taken.
  SetDecisionOpen(canTransfer);
  Show();
}

void TransferOfferDetailPopup::Show() {
  Fade(_offerFade, _transferOfferCanvasGroup, 0, 1, kOpenSeconds);
  UIElement::Show();
}

void TransferOfferDetailPopup::Hide() {
  // All three fades are stopped so that none runs on into the next offer.
  _offerFade.Kill();
  _confirmationFade.Kill();
  _backdropFade.Kill();
  // The next offer must not open with the question or the success message of this one still on
  // top.
  _popUpAreYouSure->SetActive(false);
  UIElement::Hide();
}

void TransferOfferDetailPopup::SetDecisionOpen(bool isOpen) {
  _acceptButton->SetInteractable(isOpen);
  _rejectButton->SetInteractable(isOpen);
}

void TransferOfferDetailPopup::ShowConfirmation(const std::string& term, bool withButtons) {
  _popUpText->SetTerm(term);
  _popupAcceptButton->Owner().SetActive(withButtons);
  _popupCloseButton->Owner().SetActive(withButtons);
  // An earlier Sign has faded the backdrop to 0, so it is made opaque again each time the
  // confirmation is shown.
  _backdropFade.Kill();
  _popupBackdrop->SetAlpha(1);
  _popUpAreYouSure->SetActive(true);
}

void TransferOfferDetailPopup::AreYouSureForTransfer() {
  ShowConfirmation("Common/AreYouSure", true);
  // Only the question fades in. Sign reuses the confirmation while it is on screen and just
  // changes its text.
  Fade(_confirmationFade, _popupCanvasGroup, 0, 1, kFadeSeconds);
}

void TransferOfferDetailPopup::Reject() {
  // Disabled before the callback runs, so a second click cannot reject the same offer twice.
  SetDecisionOpen(false);
  _onReject();
  Hide();
}

Task<> TransferOfferDetailPopup::Sign() {
  SetDecisionOpen(false);
  // The transfer is made at once, before the message and the wait, so the delay below only affects
  // what is shown.
  _onAccept();
  // This has to precede the backdrop fade, because ShowConfirmation stops that fade and sets the
  // alpha to 1. Hiding the buttons also keeps Sign from being started again during the wait.
  ShowConfirmation("Common/Successfull", false);
  Fade(_offerFade, _transferOfferCanvasGroup, 1, 0, kFadeSeconds);
  Fade(_backdropFade, _popupBackdrop, 1, 0, kFadeSeconds);
  // The fades take 0.5 of these 2 seconds, so the message stands alone for the remaining 1.5.
  co_await DelayRealtime(kSuccessTime);
  Hide();
  UI().CloseUI(UIIDs::kTransferPopup);
}

}  // namespace hg

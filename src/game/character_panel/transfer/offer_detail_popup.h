#pragma once

#include <functional>

#include "engine/tween/tween.h"
#include "game/character_panel/transfer/negotiation.h"
#include "game/ui/ui_element.h"

namespace hg {

class Button;
class CanvasGroup;
class OfferDetailContractView;
class Text;

// The player's contract beside an offered one. He can ask for more, turn the club down, or sign after confirming.
class TransferOfferDetailPopup final : public UIElement {
 public:
  static void Describe(Type<TransferOfferDetailPopup>& type);
  TransferOfferDetailPopup();

  void Initialize() override;
  void ShowOffer(const OfferDetailArgs& args, std::function<void()> onAccept, std::function<void()> onReject);
  void Show() override;
  void Hide() override;

 private:
  void SetDecisionOpen(bool isOpen);
  void ShowConfirmation(const std::string& term, bool withButtons);
  void AreYouSureForTransfer();
  void Reject();
  Task<> Sign();

  Handle<CanvasGroup> _transferOfferCanvasGroup;
  Handle<OfferDetailContractView> _currentContractView;
  Handle<OfferDetailContractView> _newContractView;
  Handle<Button> _rejectButton;
  Handle<Button> _acceptButton;
  // Stands in for those two when he cannot move.
  Handle<GameObject> _infoText;

  Handle<GameObject> _popUpAreYouSure;
  Handle<Text> _popUpText;
  Handle<Button> _popupAcceptButton;
  Handle<Button> _popupCloseButton;
  Handle<CanvasGroup> _popupCanvasGroup;
  // Dims the offer behind the question. It goes with the offer once the deal is done, so that the list behind is
  // dimmed once, as behind any other popup.
  Handle<CanvasGroup> _popupBackdrop;

  std::function<void()> _onAccept;
  std::function<void()> _onReject;
  Tween _offerFade;
  Tween _confirmationFade;
  Tween _backdropFade;
};

// The way to the popup for those who list offers. A missing popup is logged.
struct OfferDetailController {
  static void Open(const OfferDetailArgs& args, OfferController& offerController);
  static void Hide();
};

}  // namespace hg

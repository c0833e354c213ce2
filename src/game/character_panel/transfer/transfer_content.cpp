/*
 * Shows the transfer offers and goals, and opens the talks over one chosen offer. A host screen
 * shows or hides itself first and then its content. Showing builds a fresh list controller, whose
 * view passes a chosen offer to the detail popup; an accepted offer refreshes both lists.
 */
#include "game/character_panel/transfer/transfer_content.h"

#include "engine/reflect/type.h"
#include "game/character_panel/transfer/goal_list.h"
#include "game/character_panel/transfer/offer_detail_popup.h"
#include "game/core/signals.h"
#include "game/football/contracts/contract_managers.h"
#include "game/football/football_system.h"
#include "game/ui/ui_manager.h"

namespace hg {

void TransferContent::Describe(Type<TransferContent>& type) {
  type.Field("offerListPanelView", &TransferContent::_offerListPanelView);
  type.Field("goalListPanelView", &TransferContent::_goalListPanelView);
}
HG_REGISTER(TransferContent, Component)

void TransferContent::Show() {
  _offerListController = std::make_unique<OfferListController>(*_offerListPanelView);
  // Keyed to the list controller rather than to this component, since each Show makes a new one.
  _offerListPanelView->OnOfferSelected.Subscribe(_offerListController.get(),
                                                 [this](const Offer& offer) { OpenDetail(offer); });
  Refresh();
}

void TransferContent::Hide() {
  _offerListController.reset();
  // The member is emptied as it is tested, so the popup is told to hide only if an offer was
  // opened since the last Hide.
  if (std::exchange(_offerController, nullptr)) {
    OfferDetailController::Hide();
  }
}

// Runs only between Show and Hide, because it dereferences the controller that exists just then.
void TransferContent::Refresh() {
  _offerListController->ShowCurrentLeagueOffers();
  _goalListPanelView->Show(FootballSystem().ContractManager().TransferContractManager().Contract().get());
}

void TransferContent::OpenDetail(const Offer& offer) {
  ITransferManager& transfers = FootballSystem().TransferManager();
  const TransferCheckResponse check = transfers.CanTransfer(offer.LeagueData->Id, offer.TeamData->Id);
  _offerController = std::make_shared<OfferController>(offer, transfers);
  _offerController->OnAccepted.Subscribe(this, &TransferContent::Refresh);

  const Handle<OfferController> talks = _offerController.get();
  OfferDetailArgs args{.Offer = offer,
                       .Negotiate = [talks](const std::string& clause) { return talks->Negotiate(clause); }};
  // The check is made once, on opening. A refused transfer gets the reason as its message and no
  // CanNegotiate, though Negotiate is set either way.
  if (check.CanTransfer) {
    args.CanNegotiate = [talks](const std::string&) { return talks->CanNegotiate(); };
  } else {
    args.ErrorMessage = check.Description;
  }
  OfferDetailController::Open(args, *talks);
}

void TransferHost::Describe(Type<TransferHost>& type) {
  type.Field("transferContent", &TransferHost::_transferContent);
}
HG_REGISTER(TransferHost, UIElement)

void TransferHost::Initialize() {
  Signals().SubscribeTo<OnExitedGame>(this, [this] {
    // Leaving the game with the screen already hidden does nothing.
    if (IsVisible()) {
      Hide();
    }
  });
}

void TransferHost::Show() {
  UIElement::Show();
  _transferContent->Show();
}

void TransferHost::Hide() {
  UIElement::Hide();
  _transferContent->Hide();
}

TransferPanel::TransferPanel() : TransferHost(UIIDs::kTransferPanel, UIType::Panel) {}
HG_REGISTER(TransferPanel, TransferHost)

TransferPopup::TransferPopup() : TransferHost(UIIDs::kTransferPopup, UIType::Popup) {}
HG_REGISTER(TransferPopup, TransferHost)

}  // namespace hg

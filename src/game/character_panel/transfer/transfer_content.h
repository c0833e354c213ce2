#pragma once

#include <memory>

#include "game/character_panel/transfer/negotiation.h"
#include "game/character_panel/transfer/offer_list.h"
#include "game/ui/ui_element.h"

namespace hg {

class GoalListPanelView;

// The offers of the clubs and the goals that bring better ones. It holds on to the career only while it is shown.
class TransferContent final : public Component {
 public:
  static void Describe(Type<TransferContent>& type);

  void Show();
  // Also closes the offer that is open.
  void Hide();
  void OpenDetail(const Offer& offer);

 private:
  void Refresh();

  Handle<OfferListPanelView> _offerListPanelView;
  Handle<GoalListPanelView> _goalListPanelView;
  std::unique_ptr<OfferListController> _offerListController;
  // Of the offer that was opened last: opening it again starts the talks afresh.
  std::shared_ptr<OfferController> _offerController;
};

// A screen that holds the transfer content, and the game while it is shown.
class TransferHost : public UIElement {
 public:
  static void Describe(Type<TransferHost>& type);

  void Initialize() override;
  void Show() override;
  void Hide() override;

 protected:
  TransferHost(std::string_view uiId, UIType uiType)
      : UIElement(uiId, uiType, {.inputGroup = ActionMapGroups::kUIPanelGroup, .pauses = true, .freesPointer = true}) {}

 private:
  Handle<TransferContent> _transferContent;
};

// Opened from the HUD, at any time of the year.
class TransferPanel final : public TransferHost {
 public:
  TransferPanel();
};

// Opened between two seasons, which waits for it to hide.
class TransferPopup final : public TransferHost {
 public:
  TransferPopup();
};

}  // namespace hg

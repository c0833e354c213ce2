/*
 * Runs the shop screen, from its tab bar down to the purchase of a card. Showing the canvas gives
 * each tab its section of the store by position and then makes sure that a tab is active.
 * Activating a tab closes the old content and opens the new one, whose layout reads its section
 * from the store service and fills pooled cards from it. The sections must be handed out before a
 * tab is opened, since content without a section shows no cards. Hiding undoes what showing did to
 * the world drawing and the stat subscription, but leaves the active tab chosen.
 */
#include "game/character_panel/shop/shop_canvas.h"

#include <algorithm>
#include <utility>

#include "engine/assets/assets.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/core/helpers/text_format.h"
#include "game/economy/items/inventory.h"
#include "game/economy/items/item_data.h"
#include "game/player/player_system.h"
#include "game/player/stats/stat.h"
#include "game/player/stats/stat_controller.h"
#include "game/player/stats/stat_kinds.h"
#include "game/services/analytics/analytics.h"
#include "game/services/store/store.h"
#include "game/services/store/store_cards.h"
#include "game/ui/ui_ids.h"
#include "game/ui/ui_manager.h"
#include "game/world/camera/camera_manager.h"
#include "game/world/input/input_manager.h"

namespace hg {
namespace {

// The store's one answer to every shop card's purchase.
void PurchaseFromShop(const ListOfProductBlock& product, std::function<void()> onComplete,
                      std::function<void()> onFailed) {
  Service<IIAPManager>()->Purchase(product.id, std::move(onComplete), std::move(onFailed));
}

}  // namespace

HG_REGISTER(ShopCardInfoPanelController, CollectableCardInfoPanelController)

void ShopCardSelectionLayout::Describe(Type<ShopCardSelectionLayout>& type) {
  type.Base<LayoutPanelTemplate<BaseStoreProduct>>();
}
HG_REGISTER(ShopCardSelectionLayout, LayoutPanelTemplate<BaseStoreProduct>)

void ShopCardSelectionLayout::Open() {
  AnimatedMonoGUITemplate::Open().Forget();
  // Null without a content or a section; the layout then opens with no cards.
  const ProductTypeBlock* section = _collectableCardsContent ? _collectableCardsContent->ProductTypeBlock() : nullptr;
  if (section) {
    for (const ListOfProductBlock& product : section->ListOfProductBlocks) {
      if (!product.isShowingShop) {
        continue;
      }
      const Handle<BaseStoreProduct> card = Get();
      card->Owner().SetActive(true);
      card->Initialize(product);
      card->Owner().SetName(product.id);
      // The pool hands the same cards back, so each keeps the one subscription of its first opening.
      if (!_internalIsInitialized || !card->OnPurchase.HasSubscribers()) {
        // On the first opening each card is subscribed, later only one that has no subscriber. If
        // 4 cards were used first and 6 are needed now, the 2 new ones are subscribed and the 4
        // old ones still buy once per click.
        card->OnPurchase.Subscribe(this, &PurchaseFromShop);
      }
      // Puts the cards in the order of the products, whatever order the pool hands them out in.
      card->Owner().SetAsLastSibling();
    }
  }
  // Set after the loop, so that the whole first pass counts as the first opening.
  _internalIsInitialized = true;
}

void ShopCardSelectionLayout::Close() {
  Flush();
  AnimatedMonoGUITemplate::Close().Forget();
}

// Passes on only collectable tiles; a selection from another kind of control is ignored.
void ShopCardSelectionLayout::OnItemSelected(ObserverSelectable& control) {
  const auto* tile = dynamic_cast<CollectableCardSelectionElement*>(&control);
  if (tile && _collectableCardsContent) {
    _collectableCardsContent->CollectableCardSelected(tile->ItemData());
  }
}

void ShopCardsContent::Describe(Type<ShopCardsContent>& type) {
  type.Base<AnimatedMonoGUITemplate>();
  type.Field("cardSelectionLayout", &ShopCardsContent::_cardSelectionLayout);
  type.Field("cardInfoPanelController", &ShopCardsContent::_cardInfoPanelController);
}
HG_REGISTER(ShopCardsContent, AnimatedMonoGUITemplate)

const ProductTypeBlock* ShopCardsContent::ProductTypeBlock() const {
  // The type needs its namespace here, because inside the class the method of the same name hides
  // it. The pointer returned leads into the service's own list, so use it at once and do not keep
  // it. With 3 sections, 0 to 2 give a section; -1 and 3 give null.
  const std::vector<hg::ProductTypeBlock>& sections = Service<IIAPManager>()->GetProductCollections();
  return _section >= 0 && _section < static_cast<int>(sections.size()) ? &sections[_section] : nullptr;
}

void ShopCardsContent::Open() {
  AnimatedMonoGUITemplate::Open().Forget();
  // The layout reaches its section through this content, so it must know the content before it
  // opens.
  _cardSelectionLayout->Initialize(*this);
  _cardSelectionLayout->Open();
}

void ShopCardsContent::Close() {
  _cardSelectionLayout->Close();
  if (_cardInfoPanelController) {
    _cardInfoPanelController->Hide();
  }
  AnimatedMonoGUITemplate::Close().Forget();
}

void ShopCardsContent::CollectableCardSelected(std::shared_ptr<ItemData> item) {
  // The item is tested before it is moved into the panel; an empty one, one of another kind or a
  // missing panel does nothing.
  if (item && IsCollectableCard(*item) && _cardInfoPanelController) {
    _cardInfoPanelController->Show(std::move(item));
  }
}

void ShopContent::TabEntry::Describe(Type<TabEntry>& type) {
  type.Field("tab", &TabEntry::tab).Field("content", &TabEntry::content);
}

void ShopContent::Describe(Type<ShopContent>& type) {
  type.Field("tabContents", &ShopContent::_tabContents);
}
HG_REGISTER(ShopContent, Component)

void ShopContent::OnEnable() {
  // Subscribed only while enabled; OnDisable takes back the same subscriptions, so enabling again
  // does not double them.
  for (const TabEntry& entry : _tabContents) {
    entry.tab->Selected.Subscribe(this, &ShopContent::InternalActivateTab);
  }
}

void ShopContent::OnDisable() {
  for (const TabEntry& entry : _tabContents) {
    entry.tab->Selected.Unsubscribe(this);
  }
}

void ShopContent::SetTabNames() {
  const std::vector<ProductTypeBlock>& sections = Service<IIAPManager>()->GetProductCollections();
  // Stops at the shorter list. With 4 tabs and 3 sections the last tab keeps the name and section
  // it had.
  for (size_t i = 0; i < _tabContents.size() && i < sections.size(); ++i) {
    _tabContents[i].tab->SetText(Translate("UIMobilePort/Shop/" + sections[i].Name));
    _tabContents[i].content->SetSection(static_cast<int>(i));
  }
  StartRoutine(KeepActiveLook()).Forget();
}

// The tabs draw themselves unselected whenever the shop comes back.
Task<> ShopContent::KeepActiveLook() {
  // The frame's wait lets the tabs draw themselves first. The active tab is read after it, so one
  // chosen in the meantime, such as the first tab opened by Show, is the one marked.
  co_await NextFrame();
  if (_activeTab) {
    _activeTab->Activate();
  }
}

void ShopContent::InternalActivateTab(ObserverSelectable& control) {
  if (auto* tab = dynamic_cast<StatsContentTab*>(&control)) {
    ActivateTab(tab);
  }
}

void ShopContent::ActivateTab(const Handle<StatsContentTab>& tab) {
  const auto found = std::ranges::find(_tabContents, tab, &TabEntry::tab);
  if (found == _tabContents.end()) {
    return;
  }
  // The tab already active only gets its look again; its content is not reopened.
  if (tab == _activeTab) {
    tab->Activate();
    return;
  }
  // Must come before _activeTab changes, because ActiveContent finds the old content through it.
  if (const Handle<ShopCardsContent> active = ActiveContent()) {
    active->Close();
    _activeTab->DeActivate();
  }
  _activeTab = tab;
  found->content->Open();
  if (tab->IsActiveAndEnabled()) {
    // By now _activeTab is this tab, so if Select raises Selected and leads back here, the call
    // ends in the branch for the active tab instead of opening the content twice.
    tab->Select();
  }
  tab->Activate();
}

void ShopContent::OpenTab(int index) {
  if (index < 0 || index >= static_cast<int>(_tabContents.size())) {
    Fail("The shop has no tab {}.", index);
  }
  ActivateTab(_tabContents[index].tab);
}

Handle<ShopCardsContent> ShopContent::ActiveContent() const {
  const auto found = std::ranges::find(_tabContents, _activeTab, &TabEntry::tab);
  // The test of _activeTab is needed besides the search, since an empty handle would match an
  // entry whose tab is empty.
  return found == _tabContents.end() || !_activeTab ? nullptr : found->content;
}

void ShopCanvas::Describe(Type<ShopCanvas>& type) {
  type.Field("shopContent", &ShopCanvas::_shopContent).Field("ticketText", &ShopCanvas::_ticketText);
  type.Method("SettingsCanvas", &ShopCanvas::SettingsCanvas).Method("OpenTab", &ShopCanvas::OpenTab);
}
HG_REGISTER(ShopCanvas, UIElement, IShopTabs)

ShopCanvas::ShopCanvas()
    : UIElement(
          UIIDs::kShopCanvas, UIType::Panel,
          {.holdsPlayer = true, .inputGroup = ActionMapGroups::kEmptyGroup, .hidesHud = true, .freesPointer = true}) {}

void ShopCanvas::OnCreate() {
  // A content already assigned to the field is kept; the search among the children is only the
  // fallback.
  if (!_shopContent) {
    _shopContent = Owner().GetComponentInChildren<ShopContent>();
  }
}

void ShopCanvas::Show() {
  // A second Show would find the world already off and record false in _hidWorld, and Hide would
  // then leave it off.
  if (IsVisible()) {
    return;
  }
  UIElement::Show();
  // Its backdrop covers the view: the world behind it is not drawn while it is up. Over the character panel the
  // world is off already, and the panel turns it on again.
  if (const Handle<ICameraManager> cameras = FindService<ICameraManager>()) {
    _hidWorld = cameras->SetWorldDrawn(false);
  }
  // Before OpenTab, so that the first tab has its section when its cards are built.
  _shopContent->SetTabNames();
  // Opened by Show alone, from the HUD's button, it shows the first tab's cards rather than nothing.
  if (!_shopContent->ActiveTab()) {
    _shopContent->OpenTab(0);
  }
  // The stats are fetched at each showing: a career load replaces them.
  StatController& stats = PlayerStatController();
  stats.OnStatsUpdated.Subscribe(this, &ShopCanvas::OnStatsUpdated);
  // Fills in the tickets at once, without waiting for the next change of a stat.
  OnStatsUpdated();
  SendAnalytics(AnalyticEvents::OpenShop());
}

void ShopCanvas::Hide() {
  // The stat controller is reached only while the player system exists, as hiding may come after
  // it is gone.
  if (Service<IPlayerSystemManager>()) {
    PlayerStatController().OnStatsUpdated.Unsubscribe(this);
  }
  UIElement::Hide();
  const Handle<ICameraManager> cameras = FindService<ICameraManager>();
  // The flag is cleared first, even without a camera manager, so a second Hide cannot switch on a
  // world that something else has switched off.
  if (std::exchange(_hidWorld, false) && cameras) {
    cameras->SetWorldDrawn(true);
  }
}

void ShopCanvas::OpenTab(int index) {
  _shopContent->OpenTab(index);
}

void ShopCanvas::SettingsCanvas() {
  Hide();
  UI().OpenUI(UIIDs::kMobileSettingsCanvas);
}

void ShopCanvas::OnStatsUpdated() {
  _ticketText->SetText(NumberExtensions::Format(PlayerStat<TicketStat>().ModifiedValue(), "C0"));
}

}  // namespace hg

#pragma once

#include <memory>
#include <vector>

#include "game/character_panel/collection/collection_content.h"
#include "game/services/store/store_cards.h"
#include "game/ui/animated_panel.h"
#include "game/ui/ui_element.h"

namespace hg {

class ObserverSelectable;
class ShopCardsContent;
class StatsContentTab;
class Text;
struct ItemData;
struct ListOfProductBlock;
struct ProductTypeBlock;

// The shop's panel of a picked collectable card, which is the collection's own.
class ShopCardInfoPanelController final : public CollectableCardInfoPanelController {
 public:
  static void Describe(Type<ShopCardInfoPanelController>& type) { type.Base<CollectableCardInfoPanelController>(); }
};

// The cards of one section, taken from the pool when its tab opens and all given back when it closes.
class ShopCardSelectionLayout final : public LayoutPanelTemplate<BaseStoreProduct> {
 public:
  static void Describe(Type<ShopCardSelectionLayout>& type);

  void Initialize(ShopCardsContent& content) { _collectableCardsContent = &content; }
  void Open();
  void Close();
  void OnItemSelected(ObserverSelectable& control);

 private:
  Handle<ShopCardsContent> _collectableCardsContent;
  bool _internalIsInitialized = false;
};

// A tab of the shop: the products of its section of the store.
class ShopCardsContent final : public AnimatedMonoGUITemplate {
 public:
  static void Describe(Type<ShopCardsContent>& type);

  void Open();
  void Close();
  void CollectableCardSelected(std::shared_ptr<ItemData> item);
  // The position of its section in the store, set when the shop is shown; -1 before.
  void SetSection(int index) { _section = index; }
  // Read from the store at each use: a career load replaces the catalogue's products. Null without a section.
  const ProductTypeBlock* ProductTypeBlock() const;
  Handle<ShopCardSelectionLayout> Layout() const { return _cardSelectionLayout; }

 private:
  Handle<ShopCardSelectionLayout> _cardSelectionLayout;
  // Nothing in the shop picks a collectable card yet: its cards are store cards.
  Handle<ShopCardInfoPanelController> _cardInfoPanelController;
  int _section = -1;
};

// The tab bar of the shop, one tab a section of the store in order, and the content of the active one.
class ShopContent final : public Component {
 public:
  struct TabEntry {
    static void Describe(Type<TabEntry>& type);
    Handle<StatsContentTab> tab;
    Handle<ShopCardsContent> content;
  };

  static void Describe(Type<ShopContent>& type);

  void SetTabNames();
  void InternalActivateTab(ObserverSelectable& control);
  void ActivateTab(const Handle<StatsContentTab>& tab);
  // An index outside the tabs is an Error.
  void OpenTab(int index);
  int TabCount() const { return static_cast<int>(_tabContents.size()); }
  Handle<StatsContentTab> ActiveTab() const { return _activeTab; }
  Handle<ShopCardsContent> ActiveContent() const;

 private:
  void OnEnable() override;
  void OnDisable() override;
  Task<> KeepActiveLook();

  std::vector<TabEntry> _tabContents;
  Handle<StatsContentTab> _activeTab;
};

// The shop: the store's sections behind a tab bar. While it is shown the HUD is hidden and its money and diamonds
// count in the shop's header instead, beside his tickets; the player is held and the input is off.
class ShopCanvas final : public UIElement, public IShopTabs {
 public:
  static void Describe(Type<ShopCanvas>& type);
  ShopCanvas();

  void Show() override;
  void Hide() override;
  void OpenTab(int index) override;
  // Leaves the shop for the settings.
  void SettingsCanvas();
  void OnStatsUpdated();
  Handle<ShopContent> Content() const { return _shopContent; }

 private:
  void OnCreate() override;

  Handle<ShopContent> _shopContent;
  Handle<Text> _ticketText;
  // Whether showing it switched the world off, to be switched on again at hiding.
  bool _hidWorld = false;
};

}  // namespace hg

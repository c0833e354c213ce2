#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/character_panel/panel/panel_tabs.h"
#include "game/ui/widgets/control_behaviours.h"

namespace hg {

class CollectableCardsContent;
class IInventoryComponent;
class Image;
class ItemVendor;
class Sprite;
class Text;
struct ItemData;

// The two pictures of a collectable: the found card's and the one shown until he finds it. A card takes them from its
// world template; anything else in a collection shows its own icon for both, greyed by the tile while not owned.
struct CollectablePictures {
  std::shared_ptr<Sprite> unlocked;
  std::shared_ptr<Sprite> locked;
};
CollectablePictures PicturesOf(const ItemData& item);
// Whether the item's world template is a collectable card.
bool IsCollectableCard(const ItemData& item);

// One tile of a collection: the picture of a card he owns, else its locked picture under a lock. Whether he owns it is
// taken when the tile is filled and holds while it is shown.
class CollectableCardSelectionElement final : public ObserverSelectable {
 public:
  static void Describe(Type<CollectableCardSelectionElement>& type);

  void Initialize(std::shared_ptr<hg::ItemData> item, IInventoryComponent& inventoryComponent);
  void Lock();
  void Unlock();
  const std::shared_ptr<hg::ItemData>& ItemData() const { return _itemData; }
  bool IsOwned() const { return _isOwned; }

  void OnSelect() override;
  void OnDeselect() override;
  void OnSubmit() override {}

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnLocalize();

  IInventoryComponent* _inventoryComponent = nullptr;
  std::shared_ptr<hg::ItemData> _itemData;
  bool _isOwned = false;
  Handle<Text> _nameText;
  Handle<Image> _equippedImage;
  Handle<Image> _lockImage;
  Handle<GameObject> _lockFrame;
  // Part of the tile's look; nothing here changes it.
  Handle<GameObject> _equippedFrame;
  Handle<GameObject> _selectFrame;
};

// The tiles of one collection, the items of its vendor in order, taken from the pool when the page opens and all given
// back when it closes.
class CollectableCardSelectionLayout final : public LayoutPanelTemplate<CollectableCardSelectionElement> {
 public:
  static void Describe(Type<CollectableCardSelectionLayout>& type);

  void Initialize(CollectableCardsContent& content) { _content = &content; }
  void Open();
  void Close();
  void OnItemSelected(ObserverSelectable& control);

 private:
  std::shared_ptr<ItemVendor> _vendor;
  Handle<CollectableCardsContent> _content;
};

// A line of the info panel: a name, a description and a picture. Nothing fills the panel with lines yet.
class CollectableCardInfoElement final : public Component {
 public:
  static void Describe(Type<CollectableCardInfoElement>& type);

  void Initialize(const std::string& itemName, std::shared_ptr<Sprite> sprite);

 private:
  Handle<Text> _nameText;
  Handle<Text> _descriptionText;
  Handle<Image> _itemImage;
};

// The picked card, large: its picture, locked until he owns it, and its name.
class CollectableCardInfoPanelController : public AnimatedMonoGUITemplate {
 public:
  static void Describe(Type<CollectableCardInfoPanelController>& type);

  void Show(std::shared_ptr<ItemData> item);
  void Hide();
  // Hides every line and keeps it for later.
  void ReleaseAllElements();
  void ReleaseElement(const Handle<CollectableCardInfoElement>& line);
  // Null while hidden.
  const std::shared_ptr<ItemData>& CurrentItemData() const { return _currentItemData; }

 private:
  Handle<Text> _nameText;
  Handle<Image> _image;
  Handle<CollectableCardInfoElement> _cardInfoElement;
  Handle<GameObject> _cardInfoElementParent;
  std::vector<Handle<CollectableCardInfoElement>> _freeCardsInfoElements;
  std::vector<Handle<CollectableCardInfoElement>> _busyCardsInfoElements;
  std::shared_ptr<ItemData> _currentItemData;
};

// The page of one collection: its tiles, and the info panel of the picked card.
class CollectableCardsContent final : public CharacterPanelTabSubContent {
 public:
  static void Describe(Type<CollectableCardsContent>& type);

  // Opened again while open, as on each opening of the panel, it fills its tiles afresh: a card found since shows.
  void Open() override;
  void Close() override;
  // Only a card opens the info panel.
  void CollectableCardSelected(std::shared_ptr<ItemData> item);

  Handle<CollectableCardSelectionLayout> Layout() const { return _cardSelectionLayout; }
  Handle<CollectableCardInfoPanelController> InfoPanel() const { return _cardInfoPanelController; }

 private:
  Handle<CollectableCardSelectionLayout> _cardSelectionLayout;
  Handle<CollectableCardInfoPanelController> _cardInfoPanelController;
};

// The collection page: a second row of tabs, one for each collection.
class CollectionContent final : public TabbedCharacterPanelContent<CollectableCardsContent> {
 public:
  static void Describe(Type<CollectionContent>& type) {
    type.Base<TabbedCharacterPanelContent<CollectableCardsContent>>();
  }
};

}  // namespace hg

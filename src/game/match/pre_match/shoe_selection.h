#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "game/core/helpers/serializable_values.h"
#include "game/world/input/input_manager.h"

namespace hg {

class Button;
class CanvasGroup;
class Image;
class ItemVendor;
class Text;
struct ItemData;

// The pair that the player wears, if any.
std::optional<SerializableGuid> WornShoes();

// One pair in the chooser: owned, locked, or on offer for an ad.
class PreMatchShoeItem final : public Component {
 public:
  static void Describe(Type<PreMatchShoeItem>& type);

  void Initialize(std::shared_ptr<ItemData> itemData, bool claimable);
  const ItemData& Item() const { return *_itemData; }
  bool IsOwned() const;
  void SetSelected(bool isSelected);
  void TryToWatchToEarn();

  Event<PreMatchShoeItem&> OnSelected;

 private:
  bool IsEquipped() const;
  // Takes off whatever he wears, and puts this pair on unless it was the one.
  void TryEquip();
  void OnSelectClicked();
  void Claim();
  void Refresh();

  Handle<Image> _shoeImage;
  Handle<Button> _equipButton;
  Handle<Button> _selectButton;
  Handle<GameObject> _selectedFrame;
  Handle<GameObject> _equippedFrame;
  Handle<GameObject> _lockedObject;
  Handle<GameObject> _watchToEarnObject;
  std::shared_ptr<ItemData> _itemData;
  bool _isSelected = false;
  bool _claimable = false;
};

// The selected pair and what it adds to the four skills.
class ShoeSelectionView final : public Component {
 public:
  static void Describe(Type<ShoeSelectionView>& type);

  void Initialize(const ItemData& itemData, bool notLocked);

 private:
  struct Bonus {
    static void Describe(Type<Bonus>& type);

    SerializableType stat;
    Handle<GameObject> line;
    Handle<Text> value;
  };

  Handle<Text> _nameText;
  Handle<Image> _shoeImage;
  std::vector<Bonus> _bonuses;
};

// Lists the vendor's boots. One pair that he lacks may be offered for an ad, and then comes first.
class PreMatchShoeSelectionUI final : public Component {
 public:
  static void Describe(Type<PreMatchShoeSelectionUI>& type);

  void Initialize();

 protected:
  // While it is open the back key closes it instead of pausing the game.
  void OnEnable() override { _input.Open(ActionMapGroups::kUIPanelGroup); }
  void OnDisable() override { _input.Close(); }

 private:
  void OnItemSelected(PreMatchShoeItem& entry);

  std::shared_ptr<ItemVendor> _vendor;
  Handle<PreMatchShoeItem> _shoeItemPrefab;
  Handle<GameObject> _shoeItemParent;
  Handle<CanvasGroup> _shoesInfoPanel;
  Handle<Text> _shoesNameText;
  Handle<Image> _shoesImage;
  Handle<ShoeSelectionView> _shoeSelectionView;
  std::vector<Handle<PreMatchShoeItem>> _shoeItems;
  InputActivation _input;
};

}  // namespace hg

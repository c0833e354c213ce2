/*
 * Declares a tab page that shows goal celebrations as a list of entries, together with a preview
 * and one purchase button. Each entry carries its item with an owned and an equipped flag, the
 * list keeps a handle to the page, and the page holds the list and the preview. A choice can
 * therefore reach the page through the list, and a purchase can reach the button through the
 * handle given by SetPurchaseButton.
 */
#pragma once

#include <functional>
#include <memory>

#include "game/character_panel/panel/panel_tabs.h"
#include "game/ui/widgets/control_behaviours.h"

namespace hg {

class Button;
class CelebrationPreview;
class GoalCelebrationContent;
class IInventoryComponent;
class Image;
class ItemVendor;
class PlayerEquipmentManager;
class Text;
struct ItemData;

// The page's one purchase button, which the locked celebration picked last aims.
class GoalCelebrationMainPurchaseButton final : public Component {
 public:
  static void Describe(Type<GoalCelebrationMainPurchaseButton>& type);

  void ClearButtonEvents();
  void AddButtonEvent(std::function<void()> action);
  void Initialize(const std::string& text);
  void Show();
  void Hide();

 private:
  Handle<Button> _button;
  Handle<Text> _buttonText;
  // Holds a single callable. An empty std::function throws std::bad_function_call when invoked, so
  // test it before the call.
  std::function<void()> _action;
};

// A celebration of the list: locked, owned, or owned and equipped.
class GoalCelebrationElement final : public ObserverSelectable {
 public:
  static void Describe(Type<GoalCelebrationElement>& type);

  void Initialize(std::shared_ptr<ItemData> item, IInventoryComponent& stash, PlayerEquipmentManager& equipment);
  // The page's purchase button, which the page hands each entry it lists.
  void SetPurchaseButton(Handle<GoalCelebrationMainPurchaseButton> button) { _mainPurchaseButton = std::move(button); }
  // Returns a reference to the entry's own pointer, so copy it if the item must outlive a later
  // change of the entry.
  const std::shared_ptr<ItemData>& Item() const { return _itemData; }
  bool IsOwned() const { return _isOwned; }
  bool IsEquipped() const { return _isEquipped; }

  void Lock();
  void Equip();
  void UnEquip();
  void TryEquip();
  void PurchaseButton();
  void PurchaseAccept();
  void OnEquipmentChanged();
  void UnSubscribeEvents();

  void OnPointerClick(const PointerEventData& event) override;
  void OnSubmit() override { TryEquip(); }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnOtherSelected(const GameObject* selected);
  bool IsListed() const;

  // Null until set, and not owning: the inventory must outlive the entry's use of it, as must the
  // equipment manager below.
  IInventoryComponent* _inventoryComponent = nullptr;
  std::shared_ptr<ItemData> _itemData;
  PlayerEquipmentManager* _playerEquipmentManager = nullptr;
  // Both flags start false, so an entry reads as neither owned nor equipped until something sets
  // them.
  bool _isOwned = false;
  bool _isEquipped = false;
  Handle<Text> _nameText;
  Handle<Text> _priceText;
  Handle<Image> _poseImage;
  Handle<GameObject> _lockFrame;
  Handle<GameObject> _equippedFrame;
  Handle<GameObject> _lockSelectFrame;
  Handle<GoalCelebrationMainPurchaseButton> _mainPurchaseButton;
};

class GoalCelebrationLayout final : public LayoutPanelTemplate<GoalCelebrationElement> {
 public:
  static void Describe(Type<GoalCelebrationLayout>& type);

  // Only stores the way back to the page, which is empty before this call.
  void Initialize(GoalCelebrationContent& page) { _goalCelebrationContent = &page; }
  void Open();
  void Close();

 private:
  void OnItemSelected(ObserverSelectable& selectable);

  std::shared_ptr<ItemVendor> _vendor;
  Handle<GoalCelebrationMainPurchaseButton> _mainPurchaseButton;
  Handle<GoalCelebrationContent> _goalCelebrationContent;
};

// The goal celebrations: he picks one to see it on his own footballer, buys a locked one for diamonds and equips an
// owned one for his matches.
class GoalCelebrationContent final : public CharacterPanelTabSubContent {
 public:
  static void Describe(Type<GoalCelebrationContent>& type);

  void Open() override;
  void Close() override;
  void GoalCelebrationSelected(const ItemData& item);
  Handle<CelebrationPreview> Preview() const { return _celebrationPreview; }

 private:
  void InitializePreview();
  void ClearPreview();

  // A separate field from _celebrationPreview, which is the one that Preview() hands out.
  Handle<CelebrationPreview> _celebrationPreviewPrefab;
  Handle<GoalCelebrationLayout> _goalCelebrationLayout;
  Handle<Image> _previewImage;
  Handle<CelebrationPreview> _celebrationPreview;
};

}  // namespace hg

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/task.h"
#include "game/character_panel/panel/panel_tabs.h"
#include "game/ui/widgets/control_behaviours.h"

namespace hg {

class Button;
class IInventoryComponent;
class Image;
class ItemVendor;
class PlayerEquipmentManager;
class RectTransform;
class ShoeCustomizeColorButton;
class ShoeCustomizeTextureButton;
class ShoesContent;
class ShoesItem;
class ShoesPreview;
class Sprite;
class Text;
struct ItemData;

// A stat line's value: "+5", "-2.5" or "0".
std::string SignedEffectValue(float value);

// A pair of the list: a black silhouette under a lock until he owns it, then a click puts it on or takes it off.
class ShoesSelectionElement final : public ObserverSelectable {
 public:
  static void Describe(Type<ShoesSelectionElement>& type);

  void Initialize(std::shared_ptr<ItemData> item, std::shared_ptr<Sprite> sprite, IInventoryComponent& stash,
                  PlayerEquipmentManager& equipment);
  const std::shared_ptr<ItemData>& Item() const { return _itemData; }
  bool IsOwned() const { return _isOwned; }
  bool IsEquipped() const { return _isEquipped; }

  void Lock();
  void Equip();
  void UnEquip();
  void TryEquip();
  void OnEquipmentChanged();
  void UnSubscribeEvents();

  void OnSelect() override;
  void OnDeselect() override;
  void OnPointerClick(const PointerEventData& event) override;
  void OnSubmit() override { TryEquip(); }

 private:
  bool IsWorn() const;

  IInventoryComponent* _inventoryComponent = nullptr;
  std::shared_ptr<ItemData> _itemData;
  PlayerEquipmentManager* _playerEquipmentManager = nullptr;
  bool _isOwned = false;
  bool _isEquipped = false;
  Handle<Text> _nameText;
  Handle<Image> _shoesImage;
  Handle<GameObject> _lockFrame;
  Handle<GameObject> _equippedFrame;
  Handle<GameObject> _selectFrame;
};

// The list of pairs, built one pair a frame, the owned ones first.
class ShoesSelectionLayout final : public LayoutPanelTemplate<ShoesSelectionElement> {
 public:
  static void Describe(Type<ShoesSelectionLayout>& type);

  void Initialize(ShoesContent& page) { _shoesContent = &page; }
  // False when a Close came before the list was whole.
  Task<bool> Open();
  void Close();
  void OnCustomizeButtonClicked();

  const std::vector<Handle<ShoesSelectionElement>>& ShoesSelectionElements() const { return _shoesSelectionElements; }
  const std::shared_ptr<ItemData>& ActiveItemData() const { return _activeItemData; }

 private:
  void OnRelease(ShoesSelectionElement& element) override;
  void OnItemSelected(ObserverSelectable& selectable);

  std::shared_ptr<ItemVendor> _vendor;
  Handle<Button> _customizeButton;
  Handle<ShoesContent> _shoesContent;
  std::shared_ptr<ItemData> _activeItemData;
  std::vector<Handle<ShoesSelectionElement>> _shoesSelectionElements;
  // Each Open and Close starts a new build; a build that sees another has begun stops.
  int _build = 0;
};

// One line of what a pair brings: "+5" beside the stat's name.
class ShoesInfoElement final : public Component {
 public:
  static void Describe(Type<ShoesInfoElement>& type);

  void Initialize(const std::string& effectName, float effectValue);

 private:
  Handle<Text> _nameText;
  Handle<Text> _valueText;
};

// The picked pair's name, picture and stat lines.
class ShoesInfoPanelController final : public AnimatedMonoGUITemplate {
 public:
  static void Describe(Type<ShoesInfoPanelController>& type);

  void Show(const ItemData& item, std::shared_ptr<Sprite> sprite);
  void Hide();
  void ReleaseAllElements();
  Handle<ShoesInfoElement> GetFreeElement();
  void ReleaseElement(const Handle<ShoesInfoElement>& line);

 private:
  Handle<Text> _shoesNameText;
  Handle<Image> _shoesImage;
  Handle<ShoesInfoElement> _shoesInfoElement;
  Handle<GameObject> _shoesInfoElementParent;
  std::vector<Handle<ShoesInfoElement>> _freeShoesInfoElements;
  std::vector<Handle<ShoesInfoElement>> _busyShoesInfoElements;
};

// Recolours one pair part by part on a boot that turns: pick a part, then its colour, texture, logo and logo colour.
class ShoesCustomizeLayout final : public AnimatedMonoGUITemplate {
 public:
  static void Describe(Type<ShoesCustomizeLayout>& type);

  void Initialize(std::function<void(std::shared_ptr<ItemData>)> onTurnBack);
  Task<> Open(std::shared_ptr<ItemData> item);
  void Close();
  bool IsShowingLogoPart() const { return _isShowingLogoPart; }
  bool IsUpdated() const { return _isUpdated; }
  Handle<ShoesPreview> Preview() const { return _shoesPreview; }

  void SelectBodyPart(const std::string& partName);
  void UpdateColorPart();
  void UpdateLogoPart();
  void UpdatePartEnable();
  void LefArrowButtonListener() { UpdatePartEnable(); }
  void RightArrowButtonListener() { UpdatePartEnable(); }
  void OnColorSelected(int index);
  void OnTextureSelected(int index);
  void OnLogoColorSelected(int index);
  void OnLogoSelected(int index);
  void ClearColorButtons();
  void ClearTextureButtons();
  void UpdateButtonListener();
  void OnTurnBackButtonClicked();
  // A gamepad has no pointer to pick a part with: its shoulder buttons step through the boot's parts in turn.
  void NextPart() { StepPart(1); }
  void PreviousPart() { StepPart(-1); }

 private:
  void StepPart(int step);
  const struct ShoesMeshPartColors* SelectedPartData() const;
  void SpawnColorSwatches(const std::vector<Color>& colors, int selected, void (ShoesCustomizeLayout::*onPicked)(int));
  void SpawnLowerSwatch(int index, std::shared_ptr<Sprite> sprite, bool locked, int selected,
                        void (ShoesCustomizeLayout::*onPicked)(int));
  void Discard();

  Handle<Button> _turnBackButton;
  Handle<GameObject> _shoesPartColorsParent;
  Handle<ShoeCustomizeColorButton> _shoeCustomizeColorButtonPrefab;
  Handle<Text> _partText;
  Handle<Text> _colorText;
  Handle<GameObject> _arrowButtonsParent;
  Handle<Button> _leftArrowButton;
  Handle<Button> _rightArrowButton;
  Handle<Button> _updateButton;
  Handle<RectTransform> _rawImageRect;
  Handle<Image> _rawImage;
  Handle<GameObject> _notSelectedPart;
  Handle<GameObject> _selectedPart;
  Handle<ShoesPreview> _shoesPreviewPrefab;
  Handle<GameObject> _texturePart;
  Handle<Text> _texturePartTitle;
  Handle<GameObject> _texturePartParent;
  Handle<ShoeCustomizeTextureButton> _shoeCustomizeTextureButtonPrefab;
  // Stands for no logo at the head of the logos.
  std::shared_ptr<Sprite> _noLogoSprite;

  std::shared_ptr<ItemData> _itemData;
  const ShoesItem* _shoesItem = nullptr;
  std::function<void(std::shared_ptr<ItemData>)> _onTurnBackButtonClicked;
  Handle<ShoesPreview> _shoesPreview;
  std::vector<Handle<ShoeCustomizeColorButton>> _shoeCustomizeColorButtons;
  std::vector<Handle<ShoeCustomizeTextureButton>> _shoeCustomizeTextureButtons;
  std::string _shoePartName;
  bool _isShowingLogoPart = false;
  bool _isUpdated = false;
};

// The boots: the list, the picked pair's stats and the way to the customiser and back.
class ShoesContent final : public CharacterPanelTabSubContent {
 public:
  static void Describe(Type<ShoesContent>& type);

  void Open() override;
  void Close() override;
  Task<> ShoesSelectedAsync(std::shared_ptr<ItemData> item);
  void CustomizeShoes(std::shared_ptr<ItemData> item);
  void TurnBack(std::shared_ptr<ItemData> item);

  Handle<ShoesSelectionLayout> SelectionLayout() const { return _shoesSelectionLayout; }
  Handle<ShoesCustomizeLayout> CustomizeLayout() const { return _shoesCustomizeLayout; }
  Handle<ShoesInfoPanelController> InfoPanel() const { return _shoesInfoPanelController; }

 private:
  Task<> OpenAsync();
  Task<> TurnBackAsync(std::shared_ptr<ItemData> item);

  Handle<ShoesSelectionLayout> _shoesSelectionLayout;
  Handle<ShoesCustomizeLayout> _shoesCustomizeLayout;
  Handle<ShoesInfoPanelController> _shoesInfoPanelController;
  // Moves on at every Open, TurnBack, selection and Close: work of an older one stops at its next frame.
  int _generation = 0;
};

}  // namespace hg

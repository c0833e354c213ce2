#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/math.h"
#include "engine/base/ordered_map.h"
#include "game/economy/items/custom_shoes.h"
#include "game/economy/items/customization.h"

namespace hg {

class Button;
class Image;
class Renderer;
class ShoesItem;
struct ShoesMeshPartColors;
class Sprite;
class Texture;
struct ItemData;

// The logo on a boot, whose colour the player picks.
class ShoesLogo final : public Component {
 public:
  static void Describe(Type<ShoesLogo>& type);

  void UpdateLogoColor(Color color);

 private:
  std::string _materialPropertyName = "_BaseColor";
  Handle<Renderer> _targetRenderer;
};

// One part of a boot: its colour, its texture and, where it has a slot, its logo.
class ShaderColorCutomizationOption final : public CustomizationOption {
 public:
  static void Describe(Type<ShaderColorCutomizationOption>& type);

  const std::string& ShoePartName() const { return _shoePartName; }
  Handle<Renderer> TargetRenderer() const { return _targetRenderer; }

  void PresentOptions() override;
  void ApplyOption() override;
  void OnCanceled();

  void UpdateColor(Color color);
  void OnTextureSelected(const std::shared_ptr<Sprite>& texture, const std::shared_ptr<Sprite>& mask);
  // Null takes the logo off.
  void UpdateLogo(const Handle<GameObject>& logoTemplate);
  void OnLogoColorSelected(Color color);
  bool ShowsLogo() const { return static_cast<bool>(_activeLogo); }

 private:
  void OnDestroy() override { UpdateLogo(nullptr); }
  Color CurrentColor() const;

  std::string _shoePartName;
  Handle<Renderer> _targetRenderer;
  std::string _materialPropertyName = "_BaseColor";
  std::string _baseTextureName = "_BaseMap";
  std::string _maskTextureName = "_MaskMap";
  Handle<GameObject> _logoSlot;
  Color _selectedColor = Color::White();
  Color _previousColor = Color::White();
  Handle<GameObject> _activeLogo;
};

// A boot the player recolours part by part. It works on a copy of his choices, shows them at once, and stores them in
// the career's custom-shoes table only when saved.
class ShoeCustomizableItem final : public CustomizableItem {
 public:
  static void Describe(Type<ShoeCustomizableItem>& type);

  void Initialize(std::shared_ptr<ItemData> item);
  void SelectShoePart(std::string name) { _selectedShoePart = std::move(name); }
  const std::string& SelectedShoePart() const { return _selectedShoePart; }

  // Each applies to the selected part and records the index in the working copy.
  void UpdateColor(int index);
  void UpdateTexture(int index);
  // -1 takes the logo off.
  void UpdateLogo(int index);
  void UpdateLogoColor(int index);

  void Highlight(const Renderer* renderer);
  void CloseHighlight(const Renderer* renderer);
  std::optional<std::string> GetShoePartByRenderer(const Renderer* renderer) const;

  int GetSelectedColorIdx(const std::string& part) const;
  int GetSelectedTextureIdx(const std::string& part) const;
  int GetSelectedLogoIdx(const std::string& part) const;
  int GetSelectedLogoColorIdx(const std::string& part) const;
  // Null for a part that the boot does not have.
  const CustomShoePartData* WorkingPart(const std::string& part) const;

  // Shows the stored choices again, a logo stored as none included.
  void DiscardChanges();
  // The stored entry becomes a copy of the working one; the file is written with the career's next save.
  void SaveData();

 private:
  void LoadData();
  void Apply(const OrderedMap<std::string, CustomShoePartData>& parts);
  std::string Id() const;
  Handle<ShaderColorCutomizationOption> SelectedOption() const;
  const ShoesMeshPartColors* SelectedPartData() const;

  Color _highlightColor = Color(1.0f, 0.85f, 0.2f, 1);
  std::map<const Renderer*, Handle<ShaderColorCutomizationOption>> _shoePartOptionsByRenderer;
  std::map<std::string, Handle<ShaderColorCutomizationOption>, std::less<>> _shoePartOptionsByName;
  OrderedMap<std::string, CustomShoePartData> _editedColors;
  std::shared_ptr<ItemData> _itemData;
  const ShoesItem* _shoeItem = nullptr;
  std::string _selectedShoePart;
  std::shared_ptr<CustomShoesTable> _loadedData;
};

// A colour swatch of the boot customiser.
class ShoeCustomizeColorButton final : public Component {
 public:
  static void Describe(Type<ShoeCustomizeColorButton>& type);

  void Initilize(int index, Color color, std::function<void(int)> onColorSelected);
  void SetSelected(bool selected);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnClicked();

  Handle<Image> _colorImage;
  Handle<Button> _button;
  Handle<GameObject> _selectedIndicator;
  int _colorIdx = 0;
  std::function<void(int)> _onColorSelected;
};

// A texture or logo swatch: a picture, and a lock that keeps it from being picked.
class ShoeCustomizeTextureButton final : public Component {
 public:
  static void Describe(Type<ShoeCustomizeTextureButton>& type);

  void Initilize(int index, std::shared_ptr<Sprite> sprite, bool isLocked, std::function<void(int)> onTextureSelected);
  void SetSelected(bool selected);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnClicked();

  Handle<Image> _colorImage;
  Handle<Button> _button;
  Handle<GameObject> _selectedIndicator;
  Handle<GameObject> _lockedObject;
  int _textureIdx = 0;
  std::function<void(int)> _onTextureSelected;
};

}  // namespace hg

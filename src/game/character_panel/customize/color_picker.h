#pragma once

#include <memory>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/scene/pool.h"
#include "engine/ui/pointer_events.h"
#include "game/economy/items/customization.h"
#include "game/ui/ui_element.h"

namespace hg {

class Button;
class Image;
class InputField;
class RectTransform;
class Renderer;
class Slider;
class Texture;

// A colour chosen by hue on a strip and by saturation and value on a square, or typed as six hexadecimal digits.
class ColorPicker final : public Component {
 public:
  static void Describe(Type<ColorPicker>& type);

  void UpdateOutputImage();
  // The hue strip moved.
  void UpdateSVImage();
  void SetSV(float saturation, float value);
  // The hex field's editing ended.
  void OnTextInput();
  void SelectColor(Color color) { OnColorSelected.Raise(color); }
  void ApplyColor() { OnColorApplied.Raise(); }
  void Cancel() { OnCanceled.Raise(); }

  Color CurrentColor() const;
  float Hue() const { return _currentHue; }
  float Saturation() const { return _currentSat; }
  float Value() const { return _currentVal; }
  const std::shared_ptr<Texture>& HueTexture() const { return _hueTexture; }
  const std::shared_ptr<Texture>& SVTexture() const { return _svTexture; }

  Event<Color> OnColorSelected;
  Event<> OnColorApplied;
  Event<> OnCanceled;

 private:
  void OnStart() override;
  void PaintSV();

  float _currentHue = 0;
  float _currentSat = 0;
  float _currentVal = 0;
  Handle<Image> _hueImage;
  Handle<Image> _satImage;
  Handle<Image> _outPutImage;
  Handle<Slider> _hueSlider;
  Handle<InputField> _hexInputField;
  std::shared_ptr<Texture> _hueTexture;
  std::shared_ptr<Texture> _svTexture;
  std::shared_ptr<Texture> _outPutTexture;
};

// The saturation-value square: a press or a drag puts its marker there and picks that saturation and value.
class ColorPickerImageController final : public Component, public IPressHandler, public IDragHandler {
 public:
  static void Describe(Type<ColorPickerImageController>& type);

  void OnPointerDown(const PointerEventData& event) override { PickAt(event.position); }
  void OnDrag(const PointerEventData& event) override { PickAt(event.position); }
  void PickAt(Vec2 screenPoint);

 private:
  void OnStart() override;

  Handle<Image> _picker;
  Handle<ColorPicker> _colorPicker;
};

// A colour of a renderer's material, chosen on a colour picker that it brings up beside its place on screen.
class MaterialColorCustomizationOption final : public CustomizationOption {
 public:
  static void Describe(Type<MaterialColorCustomizationOption>& type);

  void PresentOptions() override;
  void ApplyOption() override;
  void OnColorSelected(Color color);
  void OnCanceled();

 private:
  static void PlaceAbove(RectTransform& picker, RectTransform& place);
  void Write(Color color) const;
  void ReturnPicker();

  std::string _materialPropertyName = "_BaseColor";
  Handle<Renderer> _targetRenderer;
  Handle<ColorPicker> _colorPickerPrefab;
  Handle<ColorPicker> _colorPicker;
  Color _selectedColor = Color::White();
  Color _previousColor = Color::White();
};

// One of several templates shown in a place, stepped through with next and previous.
class PrefabCustomizationOption final : public CustomizationOption {
 public:
  static void Describe(Type<PrefabCustomizationOption>& type);

  void PresentOptions() override;
  void ApplyOption() override {}
  void OnNext();
  void OnPrevious();
  void OnCancel();
  int CurrentIndex() const { return _currentIndex; }
  Handle<GameObject> Shown() const { return _tempOption; }

 private:
  void ShowAt(int index);

  Handle<GameObject> _parent;
  std::vector<Handle<GameObject>> _options;
  Handle<GameObject> _currentOption;
  Handle<GameObject> _tempOption;
  int _currentIndex = -1;
};

// The panel that hosts a colour picker; applying or cancelling the colour closes it.
class ColorPickerCanvas final : public UIElement {
 public:
  static void Describe(Type<ColorPickerCanvas>& type);
  ColorPickerCanvas();

  void Show() override;
  void Hide() override;

 private:
  Handle<ColorPicker> _colorPicker;
};

// The buttons of an object's customisation options, one for each, hidden while one of them is open.
class CustomizationCanvas final : public UIElement {
 public:
  static void Describe(Type<CustomizationCanvas>& type);
  CustomizationCanvas();

  void Initialize() override;
  void OnToggled(bool toggled);
  void ApplyData(const std::vector<Handle<CustomizationOption>>& options);
  void Hide() override;

 private:
  void Present(CustomizationOption& option, Button& button);

  Handle<Button> _buttonTemplate;
  Handle<GameObject> _buttonParent;
  Pool<Button> _buttons;
  Scope _options;
};

}  // namespace hg

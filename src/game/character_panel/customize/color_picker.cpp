/*
 * Lets the player change an object's look by colour or by template. CustomizationCanvas makes a
 * button for each option; a click binds the option to that button and asks it to present its
 * choices. A colour option spawns a pooled ColorPicker above the button and writes each colour the
 * picker raises straight to the renderer, keeping the earlier one for a cancel. The picker holds
 * its colour as hue, saturation and value, and changes to them end in UpdateOutputImage, which
 * tells the listeners. Options raise Toggled so that the canvas can hide its buttons while a
 * picker is open.
 */
#include "game/character_panel/customize/color_picker.h"

#include <algorithm>

#include "engine/base/context.h"
#include "engine/reflect/type.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/object_pool.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/ui/ui_ids.h"

namespace hg {
namespace {

// Rows of the strips, and both sides of the square, in pixels; bilinear filtering smooths the
// steps when the textures are stretched.
constexpr int kSteps = 16;

std::shared_ptr<Texture> MakeTexture(int width, int height) {
  auto texture = std::make_shared<Texture>(Bitmap(width, height));
  texture->wrapMode = WrapMode::Clamp;
  texture->filterMode = FilterMode::Bilinear;
  return texture;
}

// Rows count up from the bottom of the picture, as the square's value does.
void SetPixelFromBottom(Bitmap& bitmap, int x, int y, Color color) {
  // With 16 rows, y 0 lands in bitmap row 15 and y 15 in row 0.
  bitmap.SetPixel(x, bitmap.Height() - 1 - y, color);
}

}  // namespace

void ColorPicker::Describe(Type<ColorPicker>& type) {
  using Self = ColorPicker;
  type.Field("hueImage", &Self::_hueImage).Field("satImage", &Self::_satImage);
  type.Field("outPutImage", &Self::_outPutImage).Field("hueSlider", &Self::_hueSlider);
  type.Field("hexInputField", &Self::_hexInputField);
  type.Method("UpdateSVImage", &Self::UpdateSVImage).Method("OnTextInput", &Self::OnTextInput);
  type.Method("ApplyColor", &Self::ApplyColor).Method("Cancel", &Self::Cancel);
}
HG_REGISTER(ColorPicker, Component)

void ColorPicker::OnStart() {
  _hueTexture = MakeTexture(1, kSteps);
  for (int i = 0; i < kSteps; ++i) {
    // The hue is a fraction of the whole circle: step 0 gives 0, step 8 gives 0.5 and step 15
    // gives 0.9375. The cast keeps the division from being done in integers.
    SetPixelFromBottom(_hueTexture->Edit(), 0, i, Color::FromHSV(static_cast<float>(i) / kSteps, 1, 1));
  }
  _currentHue = 0;
  _svTexture = MakeTexture(kSteps, kSteps);
  _currentSat = 0;
  _currentVal = 0;
  // Uses the hue set above, so the square starts in the colours of hue 0.
  PaintSV();
  _outPutTexture = MakeTexture(1, kSteps);
  if (_hueImage) {
    _hueImage->SetTexture(_hueTexture);
  }
  if (_satImage) {
    _satImage->SetTexture(_svTexture);
  }
  if (_outPutImage) {
    _outPutImage->SetTexture(_outPutTexture);
  }
  UpdateOutputImage();
}

// Saturation grows to the right and value grows upwards, both in sixteenths: x 4, y 12 is painted
// with saturation 0.25 and value 0.75. It depends on the hue alone, so it needs repainting only
// when the hue changes. The texture must exist; callers check that.
void ColorPicker::PaintSV() {
  Bitmap& pixels = _svTexture->Edit();
  for (int y = 0; y < kSteps; ++y) {
    for (int x = 0; x < kSteps; ++x) {
      SetPixelFromBottom(pixels, x, y,
                         Color::FromHSV(_currentHue, static_cast<float>(x) / kSteps, static_cast<float>(y) / kSteps));
    }
  }
}

Color ColorPicker::CurrentColor() const {
  return Color::FromHSV(_currentHue, _currentSat, _currentVal);
}

void ColorPicker::UpdateOutputImage() {
  const Color color = CurrentColor();
  // The public setters may be called before OnStart has made the texture; the hex text and the
  // event still follow the colour then.
  if (_outPutTexture) {
    Bitmap& pixels = _outPutTexture->Edit();
    for (int i = 0; i < kSteps; ++i) {
      pixels.SetPixel(0, i, color);
    }
  }
  if (_hexInputField) {
    // Written without notice, so that showing the colour is not taken for the player typing one.
    _hexInputField->SetTextWithoutNotify(color.ToHex());
  }
  // Raised last, when the picker's own display already agrees with the colour that the listeners
  // receive.
  OnColorSelected.Raise(color);
}

void ColorPicker::UpdateSVImage() {
  if (_hueSlider) {
    // Without a slider the hue stays as it was, and the square is simply painted again.
    _currentHue = _hueSlider->Value();
  }
  if (_svTexture) {
    PaintSV();
  }
  UpdateOutputImage();
}

// Leaves the square unpainted, since its picture does not depend on the chosen point. Both numbers
// are taken as they come; PickAt passes them within 0 to 1.
void ColorPicker::SetSV(float saturation, float value) {
  _currentSat = saturation;
  _currentVal = value;
  UpdateOutputImage();
}

// Fewer than six digits are still being typed; a text that is no colour keeps the colour and is written over.
void ColorPicker::OnTextInput() {
  const std::string text = _hexInputField ? _hexInputField->GetText() : std::string();
  // A missing field reads as empty text and leaves here too, which is why the field is used
  // without a check further down.
  if (text.size() < 6) {
    return;
  }
  // The field holds bare digits and the parser gets them with the sign in front: ff0000 goes in as
  // #ff0000 and comes back as hue 0, saturation 1, value 1.
  if (const std::optional<Color> parsed = Color::Parse("#" + text)) {
    const Vec3 hsv = parsed->ToHSV();
    _currentHue = hsv.x;
    _currentSat = hsv.y;
    _currentVal = hsv.z;
  }
  if (_hueSlider) {
    // Moved without notice, so the slider does not call back into UpdateSVImage while the colour
    // is being taken over.
    _hueSlider->SetValueWithoutNotify(_currentHue);
  }
  if (_svTexture) {
    // The typed colour may have another hue, so the square has to follow it.
    PaintSV();
  }
  _hexInputField->SetTextWithoutNotify("");
  UpdateOutputImage();
}

void ColorPickerImageController::Describe(Type<ColorPickerImageController>& type) {
  type.Field("picker", &ColorPickerImageController::_picker);
  type.Field("colorPicker", &ColorPickerImageController::_colorPicker);
}
HG_REGISTER(ColorPickerImageController, Component)

// The marker starts in the lower left corner: saturation and value 0.
void ColorPickerImageController::OnStart() {
  RectTransform& square = RectOf(Owner());
  if (_picker) {
    // Positions are measured from the middle of the square, so minus half its size is the corner:
    // (-100, -100) on a square of 200 by 200.
    RectOf(_picker->Owner()).SetAnchoredPosition(-square.Size() / 2.0f);
  }
}

void ColorPickerImageController::PickAt(Vec2 screenPoint) {
  RectTransform& square = RectOf(Owner());
  const Vec2 half = square.Size() / 2.0f;
  // A drag that leaves the square goes on along its edge: at 130 on a square 200 wide, the point
  // is held at 100.
  const Vec2 local = glm::clamp(square.ScreenToLocal(screenPoint), -half, half);
  if (_picker) {
    RectOf(_picker->Owner()).SetAnchoredPosition(local);
  }
  // A square with no width or height would divide by zero below. Otherwise the range from -half to
  // half is mapped to 0 to 1: with half 100, local 50 gives (100 + 50) / 200 = 0.75.
  if (_colorPicker && half.x > 0 && half.y > 0) {
    _colorPicker->SetSV((half.x + local.x) / (2 * half.x), (half.y + local.y) / (2 * half.y));
  }
}

// Just above its place on screen, moved only as far as it takes to keep the whole picker in sight.
void MaterialColorCustomizationOption::PlaceAbove(RectTransform& picker, RectTransform& place) {
  constexpr float kGap = 16;
  // The picker has just been spawned, so its layout is brought up to date before its size is
  // measured.
  picker.RebuildLayout();
  const Rect shown = picker.ScreenRect();
  const Rect below = place.ScreenRect();
  const Vec2 half = shown.Size() / 2.0f;
  const Vec2 wanted(below.Center().x, below.Max().y + kGap + half.y);
  // The centre may come no nearer to a screen edge than half the picker. On a screen 1000 wide, a
  // picker 300 wide wanted at 950 is put at 850. The inner max keeps the upper limit from falling
  // below the lower one when the picker is larger than the screen; it then starts at the lower
  // left.
  const Vec2 centre = glm::clamp(wanted, half, glm::max(half, Use<Screen>().Size() - half));
  // The position of a rect need not be its centre, so the distance between the two is added back.
  picker.SetScreenPosition(centre + picker.ScreenPosition() - shown.Center());
}

void MaterialColorCustomizationOption::Describe(Type<MaterialColorCustomizationOption>& type) {
  using Self = MaterialColorCustomizationOption;
  type.Base<CustomizationOption>();
  type.Field("materialPropertyName", &Self::_materialPropertyName).Field("targetRenderer", &Self::_targetRenderer);
  type.Field("colorPickerPrefab", &Self::_colorPickerPrefab);
  type.Method("PresentOptions", &Self::PresentOptions);
}
HG_REGISTER(MaterialColorCustomizationOption, CustomizationOption)

void MaterialColorCustomizationOption::PresentOptions() {
  // One picker at a time, and none without a visual to place it by.
  if (_colorPicker || !_boundVisual) {
    return;
  }
  const Canvas* canvas = _boundVisual->FindCanvas();
  // Spawned under the canvas itself where there is one, else beside the visual, under the same
  // parent.
  GameObject* parent = canvas ? &canvas->Owner() : _boundVisual->Owner().Parent();
  _colorPicker = ObjectPool::Spawn(_colorPickerPrefab, parent);
  PlaceAbove(RectOf(_colorPicker->Owner()), *_boundVisual);
  _colorPicker->OnColorSelected.Subscribe(this, &MaterialColorCustomizationOption::OnColorSelected);
  _colorPicker->OnColorApplied.Subscribe(this, &MaterialColorCustomizationOption::ApplyOption);
  _colorPicker->OnCanceled.Subscribe(this, &MaterialColorCustomizationOption::OnCanceled);
  _previousColor = _targetRenderer ? _targetRenderer->Properties().GetColor(_materialPropertyName) : Color::White();
  Toggled.Raise(true);
}

void MaterialColorCustomizationOption::OnColorSelected(Color color) {
  // Remembered for ApplyOption, which gets no colour with its event. The write below is the live
  // preview.
  _selectedColor = color;
  Write(color);
}

void MaterialColorCustomizationOption::ApplyOption() {
  Write(_selectedColor);
  ReturnPicker();
}

void MaterialColorCustomizationOption::OnCanceled() {
  Write(_previousColor);
  ReturnPicker();
}

void MaterialColorCustomizationOption::Write(Color color) const {
  if (_targetRenderer) {
    // Works on a copy of the whole block and changes one property, so that the renderer's other
    // properties are kept when the block is set again.
    PropertyBlock block = _targetRenderer->Properties();
    block.SetColor(_materialPropertyName, color);
    _targetRenderer->SetPropertyBlock(std::move(block));
  }
}

void MaterialColorCustomizationOption::ReturnPicker() {
  if (!_colorPicker) {
    return;
  }
  // The picker returns to a shared pool. Were these left, its next user would still be colouring
  // this renderer.
  _colorPicker->OnColorSelected.Unsubscribe(this);
  _colorPicker->OnColorApplied.Unsubscribe(this);
  _colorPicker->OnCanceled.Unsubscribe(this);
  ObjectPool::Return(&_colorPicker->Owner());
  // Cleared before the event is raised, so a listener finds the option closed and PresentOptions
  // can open a picker again.
  _colorPicker = nullptr;
  Toggled.Raise(false);
}

void PrefabCustomizationOption::Describe(Type<PrefabCustomizationOption>& type) {
  using Self = PrefabCustomizationOption;
  type.Base<CustomizationOption>();
  type.Field("parent", &Self::_parent).Field("options", &Self::_options);
  type.Method("PresentOptions", &Self::PresentOptions).Method("OnNext", &Self::OnNext);
  type.Method("OnPrevious", &Self::OnPrevious).Method("OnCancel", &Self::OnCancel);
}
HG_REGISTER(PrefabCustomizationOption, CustomizationOption)

// A shown copy is known by the template whose name it bears.
void PrefabCustomizationOption::PresentOptions() {
  const std::vector<Handle<GameObject>> children = _parent->Children();
  // The first child of the parent counts as the one now shown; any further children are ignored.
  _currentOption = children.empty() ? nullptr : children.front();
  _tempOption = _currentOption;
  const auto found = _currentOption ? std::ranges::find_if(_options,
                                                           [this](const Handle<GameObject>& option) {
                                                             return option && option->Name() == _currentOption->Name();
                                                           })
                                    : _options.end();
  // -1 stands for nothing shown or a child that matches no template. Stepping works from there
  // too: with three options, next gives 0 and previous gives 2.
  _currentIndex = found == _options.end() ? -1 : static_cast<int>(found - _options.begin());
}

void PrefabCustomizationOption::OnNext() {
  if (!_options.empty()) {
    // Wraps round at the end: with three options, index 2 is followed by 0.
    ShowAt(_currentIndex + 1 >= static_cast<int>(_options.size()) ? 0 : _currentIndex + 1);
  }
}

void PrefabCustomizationOption::OnPrevious() {
  if (!_options.empty()) {
    // Wraps round at the start: with three options, index 0 goes back to 2.
    ShowAt(_currentIndex - 1 < 0 ? static_cast<int>(_options.size()) - 1 : _currentIndex - 1);
  }
}

void PrefabCustomizationOption::ShowAt(int index) {
  // The index must lie within the options; both callers wrap it and turn back on an empty list.
  _currentIndex = index;
  if (_tempOption) {
    ObjectPool::Return(_tempOption.Get());
  }
  _tempOption = ObjectPool::Spawn(_options[index].Get(), _parent.Get());
  // The copy takes its template's exact name, because PresentOptions finds the index by comparing
  // names.
  _tempOption->SetName(_options[index]->Name());
}

void PrefabCustomizationOption::OnCancel() {
  if (!_tempOption || !_currentOption || _tempOption == _currentOption) {
    return;
  }
  ObjectPool::Return(_tempOption.Get());
  const auto found = std::ranges::find_if(_options, [this](const Handle<GameObject>& option) {
    return option && option->Name() == _currentOption->Name();
  });
  _tempOption = found == _options.end() ? nullptr : ObjectPool::Spawn(found->Get(), _parent.Get());
}

ColorPickerCanvas::ColorPickerCanvas() : UIElement(UIIDs::kColorPickerPanel, UIType::Panel, {.freesPointer = true}) {}

void ColorPickerCanvas::Describe(Type<ColorPickerCanvas>& type) {
  type.Field("colorPicker", &ColorPickerCanvas::_colorPicker);
}
HG_REGISTER(ColorPickerCanvas, UIElement)

void ColorPickerCanvas::Show() {
  UIElement::Show();
  // Subscribed only while shown: Hide takes both off again, so each Show adds them once.
  _colorPicker->OnColorApplied.Subscribe(this, &ColorPickerCanvas::Hide);
  _colorPicker->OnCanceled.Subscribe(this, &ColorPickerCanvas::Hide);
}

void ColorPickerCanvas::Hide() {
  UIElement::Hide();
  _colorPicker->OnColorApplied.Unsubscribe(this);
  _colorPicker->OnCanceled.Unsubscribe(this);
}

CustomizationCanvas::CustomizationCanvas()
    : UIElement(UIIDs::kCustomizationCanvas, UIType::Panel, {.freesPointer = true}) {}

void CustomizationCanvas::Describe(Type<CustomizationCanvas>& type) {
  type.Field("buttonTemplate", &CustomizationCanvas::_buttonTemplate)
      .Field("buttonParent", &CustomizationCanvas::_buttonParent);
  type.Method("OnToggled", &CustomizationCanvas::OnToggled);
}
HG_REGISTER(CustomizationCanvas, UIElement)

void CustomizationCanvas::ApplyData(const std::vector<Handle<CustomizationOption>>& options) {
  // Resetting the scope cuts the clicks and toggles of the previous options. It comes before the
  // release, so that no button goes back to the pool still tied to an old option.
  _options.Reset();
  _buttons.ReleaseAll();
  // An option left open from the last set can no longer report its closing, so the buttons are
  // shown again here.
  OnToggled(false);
  for (const Handle<CustomizationOption>& option : options) {
    if (!option) {
      continue;
    }
    const Handle<Button> button = _buttons.Get();
    if (const Handle<Text> label = button->Owner().FindDescendant("Label")->GetComponent<Text>()) {
      label->SetTerm(option->Title().key);
    }
    // The handles are captured by value, since the loop's own variables are gone when the click
    // comes.
    button->Clicked.Subscribe(&_options, [this, option, button] { Present(*option, *button); });
    option->Toggled.Subscribe(&_options, [this](bool open) { OnToggled(open); });
  }
}

void CustomizationCanvas::Initialize() {
  // Gives the pool its template and parent, so it has to run before ApplyData takes buttons from
  // it.
  _buttons = Pool<Button>(_buttonTemplate, _buttonParent);
}

// The option's choices open beside its button.
void CustomizationCanvas::Present(CustomizationOption& option, Button& button) {
  // Binding comes first: a colour option without a visual returns at once and opens nothing.
  option.BindVisual(&RectOf(button.Owner()));
  option.PresentOptions();
}

void CustomizationCanvas::Hide() {
  _options.Reset();
  _buttons.ReleaseAll();
  UIElement::Hide();
}

void CustomizationCanvas::OnToggled(bool toggled) {
  // The flag is inverted: true means that an option is open, and the buttons go out of sight.
  if (_buttonParent) {
    _buttonParent->SetActive(!toggled);
  }
}

}  // namespace hg

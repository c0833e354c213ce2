/*
 * Edits one line of text by keyboard and shows it with a caret and a placeholder. Activate begins
 * a typing session and Deactivate ends it, on a submit, on losing the focus or when the field
 * stops being interactable. While it lasts, OnUpdate lets Edit apply the frame's input, which goes
 * through Set to store, show and announce the result. The caret index counts code points, not
 * bytes, and must stay within the decoded text.
 */
#include "engine/ui/input_field.h"

#include "engine/base/context.h"
#include "engine/base/text.h"
#include "engine/base/time.h"
#include "engine/input/input_devices.h"
#include "engine/reflect/type.h"
#include "engine/ui/text.h"

namespace hg {

HG_ENUM(CharacterFilter, Any, Digits, LettersAndDigits, Name)

namespace {

// One whole blink: the caret shows for the first half and hides for the second.
constexpr float kBlinkSeconds = 1;

}  // namespace

void InputField::Describe(Type<InputField>& type) {
  type.Field("text", &InputField::_text).Field("limit", &InputField::_characterLimit);
  type.Field("filter", &InputField::_filter).Field("label", &InputField::_label);
  type.Field("placeholder", &InputField::_placeholder).Field("caret", &InputField::_caret);
  type.Field("onChange", &InputField::ValueChanged).Field("onSubmit", &InputField::Submitted);
  type.Field("onEndEdit", &InputField::EndEdit).Field("onActivate", &InputField::Activated);
  type.Method("SetText", &InputField::SetText).Method("Activate", &InputField::Activate);
}
HG_REGISTER(InputField, Selectable)

void InputField::Activate() {
  if (!IsActiveAndEnabled() || !IsInteractable()) {
    return;
  }
  Select();
  // Activating again while typing only moves the caret to the end; Activated is raised once a
  // session.
  const bool began = !std::exchange(_isTyping, true);
  _caretIndex = DecodeUtf8(_text).size();
  ShowText();
  if (began) {
    Activated.Raise();
  }
}

void InputField::Deactivate() {
  // The flag is cleared before the event, so a handler that takes the focus away cannot raise
  // EndEdit twice.
  if (std::exchange(_isTyping, false)) {
    ShowText();
    EndEdit.Raise(std::string(_text));
  }
}

void InputField::OnPointerDown(const PointerEventData& event) {
  Selectable::OnPointerDown(event);
  if (!Accepts(event)) {
    return;
  }
  Activate();
  const float x = _label->GetRect().ScreenToLocal(event.position).x;
  const auto distance = [&](size_t index) { return std::abs(_label->CharacterX(static_cast<int>(index)) - x); };
  // Activate left the caret at the end; it walks left while that brings it nearer. With positions
  // 0, 10, 20 and 30, a press at 12 stops at index 1.
  while (_caretIndex > 0 && distance(_caretIndex - 1) < distance(_caretIndex)) {
    --_caretIndex;
  }
  ShowText();
}

void InputField::OnDeselect() {
  Selectable::OnDeselect();
  Deactivate();
}

void InputField::OnSubmit() {
  if (!_isTyping) {
    Activate();
    return;
  }
  // Raised while still typing, so Submitted comes before EndEdit.
  Submitted.Raise(std::string(_text));
  Deactivate();
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  ShowText();
}

void InputField::OnUpdate() {
  if (_isTyping && !IsInteractable()) {
    Deactivate();
  }
  if (!_isTyping) {
    return;
  }
  Edit(Use<InputDevices>());
  _blinkTime = Repeat(_blinkTime + Time::UnscaledDelta(), kBlinkSeconds);
  if (_caret) {
    // Checks _isTyping again, because a handler called from Edit may have ended the session.
    _caret->Owner().SetActive(_isTyping && _blinkTime < kBlinkSeconds / 2);
  }
}

void InputField::Set(std::string text, bool notify) {
  const bool changed = text != _text;
  _text = std::move(text);
  // A shorter text may leave the caret past its end, where the next insert or erase in Edit would
  // throw.
  _caretIndex = std::min(_caretIndex, DecodeUtf8(_text).size());
  ShowText();
  if (changed && notify) {
    ValueChanged.Raise(std::string(_text));
  }
}

void InputField::Edit(const InputDevices& devices) {
  const size_t caretBefore = _caretIndex;
  std::u32string text = DecodeUtf8(_text);
  for (const char32_t character : DecodeUtf8(devices.TypedText())) {
    // Tested for each character: with a limit of 5, typing two into a text of four keeps the
    // first. A limit of zero or less means none.
    if (Allows(character) && (_characterLimit <= 0 || std::ssize(text) < _characterLimit)) {
      text.insert(_caretIndex++, 1, character);
    }
  }
  // At most one of these keys acts in a frame, after the typed characters are in.
  if (devices.WasTyped(Key::Backspace) && _caretIndex > 0) {
    text.erase(--_caretIndex, 1);
  } else if (devices.WasTyped(Key::Delete)) {
    text.erase(_caretIndex, 1);
  } else if (devices.WasTyped(Key::LeftArrow) && _caretIndex > 0) {
    --_caretIndex;
  } else if (devices.WasTyped(Key::RightArrow) && _caretIndex < text.size()) {
    ++_caretIndex;
  } else if (devices.WasPressed(Key::Home)) {
    _caretIndex = 0;
  } else if (devices.WasPressed(Key::End)) {
    _caretIndex = text.size();
  }
  // A moved caret alone also goes through Set, to be shown anew; the text is then unchanged, so
  // ValueChanged stays silent.
  if (std::string edited = EncodeUtf8(text); edited != _text || _caretIndex != caretBefore) {
    Set(std::move(edited), true);
  }
}

bool InputField::Allows(char32_t character) const {
  // Control characters are refused under every filter, and a validator can only narrow what the
  // filter lets in.
  if (character < U' ' || (_validator && !_validator(character))) {
    return false;
  }
  const bool isDigit = character >= U'0' && character <= U'9';
  switch (_filter) {
    case CharacterFilter::Digits:
      return isDigit;
    case CharacterFilter::LettersAndDigits:
      return isDigit || IsLetter(character);
    case CharacterFilter::Name:
      return IsLetter(character) || std::u32string_view(U" -'.").find(character) != std::u32string_view::npos;
    default:
      return true;
  }
}

void InputField::ShowText() {
  _blinkTime = 0;
  // Must come before CharacterX below, which measures the label's text.
  _label->SetText(_text);
  if (_placeholder) {
    _placeholder->SetActive(_text.empty());
  }
  if (!_caret) {
    return;
  }
  _caret->Owner().SetActive(_isTyping);
  RectTransform& line = _label->GetRect();
  if (!_isTyping) {
    // Out of typing, a text that had slid goes back to its start.
    line.SetAnchoredPosition(Vec2(0));
    return;
  }
  const float x = _label->CharacterX(static_cast<int>(_caretIndex)) - line.LocalRect().x;
  // In a parent 100 wide with a caret 2 wide, x at 150 slides the text by -52, while x at 50
  // leaves it at 0.
  _caret->SetAnchoredPosition({x, 0});
  // A text that is longer than the field slides along, to keep the caret in view.
  line.SetAnchoredPosition({std::min(0.0f, line.ParentRect()->Width() - _caret->Width() - x), 0});
}

}  // namespace hg

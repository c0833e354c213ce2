#pragma once

#include <functional>
#include <string>

#include "engine/ui/selectable.h"

namespace hg {

class InputDevices;
class RectTransform;

enum class CharacterFilter : uint8_t {
  Any,
  Digits,
  LettersAndDigits,
  Name,  // Letters of any script, spaces, hyphens, apostrophes and full stops.
};

// One line of text for the player to edit.
class InputField : public Selectable {
 public:
  static void Describe(Type<InputField>& type);

  const std::string& GetText() const { return _text; }
  // Raises ValueChanged if the text changes. The filter and the limit apply to typing only.
  void SetText(std::string text) { Set(std::move(text), true); }
  void SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }
  void SetCharacterLimit(int limit) { _characterLimit = limit; }
  // Has the last word on each typed character that passed the filter.
  void SetValidator(std::function<bool(char32_t)> validator) { _validator = std::move(validator); }

  // Take and release the keyboard.
  void Activate();
  void Deactivate();

  void OnPointerDown(const PointerEventData& event) override;
  void OnDeselect() override;
  void OnSubmit() override;
  void OnCancel() override { Deactivate(); }
  bool IsTyping() const override { return _isTyping; }

  WiredEvent<const std::string&> ValueChanged;
  WiredEvent<const std::string&> Submitted;
  WiredEvent<const std::string&> EndEdit;
  // Typing begins: a click, Enter or Activate.
  WiredEvent<> Activated;

 protected:
  void OnEnable() override;

 private:
  void OnUpdate() override;
  void Set(std::string text, bool notify);
  void Edit(const InputDevices& devices);
  bool Allows(char32_t character) const;
  void ShowText();

  std::string _text;
  int _characterLimit = 0;
  CharacterFilter _filter = CharacterFilter::Any;
  std::function<bool(char32_t)> _validator;
  Handle<Text> _label;
  Handle<GameObject> _placeholder;
  Handle<RectTransform> _caret;

  bool _isTyping = false;
  size_t _caretIndex = 0;
  float _blinkTime = 0;
};

}  // namespace hg

#pragma once

#include <array>
#include <memory>

#include "engine/scene/component.h"

namespace hg {

class InputAction;

// Lets the exit and cancel keys press the button on its object, whatever input group is on, as long as nothing covers
// that button. So one press closes the topmost screen and no other. While a field is typed in, the first press only
// leaves the field, unless the screen says `whileTyping`: one that puts the caret in its field by itself.
class BackKeyButton final : public Component {
 public:
  static void Describe(Type<BackKeyButton>& type);

 private:
  void OnEnable() override;
  void OnDisable() override;

  Task<> PressUnlessCovered();

  std::array<std::shared_ptr<InputAction>, 2> _keys;
  bool _whileTyping = false;
};

}  // namespace hg

#pragma once

#include <string_view>

#include "engine/base/object.h"
#include "game/world/input/input_manager.h"

namespace hg {

// What a popup asks of the game while it is up: a pause, a free and visible cursor and, if named, an input group.
// However often it is taken, one release gives everything back.
class ModalHold final : public Object {
 public:
  void Take(std::string_view inputGroup = {});
  void Release();
  bool IsHeld() const { return _isHeld; }

 private:
  bool _isHeld = false;
  InputActivation _input;
};

}  // namespace hg

#pragma once

#include <string>

#include "engine/base/object.h"

namespace hg {

// What a popup asks of the game while it is up: a pause, a free and visible cursor and, if named, an input group.
// However often it is taken, one release gives everything back.
class ModalHold final : public Object {
 public:
  void Take(const std::string& inputGroup = {});
  void Release();
  bool IsHeld() const { return _isHeld; }

 private:
  bool _isHeld = false;
  std::string _inputCloseKey;
};

}  // namespace hg

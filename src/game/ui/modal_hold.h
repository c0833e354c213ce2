#pragma once

#include <string_view>

#include "engine/base/object.h"
#include "game/ui/ui_element.h"
#include "game/world/input/input_manager.h"

namespace hg {

class IPlayerController;

// What a screen holds of the game while it is up (see ScreenNeeds), but the HUD, which the UI manager hides for all
// of them together. However often it is taken, one release gives back exactly what was taken: an interaction ends on
// the player who began it, if he is still there.
class ModalHold final : public Object {
 public:
  void Take(const ScreenNeeds& needs);
  // A pause, a free pointer and, if named, an input group: for what holds the game without being a screen.
  void Take(std::string_view inputGroup = {});
  void Release();
  // For a screen that stays up while a place is built under it: the load dropped every pause, and the place's new
  // player opened his own input over the screen's. Takes both again, and holds the new player if it held the old one.
  void Renew();
  bool IsHeld() const { return _isHeld; }

 private:
  bool _isHeld = false;
  ScreenNeeds _taken;
  InputActivation _input;
  Handle<IPlayerController> _player;
};

}  // namespace hg

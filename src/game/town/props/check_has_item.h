#pragma once

#include "game/world/interaction/interactable.h"

namespace hg {

// Closes the phone counter to a player who has one. Check is made for a station's onDetectObject; no shop uses it yet.
class CheckHasItem final : public Component {
 public:
  static constexpr const char* kPhoneItem = "tech_phone-3";

  static bool OwnsPhone();
  void Check(InteracableBase& station, InteractionEvents& events) const;
};

}  // namespace hg

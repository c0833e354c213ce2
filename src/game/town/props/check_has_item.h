#pragma once

#include "game/world/interaction/interactable.h"

namespace hg {

// Closes a phone counter to a player who has a phone. Check is made for a station's onDetectObject; no shop of the
// town sells phones, so no station runs it.
class CheckHasItem final : public Component {
 public:
  static constexpr const char* kPhoneItem = "tech_phone-3";

  static bool OwnsPhone();
  void Check(InteracableBase& station, InteractionEvents& events) const;
};

}  // namespace hg

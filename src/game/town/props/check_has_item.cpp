/*
 * Searches the player's stash for an item with the phone's name and, if there is one, gives the
 * station a message and locks it; otherwise the station stays as it was.
 */
#include "game/town/props/check_has_item.h"

#include "engine/reflect/type.h"
#include "game/economy/items/inventory.h"

namespace hg {

HG_REGISTER(CheckHasItem, Component)

bool CheckHasItem::OwnsPhone() {
  return std::ranges::any_of(PlayerStash().GetStashedItems(), [](const std::shared_ptr<StashItem>& item) {
    return item->ItemData()->Name == kPhoneItem;
  });
}

void CheckHasItem::Check(InteracableBase& station, InteractionEvents& /*events*/) const {
  if (OwnsPhone()) {
    station.SetFirstEventInfo("You already have phone");
    station.LockBase();
  }
}

}  // namespace hg

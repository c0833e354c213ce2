/*
 * Turns the player's equipped goal celebrations into number and icon pairs, keeping their order
 * and giving an empty list when there is no such equipment group.
 */
#include "game/scenarios/celebrations.h"

#include "engine/base/text.h"
#include "game/economy/items/inventory.h"
#include "game/player/equipment.h"
#include "game/player/player_system.h"

namespace hg {

std::vector<Celebration> EquippedCelebrations() {
  const auto group = PlayerSystem().EquipmentManager().GetEquipmentGroup<GoalCelebrationEquipmentGroup>();
  if (!group) {
    return {};
  }
  std::vector<Celebration> celebrations;
  for (const SerializableGuid& id : group->EquipIdList) {
    const std::shared_ptr<ItemData> item = PlayerStash().GetItemData(id);
    // The number is the part after the last underscore: "Dance_12" gives 12. Unknown items and
    // names without a number there are skipped.
    if (const auto number = item ? ParseInteger(Split(item->Name, '_').back()) : std::nullopt) {
      celebrations.push_back({static_cast<int>(*number), item->Icon});
    }
  }
  return celebrations;
}

}  // namespace hg

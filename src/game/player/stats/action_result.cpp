/*
 * Registers which stat a change targets and by how much, for content to set.
 */
#include "game/player/stats/action_result.h"

#include "engine/reflect/type.h"

namespace hg {

void ActionResult::Describe(Type<ActionResult>& type) {
  type.Field("statType", &ActionResult::statType).Field("addValue", &ActionResult::addValue);
}

}  // namespace hg

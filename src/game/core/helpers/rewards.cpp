/*
 * Registers the reward interface and writes changes with an explicit plus.
 */
#include "game/core/helpers/rewards.h"

#include "engine/base/text.h"
#include "engine/reflect/type.h"

namespace hg {

HG_REGISTER(IReward)

std::string SignedText(float change) {
  return (change > 0 ? "+" : "") + ToText(change);
}

}  // namespace hg

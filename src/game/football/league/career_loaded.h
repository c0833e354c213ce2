#pragma once

#include "game/core/game_flow.h"

namespace hg {

// Leagues are restored while the career is still loading. Whatever takes the player somewhere waits for this, or the
// saved world would be loaded over it.
inline Task<> CareerLoaded() {
  return WaitUntil([] { return Service<IGamePlayFlowManager>()->IsCareerLoaded(); });
}

}  // namespace hg

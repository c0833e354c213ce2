// For trying the rewarded ads from the developer console (`ads.rewarded`); nothing in the game's own flow calls it.

#include "engine/base/log.h"
#include "engine/console/console.h"
#include "game/services/ads/ads.h"

namespace hg {

HG_CONSOLE_COMMANDS(AdTests) {
  console.Command("ads.rewarded", "plays a rewarded ad and logs how it ended", [] {
    Service<IAdManager>()->ShowRewarded([] { LogInfo("Rewarded Ad Completed"); },
                                        [] { LogInfo("Rewarded Ad Failed"); });
  });
}

}  // namespace hg

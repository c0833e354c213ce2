#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/bus.h"
#include "engine/base/context.h"
#include "game/core/services.h"

namespace hg {

class IReward;

// Carries events between subsystems. Any copyable struct is a signal; it is declared where its payload is.
class GenericSignalBus final : public Bus, public IService {};

inline GenericSignalBus& Signals() {
  return Use<GenericSignalBus>();
}

struct NewGameButtonPressed {
  int SlotId = 0;
};

struct LoadGameButtonPressed {
  std::string ProfileId;
};

struct OnExitedGame {};
struct OnSaveDeleted {};
struct OnSaveAllCompleted {};
struct OnDataContainerInitialized {};
struct DailyLoginRewardsUpdated {};
struct PlayerInteractionEndedSignal {};

struct ProductPurchased {
  std::string ProductId;
};

// Hides and restores the offer buttons around a gym mini-game.
struct NoAdsActivator {
  bool isShow = true;
};

struct RewardSignal {
  std::vector<std::shared_ptr<IReward>> Rewards;
};

}  // namespace hg

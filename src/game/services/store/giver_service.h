#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/services/store/goods.h"

namespace hg {

class DateDependentModifierEffect;
struct WatchToEarnReward;

// The names of the items that goods come as.
namespace InventoryProductService {
std::optional<std::string> GetVendingMachineProduct(ProductBlockSubType subType);
// There are drinks of 5 and of 50 points.
std::optional<std::string> GetEnergyDrinkProduct(int amount);
}  // namespace InventoryProductService

// Hands goods to the player. What the stash refuses is logged and counts as not granted; the other goods still come.
namespace GiverService {

// The goods of the product `id`. The answer is the number of days that a money booster among them runs, 0 without one,
// and -1 for a product without goods; none when no good could be granted.
std::optional<int> Give(const std::string& id, const std::vector<ProductBlock>& productBlocks);
// The reward for an offer's claim of that number, counted from 0.
void Give(const WatchToEarnReward& reward, int count);
// What a pack of the sub-kind Random turns out to hold.
std::vector<ProductBlock> GetRandomProductBlocks();

// The steps that daily rewards share. Those that use the stash answer whether anything went into it.
void AddCurrency(ProductBlockSubType currency, float amount);
// As small drinks below 50 points, else as large ones, rounded up.
bool AddEnergy(float value);
bool AddItems(const std::string& itemName, int count);
// An effect without modifiers is left out.
void AddBoost(const DateDependentModifierEffect* effect);

}  // namespace GiverService

// The premium subscription: more money from play, and some energy and diamonds each calendar month.
void ApplySubscriptionBenefits(const std::string& productId);

}  // namespace hg

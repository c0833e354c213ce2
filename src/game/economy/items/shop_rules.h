#pragma once

#include <string>

#include "game/economy/items/inventory.h"

namespace hg {

class IFinanceManager;

enum class BuyResult { Success, NotEnoughMoney, NotEnoughSpace };
HG_ENUM(BuyResult, Success, NotEnoughMoney, NotEnoughSpace)

// The purchase rules that every seller shares: ask CanBuy, pay, and only when that succeeded add the item to the stash.
namespace ShopExtensions {

BuyResult CanBuy(const ItemData& itemData, const IInventoryComponent& inventory, double money);
// Pays for the item of that name, or GUID, as a logged purchase.
[[nodiscard]] bool DecreaseMoney(double amount, const std::string& id, IFinanceManager& finance);
[[nodiscard]] bool DecreaseMoney(double amount, SerializableGuid id, IFinanceManager& finance);
// All three steps at the catalogue price.
BuyResult Buy(const ItemData& itemData, IInventoryComponent& inventory, IFinanceManager& finance);

}  // namespace ShopExtensions

}  // namespace hg

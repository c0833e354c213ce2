#include "game/economy/items/shop_rules.h"

#include "game/economy/finance/finance.h"

namespace hg::ShopExtensions {

BuyResult CanBuy(const ItemData& itemData, const IInventoryComponent& inventory, double money) {
  if (money < itemData.Price) {
    return BuyResult::NotEnoughMoney;
  }
  const std::shared_ptr<StashItem> owned = inventory.Find(itemData.Guid);
  return !owned || owned->HasRoom() ? BuyResult::Success : BuyResult::NotEnoughSpace;
}

bool DecreaseMoney(double amount, const std::string& id, IFinanceManager& finance) {
  return finance.TrySpendMoney({TransactionTopic::Shopping, static_cast<float>(amount), "UI/Shopping/Bought", {id}});
}

bool DecreaseMoney(double amount, SerializableGuid id, IFinanceManager& finance) {
  return DecreaseMoney(amount, ItemCatalogue().Get(id)->Name, finance);
}

BuyResult Buy(const ItemData& itemData, IInventoryComponent& inventory, IFinanceManager& finance) {
  if (const BuyResult result = CanBuy(itemData, inventory, finance.CurrentMoney()); result != BuyResult::Success) {
    return result;
  }
  // The shown balance may include modifiers that cannot be spent.
  if (!DecreaseMoney(itemData.Price, itemData.Name, finance)) {
    return BuyResult::NotEnoughMoney;
  }
  inventory.Add(itemData.Guid);
  return BuyResult::Success;
}

}  // namespace hg::ShopExtensions

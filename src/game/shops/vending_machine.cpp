/*
 * Keeps a machine's items in a list and sells them one unit at a time, paid for through the
 * functions of its Wallet. A sale runs from Pop, which finds the item, checks the money or the
 * "vending" offer and then the stock, to Dispense, which lowers the stock and calls the buyer's
 * callback. With enough money this is over before Pop returns; with the offer it happens in the
 * advert's callback. Items are held by shared pointer, so that callback can keep its item even if
 * the list has changed.
 */
#include "game/shops/vending_machine.h"

#include <cmath>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "game/economy/items/item_data.h"
#include "game/services/ads/ads.h"
#include "game/services/watch_to_earn/watch_to_earn.h"

namespace hg {
namespace {

std::string Message(std::string_view text) {
  return fmt::format("<b><color=red>ERROR:</color> <color=yellow>VendingMachine</color> {}</b>", text);
}

// Truncates toward zero, so a price of 2.99 becomes 2.
int WholePrice(const ItemData& item) {
  return static_cast<int>(std::trunc(item.Price));
}

}  // namespace

std::shared_ptr<VendingMachine::Item> VendingMachine::Item::CreateFrom(const ItemData& item, int amount) {
  return std::make_shared<Item>(item.Guid, amount, WholePrice(item), item.IsPremiumCurrency);
}

void VendingMachine::Item::Set(int amount) {
  if (amount < 1) {
    Fail("amount: Amount must be greater than 0.");
  }
  // Stored before the event, so a handler that asks Amount() gets the new value.
  _amount = amount;
  AmountChanged.Raise(amount);
}

bool VendingMachine::Item::Pop() {
  if (_amount <= 0) {
    return false;
  }
  --_amount;
  return true;
}

VendingMachine::VendingMachine(int capacity, Wallet wallet) : _capacity(capacity), _wallet(std::move(wallet)) {}

VendingMachine::VendingMachine(int capacity, Wallet wallet, const ItemVendor& vendor, int initialAmount)
    : VendingMachine(capacity, std::move(wallet)) {
  for (const std::shared_ptr<ItemData>& item : vendor.GetAll()) {
    RegisterItem(item->Guid, initialAmount, WholePrice(*item), item->IsPremiumCurrency);
  }
}

std::shared_ptr<VendingMachine::Item> VendingMachine::RegisterItem(SerializableGuid guid, int amount, int price,
                                                                   bool isPremium) {
  // A second registration leaves the stock and price of the first as they were.
  if (TryGet(guid)) {
    LogWarning("{}", Message("Item already exists."));
    return nullptr;
  }
  return _items.emplace_back(std::make_shared<Item>(guid, amount, price, isPremium));
}

std::shared_ptr<VendingMachine::Item> VendingMachine::TryGet(SerializableGuid guid) const {
  const auto found = std::ranges::find(_items, guid, &Item::Guid);
  return found == _items.end() ? nullptr : *found;
}

void VendingMachine::IncreaseAmount(SerializableGuid guid, int amount) {
  if (Count() >= Capacity()) {
    LogWarning("{}", Message("Vending machine is full."));
  } else if (const std::shared_ptr<Item> item = TryGet(guid)) {
    item->Add(amount);
  }
}

void VendingMachine::SetAmount(SerializableGuid guid, int amount) {
  if (const std::shared_ptr<Item> item = TryGet(guid)) {
    item->Set(amount);
  } else {
    LogWarning("{}", Message("Item not found."));
  }
}

bool VendingMachine::Remove(SerializableGuid guid) {
  if (std::erase_if(_items, [guid](const auto& item) { return item->Guid() == guid; }) == 0) {
    LogWarning("{}", Message("Item not found."));
    return false;
  }
  return true;
}

bool VendingMachine::HasItem(SerializableGuid guid, int& amount) const {
  const std::shared_ptr<Item> item = TryGet(guid);
  amount = item ? item->Amount() : 0;
  return amount > 0;
}

bool VendingMachine::CanAfford(const Item& item) const {
  return (item.IsPremiumCurrency() ? _wallet.getMoneyPremium() : _wallet.getMoney()) >= item.Price();
}

bool VendingMachine::Pop(SerializableGuid guid, std::function<void()> dispense) {
  const std::shared_ptr<Item> item = TryGet(guid);
  if (!item) {
    LogWarning("{}", Message("Vending machine is empty."));
    return false;
  }
  const bool canAfford = CanAfford(*item);
  if (!canAfford && !Service<IWatchToEarnManager>()->IsClaimable(kWatchToEarnId)) {
    LogInfo("{}", Message("Not enough money."));
    return false;
  }
  // Comes after the payment check, so an item that has run out leaves the list only when the
  // player could have paid for it in one way or the other.
  if (item->Amount() <= 0) {
    Remove(guid);
    return false;
  }
  if (canAfford) {
    const bool paid = item->IsPremiumCurrency() ? _wallet.decreaseMoneyPremium(item->Price(), guid)
                                                : _wallet.decreaseMoney(item->Price(), guid);
    if (paid) {
      Dispense(*item, dispense);
    }
    return paid;
  }
  // Without the money the offer pays for it, once its advert has been watched to the end; a failed advert changes
  // nothing.
  Service<IAdManager>()->ShowRewarded([item, dispense = std::move(dispense)] {
    // Stock is tested again because other sales may have taken the last unit while the advert ran.
    // Without stock the offer is not claimed either.
    if (item->Amount() > 0) {
      Service<IWatchToEarnManager>()->Claim(kWatchToEarnId);
      Dispense(*item, dispense);
    }
  });
  // Here true means that the advert was requested, not that a unit has been sold.
  return true;
}

void VendingMachine::Dispense(Item& item, const std::function<void()>& dispense) {
  // The stock drops before the callback runs, so a callback that reads it sees what is left: with
  // 3 units it finds 2.
  item.Pop();
  if (dispense) {
    dispense();
  }
}

}  // namespace hg

#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/event.h"
#include "game/core/helpers/serializable_values.h"

namespace hg {

class ItemVendor;
struct ItemData;

// The stock and prices of one machine. It does not save: a machine is filled anew whenever its scene loads.
class VendingMachine {
 public:
  static constexpr const char* kWatchToEarnId = "vending";

  // One kind of snack or drink in the machine.
  class Item {
   public:
    Item(SerializableGuid guid, int amount, int price, bool isPremiumCurrency)
        : _amount(amount), _guid(guid), _isPremiumCurrency(isPremiumCurrency), _price(price) {}
    static std::shared_ptr<Item> CreateFrom(const ItemData& item, int amount);

    int Amount() const { return _amount; }
    SerializableGuid Guid() const { return _guid; }
    bool IsPremiumCurrency() const { return _isPremiumCurrency; }
    int Price() const { return _price; }

    // An amount below 1 is an Error.
    void Set(int amount);
    void Add(int amount) { Set(_amount + amount); }
    // One unit less, without AmountChanged; false when there is none.
    bool Pop();

    Event<int> AmountChanged;

   private:
    int _amount;
    SerializableGuid _guid;
    bool _isPremiumCurrency;
    int _price;
  };

  // How the machine reads and takes the player's money and diamonds; a charge says whether it was paid.
  struct Wallet {
    std::function<int()> getMoney;
    std::function<int()> getMoneyPremium;
    std::function<bool(int, SerializableGuid)> decreaseMoney;
    std::function<bool(int, SerializableGuid)> decreaseMoneyPremium;
  };

  VendingMachine(int capacity, Wallet wallet);
  // Every item of the vendor, each with that stock, at its catalogue price without the cents.
  VendingMachine(int capacity, Wallet wallet, const ItemVendor& vendor, int initialAmount);

  int Count() const { return static_cast<int>(_items.size()); }
  int Capacity() const { return _capacity; }
  bool AnyItems() const { return Count() > 0; }

  // Null, with a log line, when the item is there already.
  std::shared_ptr<Item> RegisterItem(SerializableGuid guid, int amount, int price, bool isPremium);
  std::shared_ptr<Item> TryGet(SerializableGuid guid) const;
  // In the order of registration.
  const std::vector<std::shared_ptr<Item>>& GetAll() const { return _items; }
  void IncreaseAmount(SerializableGuid guid, int amount);
  void SetAmount(SerializableGuid guid, int amount);
  bool Remove(SerializableGuid guid);
  // The stock, 0 for an item the machine does not hold; true when there is some.
  bool HasItem(SerializableGuid guid, int& amount) const;
  void Clear() { _items.clear(); }
  // Whether the player's money, or diamonds for a premium item, cover the price.
  bool CanAfford(const Item& item) const;

  // Sells one unit: `dispense` runs once it is paid, or once the rewarded advert of the "vending" offer has been
  // watched when the player cannot pay. False, changing nothing, when the sale is refused at once.
  bool Pop(SerializableGuid guid, std::function<void()> dispense);

 private:
  static void Dispense(Item& item, const std::function<void()>& dispense);

  int _capacity;
  Wallet _wallet;
  std::vector<std::shared_ptr<Item>> _items;
};

}  // namespace hg

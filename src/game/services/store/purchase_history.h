#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "game/core/data/records.h"

namespace hg {

struct StoreTransaction {
  static void Describe(Type<StoreTransaction>& type);

  int Amount = 1;
  // False until the next save of all roots, which is when its goods are safe too.
  bool IsSaved = false;
  // On the device's clock, in UTC.
  DateTime TransactionTime;
  // How long a money booster runs.
  int days = 0;
};

// Every purchase made on this device, by product id, or by "id+customId".
class StorePurchaseData final : public BaseAbstractData {
 public:
  using Transactions = std::vector<StoreTransaction>;
  static void Describe(Type<StorePurchaseData>& type);
  std::string RootID() const override { return "StoreData"; }

  static std::string KeyOf(const std::string& productId, const std::string& customId);
  static std::string ProductIdOf(const std::string& key) { return key.substr(0, key.find('+')); }

  // Oldest first. A key that is new gets an empty entry.
  Transactions& Under(const std::string& key);
  // The same without adding an entry: none for a key that is new.
  const Transactions* Find(const std::string& key) const;
  void ForEach(const std::function<void(const std::string& key, StoreTransaction& transaction)>& visit);
  // With or without a custom id.
  bool Holds(const std::string& productId);

  std::vector<OrderedMap<std::string, Transactions>> StoreTransactionHistory;
};

class StoreData final : public GameData {
 public:
  StoreData() : GameData("StoreData", SavePlace::GlobalKeptWithCareer, SaveLoadPaths::kStoreDataPath) {}
};

}  // namespace hg

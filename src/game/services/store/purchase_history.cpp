/*
 * Stores purchases as a list of maps with a single key each, and refuses a record of another shape
 * when it is read. Under adds entries, Find looks up one exact key, and Holds goes by product id
 * across custom ids.
 */
#include "game/services/store/purchase_history.h"

#include "engine/reflect/type.h"

namespace hg {

void StoreTransaction::Describe(Type<StoreTransaction>& type) {
  type.Field("Amount", &StoreTransaction::Amount).Field("IsSaved", &StoreTransaction::IsSaved);
  type.Field("TransactionTime", &StoreTransaction::TransactionTime).Field("days", &StoreTransaction::days).Count();
  // An empty entry would read as a purchase never saved, whose goods every load gives again.
  type.BeforeRead([](StoreTransaction&, const Value& written) {
    if (written.IsNull()) {
      written.Fail("a purchase is empty");
    }
  });
}

void StorePurchaseData::Describe(Type<StorePurchaseData>& type) {
  type.Field("StoreTransactionHistory", &StorePurchaseData::StoreTransactionHistory);
  // A history that is none would read as no purchase at all.
  type.BeforeRead([](StorePurchaseData&, const Value& written) {
    if (const Value* history = written.Find("StoreTransactionHistory"); history && history->IsNull()) {
      history->Fail("the purchase history is none");
    }
  });
  // Each entry is one purchase key with the purchases made under it, as Under makes them.
  type.AfterRead([](const StorePurchaseData& record) {
    for (const OrderedMap<std::string, Transactions>& entry : record.StoreTransactionHistory) {
      // Two entries holding "a" and "b" pass; one entry holding both fails, and so does a key with
      // an empty list.
      if (entry.size() != 1 || entry.begin()->first.empty() || entry.begin()->second.empty()) {
        Fail("An entry of the purchase history is not one purchase key with its purchases.");
      }
    }
  });
}
HG_REGISTER(StorePurchaseData, BaseAbstractData)
HG_REGISTER(StoreData, GameData)

std::string StorePurchaseData::KeyOf(const std::string& productId, const std::string& customId) {
  // "pack" with custom id "7" becomes "pack+7". ProductIdOf cuts at the first plus, so a product
  // id must not contain one, though a custom id may.
  return customId.empty() ? productId : productId + "+" + customId;
}

// Add a purchase to a new key's list before the record is written, since an empty list fails the
// check on reading. Use the reference at once: another new key can move the entries.
StorePurchaseData::Transactions& StorePurchaseData::Under(const std::string& key) {
  for (auto& entry : StoreTransactionHistory) {
    if (Transactions* transactions = entry.Find(key)) {
      return *transactions;
    }
  }
  return StoreTransactionHistory.emplace_back()[key];
}

const StorePurchaseData::Transactions* StorePurchaseData::Find(const std::string& key) const {
  for (const auto& entry : StoreTransactionHistory) {
    if (const Transactions* transactions = entry.Find(key)) {
      return transactions;
    }
  }
  return nullptr;
}

void StorePurchaseData::ForEach(const std::function<void(const std::string&, StoreTransaction&)>& visit) {
  for (auto& entry : StoreTransactionHistory) {
    for (auto& [key, transactions] : entry) {
      for (StoreTransaction& transaction : transactions) {
        visit(key, transaction);
      }
    }
  }
}

bool StorePurchaseData::Holds(const std::string& productId) {
  bool found = false;
  // Whole ids are compared, so "pack" matches "pack+7" but not "pack2".
  ForEach([&](const std::string& key, const StoreTransaction&) { found = found || ProductIdOf(key) == productId; });
  return found;
}

}  // namespace hg

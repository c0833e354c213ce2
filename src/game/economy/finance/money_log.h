#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/reflect/enum.h"
#include "engine/reflect/type_info.h"

namespace hg {

class MoneyTransactionLogDataContainer;

// Plain values, not flags. All is the wildcard of the queries.
enum class TransactionTopic {
  All = 0,
  Social = 1,
  Investment = 2,
  Shopping = 4,
  Match = 8,
  Gambling = 16,
  IAP = 32,
  Fixed = 33,
};
HG_ENUM(TransactionTopic, All, Social, Investment, Shopping, Match, Gambling, IAP, Fixed)

enum class TransactionType { All, Earn, Spend, Set, Transfer };
HG_ENUM(TransactionType, All, Earn, Spend, Set, Transfer)

// A request to move money.
struct MoneyTransaction {
  static void Describe(Type<MoneyTransaction>& type);
  bool operator==(const MoneyTransaction&) const = default;

  TransactionTopic Topic = TransactionTopic::All;
  float Amount = 0;
  // A term or a plain text; "{0}" stands for the item names.
  std::string Description = {};
  // Names of catalogue items.
  std::vector<std::string> ItemIds = {};
};

// A line of the bank history. The amount keeps the caller's sign.
struct MoneyTransactionLog {
  static void Describe(Type<MoneyTransactionLog>& type);
  bool operator==(const MoneyTransactionLog&) const = default;

  std::vector<std::string> GetLocalizedItemNames() const;
  std::string GetFormatedItemNames() const;
  std::string GetDescription() const;

  hg::TransactionType TransactionType = hg::TransactionType::All;
  hg::TransactionTopic TransactionTopic = hg::TransactionTopic::All;
  float Amount = 0;
  DateTime Date;
  std::string Description;
  std::vector<std::string> ItemIds;
};

// The career's bank history. Queries answer oldest first.
class MoneyTransactionLogger {
 public:
  MoneyTransactionLogger();

  void Log(const MoneyTransaction& transaction, TransactionType type);
  // At most `count` matching entries, ending `offset` before the newest match.
  std::vector<MoneyTransactionLog> GetLogs(TransactionTopic topic, int count, int offset, TransactionType type) const;
  std::vector<MoneyTransactionLog> GetLogsByDays(TransactionTopic topic, TransactionType type, int dayCount) const;

 private:
  std::vector<MoneyTransactionLog> Matching(TransactionTopic topic, TransactionType type) const;

  std::shared_ptr<MoneyTransactionLogDataContainer> _container;
};

}  // namespace hg

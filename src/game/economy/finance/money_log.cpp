/*
 * Keeps the career's money movements in one growing list and answers filtered queries on it.
 * Entries are appended with the current game time, so list order is time order as long as the
 * clock runs forward, and the paged query relies on that by counting from the end. Queries return
 * copies. Item names and descriptions are resolved when read rather than when logged, so they
 * follow the current language and catalogue.
 */
#include "game/economy/finance/money_log.h"

#include <algorithm>

#include "engine/base/context.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "game/core/data/data_container.h"
#include "game/core/time/game_clock.h"
#include "game/economy/items/item_data.h"

namespace hg {

class MoneyTransactionLogDataContainer final : public CustomDataContainer {
 public:
  static void Describe(Type<MoneyTransactionLogDataContainer>& type) {
    type.Field("Logs", &MoneyTransactionLogDataContainer::Logs);
  }

  std::vector<MoneyTransactionLog> Logs;
};
HG_REGISTER(MoneyTransactionLogDataContainer, CustomDataContainer)

void MoneyTransaction::Describe(Type<MoneyTransaction>& type) {
  type.Field("Topic", &MoneyTransaction::Topic).Field("Amount", &MoneyTransaction::Amount);
  type.Field("Description", &MoneyTransaction::Description).Field("ItemIds", &MoneyTransaction::ItemIds);
}

void MoneyTransactionLog::Describe(Type<MoneyTransactionLog>& type) {
  using Self = MoneyTransactionLog;
  type.Field("TransactionType", &Self::TransactionType).Field("TransactionTopic", &Self::TransactionTopic);
  type.Field("Amount", &Self::Amount).Field("Date", &Self::Date);
  type.Field("Description", &Self::Description).Field("ItemIds", &Self::ItemIds);
}

// Falls back in steps so that old entries stay readable. For an id "Lamp" it takes the catalogue
// item's name, else the term "Items/Lamp", else the bare "Lamp".
std::vector<std::string> MoneyTransactionLog::GetLocalizedItemNames() const {
  std::vector<std::string> names;
  for (const std::string& id : ItemIds) {
    const std::shared_ptr<ItemData> item = ItemCatalogue().Get(id);
    names.push_back(item ? item->LocalizedDisplayName() : Use<Localization>().Find("Items/" + id).value_or(id));
  }
  return names;
}

std::string MoneyTransactionLog::GetFormatedItemNames() const {
  return Join(GetLocalizedItemNames(), ", ");
}

std::string MoneyTransactionLog::GetDescription() const {
  // A blank description ends here, before it could be looked up as a term.
  if (Trim(Description).empty()) {
    return {};
  }
  // The stored text is tried as a term first and used as it stands if there is none. "Bought {0}"
  // with a lamp and a desk becomes "Bought Lamp, Desk".
  return FormatText(Use<Localization>().Find(Description).value_or(Description), GetFormatedItemNames());
}

MoneyTransactionLogger::MoneyTransactionLogger()
    : _container(Service<IDataContainerManager>()->GetCustomContainer<MoneyTransactionLogDataContainer>(
          "MoneyTransactionLogData")) {}

void MoneyTransactionLogger::Log(const MoneyTransaction& transaction, TransactionType type) {
  _container->Logs.push_back(
      {type, transaction.Topic, transaction.Amount, GameTime(), transaction.Description, transaction.ItemIds});
  Service<IDataContainerManager>()->AddUpdateCustomContainer(_container);
}

// The wildcard works on the query side only: an entry logged with topic All, the default of a
// transaction, is found by a query for All but not by one for Shopping.
std::vector<MoneyTransactionLog> MoneyTransactionLogger::Matching(TransactionTopic topic, TransactionType type) const {
  std::vector<MoneyTransactionLog> matches;
  std::ranges::copy_if(_container->Logs, std::back_inserter(matches), [&](const MoneyTransactionLog& entry) {
    return (topic == TransactionTopic::All || topic == entry.TransactionTopic) &&
           (type == TransactionType::All || type == entry.TransactionType);
  });
  return matches;
}

std::vector<MoneyTransactionLog> MoneyTransactionLogger::GetLogs(TransactionTopic topic, int count, int offset,
                                                                 TransactionType type) const {
  const std::vector<MoneyTransactionLog> matches = Matching(topic, type);
  // Signed arithmetic, so an offset beyond the matches goes negative and is caught below instead
  // of wrapping around.
  const std::ptrdiff_t end = std::ssize(matches) - offset;
  if (count < 0 || offset < 0 || end <= 0) {
    return {};
  }
  // With 10 matches, count 3 and offset 2, end is 8 and entries 5 to 7 are returned. A count of 20
  // is cut at the first entry, so a page may be shorter than asked; a count of 0 gives an empty
  // one.
  return {matches.begin() + std::max<std::ptrdiff_t>(end - count, 0), matches.begin() + end};
}

std::vector<MoneyTransactionLog> MoneyTransactionLogger::GetLogsByDays(TransactionTopic topic, TransactionType type,
                                                                       int dayCount) const {
  std::vector<MoneyTransactionLog> matches = Matching(topic, type);
  const DateTime since = GameTime().AddDays(-dayCount);
  // A rolling window rather than calendar days: with dayCount 1 at noon on the 5th, entries after
  // noon on the 4th stay, and one from exactly noon is dropped.
  std::erase_if(matches, [since](const MoneyTransactionLog& entry) { return entry.Date <= since; });
  return matches;
}

}  // namespace hg

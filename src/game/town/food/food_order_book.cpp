/*
 * Follows each order from its placing to its collection, with at most one for a place. Two lists
 * run side by side: the saved records hold the order and its seconds left, and the entries of the
 * running game hold the moment it is ready and its reminder. Place fills both and Collect clears
 * both, while a loop on the fixed step refreshes the reminders and copies the time left into the
 * records. On loading, the saved seconds become a new ready moment. An order whose time has run
 * out stays until it is collected or replaced.
 */
#include "game/town/food/food_order_book.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "game/core/data/data_container.h"
#include "game/core/data/data_manager.h"
#include "game/town/reminders/reminders.h"

namespace hg {

// One order of the career that is on its way or waiting.
struct OrderOnTheWay {
  static void Describe(Type<OrderOnTheWay>& type) {
    type.Field("place", &OrderOnTheWay::place).Field("order", &OrderOnTheWay::order);
    type.Field("secondsLeft", &OrderOnTheWay::secondsLeft);
  }

  std::string place;
  Order order;
  // As the last fixed step left it, for the save.
  float secondsLeft = 0;
};

// The career's orders on their way or waiting, one for each place at most.
class FoodOrderBookData final : public BaseAbstractData {
 public:
  static void Describe(Type<FoodOrderBookData>& type) {
    type.Field("Orders", &FoodOrderBookData::Orders);
    // The place is the key for every lookup, so records without one are dropped as soon as they
    // are read.
    type.AfterRead([](FoodOrderBookData& record) { DropNamelessOrders(record.Orders); });
  }
  std::string RootID() const override { return RootIDs::kInGameGeneralData; }

  static void DropNamelessOrders(std::vector<OrderOnTheWay>& orders) {
    std::erase_if(orders, [](const OrderOnTheWay& entry) { return entry.place.empty(); });
  }

  std::vector<OrderOnTheWay> Orders;
};
HG_REGISTER(FoodOrderBookData, BaseAbstractData)

// Where saves from before the orders had a record of their own keep them, among the data containers. Read only to move
// them into the record.
class FoodOrderBookContainer final : public CustomDataContainer {
 public:
  static void Describe(Type<FoodOrderBookContainer>& type) { type.Field("Orders", &FoodOrderBookContainer::Orders); }

  std::vector<OrderOnTheWay> Orders;
};
HG_REGISTER(FoodOrderBookContainer, CustomDataContainer)

namespace {

constexpr char kOlderContainer[] = "FoodOrders";

// Points into the vector, so the result must not be kept across a push or an erase on Orders.
OrderOnTheWay* RecordOf(FoodOrderBookData& record, const std::string& place) {
  const auto found = std::ranges::find(record.Orders, place, &OrderOnTheWay::place);
  return found == record.Orders.end() ? nullptr : &*found;
}

// The orders of an older save, moved into the record once, and the container they were in taken away.
void MoveOlderOrders(FoodOrderBookData& record) {
  // Taking the container also removes it, so the next load finds nothing to move.
  const std::shared_ptr<CustomDataContainer> older =
      Service<IDataContainerManager>()->TakeCustomContainer(kOlderContainer);
  // Null both when there was no container and when it is of another type.
  const auto* orders = dynamic_cast<const FoodOrderBookContainer*>(older.get());
  if (!orders) {
    return;
  }
  for (const OrderOnTheWay& order : orders->Orders) {
    // A place that already has an order in the record keeps it, and the older one is dropped.
    if (!RecordOf(record, order.place)) {
      record.Orders.push_back(order);
    }
  }
  // The older container has no cleanup after reading, so its nameless orders are removed here.
  FoodOrderBookData::DropNamelessOrders(record.Orders);
  record.UpdateSelf();
}

}  // namespace

// "Chicken salad on its way to the fridge: 00:32", then "Chicken salad is ready at the fridge."
class OrderReminder final : public IReminder {
 public:
  OrderReminder(std::string place, std::string dish) : _place(std::move(place)), _dish(std::move(dish)) {}

  std::string GetId() const override { return "FoodOrder/" + _place; }
  ReminderGroupType GetGroup() const override { return ReminderGroupType::Mid; }
  int GetPriority() const override { return 0; }
  std::string GetMessage() const override {
    const std::string dish = Translate("Items/" + _dish);
    const std::string place = Translate("Town/Orders/Place/" + _place);
    return _ready ? Translate("Town/Orders/Ready", dish, place)
                  : Translate("Town/Orders/OnTheWay", dish, place, food::Clock(_secondsLeft));
  }

  // Raises Updated only when what the row shows changes.
  void Show(float secondsLeft) {
    const bool ready = secondsLeft <= 0;
    // The clock shows whole seconds, so going from 32.9 to 32.1 stays silent and reaching 31.9
    // raises the event. The change to ready is tested apart from this, as it swaps the whole
    // message.
    if (ready == _ready && std::floor(secondsLeft) == std::floor(_secondsLeft)) {
      return;
    }
    _ready = ready;
    _secondsLeft = secondsLeft;
    Updated.Raise();
  }

 private:
  std::string _place;
  std::string _dish;
  // Below any time the book passes in, so the first Show always counts as a change.
  float _secondsLeft = -1;
  bool _ready = false;
};

FoodOrderBook::FoodOrderBook() = default;
FoodOrderBook::~FoodOrderBook() = default;

Task<> FoodOrderBook::InitializeOnGameStartAsync() {
  _record = Service<IDataManager>()->GetOrCreateData<FoodOrderBookData>();
  // Has to come before the loop below, or the orders moved over would get no entry and no
  // reminder.
  MoveOlderOrders(*_record);
  Service<IDataManager>()->RegisterListener(this);
  for (const OrderOnTheWay& record : _record->Orders) {
    if (!EntryOf(record.place)) {
      Track(record.place, record.secondsLeft);
    }
  }
  // Kept in a member so that the exit can stop the loop.
  _ticking = Tick();
  Run(*this, _ticking);
  co_return;
}

void FoodOrderBook::DisposeOnGameExit() {
  // Stopped before the entries and the record it works on are let go.
  _ticking.Stop();
  _ticking = {};
  // The board empties itself at the exit.
  _entries.clear();
  if (_record) {
    Service<IDataManager>()->UnRegisterListener(this);
  }
  _record = nullptr;
}

void FoodOrderBook::OnBeforeSave(const std::string& rootId) {
  // Only entries make the saved seconds change between calls, so without them there is nothing to
  // refresh.
  if (_record && rootId == _record->RootID() && !_entries.empty()) {
    _record->UpdateSelf();
  }
}

FoodOrderBook::Entry* FoodOrderBook::EntryOf(const std::string& place) {
  const auto found = std::ranges::find(_entries, place, &Entry::place);
  return found == _entries.end() ? nullptr : &*found;
}

const FoodOrderBook::Entry* FoodOrderBook::EntryOf(const std::string& place) const {
  return const_cast<FoodOrderBook*>(this)->EntryOf(place);
}

const Order* FoodOrderBook::Find(const std::string& place) const {
  if (!_record || !EntryOf(place)) {
    return nullptr;
  }
  const OrderOnTheWay* record = RecordOf(*_record, place);
  return record ? &record->order : nullptr;
}

float FoodOrderBook::SecondsLeft(const std::string& place) const {
  const Entry* entry = EntryOf(place);
  // 0 means either ready or no order at all for this place; Find tells the two apart. An order
  // past its moment stays at 0 and does not go negative.
  return entry ? static_cast<float>(std::max(0.0, entry->readyAt - Time::FixedNow())) : 0;
}

void FoodOrderBook::Place(const std::string& place, const Order& order) {
  if (!_record) {
    LogError("An order for {} came with no career loaded.", place);
    return;
  }
  // A new order replaces the one at the same place, whether that was ready or not, so its reminder
  // and record go first.
  Untrack(place);
  std::erase_if(_record->Orders, [&place](const OrderOnTheWay& record) { return record.place == place; });
  const auto seconds = static_cast<float>(order.PreparingTime);
  _record->Orders.push_back({.place = place, .order = order, .secondsLeft = seconds});
  _record->UpdateSelf();
  // Comes after the push, because Track reads the dish name from the record. A preparing time of 0
  // makes the order ready at once.
  Track(place, seconds);
}

void FoodOrderBook::Collect(const std::string& place) {
  Untrack(place);
  if (_record) {
    std::erase_if(_record->Orders, [&place](const OrderOnTheWay& record) { return record.place == place; });
    _record->UpdateSelf();
  }
}

void FoodOrderBook::Track(const std::string& place, float secondsLeft) {
  // Used without a check: the caller must have set _record and put a record for this place into
  // it.
  const OrderOnTheWay* record = RecordOf(*_record, place);
  auto reminder = std::make_shared<OrderReminder>(place, record->order.ui.orderName);
  // Given its time before it joins the board, so that its first message is already right.
  reminder->Show(secondsLeft);
  // Stored as a moment, not a countdown: placed at 100 with 90 seconds to go it is ready at 190,
  // and at 158 there are 32 left.
  _entries.push_back({.place = place, .readyAt = Time::FixedNow() + secondsLeft, .reminder = reminder});
  Service<IReminderManager>()->AddReminder(reminder, ReminderAddMethod::FadeIn);
}

void FoodOrderBook::Untrack(const std::string& place) {
  if (const Entry* entry = EntryOf(place)) {
    // The reminder is reached through the entry, so it has to be removed before the entry is
    // erased.
    Service<IReminderManager>()->RemoveReminder(*entry->reminder, ReminderRemoveMethod::Success);
    std::erase_if(_entries, [&place](const Entry& other) { return other.place == place; });
  }
}

Task<> FoodOrderBook::Tick() {
  while (true) {
    // Waits on the fixed step because the ready moments are measured on that same clock. The loop
    // has no end of its own and runs until the exit stops it.
    co_await NextFixedStep();
    for (const Entry& entry : _entries) {
      const float left = SecondsLeft(entry.place);
      entry.reminder->Show(left);
      if (OrderOnTheWay* record = _record ? RecordOf(*_record, entry.place) : nullptr) {
        // Keeps the record current at each step, so that a save made between two steps holds the
        // time left as of the last one.
        record->secondsLeft = left;
      }
    }
  }
}

}  // namespace hg

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/task.h"
#include "game/core/data/data_manager.h"
#include "game/core/services.h"
#include "game/town/food/food_order.h"

namespace hg {

class FoodOrderBookData;
class OrderReminder;

// An order paid for stays his until he eats it: on its way with its time left, or waiting where it is to be collected,
// wherever he is, and across a save and a load. Each pickup point holds at most one, under the name of its place.
class IFoodOrderBook : public IManager {
 public:
  // Null when the place holds no order.
  virtual const Order* Find(const std::string& place) const = 0;
  // 0 once it is ready; the countdown is in engine seconds, so it stands still while the game is paused.
  virtual float SecondsLeft(const std::string& place) const = 0;
  // Takes the place's order, replacing any it held.
  virtual void Place(const std::string& place, const Order& order) = 0;
  // Eaten: the place is free again.
  virtual void Collect(const std::string& place) = 0;
};

class FoodOrderBook final : public Object, public IFoodOrderBook, public IInGameManager, public ISaveListener {
 public:
  FoodOrderBook();
  ~FoodOrderBook() override;

  Task<> InitializeOnGameStartAsync() override;
  void DisposeOnGameExit() override;
  // An order on its way changes its time left every step: its record is marked as changed when it is written.
  void OnBeforeSave(const std::string& rootId) override;

  const Order* Find(const std::string& place) const override;
  float SecondsLeft(const std::string& place) const override;
  void Place(const std::string& place, const Order& order) override;
  void Collect(const std::string& place) override;

 private:
  struct Entry {
    std::string place;
    double readyAt = 0;
    std::shared_ptr<OrderReminder> reminder;
  };

  Entry* EntryOf(const std::string& place);
  const Entry* EntryOf(const std::string& place) const;
  void Track(const std::string& place, float secondsLeft);
  void Untrack(const std::string& place);
  // Every fixed step: the time left kept for the save, and the reminders' countdowns.
  Task<> Tick();

  std::shared_ptr<FoodOrderBookData> _record;
  std::vector<Entry> _entries;
  Task<> _ticking;
};

}  // namespace hg

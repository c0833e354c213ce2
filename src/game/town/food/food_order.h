#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "game/core/helpers/serializable_values.h"

namespace hg {

class EffectBase;
class Sprite;

enum class OrderReciveStationState { Close = 0, Prapering = 1, WaitingToPickup = 2 };
HG_ENUM(OrderReciveStationState, Close, Prapering, WaitingToPickup)

// A change to one of the player's limited stats when he eats or drinks the order.
struct OrderResult {
  static void Describe(Type<OrderResult>& type);

  bool showOnUI = true;
  SerializableType statType;
  std::string icon;
  float addValue = 0;
};

struct OrderUI {
  static void Describe(Type<OrderUI>& type);

  // The row's title is "Items/" and this, which also names the payment in the bank; the quests are told this.
  std::string orderName;
  std::shared_ptr<Sprite> orderImg;
};

// A dish or a drink of a menu, its price and what it does.
struct Order {
  static void Describe(Type<Order>& type);

  std::string OrderId;
  OrderUI ui;
  // MoneyStat or DiamondStat.
  SerializableType CurrencyType;
  int money = 0;
  // In seconds; 0 shows no time on the menu.
  int PreparingTime = 0;
  bool IsClaimableWithAd = false;
  std::string claimId;
  std::vector<OrderResult> results;
  std::vector<std::shared_ptr<EffectBase>> Effects;
};

class Menu final : public Asset {
 public:
  static void Describe(Type<Menu>& type);

  std::shared_ptr<Sprite> menuIcon;
  // The title is "UI/Menu/Name/" and this.
  std::string menuTitle;
  std::vector<Order> orders;
};

namespace food {

bool PaysInDiamonds(const Order& order);
// The dish's name as a term, "Items/" and its order name.
std::string DishTerm(const Order& order);
// The price as the menu writes it: "26 $" in dollars, "3" beside the diamond.
std::string PriceText(const Order& order);
// Whether the player can pay the order's price now.
bool HasMoney(const Order& order);
// Pays the price, or refuses with nothing spent: money through the log as shopping, diamonds never below nothing.
bool Pay(const Order& order);
// What eating it does: the stats, the effects and the quests' signal.
void Consume(const Order& order);
// "01:30" for 90 seconds.
std::string Clock(float seconds);

}  // namespace food
}  // namespace hg

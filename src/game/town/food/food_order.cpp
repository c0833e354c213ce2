/*
 * Holds what an order costs and what it does to the player. The currency type of the order decides
 * which account HasMoney and Pay turn to, while Consume changes stats, adds effects and tells the
 * quests. Paying and consuming do not call each other, so the caller decides when each happens.
 */
#include "game/town/food/food_order.h"

#include <cmath>

#include "engine/assets/assets.h"
#include "engine/reflect/type.h"
#include "engine/render/sprite.h"
#include "game/core/quest_signals.h"
#include "game/economy/finance/finance.h"
#include "game/player/effects/effect.h"
#include "game/player/player_system.h"

namespace hg {

void OrderResult::Describe(Type<OrderResult>& type) {
  type.Field("showOnUI", &OrderResult::showOnUI).Field("statType", &OrderResult::statType);
  type.Field("icon", &OrderResult::icon).Field("addValue", &OrderResult::addValue);
}

void OrderUI::Describe(Type<OrderUI>& type) {
  type.Field("orderName", &OrderUI::orderName).Field("orderImg", &OrderUI::orderImg);
}

void Order::Describe(Type<Order>& type) {
  type.Field("OrderId", &Order::OrderId).Field("ui", &Order::ui).Field("CurrencyType", &Order::CurrencyType);
  type.Field("money", &Order::money).Field("PreparingTime", &Order::PreparingTime);
  type.Field("IsClaimableWithAd", &Order::IsClaimableWithAd).Field("claimId", &Order::claimId);
  type.Field("results", &Order::results).Field("Effects", &Order::Effects);
}

void Menu::Describe(Type<Menu>& type) {
  type.Field("menuIcon", &Menu::menuIcon).Field("menuTitle", &Menu::menuTitle).Field("orders", &Menu::orders);
}
HG_REGISTER(Menu, Asset)

namespace food {

bool PaysInDiamonds(const Order& order) {
  // Compares the exact type. An unset or other currency counts as not diamonds, so PriceText
  // writes it with a dollar sign.
  return order.CurrencyType.GetType() == &TypeOf<DiamondStat>();
}

std::string DishTerm(const Order& order) {
  return "Items/" + order.ui.orderName;
}

std::string PriceText(const Order& order) {
  return PaysInDiamonds(order) ? std::to_string(order.money) : std::to_string(order.money) + " $";
}

bool HasMoney(const Order& order) {
  if (PaysInDiamonds(order)) {
    return PlayerExchange().HasDiamond(static_cast<float>(order.money));
  }
  if (order.CurrencyType.GetType() == &TypeOf<MoneyStat>()) {
    return Service<IFinanceManager>()->HasMoney(static_cast<float>(order.money));
  }
  // A currency that is neither of the two can never be paid, so Pay refuses such an order.
  return false;
}

bool Pay(const Order& order) {
  // The diamond branch below does not look at a result from the spending, so this check is what
  // makes it refuse.
  if (!HasMoney(order)) {
    return false;
  }
  if (PaysInDiamonds(order)) {
    PlayerExchange().SpendDiamond(static_cast<float>(order.money));
    return true;
  }
  return Service<IFinanceManager>()->TrySpendMoney(
      {.Topic = TransactionTopic::Shopping, .Amount = static_cast<float>(order.money), .Description = DishTerm(order)});
}

void Consume(const Order& order) {
  for (const OrderResult& result : order.results) {
    const Handle<IStat> stat = PlayerStatController().GetStat(result.statType);
    // Only limited float stats change. A missing stat or one of another kind gives null here and
    // is skipped, and a negative addValue lowers the stat.
    if (auto* limited = dynamic_cast<LimitedFloatStat*>(stat.Get())) {
      limited->SetBaseValue(limited->BaseValue() + result.addValue);
    }
  }
  for (const std::shared_ptr<EffectBase>& effect : order.Effects) {
    // The order keeps its own effect and the player gets a copy, so the same order can be consumed
    // again.
    PlayerEffectController().AddEffect(effect->Copy());
  }
  SendQuestSignal("Menu", "Consume", order.ui.orderName);
}

std::string Clock(float seconds) {
  // Negative time counts as 0 and fractions are cut: 90.7 gives "01:30". Minutes do not roll into
  // hours, so 3600 gives "60:00".
  const int whole = static_cast<int>(std::floor(std::max(seconds, 0.0f)));
  return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

}  // namespace food
}  // namespace hg

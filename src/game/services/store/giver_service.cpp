/*
 * Turns goods from purchases, offers and subscriptions into money, stash items and timed effects.
 * Both forms of Give go through GiveOne, which picks the step by the kind of good and answers with
 * a number of days or with none; the form for products folds these answers into one. Energy is not
 * added as points but as drinks that go into the stash. The monthly gifts of the subscription take
 * the same path, held back by a month stamp in the data container.
 */
#include "game/services/store/giver_service.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/base/time.h"
#include "game/core/data/data_container.h"
#include "game/economy/finance/finance.h"
#include "game/economy/items/inventory.h"
#include "game/player/effects/timed_effects.h"
#include "game/player/player_system.h"
#include "game/services/store/pre_match_goods.h"
#include "game/services/store/store.h"
#include "game/services/watch_to_earn/watch_to_earn.h"

namespace hg {
namespace {

using Kind = ProductBlockType;
using SubKind = ProductBlockSubType;

// AddEnergy unwraps the item name without a check, so both sizes need a case in
// GetEnergyDrinkProduct.
constexpr int kSmallDrink = 5;
constexpr int kLargeDrink = 50;
constexpr std::pair<SubKind, const char*> kVendingMachineProducts[] = {{SubKind::Banana, "cons_banana"},
                                                                       {SubKind::ChocolateBar, "cons_chocolate-bar"},
                                                                       {SubKind::Coffee, "cons_coffee"},
                                                                       {SubKind::DetoxDrink, "cons_detox-drink"},
                                                                       {SubKind::EnergyDrink, "cons_energy-drink"},
                                                                       {SubKind::GranolaBar, "cons_granola-bar"},
                                                                       {SubKind::NutPack, "cons_nut-pack"},
                                                                       {SubKind::OrangeJuice, "cons_orange-juice"},
                                                                       {SubKind::ProteinBar, "cons_protein-bar"}};

// The days that the good runs for; none when it could not be granted. `product` is null for the goods of an offer.
std::optional<int> GiveOne(const std::string& id, const ListOfProductBlock* product, const ProductBlock& good) {
  // An answer of 0 means granted but with no days to report, which differs from none, where
  // nothing was handed over.
  switch (good.type) {
    case Kind::Money:
      GiverService::AddCurrency(good.subType, good.amount);
      return 0;
    case Kind::Energy:
      return GiverService::AddEnergy(good.amount) ? std::optional(0) : std::nullopt;
    case Kind::Booster:
      GiverService::AddBoost(product ? product->ModifierEffect.get() : nullptr);
      // Only a money booster reports its days. A Fame booster of a "1 Week" product answers 0, a
      // money booster 7.
      return product && good.subType == SubKind::Money ? product->DurationInDays() : 0;
    case Kind::Cleats:
      // For cleats the product id doubles as the item name, and one item is given whatever the
      // amount says.
      return GiverService::AddItems(id, 1) ? std::optional(0) : std::nullopt;
    case Kind::NoAds:
      // The purchase history is what keeps the ads away.
      LogInfo("No Ads Giver Called");
      return 0;
    default:
      LogInfo("Giver not found for {}", EnumName(good.type));
      // Kinds without a step of their own, such as Pack, end here and count as not granted.
      return std::nullopt;
  }
}

void GiveOnceAMonth(const std::string& key, const ProductBlock& good) {
  constexpr const char* kContainer = "Subscription";
  const Handle<IDataContainerManager> containers = Service<IDataContainerManager>();
  // The stamp is the calendar month in UTC, not a span of 30 days: a gift on the last day of a
  // month can be followed by the next one a day later.
  const std::string month = Time::UtcNow().ToString("yyyy-MM");
  if (containers->GetStringData(kContainer, key, "") != month) {
    // The key stands in for a product id, which works because money and energy goods use neither
    // the id nor the product. The stamp is written after the gift, so an exception from Give
    // leaves the month open.
    GiverService::Give(key, {good});
    containers->SetData(kContainer, key, month);
  }
}

}  // namespace

std::optional<std::string> InventoryProductService::GetVendingMachineProduct(ProductBlockSubType subType) {
  for (const auto& [kind, itemName] : kVendingMachineProducts) {
    if (kind == subType) {
      return itemName;
    }
  }
  return std::nullopt;
}

// Only the exact sizes have a name; an amount of 10 gives none. AddEnergy therefore picks a size
// first and works out the count from it.
std::optional<std::string> InventoryProductService::GetEnergyDrinkProduct(int amount) {
  switch (amount) {
    case kSmallDrink:
      return "cons_energy-drink";
    case kLargeDrink:
      return "cons_energy-drink_50";
    default:
      return std::nullopt;
  }
}

std::vector<ProductBlock> GiverService::GetRandomProductBlocks() {
  // One draw settles all three amounts together, so the small and the large set are never mixed.
  if (Rng().Range(0, 2) == 0) {
    return {{Kind::Money, SubKind::Coin, 1000}, {Kind::Booster, SubKind::Fame, 2}, {Kind::Energy, SubKind::Energy, 10}};
  }
  return {{Kind::Money, SubKind::Coin, 2000}, {Kind::Booster, SubKind::Fame, 15}, {Kind::Energy, SubKind::Energy, 30}};
}

std::optional<int> GiverService::Give(const std::string& id, const std::vector<ProductBlock>& productBlocks) {
  if (productBlocks.empty()) {
    return -1;
  }
  const ListOfProductBlock* product = Service<IIAPManager>()->GetProductBlock(id);
  std::optional<int> days;
  // The first good alone decides whether this is a random pack, and the drawn goods then replace
  // the entire list. Both branches yield a vector by value, which the loop keeps alive until it
  // ends.
  for (const ProductBlock& good :
       productBlocks[0].subType == SubKind::Random ? GetRandomProductBlocks() : productBlocks) {
    if (const std::optional<int> granted = GiveOne(id, product, good)) {
      // The longest run wins, and a good that was refused leaves the result alone. Coins with a
      // 7-day money booster give 7; coins with refused cleats give 0; refused cleats alone give
      // none.
      days = std::max(days.value_or(0), *granted);
    }
  }
  return days;
}

void GiverService::Give(const WatchToEarnReward& reward, int count) {
  // The first branch that fits takes the claim: listed goods, then match effects, then the
  // multiplier. A claim beyond the ends of the lists gives nothing unless the multiplier is on.
  // std::ssize keeps the comparison with the int signed.
  if (count < std::ssize(reward.ProductBlocks)) {
    GiveOne(reward.id, nullptr, reward.ProductBlocks[count]);
  } else if (reward.GiveMatchEffects && count < std::ssize(reward.PreMatchBases)) {
    Service<IWatchToEarnManager>()->AddToPreMatchBase(
        std::dynamic_pointer_cast<PreMatchModifierStat>(reward.PreMatchBases[count]));
  } else if (reward.GiveDefaultStatMultiplier) {
    // The value is set, not multiplied, so further claims leave it at 2.
    PlayerSystem().StatManager().statMultiplierValue = 2;
  }
}

void GiverService::AddCurrency(ProductBlockSubType currency, float amount) {
  if (currency == SubKind::Ticket) {
    PlayerExchange().EarnTicket(amount);
  } else if (currency == SubKind::Gem) {
    PlayerExchange().EarnDiamond(amount);
  } else if (currency == SubKind::Coin) {
    Service<IFinanceManager>()->EarnMoney({TransactionTopic::IAP, amount});
  }
}

bool GiverService::AddEnergy(float value) {
  LogInfo("Add Energy {}", ToText(value));
  // 30 points become six small drinks, and 49 become ten, as 9.8 is rounded up. From 50 on the
  // drinks are large: 60 points give 1.2, hence two drinks.
  const int drink = value < kLargeDrink ? kSmallDrink : kLargeDrink;
  return AddItems(InventoryProductService::GetEnergyDrinkProduct(drink).value(),
                  CeilToInt(value / static_cast<float>(drink)));
}

bool GiverService::AddItems(const std::string& itemName, int count) {
  int added = 0;
  try {
    // Items go in one at a time, and the first refusal ends the loop without taking back the
    // earlier ones. If the fourth of six is refused, three stay and the answer is true; a count of
    // zero answers false.
    for (; added < count; ++added) {
      PlayerStash().Add(itemName);
    }
  } catch (const Error& refusal) {
    LogWarning("Could not hand over {}: {}", itemName, refusal.what());
  }
  return added > 0;
}

void GiverService::AddBoost(const DateDependentModifierEffect* effect) {
  if (effect && !effect->Modifiers.empty()) {
    // The effect belongs to the catalogue's product, so the controller gets a copy and the
    // original remains for the next purchase.
    PlayerEffectController().AddEffect(effect->Copy());
  }
}

void ApplySubscriptionBenefits(const std::string& productId) {
  // An id that contains "chat_pack" is turned away even if it also contains "premium_pack".
  if (ContainsText(productId, "chat_pack") || !ContainsText(productId, "premium_pack")) {
    return;
  }
  constexpr float kMonths = 7;
  const auto doubled = MakeModifier<FloatStatIncreaseEffectivenessModifier>(TypeOf<MoneyStat>(),
                                                                            ModifierOperationType::CumulativeAdd, 1);
  // This effect is handed over on each call for a premium id, whereas the gifts below are limited
  // to one per calendar month.
  const auto effect = std::make_shared<DateDependentModifierEffect>("money_multiplier_effect", ModifierList{doubled},
                                                                    kMonths, TimeChangeTypes::Month);
  effect->EffectID = "MoneyStat";
  effect->EffectName = "MoneyStat";
  effect->HideUI = true;
  PlayerEffectController().AddEffect(effect);

  // Each gift has its own key and so its own month stamp. The 10 points of energy arrive as two
  // small drinks.
  GiveOnceAMonth("subscription_2_Energy", {Kind::Energy, SubKind::Energy, 10});
  GiveOnceAMonth("subscription_2_Diamonds", {Kind::Money, SubKind::Gem, 20});
}

}  // namespace hg

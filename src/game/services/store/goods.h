#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/enum.h"
#include "engine/reflect/type_info.h"

// The words for goods and prices that the store, the offers and the daily rewards share.
namespace hg {

class Sprite;

enum class ProductBlockType {
  Money,
  Energy,
  Booster,
  Pack,
  Cleats,
  NoAds,
  Diamond,
  None,
  Subscription,
  VendingMachineProduct,
  Ticket,
};
HG_ENUM(ProductBlockType, Money, Energy, Booster, Pack, Cleats, NoAds, Diamond, None, Subscription,
        VendingMachineProduct, Ticket)

enum class ProductBlockSubType {
  None,
  Coin,
  Energy,
  Fame,
  Money,
  Stat,
  Shooting,
  Positioning,
  Random,
  Cleats,
  Social,
  EndlessEnergy,
  Gem,
  Ticket,
  Banana,
  ChocolateBar,
  Coffee,
  DetoxDrink,
  EnergyDrink,
  GranolaBar,
  NutPack,
  OrangeJuice,
  ProteinBar,
};
HG_ENUM(ProductBlockSubType, None, Coin, Energy, Fame, Money, Stat, Shooting, Positioning, Random, Cleats, Social,
        EndlessEnergy, Gem, Ticket, Banana, ChocolateBar, Coffee, DetoxDrink, EnergyDrink, GranolaBar, NutPack,
        OrangeJuice, ProteinBar)

// The sub-kind None has no category: asking about it is an Error.
bool IsSubcategoryOf(ProductBlockSubType subType, ProductBlockType category);

// One good. Diamonds and tickets are of the kind Money, with the sub-kind Gem or Ticket.
struct ProductBlock {
  static void Describe(Type<ProductBlock>& type);

  ProductBlockType type = ProductBlockType::Money;
  ProductBlockSubType subType = ProductBlockSubType::None;
  float amount = 0;
};

// IAP is real money.
enum class PriceType { IAP, InGame, Rewarded };
HG_ENUM(PriceType, IAP, InGame, Rewarded)

// Coin is money and Gem is diamonds.
enum class Currency { Coin = 0, Gem = 1, Dollar = 2, Energy = 4, Ticket = 6 };
HG_ENUM(Currency, Coin, Gem, Dollar, Energy, Ticket)

namespace CurrencyExtension {
std::shared_ptr<Sprite> GetSprite(Currency currency);
}

struct PriceBlock {
  static void Describe(Type<PriceBlock>& type);

  float Amount = 0;
  // Shown before the amount; for real money, the store's currency code.
  std::string AmountString = {};
  hg::Currency Currency = hg::Currency::Coin;
  int id = 0;
};

}  // namespace hg

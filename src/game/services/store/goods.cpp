/*
 * Describes goods and prices for reading from content, and refuses a good whose kind and sub-kind
 * disagree. CategoryOf holds the one mapping between the two; IsSubcategoryOf and the check after
 * each ProductBlock is read both rest on it.
 */
#include "game/services/store/goods.h"

#include "engine/assets/assets.h"
#include "engine/render/sprite.h"
#include "game/core/helpers/sprite_library.h"

namespace hg {
namespace {

ProductBlockType CategoryOf(ProductBlockSubType subType) {
  using enum ProductBlockSubType;
  switch (subType) {
    case None:
      // Fail must not return here, since control would otherwise run on into the Coin case.
      Fail("Subcategory {} has no category.", EnumName(subType));
    case Coin:
    case Gem:
    case Ticket:
      return ProductBlockType::Money;
    case Energy:
      return ProductBlockType::Energy;
    case Fame:
    case Money:
    case Stat:
    case Shooting:
    case Positioning:
    case Social:
    case EndlessEnergy:
      return ProductBlockType::Booster;
    case Random:
      return ProductBlockType::Pack;
    case Cleats:
      return ProductBlockType::Cleats;
    default:
      // Sub-kinds not listed above count as vending machine products, so a new one of another kind
      // needs its own case.
      return ProductBlockType::VendingMachineProduct;
  }
}

}  // namespace

bool IsSubcategoryOf(ProductBlockSubType subType, ProductBlockType category) {
  return CategoryOf(subType) == category;
}

void ProductBlock::Describe(Type<ProductBlock>& type) {
  type.Field("type", &ProductBlock::type).Field("subType", &ProductBlock::subType);
  type.Field("amount", &ProductBlock::amount);
  type.AfterRead([](const ProductBlock& good) {
    // None is let through first because CategoryOf fails on it. Gem passes with the kind Money,
    // but is rejected with Energy or even Diamond.
    if (good.subType != ProductBlockSubType::None && !IsSubcategoryOf(good.subType, good.type)) {
      Fail("{} is not a kind of {}.", EnumName(good.subType), EnumName(good.type));
    }
  });
}

std::shared_ptr<Sprite> CurrencyExtension::GetSprite(Currency currency) {
  // The enumerator's name is part of the sprite path, as in "Currency/Gem", so renaming one means
  // renaming its sprite.
  return Service<ISpriteLibrary>()->GetSprite("Currency/" + EnumName(currency));
}

void PriceBlock::Describe(Type<PriceBlock>& type) {
  type.Field("amount", &PriceBlock::Amount).Field("amountString", &PriceBlock::AmountString);
  type.Field("currency", &PriceBlock::Currency).Field("id", &PriceBlock::id);
}

}  // namespace hg

/*
 * Maps the store's catalogue to the field names used in content, and completes its localisation
 * terms once it has been read. Reading a ProductCollection reads its sections, their products and
 * the goods inside them; the AfterRead hook then walks the finished tree and fills the terms that
 * are still empty. The duration text of a product serves twice, as part of a term and as the
 * source of its length in days.
 */
#include "game/services/store/catalogue.h"

#include "engine/assets/assets.h"
#include "engine/render/sprite.h"
#include "game/player/effects/timed_effects.h"

namespace hg {
namespace {

// A term that content has set is kept. An empty one with the key "1 Week" becomes
// "UIMobilePort/Shop/1 Week".
void DefaultTerm(std::string& term, const std::string& shopKey) {
  if (term.empty()) {
    term = "UIMobilePort/Shop/" + shopKey;
  }
}

}  // namespace

void PackElementData::Describe(Type<PackElementData>& type) {
  type.Field("description", &PackElementData::Description).Field("icon", &PackElementData::icon);
  type.Field("discount", &PackElementData::discount).Field("discountValue", &PackElementData::discountValue);
}

void ListOfProductBlock::Describe(Type<ListOfProductBlock>& type) {
  using Self = ListOfProductBlock;
  type.Field("id", &Self::id)
      .Field("name", &Self::name)
      .Field("description", &Self::description)
      .Field("duration", &Self::duration)
      .Field("localizedName", &Self::localizedName)
      .Field("localizedDescription", &Self::localizedDescription)
      .Field("localizedDuration", &Self::localizedDuration)
      .Field("localizedToastMessage", &Self::localizedToastMessage)
      .Field("isAvailable", &Self::isAvailable)
      .Field("isShowingShop", &Self::isShowingShop)
      .Field("priceType", &Self::priceType)
      .Field("priceBlock", &Self::priceBlock)
      .Field("googlePlayId", &Self::googlePlayId)
      .Field("appleStoreId", &Self::appleStoreId)
      .Field("icon", &Self::icon)
      .Field("backgroundImage", &Self::backgroundImage)
      .Field("productCategory", &Self::productCategory)
      .Field("allowedPurchaseCount", &Self::AllowedPurchaseCount)
      .Field("repurchaseCooldown", &Self::RepurchaseCooldown)
      .Field("packProductElements", &Self::packProductElements)
      .Field("listOfProductBlocks", &Self::listOfProductBlocks)
      .Field("modifierEffect", &Self::ModifierEffect);
}

int ListOfProductBlock::DurationInDays() const {
  // The match is exact, including case and the singular "2 Week"; other text counts as not timed
  // and gives 0. A month is a fixed 30 days.
  constexpr std::pair<std::string_view, int> kDurations[] = {
      {"1 Day", 1}, {"1 Week", 7}, {"2 Week", 14}, {"1 Month", 30}};
  for (const auto& [designation, days] : kDurations) {
    if (duration == designation) {
      return days;
    }
  }
  return 0;
}

void ProductTypeBlock::Describe(Type<ProductTypeBlock>& type) {
  type.Field("productStoreType", &ProductTypeBlock::productStoreType).Field("name", &ProductTypeBlock::Name);
  type.Field("products", &ProductTypeBlock::ListOfProductBlocks);
}

void ProductCollection::Describe(Type<ProductCollection>& type) {
  // The hook sits on the whole collection because the terms of a product also depend on the type
  // of the section around it.
  type.Field("sections", &ProductCollection::ProductCollections).AfterRead(&ProductCollection::SetLocalizedKeys);
}
HG_REGISTER(ProductCollection, Asset)

void ProductCollection::SetLocalizedKeys() {
  for (ProductTypeBlock& section : ProductCollections) {
    for (ListOfProductBlock& product : section.ListOfProductBlocks) {
      // The check for an empty list protects the access to element 0 below. A booster is named
      // after the sub-kind of its first good, so Fame boosters of different lengths share the term
      // "UIMobilePort/Shop/Fame".
      const bool isBooster =
          section.productStoreType == ProductBlockType::Booster && !product.listOfProductBlocks.empty();
      DefaultTerm(product.localizedName, isBooster ? EnumName(product.listOfProductBlocks[0].subType) : product.name);
      // Unlike the name, the description is derived from the product's own name for boosters too,
      // so products that share a title can still differ here.
      DefaultTerm(product.localizedDescription, "Description" + product.name);
      DefaultTerm(product.localizedDuration, product.duration);
      DefaultTerm(product.localizedToastMessage, "NotEnoughDiamonds");
    }
  }
}

}  // namespace hg

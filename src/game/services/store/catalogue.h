#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/online/app_store.h"
#include "game/services/store/goods.h"

namespace hg {

class DateDependentModifierEffect;

// One of the things that a pack's card pictures.
struct PackElementData {
  static void Describe(Type<PackElementData>& type);

  std::string Description;
  std::shared_ptr<Sprite> icon;
  bool discount = false;
  int discountValue = 0;
};

// One product of the store.
struct ListOfProductBlock {
  static constexpr int kUnlimited = -1;
  static void Describe(Type<ListOfProductBlock>& type);

  const std::string& GetStoreID() const { return googlePlayId; }
  // From `duration`; 0 for a product that is not timed.
  int DurationInDays() const;

  // For cleats, also the name of the item.
  std::string id;
  std::string name;
  std::string description;
  // "1 Day", "1 Week", "2 Week" or "1 Month".
  std::string duration;
  // Terms. Those that content leaves out are derived from the name when the catalogue loads.
  std::string localizedName;
  std::string localizedDescription;
  std::string localizedDuration;
  std::string localizedToastMessage;
  bool isAvailable = true;
  bool isShowingShop = true;
  PriceType priceType = PriceType::InGame;
  PriceBlock priceBlock;
  std::string googlePlayId;
  std::string appleStoreId;
  std::shared_ptr<Sprite> icon;
  std::shared_ptr<Sprite> backgroundImage;
  StoreProductKind productCategory = StoreProductKind::Consumable;
  // For ever or, with a cooldown, within any span of that many seconds.
  int AllowedPurchaseCount = kUnlimited;
  float RepurchaseCooldown = 0;
  std::vector<PackElementData> packProductElements;
  std::vector<ProductBlock> listOfProductBlocks;
  // What a booster among its goods applies.
  std::shared_ptr<DateDependentModifierEffect> ModifierEffect;
};

// One section of the store.
struct ProductTypeBlock {
  static void Describe(Type<ProductTypeBlock>& type);

  ProductBlockType productStoreType = ProductBlockType::None;
  std::string Name;
  std::vector<ListOfProductBlock> ListOfProductBlocks;
};

class ProductCollection final : public Asset {
 public:
  static void Describe(Type<ProductCollection>& type);

  std::vector<ProductTypeBlock> ProductCollections;

 private:
  void SetLocalizedKeys();
};

}  // namespace hg

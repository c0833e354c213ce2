#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "game/core/services.h"
#include "game/services/store/catalogue.h"

namespace hg {

enum class PurchaseCheckResult { Success, Failed, AlreadyPurchased, NotAvailable, TimeLimit };

struct PurchaseCheck {
  PurchaseCheckResult Result = PurchaseCheckResult::Success;
  // Only for TimeLimit.
  TimeSpan TimeLeft = {};
};

// The store. It raises ProductPurchased after every recorded purchase. Its products are valid until the next career
// loads.
class IIAPManager : public IManager {
 public:
  virtual const std::vector<ProductTypeBlock>& GetProductCollections() const = 0;
  // Null for an unknown id. `storeType` receives the kind of the product's section.
  virtual const ListOfProductBlock* GetProductBlock(const std::string& id,
                                                    ProductBlockType* storeType = nullptr) const = 0;
  // The first section of that kind; null when there is none.
  virtual const std::vector<ListOfProductBlock>* GetProductBlocks(ProductBlockType productStoreType) const = 0;
  virtual std::vector<const ListOfProductBlock*> GetProductBlocks(PriceType priceType) const = 0;

  // Ends in one of the callbacks, for real money possibly much later: wrap them in Bind. Purchases with a custom id
  // do not count against the product's limit.
  virtual void Purchase(const std::string& productId, std::function<void()> onComplete = {},
                        std::function<void()> onFailed = {}, const std::string& customId = {}) = 0;
  virtual PurchaseCheck CanPurchase(const std::string& productId) const = 0;

  virtual std::shared_ptr<Sprite> GetProductIcon(ProductBlockType type, ProductBlockSubType subType) const = 0;
  // 2 while a bought booster of that kind runs, else -1.
  virtual int GetBoosterMultiplierValue(ProductBlockSubType subType) const = 0;
  // Whether a product with such a good was ever bought on this device.
  virtual bool HasPurchased(ProductBlockType good) const = 0;
};

}  // namespace hg

#pragma once

#include <optional>

#include "game/core/data/data_manager.h"
#include "game/services/store/purchase_history.h"
#include "game/services/store/store.h"

namespace hg {

// A purchase is written to the device's history at once, and its goods with the career's next save. One that the game
// ended on is granted again at the next load.
class IAPManager final : public Object, public IIAPManager, public IInGameManager, public ISaveListener {
 public:
  void Initialize() override;
  Task<> InitializeOnGameStartAsync() override;
  void DisposeOnGameExit() override;
  void OnBeforeSaveAll() override;

  const std::vector<ProductTypeBlock>& GetProductCollections() const override { return _productCollections; }
  const ListOfProductBlock* GetProductBlock(const std::string& id,
                                            ProductBlockType* storeType = nullptr) const override;
  const std::vector<ListOfProductBlock>* GetProductBlocks(ProductBlockType productStoreType) const override;
  std::vector<const ListOfProductBlock*> GetProductBlocks(PriceType priceType) const override;

  void Purchase(const std::string& productId, std::function<void()> onComplete, std::function<void()> onFailed,
                const std::string& customId) override;
  PurchaseCheck CanPurchase(const std::string& productId) const override;

  std::shared_ptr<Sprite> GetProductIcon(ProductBlockType type, ProductBlockSubType subType) const override;
  int GetBoosterMultiplierValue(ProductBlockSubType subType) const override;
  bool HasPurchased(ProductBlockType good) const override;

  // What the platform's store sells; nothing until it has started.
  std::vector<StoreProduct> GetProductList() const;
  // Shows the term's translation as a toast.
  static void PrintMessage(const std::string& messageKey);

 private:
  struct Order {
    std::string productId;
    std::string customId = {};
    std::function<void()> onComplete = {};
    std::function<void()> onFailed = {};
  };

  Task<> StartStore();
  void PaintPicturesAhead() const;
  std::optional<StoreProduct> FindStoreProduct(const std::string& storeId) const;
  void RefreshPrices();
  void RestoreUnsavedItems();
  void ApplySubscriptions();

  void BeginStorePurchase(const ListOfProductBlock& product, Order order);
  void RefuseStorePurchase(const Order& order);
  std::optional<Order> TakePendingOrder(const std::string& storeId);
  void OnStoreInitialized();
  void OnStoreInitializeFailed(const std::string& reason, const std::string& message);
  void OnStorePurchased(const StoreProduct& storeProduct);
  void OnStorePurchaseFailed(const std::string& storeId, const std::string& reason);

  void Deliver(const ListOfProductBlock& product, const Order& order);
  void Record(const Order& order, int days);

  std::vector<ProductTypeBlock> _productCollections;
  std::shared_ptr<StorePurchaseData> _storePurchaseData = std::make_shared<StorePurchaseData>();
  bool _isStoreInitialized = false;
  // The store has answered, or has been waited for long enough: no later career waits for it.
  bool _iapReady = false;
  // A career is there to receive goods.
  bool _canDeliver = false;
  std::optional<Order> _pendingOrder;
  std::vector<StoreProduct> _paidWhileAway;
};

}  // namespace hg

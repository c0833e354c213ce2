/*
 * Sells the catalogue's products, for game currency or through the platform's store, and hands
 * over what was paid for. Initialize only subscribes to the store's events; the start of a career
 * then loads catalogue and history, waits for the store and opens delivery as its last step.
 * Purchase settles a game price on the spot, while a store price leaves one order in _pendingOrder
 * until the store's event answers it. Both ways meet in Deliver, which gives the goods, records
 * the purchase and saves. That history later decides what may be bought again, which subscriptions
 * apply and which boosters run.
 */
#include "game/services/store/iap_manager.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/base/deadline.h"
#include "engine/localization/localization.h"
#include "engine/online/online_back_ends.h"
#include "engine/render/sprite.h"
#include "engine/render/warm_up.h"
#include "game/core/signals.h"
#include "game/services/store/giver_service.h"
#include "game/services/store/payer_service.h"
#include "game/ui/popups/floating_text_canvas.h"

namespace hg {
namespace {

constexpr const char* kEnvironment = "test";
constexpr auto kStoreTimeout = 10s;
constexpr std::pair<ProductBlockSubType, const char*> kBoosterIds[] = {{ProductBlockSubType::Fame, "Booster1"},
                                                                       {ProductBlockSubType::Money, "Booster2"},
                                                                       {ProductBlockSubType::Stat, "Booster3"},
                                                                       {ProductBlockSubType::Shooting, "Booster4"},
                                                                       {ProductBlockSubType::Positioning, "Booster5"}};

IAppStore& Store() {
  return *Use<OnlineBackEnds>().store;
}

void Call(const std::function<void()>& callback) {
  if (callback) {
    callback();
  }
}

// At most the allowed number of purchases may fall within any one cooldown.
TimeSpan TimeUntilRepurchase(const ListOfProductBlock& product, const StorePurchaseData::Transactions& history) {
  // The history must hold at least this many entries, since last() may not reach past the start.
  // CanPurchase sees to that by returning Success for any shorter history before it calls here.
  const auto counted = std::span(history).last(std::max(product.AllowedPurchaseCount, 1));
  // The times come from the device's clock, which can be set back, so the entry added first need
  // not carry the earliest time.
  const DateTime earliest = std::ranges::min(counted, {}, &StoreTransaction::TransactionTime).TransactionTime;
  // With two purchases allowed per 3600 seconds and the last two made at 10:00 and 10:40, the
  // result at 10:50 is ten minutes, as 10:00 drops out at 11:00. At 11:05 it is negative, and a
  // purchase is free again.
  return earliest.AddSeconds(product.RepurchaseCooldown) - Time::UtcNow();
}

}  // namespace

void IAPManager::Initialize() {
  // The first two handlers set _iapReady, which StartStore waits for. Without them each start of
  // the store would run into the timeout.
  Store().Initialized.Subscribe(this, &IAPManager::OnStoreInitialized);
  Store().InitializeFailed.Subscribe(this, &IAPManager::OnStoreInitializeFailed);
  Store().Purchased.Subscribe(this, &IAPManager::OnStorePurchased);
  Store().PurchaseFailed.Subscribe(this, &IAPManager::OnStorePurchaseFailed);
}

Task<> IAPManager::InitializeOnGameStartAsync() {
  // This is the manager's own copy, which RefreshPrices may overwrite. Assigning it anew ends the
  // life of product pointers handed out earlier.
  _productCollections = LoadRequired<ProductCollection>("ProductCollection")->ProductCollections;
  PaintPicturesAhead();
  co_await Store().StartServices(kEnvironment);
  // The purchase record names "StoreData" as its root, so that root is loaded before the record is
  // asked for.
  co_await Service<IDataManager>()->LoadData<StoreData>();
  _storePurchaseData = Service<IDataManager>()->GetOrCreateData<StorePurchaseData>();
  co_await StartStore();

  // Has to follow StartStore: until the store is initialised its product list is empty and no
  // price would be found.
  RefreshPrices();
  RestoreUnsavedItems();
  // The listener marks every transaction as saved, so it is registered only after the unsaved ones
  // have been given again.
  Service<IDataManager>()->RegisterListener(this);
  ApplySubscriptions();
  // Set before the loop, or OnStorePurchased would only put each purchase back on the waiting
  // list. The exchange empties that list first, so the loop walks a vector that nothing else
  // touches.
  _canDeliver = true;
  for (const StoreProduct& paid : std::exchange(_paidWhileAway, {})) {
    OnStorePurchased(paid);
  }
}

// The pictures of the shop's cards and of the offers are painted before the first of them is shown.
void IAPManager::PaintPicturesAhead() const {
  std::vector<std::shared_ptr<Texture>> pictures;
  const auto add = [&pictures](const std::shared_ptr<Sprite>& sprite) {
    // Sprites can share a texture, which is then listed once. Products without a picture are
    // skipped.
    if (sprite && std::ranges::find(pictures, sprite->texture) == pictures.end()) {
      pictures.push_back(sprite->texture);
    }
  };
  for (const ProductTypeBlock& section : _productCollections) {
    for (const ListOfProductBlock& product : section.ListOfProductBlocks) {
      add(product.icon);
      add(product.backgroundImage);
      for (const PackElementData& element : product.packProductElements) {
        add(element.icon);
      }
    }
  }
  Use<WarmUp>().AddPictures(Life(), std::move(pictures));
}

void IAPManager::DisposeOnGameExit() {
  // From here until the next career is ready, a purchase the store reports waits in _paidWhileAway
  // and Purchase refuses new ones.
  _canDeliver = false;
  Service<IDataManager>()->UnRegisterListener(this);
}

Task<> IAPManager::StartStore() {
  std::vector<StoreProductDefinition> definitions;
  for (const ListOfProductBlock* product : GetProductBlocks(PriceType::IAP)) {
    definitions.push_back({product->GetStoreID(), product->productCategory});
  }
  // Without store products the store is never asked to initialise, so _isStoreInitialized stays
  // false and GetProductList stays empty.
  if (definitions.empty()) {
    LogInfo("No IAP Product Found");
    co_return;
  }
  Store().Initialize(definitions);
  LogInfo("Waiting IAP Initialize");
  // True means that the store has answered, not that it works: a failed initialisation sets
  // _iapReady as well.
  if (co_await HoldsWithin([this] { return _iapReady; }, kStoreTimeout)) {
    LogInfo("End IAP Initialize. ResultTrue");
  } else {
    // The game goes on without the store. Should it answer later, OnStoreInitialized still opens
    // it for purchases, but its prices are read at the next career start.
    _iapReady = true;
    LogError("IAP Initialize Timeout");
  }
}

std::vector<StoreProduct> IAPManager::GetProductList() const {
  return _isStoreInitialized ? Store().Products() : std::vector<StoreProduct>();
}

std::optional<StoreProduct> IAPManager::FindStoreProduct(const std::string& storeId) const {
  const std::vector<StoreProduct> products = GetProductList();
  const auto found = std::ranges::find(products, storeId, &StoreProduct::id);
  // Returned by value, because the list searched is a local copy that ends with this call.
  return found == products.end() ? std::nullopt : std::optional(*found);
}

void IAPManager::PrintMessage(const std::string& messageKey) {
  ShowToast(Translate(messageKey));
}

void IAPManager::OnStoreInitialized() {
  _isStoreInitialized = true;
  _iapReady = true;
  LogInfo("The purchasing service is initialised.");
}

void IAPManager::OnStoreInitializeFailed(const std::string& reason, const std::string& message) {
  // Ends the wait only. _isStoreInitialized stays as it was, and while that is false
  // BeginStorePurchase turns store purchases away.
  _iapReady = true;
  LogError("Error initializing IAP because of {}{}\r\n Show a message to the player depending on the error", reason,
           message.empty() ? " without Message." : "\r\n" + message);
}

void IAPManager::RefreshPrices() {
  for (ProductTypeBlock& section : _productCollections) {
    for (ListOfProductBlock& product : section.ListOfProductBlocks) {
      const std::optional<StoreProduct> sold = FindStoreProduct(product.GetStoreID());
      // A product sold at 4.99 in EUR gets the amount 4.99 and the string "EUR". One that the
      // store does not list keeps the catalogue's texts and price, and so does one with a game
      // price, even if its store id is found.
      if (sold && product.priceType == PriceType::IAP) {
        product.priceBlock.Amount = static_cast<float>(sold->localizedPrice);
        product.priceBlock.AmountString = sold->isoCurrencyCode;
        product.name = sold->localizedTitle;
        product.description = sold->localizedDescription;
      }
    }
  }
}

void IAPManager::RestoreUnsavedItems() {
  // Keys are collected first, so that Give never runs inside the walk over the history. A key
  // stands here once per unsaved transaction: two unsaved purchases of one product give its goods
  // twice.
  std::vector<std::string> unsaved;
  _storePurchaseData->ForEach([&unsaved](const std::string& key, const StoreTransaction& transaction) {
    if (!transaction.IsSaved) {
      unsaved.push_back(key);
    }
  });
  for (const std::string& key : unsaved) {
    // The custom id is cut off, as the catalogue knows only product ids. A product that has left
    // the catalogue is passed over.
    if (const ListOfProductBlock* product = GetProductBlock(StorePurchaseData::ProductIdOf(key))) {
      LogInfo("Restoring unsaved product: {}", key);
      GiverService::Give(product->id, product->listOfProductBlocks);
    }
  }
}

// Goes through every subscription held, at each career start and again after each one delivered,
// so the benefits of older ones are applied repeatedly.
void IAPManager::ApplySubscriptions() {
  for (const ListOfProductBlock* product : GetProductBlocks(PriceType::IAP)) {
    if (product->productCategory == StoreProductKind::Subscription && _storePurchaseData->Holds(product->id)) {
      ApplySubscriptionBenefits(product->id);
    }
  }
}

void IAPManager::OnBeforeSaveAll() {
  bool changed = false;
  _storePurchaseData->ForEach([&changed](const std::string&, StoreTransaction& transaction) {
    // Read before the next line sets the flag; the other way round nothing would count as changed
    // and UpdateSelf would be skipped.
    changed = changed || !transaction.IsSaved;
    transaction.IsSaved = true;
  });
  if (changed) {
    _storePurchaseData->UpdateSelf();
  }
  LogInfo("All IAP transactions marked as saved (SaveAll)");
}

// The pointer leads into _productCollections and holds until the next career start loads the
// catalogue again. If two sections share an id, the earlier one wins. On a miss storeType is still
// written, with the last section's type, or None for an empty catalogue, so test the pointer
// first.
const ListOfProductBlock* IAPManager::GetProductBlock(const std::string& id, ProductBlockType* storeType) const {
  ProductBlockType searched = ProductBlockType::None;
  const ListOfProductBlock* product = nullptr;
  for (auto section = _productCollections.begin(); !product && section != _productCollections.end(); ++section) {
    searched = section->productStoreType;
    const auto found = std::ranges::find(section->ListOfProductBlocks, id, &ListOfProductBlock::id);
    product = found == section->ListOfProductBlocks.end() ? nullptr : &*found;
  }
  if (storeType) {
    *storeType = searched;
  }
  return product;
}

const std::vector<ListOfProductBlock>* IAPManager::GetProductBlocks(ProductBlockType productStoreType) const {
  const auto section = std::ranges::find(_productCollections, productStoreType, &ProductTypeBlock::productStoreType);
  // Null when no section has this type, which differs from a section that is there but empty.
  return section == _productCollections.end() ? nullptr : &section->ListOfProductBlocks;
}

std::vector<const ListOfProductBlock*> IAPManager::GetProductBlocks(PriceType priceType) const {
  std::vector<const ListOfProductBlock*> products;
  for (const ProductTypeBlock& section : _productCollections) {
    for (const ListOfProductBlock& product : section.ListOfProductBlocks) {
      if (product.priceType == priceType) {
        products.push_back(&product);
      }
    }
  }
  return products;
}

PurchaseCheck IAPManager::CanPurchase(const std::string& productId) const {
  const ListOfProductBlock* product = GetProductBlock(productId);
  if (!product || !product->isAvailable) {
    LogInfo("Not Available!");
    return {PurchaseCheckResult::NotAvailable};
  }
  // Asking changes nothing in the history.
  static const StorePurchaseData::Transactions kNone;
  // Looks under the bare product id. Purchases made with a custom id lie under keys of their own
  // and do not count towards this limit.
  const StorePurchaseData::Transactions* found = _storePurchaseData->Find(productId);
  const StorePurchaseData::Transactions& history = found ? *found : kNone;
  // A limit below one that is not kUnlimited counts as one. With a limit of 3, two past purchases
  // still pass, while three go on to the cooldown below.
  if (product->AllowedPurchaseCount == ListOfProductBlock::kUnlimited ||
      std::ssize(history) < std::max(product->AllowedPurchaseCount, 1)) {
    return {PurchaseCheckResult::Success};
  }
  // Without a cooldown the limit holds for good.
  if (product->RepurchaseCooldown <= 0) {
    LogInfo("Already Purchased!");
    return {PurchaseCheckResult::AlreadyPurchased};
  }
  const TimeSpan timeLeft = TimeUntilRepurchase(*product, history);
  return timeLeft > TimeSpan() ? PurchaseCheck{PurchaseCheckResult::TimeLimit, timeLeft} : PurchaseCheck();
}

void IAPManager::Purchase(const std::string& productId, std::function<void()> onComplete,
                          std::function<void()> onFailed, const std::string& customId) {
  // Checked before anything is charged. Without a career to receive the goods, even a product that
  // could be bought is refused.
  if (!_canDeliver || CanPurchase(productId).Result != PurchaseCheckResult::Success) {
    PrintMessage("UIMobilePort/Shop/PurchaseFailed");
    Call(onFailed);
    return;
  }
  // Cannot be null here, as CanPurchase succeeds only for a product in the catalogue.
  const ListOfProductBlock& product = *GetProductBlock(productId);
  Order order{productId, customId, std::move(onComplete), std::move(onFailed)};
  if (product.priceType == PriceType::IAP) {
    // A store price is answered later through the store's events. A game price is settled within
    // this call, so its callbacks run before Purchase returns.
    BeginStorePurchase(product, std::move(order));
  } else if (PayerService::TryPay(product.priceBlock, product.priceType, product.localizedName)) {
    Deliver(product, order);
  } else {
    Call(order.onFailed);
  }
}

void IAPManager::BeginStorePurchase(const ListOfProductBlock& product, Order order) {
  const std::optional<StoreProduct> sold = FindStoreProduct(product.GetStoreID());
  if (!_isStoreInitialized) {
    LogInfo("IAPManager is not initialized yet.");
    RefuseStorePurchase(order);
  } else if (!sold || !sold->availableToPurchase) {
    LogInfo("BuyProduct FAIL. Not purchasing product, either is not found or is not available for purchase");
    RefuseStorePurchase(order);
  } else {
    // Kept before the store is asked, so that the order is in place even if the answer comes
    // during the call. Only one order waits at a time: a newer one replaces it, and a purchase
    // without its order is delivered through the catalogue in OnStorePurchased.
    _pendingOrder = std::move(order);
    Store().Purchase(product.GetStoreID());
  }
}

std::optional<IAPManager::Order> IAPManager::TakePendingOrder(const std::string& storeId) {
  // The store reports its own id, which need not be the product's, so the order's product is
  // looked up to compare the two. A match empties _pendingOrder, so an order's callbacks cannot
  // run for a second report; another id leaves it waiting.
  const ListOfProductBlock* product = _pendingOrder ? GetProductBlock(_pendingOrder->productId) : nullptr;
  return product && product->GetStoreID() == storeId ? std::exchange(_pendingOrder, {}) : std::nullopt;
}

// What was paid for is handed over, whether or not somebody still waits for it.
void IAPManager::OnStorePurchased(const StoreProduct& storeProduct) {
  // The whole event is put off, the attribution report included, so replaying it at the career's
  // start sends that report once.
  if (!_canDeliver) {
    _paidWhileAway.push_back(storeProduct);
    return;
  }
  const std::vector<const ListOfProductBlock*> products = GetProductBlocks(PriceType::IAP);
  const auto listed = std::ranges::find(products, storeProduct.id, &ListOfProductBlock::GetStoreID);
  // The waiting order goes first, because it carries the callbacks and the custom id.
  if (const std::optional<Order> order = TakePendingOrder(storeProduct.id)) {
    Deliver(*GetProductBlock(order->productId), *order);
  } else if (listed != products.end()) {
    // This order has a product id alone: the purchase is recorded under the bare id, and Call
    // passes over the empty callbacks.
    Deliver(**listed, {(*listed)->id});
  } else {
    LogError("The store reports a purchase of {}, which the catalogue does not hold.", storeProduct.id);
  }
  Use<OnlineBackEnds>().attribution->SendEvent("af_purchase", {{"af_currency", storeProduct.isoCurrencyCode},
                                                               {"af_revenue", ToText(storeProduct.localizedPrice)},
                                                               {"af_quantity", "1"},
                                                               {"af_content_type", storeProduct.id}});
}

void IAPManager::OnStorePurchaseFailed(const std::string& storeId, const std::string& reason) {
  LogInfo("Failed to purchase {} because {}", storeId, reason);
  // A failure that matches no waiting order is only logged.
  if (const std::optional<Order> order = TakePendingOrder(storeId)) {
    if (reason == kPurchasingUnavailable) {
      RefuseStorePurchase(*order);
    } else {
      Call(order->onFailed);
    }
  }
}

// A price in real money that cannot be paid here says so, after the caller's own word on the failure, which it would
// otherwise cover.
void IAPManager::RefuseStorePurchase(const Order& order) {
  Call(order.onFailed);
  PrintMessage("UIMobilePort/Shop/StoreUnavailable");
}

// The price has been paid.
void IAPManager::Deliver(const ListOfProductBlock& product, const Order& order) {
  if (product.productCategory == StoreProductKind::Subscription) {
    // Recorded before the benefits are applied, since ApplySubscriptions finds subscriptions
    // through the history.
    Record(order, 0);
    ApplySubscriptions();
  } else if (const std::optional<int> days = GiverService::Give(product.id, product.listOfProductBlocks)) {
    // The days that Give returns are what GetBoosterMultiplierValue later measures the running
    // time by.
    Record(order, *days);
  } else {
    // Only these prices were charged through PayerService, so only they can be given back there.
    // Nothing has been recorded at this point.
    if (product.priceType != PriceType::IAP) {
      PayerService::Refund(product.priceBlock, product.priceType);
    }
    Call(order.onFailed);
    return;
  }
  // The payment, the goods and the purchase's record are kept at once, in one save of the whole career, so that no
  // stop of the game can keep one without the others. The goods are his even if the disk is full.
  Guarded([] { Service<IDataManager>()->SaveAllData(); });
  // Raised after the record is written, so a listener that asks CanPurchase or HasPurchased
  // already sees this purchase.
  Signals().Raise(ProductPurchased{});
  Call(order.onComplete);
}

void IAPManager::Record(const Order& order, int days) {
  // Appended at the end, which TimeUntilRepurchase relies on when it takes the last entries.
  // IsSaved starts false: if the game stops before the next full save, RestoreUnsavedItems gives
  // the goods again.
  _storePurchaseData->Under(StorePurchaseData::KeyOf(order.productId, order.customId))
      .push_back({.TransactionTime = Time::UtcNow(), .days = days});
  _storePurchaseData->UpdateSelf();
}

std::shared_ptr<Sprite> IAPManager::GetProductIcon(ProductBlockType type, ProductBlockSubType subType) const {
  return Load<Sprite>(fmt::format("ProductIcons/{}/{}", EnumName(type), EnumName(subType)));
}

// Gives 2 while the booster runs and -1 otherwise, so a caller has to test for -1 before
// multiplying.
int IAPManager::GetBoosterMultiplierValue(ProductBlockSubType subType) const {
  constexpr int kRunning = 2;
  constexpr int kNotRunning = -1;
  for (const auto& [kind, productId] : kBoosterIds) {
    const StorePurchaseData::Transactions* history = _storePurchaseData->Find(productId);
    if (kind == subType && history && !history->empty()) {
      // Only the latest purchase counts; the days of earlier ones are not added to it. Three days
      // bought on the 1st at noon run until the 4th at noon, and an entry with no days never runs.
      const StoreTransaction latest = std::ranges::max(*history, {}, &StoreTransaction::TransactionTime);
      return latest.days >= 1 && latest.TransactionTime.AddDays(latest.days) > Time::UtcNow() ? kRunning : kNotRunning;
    }
  }
  return kNotRunning;
}

// True once a catalogue product containing this kind of good was bought, with or without a custom
// id. Time plays no part, so a booster that has run out still counts.
bool IAPManager::HasPurchased(ProductBlockType good) const {
  for (const ProductTypeBlock& section : _productCollections) {
    for (const ListOfProductBlock& product : section.ListOfProductBlocks) {
      if (std::ranges::count(product.listOfProductBlocks, good, &ProductBlock::type) > 0 &&
          _storePurchaseData->Holds(product.id)) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace hg

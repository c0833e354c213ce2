#pragma once

#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/task.h"
#include "engine/reflect/enum.h"

namespace hg {

enum class StoreProductKind { Consumable, NonConsumable, Subscription };
HG_ENUM(StoreProductKind, Consumable, NonConsumable, Subscription)

struct StoreProductDefinition {
  std::string id;
  StoreProductKind kind = StoreProductKind::Consumable;
};

// A product as the store sells it to this player.
struct StoreProduct {
  std::string id = {};
  bool availableToPurchase = false;
  std::string localizedTitle = {};
  std::string localizedDescription = {};
  std::string isoCurrencyCode = {};
  double localizedPrice = 0;
};

// The reason of a purchase that no store on this device can take.
inline constexpr char kPurchasingUnavailable[] = "PurchasingUnavailable";

// Sells products for real money. Any of its events may be raised before the call that causes it returns.
class IAppStore {
 public:
  virtual ~IAppStore() = default;

  // Comes before Initialize.
  virtual Task<> StartServices(std::string environment) = 0;
  virtual void Initialize(const std::vector<StoreProductDefinition>& products) = 0;
  // Empty until the store is initialised.
  virtual const std::vector<StoreProduct>& Products() const = 0;
  virtual void Purchase(const std::string& productId) = 0;
  // Where the player can update the game; false when this device knows of no such page.
  virtual bool OpenGamePage() = 0;

  Event<> Initialized;
  // The reason, and a message that may be empty.
  Event<std::string, std::string> InitializeFailed;
  // Also for a purchase left open by an earlier run. The store counts it as finished afterwards.
  Event<const StoreProduct&> Purchased;
  // The product's id and the reason.
  Event<std::string, std::string> PurchaseFailed;
};

}  // namespace hg

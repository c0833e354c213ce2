/*
 * Tests, takes and returns prices in coins or gems and keeps no state of its own. Gems move
 * through the player's exchange and coins through the finance manager, with the price type
 * choosing the transaction's topic. Refund makes the same choice again, so it needs the price and
 * type that were paid with.
 */
#include "game/services/store/payer_service.h"

#include "engine/base/log.h"
#include "game/economy/finance/finance.h"
#include "game/player/player_system.h"

namespace hg::PayerService {

bool CanPay(const PriceBlock& price, PriceType priceType) {
  // Other price types pass without a look at the balance, so true is no promise that TryPay will
  // succeed.
  if (priceType != PriceType::InGame) {
    return true;
  }
  return (price.Currency == Currency::Gem && PlayerExchange().HasDiamond(price.Amount)) ||
         (price.Currency == Currency::Coin && PlayerExchange().HasMoney(price.Amount));
}

bool TryPay(const PriceBlock& price, PriceType priceType, const std::string& description) {
  if (price.Currency != Currency::Coin && price.Currency != Currency::Gem) {
    LogError("Unsupported currency type: {}", EnumName(price.Currency));
    return false;
  }
  if (price.Currency == Currency::Coin && priceType != PriceType::InGame) {
    return Service<IFinanceManager>()->TrySpendMoney({TransactionTopic::Investment, price.Amount});
  }
  // Asks with InGame whatever the real type is. With another type CanPay would say yes unchecked,
  // and gems would be spent without a look at the balance.
  if (!CanPay(price, PriceType::InGame)) {
    return false;
  }
  if (price.Currency == Currency::Gem) {
    PlayerExchange().SpendDiamond(price.Amount);
    return true;
  }
  // Money moves only through the finances, so that the bank history accounts for every coin.
  return Service<IFinanceManager>()->TrySpendMoney({TransactionTopic::Shopping, price.Amount, description});
}

void Pay(const PriceBlock& price, PriceType priceType, const std::function<void()>& onComplete,
         const std::function<void()>& onFail) {
  // The condition tests the chosen callback, so an empty one is skipped.
  if (const std::function<void()>& outcome = TryPay(price, priceType) ? onComplete : onFail) {
    outcome();
  }
}

void Refund(const PriceBlock& price, PriceType priceType) {
  if (price.Currency == Currency::Gem) {
    PlayerExchange().EarnDiamond(price.Amount);
  } else if (priceType == PriceType::InGame) {
    Service<IFinanceManager>()->EarnMoney({TransactionTopic::Shopping, price.Amount});
  } else {
    Service<IFinanceManager>()->EarnMoney({TransactionTopic::Investment, price.Amount});
  }
}

}  // namespace hg::PayerService

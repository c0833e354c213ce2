#pragma once

#include <functional>

#include "game/services/store/goods.h"

// Charges prices in money or diamonds. An InGame price goes unlogged; any other price in money is booked with the bank.
namespace hg::PayerService {

bool CanPay(const PriceBlock& price, PriceType priceType);
// False, charging nothing, when the player cannot pay.
[[nodiscard]] bool TryPay(const PriceBlock& price, PriceType priceType);
// Runs one of the callbacks before it returns. Either may be empty.
void Pay(const PriceBlock& price, PriceType priceType, const std::function<void()>& onComplete,
         const std::function<void()>& onFail = {});
// Gives back what TryPay took.
void Refund(const PriceBlock& price, PriceType priceType);

}  // namespace hg::PayerService

#pragma once

#include <functional>
#include <string>

#include "game/services/store/goods.h"

// Charges prices in money or diamonds. An InGame price goes unlogged; any other price in money is booked with the bank.
namespace hg::PayerService {

bool CanPay(const PriceBlock& price, PriceType priceType);
// False, charging nothing, when the player cannot pay. `description` names the payment in the bank, as a term or a
// text; without one the bank names it by its kind.
[[nodiscard]] bool TryPay(const PriceBlock& price, PriceType priceType, const std::string& description = {});
// Runs one of the callbacks before it returns. Either may be empty.
void Pay(const PriceBlock& price, PriceType priceType, const std::function<void()>& onComplete,
         const std::function<void()>& onFail = {});
// Gives back what TryPay took.
void Refund(const PriceBlock& price, PriceType priceType);

}  // namespace hg::PayerService

/*
 * Reads and changes the player's currencies, which are held as stats in the stat controller and
 * not here. Earning and spending share one path, as a cost arrives as a negative amount. The
 * amounts to show come from the modified values.
 */
#include "game/player/exchange_manager.h"

#include "game/player/stats/stat_controller.h"
#include "game/player/stats/stat_kinds.h"

namespace hg {
namespace {

// Not AddValue: boosters scale what is won in play, never a price or a payment.
void AddUnscaled(FloatStat& currency, float amount) {
  currency.SetBaseValue(currency.BaseValue() + amount);
}

}  // namespace

float PlayerExchangeManager::Money() const {
  return _stats.GetStat<MoneyStat>()->ModifiedValue();
}

float PlayerExchangeManager::Diamond() const {
  return _stats.GetStat<DiamondStat>()->ModifiedValue();
}

// Compares with the base value because that is what spending lowers: with a base of 100 shown as
// 120, a cost of 110 fails and a cost of 100 passes.
bool PlayerExchangeManager::HasMoney(float cost) const {
  return cost <= _stats.GetStat<MoneyStat>()->BaseValue();
}

bool PlayerExchangeManager::HasDiamond(float cost) const {
  return cost <= _stats.GetStat<DiamondStat>()->BaseValue();
}

bool PlayerExchangeManager::HasTicket(float cost) const {
  return cost <= _stats.GetStat<TicketStat>()->BaseValue();
}

// Also receives costs as negative amounts and has no lower limit of its own: spending 80 from 50
// passes -30 to SetBaseValue.
void PlayerExchangeManager::EarnMoney(float amount) {
  AddUnscaled(*_stats.GetStat<MoneyStat>(), amount);
}

void PlayerExchangeManager::EarnDiamond(float amount) {
  AddUnscaled(*_stats.GetStat<DiamondStat>(), amount);
}

void PlayerExchangeManager::EarnTicket(float amount) {
  AddUnscaled(*_stats.GetStat<TicketStat>(), amount);
}

void PlayerExchangeManager::SetMoney(float amount) {
  _stats.GetStat<MoneyStat>()->SetBaseValue(amount);
}

void PlayerExchangeManager::SetDiamond(float amount) {
  _stats.GetStat<DiamondStat>()->SetBaseValue(amount);
}

void PlayerExchangeManager::SetTicket(float amount) {
  _stats.GetStat<TicketStat>()->SetBaseValue(amount);
}

}  // namespace hg

#pragma once

namespace hg {

class StatController;

// The three currencies, without a log or an event of their own. Money that the bank history should show goes through
// IFinanceManager instead. Tests and changes use base values, and spending never refuses: test first.
class PlayerExchangeManager {
 public:
  explicit PlayerExchangeManager(const StatController& stats) : _stats(stats) {}

  // As the HUD shows them.
  float Money() const;
  float Diamond() const;

  bool HasMoney(float cost) const;
  bool HasDiamond(float cost) const;
  bool HasTicket(float cost) const;

  void SpendMoney(float cost) { EarnMoney(-cost); }
  void SpendDiamond(float cost) { EarnDiamond(-cost); }
  void SpendTicket(float cost) { EarnTicket(-cost); }

  void EarnMoney(float amount);
  void EarnDiamond(float amount);
  void EarnTicket(float amount);

  void SetMoney(float amount);
  void SetDiamond(float amount);
  void SetTicket(float amount);

 private:
  const StatController& _stats;
};

}  // namespace hg

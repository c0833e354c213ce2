#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/tween/curve.h"
#include "game/economy/finance/planned_transactions.h"

namespace hg {

class PlayerCreditDataContainer;
class PlayerInvestmentDataContainer;

enum class InvestmentRiskLevel { Low, Medium, High, Critical };
HG_ENUM(InvestmentRiskLevel, Low, Medium, High, Critical)

struct InvestmentOffer {
  static void Describe(Type<InvestmentOffer>& type);

  bool CheckAmount(float amount) const;
  // What comes back in place of the amount paid, by chance. It may be negative.
  float CalculateReturn(float amount) const;

  std::string Id;
  std::string Name;
  std::string Description;
  float MinAmount = 0;
  float MaxAmount = 0;
  int ReturnDays = 0;
  InvestmentRiskLevel RiskLevel = InvestmentRiskLevel::Low;
  // From a random 0..1 to the payout factor.
  Curve LuckCurve;
};

class InvestmentOfferData final : public Asset {
 public:
  static void Describe(Type<InvestmentOfferData>& type);

  const InvestmentOffer* Get(const std::string& id) const;

  std::vector<InvestmentOffer> InvestmentOffers;
};

struct PlayerInvestment {
  static void Describe(Type<PlayerInvestment>& type);
  bool operator==(const PlayerInvestment&) const = default;

  std::string Id;
  float PayedAmount = 0;
  DateTime ReturnDate;
};

// Takes investments and pays out those that are due, when the career starts and on every new day.
class InvestmentManager final : public Object, public ITimeSubscriber, public ICalendarEventOwner {
 public:
  explicit InvestmentManager(IFinanceManager& finance);

  void Start();
  void Dispose();

  void Invest(const std::string& investmentId, float amount);
  bool CanInvest(const std::string& investmentId, float amount) const;
  const std::vector<PlayerInvestment>& GetPlayerInvestments(bool old) const;

  void UpdateTime(DateTime time) override { CheckInvestmentsAtTime(time); }
  CalendarEvents GetAllEvents() override;
  bool Notify(const std::string& eventId, CalendarEventActionType actionType) override;

 private:
  const InvestmentOffer* FindOffer(const std::string& investmentId) const;
  void CheckInvestmentsAtTime(DateTime time);
  void PayOut(const PlayerInvestment& investment);
  void Changed();

  IFinanceManager& _finance;
  std::shared_ptr<InvestmentOfferData> _offers;
  std::shared_ptr<PlayerInvestmentDataContainer> _container;
};

// Keeps the career's list of loans, which stays empty while the bank gives no credit.
class CreditManager {
 public:
  CreditManager();

 private:
  std::shared_ptr<PlayerCreditDataContainer> _container;
};

}  // namespace hg

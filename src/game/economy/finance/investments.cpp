/*
 * Takes the player's money for an offer and pays out a chance-based return once its date is
 * reached. Investing checks the offer's limits, spends through the finance manager and records an
 * entry; the check at start and on each day change moves due entries to the old list and pays
 * them. Both paths end in Changed, which passes the container on for saving and refreshes the
 * calendar. Offers come from an asset, while the player's entries live in a career data container
 * and refer to their offer by id only.
 */
#include "game/economy/finance/investments.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/base/random.h"
#include "engine/localization/localization.h"
#include "game/core/data/data_container.h"
#include "game/economy/finance/finance.h"

namespace hg {

// An investment is in one list at a time: Data while it runs, OldInvestments once it has fallen
// due. Entries move one way, in CheckInvestmentsAtTime.
class PlayerInvestmentDataContainer final : public CustomDataContainer {
 public:
  static void Describe(Type<PlayerInvestmentDataContainer>& type) {
    type.Field("Data", &PlayerInvestmentDataContainer::Data);
    type.Field("OldInvestments", &PlayerInvestmentDataContainer::OldInvestments);
  }

  std::vector<PlayerInvestment> Data;
  std::vector<PlayerInvestment> OldInvestments;
};
HG_REGISTER(PlayerInvestmentDataContainer, CustomDataContainer)

struct CreditTimeData {
  static void Describe(Type<CreditTimeData>& type) {
    type.Field("StartDate", &CreditTimeData::StartDate).Field("ProcessDate", &CreditTimeData::ProcessDate);
    type.Field("RemainingRepeatTimes", &CreditTimeData::RemainingRepeatTimes);
    type.Field("RepeatType", &CreditTimeData::RepeatType);
  }

  DateTime StartDate;
  DateTime ProcessDate;
  int RemainingRepeatTimes = 0;
  TimeRepeatType RepeatType = TimeRepeatType::Daily;
};

// A loan as plain data: the sum lent, the sum to pay back and the size of each installment are
// kept separately, with the schedule in TimeData. Nothing here derives one from another, so
// whoever fills it must keep them consistent.
struct CreditData {
  static void Describe(Type<CreditData>& type) {
    type.Field("Id", &CreditData::Id).Field("CreditAmount", &CreditData::CreditAmount);
    type.Field("RefundAmount", &CreditData::RefundAmount);
    type.Field("RefundAmountPerInstallment", &CreditData::RefundAmountPerInstallment);
    type.Field("TimeData", &CreditData::TimeData);
  }

  std::string Id;
  float CreditAmount = 0;
  float RefundAmount = 0;
  float RefundAmountPerInstallment = 0;
  CreditTimeData TimeData;
};

class PlayerCreditDataContainer final : public CustomDataContainer {
 public:
  static void Describe(Type<PlayerCreditDataContainer>& type) { type.Field("Data", &PlayerCreditDataContainer::Data); }

  std::vector<CreditData> Data;
};
HG_REGISTER(PlayerCreditDataContainer, CustomDataContainer)

CreditManager::CreditManager()
    : _container(Service<IDataContainerManager>()->GetCustomContainer<PlayerCreditDataContainer>("PlayerCreditData")) {}

void InvestmentOffer::Describe(Type<InvestmentOffer>& type) {
  using Self = InvestmentOffer;
  type.Field("id", &Self::Id).Field("name", &Self::Name).Field("description", &Self::Description);
  type.Field("minAmount", &Self::MinAmount).Field("maxAmount", &Self::MaxAmount).Field("returnDays", &Self::ReturnDays);
  type.Field("riskLevel", &Self::RiskLevel).Field("luckCurve", &Self::LuckCurve);
}

// Both limits are inclusive: with a range of 100 to 500, 100 and 500 pass while 99 and 501 are
// refused. An offer that leaves both limits at 0 accepts only 0.
bool InvestmentOffer::CheckAmount(float amount) const {
  if (amount < MinAmount) {
    LogInfo("Amount is less than minimum amount.");
    return false;
  }
  if (amount > MaxAmount) {
    LogInfo("Amount is more than maximum amount.");
    return false;
  }
  return true;
}

// Draws a new random number on every call, so call it once per payout. The stake was already spent
// when investing, so a factor of 1 breaks even: 200 paid at 1.5 returns 300, at 0 returns nothing.
float InvestmentOffer::CalculateReturn(float amount) const {
  return LuckCurve.Evaluate(Rng().Value()) * amount;
}

void InvestmentOfferData::Describe(Type<InvestmentOfferData>& type) {
  type.Field("investmentOffers", &InvestmentOfferData::InvestmentOffers);
}
HG_REGISTER(InvestmentOfferData, Asset)

const InvestmentOffer* InvestmentOfferData::Get(const std::string& id) const {
  const auto found = std::ranges::find(InvestmentOffers, id, &InvestmentOffer::Id);
  // Points into the vector, so the result is valid only while the asset lives and its list is not
  // changed. With duplicate ids the first offer wins.
  return found == InvestmentOffers.end() ? nullptr : &*found;
}

void PlayerInvestment::Describe(Type<PlayerInvestment>& type) {
  type.Field("Id", &PlayerInvestment::Id).Field("PayedAmount", &PlayerInvestment::PayedAmount);
  type.Field("ReturnDate", &PlayerInvestment::ReturnDate);
}

// The finance manager is held by reference and must outlive this object. Sharing ownership of the
// offers asset keeps the pointers from FindOffer valid during a call.
InvestmentManager::InvestmentManager(IFinanceManager& finance)
    : _finance(finance),
      _offers(LoadRequired<InvestmentOfferData>("Data/Finance/InvestmentOfferData")),
      _container(
          Service<IDataContainerManager>()->GetCustomContainer<PlayerInvestmentDataContainer>("PlayerInvestmentData")) {
}

// The calendar subscription comes before the check because the check ends by updating the calendar
// for this owner. Checking right away pays what is already due without waiting for the next day
// change.
void InvestmentManager::Start() {
  GameClock()->Subscribe(this, TimeChangeTypes::Day, true);
  Service<ICalendarManager>()->Subscribe(this);
  CheckInvestmentsAtTime(GameTime());
}

// Undoes both subscriptions from Start; call it before this object goes away, since both services
// were given a pointer to it.
void InvestmentManager::Dispose() {
  GameClock()->Unsubscribe(this);
  Service<ICalendarManager>()->Unsubscribe(this);
}

const InvestmentOffer* InvestmentManager::FindOffer(const std::string& investmentId) const {
  const InvestmentOffer* offer = _offers->Get(investmentId);
  if (!offer) {
    LogInfo("Investment not found.");
  }
  return offer;
}

bool InvestmentManager::CanInvest(const std::string& investmentId, float amount) const {
  // Passing -1 asks only whether the offer exists and skips the limits. Invest has no such
  // exception and checks -1 like any other amount.
  constexpr float kAnyAmount = -1;
  const InvestmentOffer* offer = FindOffer(investmentId);
  return offer && (amount == kAnyAmount || offer->CheckAmount(amount));
}

void InvestmentManager::Invest(const std::string& investmentId, float amount) {
  const InvestmentOffer* offer = FindOffer(investmentId);
  if (!offer) {
    return;
  }
  // Limits are checked before any money moves, so a refused amount leaves balance and list
  // untouched.
  if (!offer->CheckAmount(amount)) {
    LogInfo("Cannot invest.");
    return;
  }
  const std::string description = Translate("UI/Shopping/Bought_5", offer->Name, ToText(amount));
  // The entry is recorded only after the spending succeeded; a player who cannot pay gets no
  // investment. Force is not passed here, unlike in the booking of planned transactions.
  if (_finance.TrySpendMoney({TransactionTopic::Investment, amount, description})) {
    // The due date is fixed at purchase: an offer of 7 days taken on the 10th returns on the 17th,
    // even if the offer's ReturnDays changes later.
    _container->Data.push_back({investmentId, amount, GameTime().AddDays(offer->ReturnDays)});
    Changed();
  }
}

// Returns the live list, not a copy. A later investment or daily check can change it and
// invalidate iterators into it.
const std::vector<PlayerInvestment>& InvestmentManager::GetPlayerInvestments(bool old) const {
  return old ? _container->OldInvestments : _container->Data;
}

void InvestmentManager::CheckInvestmentsAtTime(DateTime time) {
  std::vector<PlayerInvestment>& active = _container->Data;
  // Walks backwards so that erasing does not shift entries still to be visited: removing index 2
  // of 4 moves only index 3, which is already done. The signed index lets an empty list start at
  // -1 and skip the loop.
  for (std::ptrdiff_t i = std::ssize(active) - 1; i >= 0; --i) {
    // Copied on purpose: a reference into the list would no longer refer to this entry after the
    // erase below, and the entry is still needed twice.
    const PlayerInvestment investment = active[i];
    if (investment.ReturnDate <= time) {
      active.erase(active.begin() + i);
      // Moved to the old list before the payout, so code that reacts to the earning already sees
      // the investment as finished.
      _container->OldInvestments.push_back(investment);
      PayOut(investment);
    }
  }
  Changed();
}

// An investment whose offer is gone pays nothing.
void InvestmentManager::PayOut(const PlayerInvestment& investment) {
  // The curve and name are read from the offer as it is now; the entry itself stores only the id,
  // the amount and the date.
  if (const InvestmentOffer* offer = _offers->Get(investment.Id)) {
    const float payout = offer->CalculateReturn(investment.PayedAmount);
    // A loss also goes through EarnMoney, with a negative amount: 200 paid at a factor of -0.5
    // takes another 100 from the player.
    _finance.EarnMoney({TransactionTopic::Investment, payout,
                        fmt::format("{} {} money from your investment in {}.", payout < 0 ? "You lost" : "You earned",
                                    ToText(payout), offer->Name)});
  }
}

// Must follow every change to the lists, or the save data and the calendar fall behind.
void InvestmentManager::Changed() {
  Service<IDataContainerManager>()->AddUpdateCustomContainer(_container);
  Service<ICalendarManager>()->Update(this);
}

// Built anew from the running investments on each call, so paid ones drop out. Two investments in
// the same offer give two events with the same Id, and one whose offer is gone still shows, with
// an empty name.
CalendarEvents InvestmentManager::GetAllEvents() {
  CalendarEvents events;
  for (const PlayerInvestment& investment : _container->Data) {
    const InvestmentOffer* offer = _offers->Get(investment.Id);
    ICalendarEvent& event = *events.emplace_back(std::make_shared<BasicCalendarEvent>());
    event.Id = investment.Id;
    event.Owner = this;
    event.Title = "Investment return";
    event.Description = fmt::format("Your investment in {} will return.", offer ? offer->Name : "");
    event.StartDateTime = investment.ReturnDate;
  }
  return events;
}

// These events offer no action to the player, so every request is answered with false.
bool InvestmentManager::Notify(const std::string& /*eventId*/, CalendarEventActionType /*actionType*/) {
  LogInfo("Can't notify investment.");
  return false;
}

}  // namespace hg

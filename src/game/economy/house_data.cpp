/*
 * Lets a home be described as content and rented by the player. Renting swaps the weekly rent and
 * bills in the finance manager, where fixed ids mark the planned transactions, and then adds the
 * house's name to a player stat. The ownership test reads that stat back, so the house itself
 * holds no record of its tenant.
 */
#include "game/economy/house_data.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/render/sprite.h"
#include "game/core/time/game_clock.h"
#include "game/economy/finance/finance.h"
#include "game/player/player_system.h"

namespace hg {

void HouseData::Describe(Type<HouseData>& type) {
  type.Field("name", &HouseData::Name).Field("rentAmount", &HouseData::RentAmount).Field("icon", &HouseData::Icon);
  type.Field("priceColor", &HouseData::PriceColor).Field("descriptionColor", &HouseData::DescriptionColor);
  type.Field("textColor", &HouseData::TextColor).Field("gasBill", &HouseData::GasBill);
  type.Field("waterBill", &HouseData::WaterBill).Field("cableTVBill", &HouseData::CableTVBill);
}
HG_REGISTER(HouseData, Asset)

namespace {

// Ties a bill to the HouseData member with its amount, so that one loop can settle all the rows of
// kBills.
struct HousePayment {
  const char* id;
  const char* description;
  float HouseData::* amount;
};

// The id is the same for every house, which is how the rent of the previous one is found and
// cancelled.
constexpr char kRentId[] = "HouseRent";
constexpr HousePayment kBills[] = {
    {"Water", "Common/Water", &HouseData::WaterBill},
    {"CableTV", "Common/Cable TV", &HouseData::CableTVBill},
    {"Gas", "Common/Gas", &HouseData::GasBill},
};

void BookWeekly(const std::string& id, float amount, const std::string& description) {
  // Costs come in as positive numbers and are booked negated: a rent of 250 becomes -250.
  Service<IFinanceManager>()->AddPlannedTransaction({
      .ID = id,
      .Amount = -amount,
      .Description = description,
      .TimeData = {.StartDate = GameTime(),
                   .RemainingRepeatTimes = 1,
                   .RepeatType = TimeRepeatType::Weekly,
                   .TimeType = PlannedTransactionTimeType::Unlimited},
  });
}

}  // namespace

bool OwnsHouse(const HouseData& house) {
  const Handle<OwnedHousesStat> houses = PlayerStatController().GetStat<OwnedHousesStat>();
  return houses && std::ranges::find(houses->BaseValue(), house.Name) != houses->BaseValue().end();
}

bool RentHouse(const HouseData& house) {
  const Handle<IFinanceManager> finance = Service<IFinanceManager>();
  // This must stay ahead of all bookings, as it is the only step that can refuse the move.
  if (!finance->TryCancelPlannedTranctionWithFee(kRentId)) {
    return false;
  }
  BookWeekly(kRentId, house.RentAmount, "Common/House Rent");
  // The cancelling comes first in the test, so an old gas bill ends even if the new GasBill is 0;
  // nothing is then booked in its place.
  for (const HousePayment& bill : kBills) {
    // A bill that cannot be settled goes on as it was, rather than twice.
    if (finance->TryCancelPlannedTranctionWithFee(bill.id) && house.*bill.amount > 0) {
      BookWeekly(bill.id, house.*bill.amount, bill.description);
    }
  }
  const Handle<OwnedHousesStat> houses = PlayerStatController().GetOrAddStat<OwnedHousesStat>();
  // Renting the same house again must not list its name twice.
  if (!OwnsHouse(house)) {
    std::vector<std::string> names = houses->BaseValue();
    names.push_back(house.Name);
    houses->SetBaseValue(std::move(names));
  }
  return true;
}

}  // namespace hg

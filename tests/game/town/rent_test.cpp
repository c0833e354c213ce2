/*
 * Follows a change of home through RentHouse, the planned transactions it books and the ownership
 * it leaves behind. Plans gathers the bookings under one id, and ExpectOneOfEach holds them
 * against the house's data, so a booking left over from the old house shows up as a second plan.
 * Tests set the clock or the balance beforehand where the outcome depends on settling the old
 * rent.
 */
#include "engine/assets/assets.h"
#include "engine/localization/localization.h"
#include "game/economy/finance/finance.h"
#include "game/economy/house_data.h"
#include "town_test.h"

namespace hg {
namespace {

class RentTest : public TownTest {
 protected:
  static std::vector<std::shared_ptr<PlannedTransaction>> Plans(const std::string& id) {
    std::vector<std::shared_ptr<PlannedTransaction>> found;
    for (const auto& plan : Service<IFinanceManager>()->GetPlannedTransaction()) {
      if (plan->ID == id) {
        found.push_back(plan);
      }
    }
    return found;
  }

  static void ExpectOneOfEach(const HouseData& house) {
    // With the words that the budget app shows for each.
    const std::tuple<const char*, float, const char*> payments[] = {{"HouseRent", house.RentAmount, "Rent"},
                                                                    {"Water", house.WaterBill, "Water"},
                                                                    {"CableTV", house.CableTVBill, "Cable TV"},
                                                                    {"Gas", house.GasBill, "Gas"}};
    for (const auto& [id, amount, words] : payments) {
      const auto plans = Plans(id);
      // Guards plans[0] against an empty list; a failure here leaves only this helper, and the
      // calling test runs on.
      ASSERT_EQ(plans.size(), 1U) << id;
      // Payments are booked as negative amounts, so a bill of 50 is expected as -50.
      EXPECT_EQ(plans[0]->Amount, -amount) << id;
      EXPECT_EQ(Translate(plans[0]->Description), words) << id;
      EXPECT_EQ(plans[0]->TimeData.RepeatType, TimeRepeatType::Weekly) << id;
    }
  }

  std::shared_ptr<HouseData> studio = Load<HouseData>("Houses/Studio");
  std::shared_ptr<HouseData> loft = Load<HouseData>("Houses/Loft");
};

TEST_F(RentTest, ANewHouseReplacesTheRentAndBillsOfTheOldOneAndStaysHis) {
  // Enough to settle the running week of each rent and its bills.
  PlayerStat<MoneyStat>().SetBaseValue(2000);
  ASSERT_EQ(Plans("HouseRent").size(), 1U) << "the flat's";
  ASSERT_TRUE(RentHouse(*studio));
  ExpectOneOfEach(*studio);
  ASSERT_TRUE(RentHouse(*loft));
  ExpectOneOfEach(*loft);
  EXPECT_TRUE(OwnsHouse(*studio)) << "a house stays his after its rent ends";
  EXPECT_TRUE(OwnsHouse(*loft));

  SaveAndRelaunch();
  // Loading must restore each plan exactly once; booking the bills again on launch would make two.
  ExpectOneOfEach(*loft);
  EXPECT_TRUE(OwnsHouse(*loft));
}

TEST_F(RentTest, WhenTheOldRentCannotBeEndedNothingIsBooked) {
  // Five days on, part of the week is owed, and the negative balance cannot settle it.
  GameClock()->SetTime(GameTime().AddDays(5));
  PlayerStat<MoneyStat>().SetBaseValue(-10000);
  const float flatRent = Plans("HouseRent").at(0)->Amount;

  EXPECT_FALSE(RentHouse(*loft));
  ASSERT_EQ(Plans("HouseRent").size(), 1U);
  EXPECT_EQ(Plans("HouseRent")[0]->Amount, flatRent);
  EXPECT_TRUE(Plans("Water").empty());
  EXPECT_FALSE(OwnsHouse(*loft));
  // The refused attempt must not take any money either.
  EXPECT_EQ(PlayerStat<MoneyStat>().BaseValue(), -10000);
}

TEST_F(RentTest, EachBillIsChargedEveryWeekFromTheDayOfRenting) {
  const DateTime rented = GameTime();
  ASSERT_TRUE(RentHouse(*loft));
  // The jump passes the charges of days 7 and 14 in one go, the extra hour putting the second
  // clearly behind the clock, so the next date must be day 21.
  GameClock()->SetTime(rented.AddDays(14).AddHours(1));
  Wait(2);
  for (const char* id : {"HouseRent", "Water", "CableTV", "Gas"}) {
    EXPECT_EQ(Plans(id).at(0)->TimeData.ProcessDate, rented.AddDays(21)) << id << " was booked twice";
  }
}

}  // namespace
}  // namespace hg

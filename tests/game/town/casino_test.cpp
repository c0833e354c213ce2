/*
 * Plays the casino table in its own scene and checks it against the finance manager, which logs
 * the stakes and wins and decides whether another spin is allowed. The table has to be opened
 * through the UI first, so the fixture does that before each test. The wheel and the loss bar are
 * then read from the scene objects, as a player would see them.
 */
#include "game/town/casino/casino.h"

#include <cmath>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/economy/finance/finance.h"
#include "game/ui/ui_manager.h"
#include "town_test.h"

namespace hg {
namespace {

class CasinoTest : public TownTest {
 protected:
  void SetUp() override {
    TownTest::SetUp();
    GoTo("CasinoScene");
    table = UI().OpenUI<CasinoTable>("CasinoTable");
    ASSERT_TRUE(table);
  }

  // Spins until the table refuses, and gives the number of spins.
  int SpinUntilRefused() {
    int spins = 0;
    // The cap of 400 ends the loop if the limit is never reached, so a result of 400 means the
    // table did not refuse.
    for (; spins < 400 && Service<IFinanceManager>()->CanSpendMoneyInCasino(); ++spins) {
      table->Spin();
      RunUntil([this] { return !table->IsSpinning(); }, 5);
    }
    return spins;
  }

  // Amounts keep their sign, so stakes add up to a negative sum and wins to a positive one, and
  // adding the two gives the day's net result.
  static float Gambled(TransactionType type) {
    float sum = 0;
    for (const auto& entry :
         Service<IFinanceManager>()->GetMoneyTransactionLogsByDays(TransactionTopic::Gambling, type, 1)) {
      sum += entry.Amount;
    }
    return sum;
  }

  Handle<CasinoTable> table;
};

TEST_F(CasinoTest, StakesAndWinsAreGamblingAndALossOfAThousandClosesTheTableForTheDay) {
  // Enough money that the loss limit, not an empty wallet, ends the spins.
  PlayerStat<MoneyStat>().SetBaseValue(50000);
  table->ChooseStake(2);
  const int spins = SpinUntilRefused();
  ASSERT_LT(spins, 400);
  EXPECT_LT(Gambled(TransactionType::Spend), 0) << "stakes are losses";
  // The limit is on the net: stakes of -1800 with wins of 700 leave -1100, which closes the table.
  EXPECT_LE(Gambled(TransactionType::Spend) + Gambled(TransactionType::Earn), -1000);
  EXPECT_EQ(Service<IFinanceManager>()->GetCasinoSpendAmount(),
            Gambled(TransactionType::Spend) + Gambled(TransactionType::Earn));

  const float money = PlayerStat<MoneyStat>().BaseValue();
  table->Spin();
  EXPECT_FALSE(table->IsSpinning());
  EXPECT_EQ(PlayerStat<MoneyStat>().BaseValue(), money) << "a refused spin takes nothing";

  // A day and an hour on, the old losses no longer count and spins are accepted again.
  GameClock()->SetTime(GameTime().AddDays(1).AddHours(1));
  Wait(1);
  EXPECT_TRUE(Service<IFinanceManager>()->CanSpendMoneyInCasino());
  table->Spin();
  EXPECT_TRUE(table->IsSpinning());
}

TEST_F(CasinoTest, TheWheelStopsWithAPocketOfTheColourDrawnUnderThePointer) {
  PlayerStat<MoneyStat>().SetBaseValue(50000);
  const GameObject& wheel = *table->Owner().Find("Panel/Wheel/Disc");
  const Handle<Text> result = table->Owner().Find("Panel/Result")->GetComponent<Text>();
  for (int spin = 0; spin < 8; ++spin) {
    table->Spin();
    RunUntil([this] { return !table->IsSpinning(); }, 5);
    Wait(2.5f);
    // The picture's pockets run clockwise from its top, zero first and then red and black in turn; the wheel turns
    // anticlockwise by its angle.
    const float angle = std::fmod(std::fmod(wheel.LocalEuler().z, 360.0f) + 360.0f, 360.0f);
    // A pocket is 360 / 37, about 9.73 degrees, wide. An angle of 34.05 gives 3.5: slot 3, in its
    // middle, and red because 3 is odd.
    const float pockets = angle / (360.0f / 37);
    const int slot = static_cast<int>(pockets);
    EXPECT_NEAR(pockets - static_cast<float>(slot), 0.5f, 0.05f) << "the pointer stands in the pocket's middle";
    const char* colour = slot == 0 ? "Green" : slot % 2 == 1 ? "Red" : "Black";
    EXPECT_NE(result->GetText().find(colour), std::string::npos) << result->GetText() << " under slot " << slot;
  }
}

TEST_F(CasinoTest, TheBarIsFullWithoutALossAndEmptyAtTheLimit) {
  const Handle<Image> fill = Find<CasinoCanvas>("LimitBoard")->Owner().Find("Track/Fill")->GetComponent<Image>();
  ASSERT_TRUE(fill);
  Wait(1.5f);
  EXPECT_FLOAT_EQ(fill->FillAmount(), 1);
  // A negative earning books a loss without a spin. The bar shows what is left of 1000: 500 lost
  // leaves 0.5, and 1100 lost stays at 0 instead of going below it.
  Service<IFinanceManager>()->EarnMoney({.Topic = TransactionTopic::Gambling, .Amount = -500});
  Wait(1.5f);
  EXPECT_NEAR(fill->FillAmount(), 0.5f, 0.01f);
  Service<IFinanceManager>()->EarnMoney({.Topic = TransactionTopic::Gambling, .Amount = -600});
  Wait(1.5f);
  EXPECT_FLOAT_EQ(fill->FillAmount(), 0);
}

}  // namespace
}  // namespace hg

/*
 * Checks what a finished match pays and how that reaches the career, along with the boosts bought
 * beforehand and the jump ahead to a match. MatchRewards turns stats and terms into lines of money
 * and fame; Pay then adds the money to the planned weekly payment, or gives it to the player
 * directly when none is planned. The results are read back from the stats, the finance manager and
 * the transaction log, in some tests after a relaunch.
 */
#include "game/match/result/match_rewards.h"

#include "engine/localization/localization.h"
#include "engine/scene/scenes.h"
#include "game/core/scenes/scene_loading.h"
#include "game/core/time/game_clock.h"
#include "game/economy/finance/finance.h"
#include "game/football/match_rules/match_stats.h"
#include "game/match/pre_match/boosts.h"
#include "game/match/skip_to_match.h"
#include "game/player/exchange_manager.h"
#include "game/player/player_system.h"
#include "support/career_test.h"

namespace hg {
namespace {

class MatchRewardsTest : public CareerTest {
 protected:
  // Three chances for the player, who scored with one and wasted one.
  static MatchStats Finished(int own, int other) {
    // The player's team is the away side here, so his own goals go to Away; with the sides mixed
    // up a win would be paid as a loss.
    MatchStats stats(nullptr, {}, nullptr, {}, TeamType::Away);
    stats.AddScore(TeamType::Away, own);
    stats.AddScore(TeamType::Home, other);
    stats.AddPlayerGoalCount(1);
    stats.AddPlayerScenarioCount(2, true);
    stats.AddPlayerScenarioCount(1, false);
    return stats;
  }
};

TEST_F(MatchRewardsTest, LinesAddUpByResultAndBoosts) {
  const auto money = std::make_shared<PreMatchMoney>();
  money->AddValue = 100;
  money->Multiplier = 2;
  const auto fame = std::make_shared<PreMatchEarnStat>();
  fame->StatDatas = {{TypeOf<MoodStat>(), 50, 1}, {TypeOf<FameStat>(), 3, 4}};
  struct Case {
    int own, other;
    MatchRewardTerms terms;
    std::size_t lines;
    float money, fame;
  };
  // The one goal and the win earn one bonus each, as in 30 + 50 = 80. With the default terms a win
  // pays 800, while a draw or a loss keeps 100, since the 700 for winning is gone. In the last row
  // the boost's mood entry must not leak into the fame.
  for (const Case& expected : {
           Case{2, 1, {}, 5, 800, 17},
           Case{1, 1, {}, 4, 100, 10},
           Case{1, 2, {}, 5, 100, 9},
           Case{2, 1, {.goalBonus = 30, .matchBonus = 50}, 5, 80, 17},
           Case{2, 1, {.statBoost = fame, .moneyBoost = money, .shopMultiplier = 2}, 6, 2600, 24.25f},
       }) {
    const MatchRewards rewards(Finished(expected.own, expected.other), {}, expected.terms);
    EXPECT_EQ(rewards.Lines().size(), expected.lines);
    EXPECT_EQ(rewards.Money(), expected.money);
    EXPECT_EQ(rewards.Fame(), expected.fame);
  }
}

// The offer to pay them again doubles nothing that shows 0.
TEST_F(MatchRewardsTest, TheOfferNamesWhatItDoubles) {
  const MatchStats nothing(nullptr, {}, nullptr, {}, TeamType::Away);
  // Money decides the wording first, then fame, and mood is named when there is neither.
  for (const auto& [rewards, term] : {
           std::pair{MatchRewards(Finished(2, 1), {}, {}), "Double it"},
           {MatchRewards(Finished(2, 1), {}, {.goalBonus = 0, .matchBonus = 0}), "Double the fame"},
           {MatchRewards(nothing, {}, {.goalBonus = 0, .matchBonus = 0}), "Lift your mood"},
       }) {
    EXPECT_EQ(Translate(rewards.OfferTerm()), term);
  }
}

TEST_F(MatchRewardsTest, PayingTwiceDoublesFameAndTheBonusThatIsSaved) {
  const float before = PlayerStat<FameStat>().BaseValue();
  MatchRewards rewards(Finished(2, 1), {}, {});
  rewards.Pay();
  // A second call pays the same sums again, which makes 2 x 17 = 34 fame and 2 x 800 = 1600 money.
  rewards.Pay();
  SaveAndRelaunch();
  EXPECT_EQ(PlayerStat<FameStat>().BaseValue(), before + 34);
  const auto bonus = Service<IFinanceManager>()->GetPlannedTransaction("PlayerBonus");
  ASSERT_TRUE(bonus);
  EXPECT_EQ(bonus->Amount, 1600);
}

// The weekly payment of bonuses, whose first booking falls a week after the career starts, carries the bonus on top
// of one that waits from an earlier match; the screen names its day.
TEST_F(MatchRewardsTest, TheBonusJoinsTheWeeklyPaymentOnTheDayItIsBooked) {
  IFinanceManager& finance = *Service<IFinanceManager>();
  auto bonus = finance.GetPlannedTransaction("PlayerBonus");
  ASSERT_TRUE(bonus);
  // Changed and handed back before the match pays, so that 300 is already waiting.
  bonus->Amount = 300;
  finance.UpdatePlannedTransaction(*bonus);
  const float money = PlayerExchange().Money();
  MatchRewards rewards(Finished(2, 1), {}, {});
  rewards.Pay();
  rewards.Pay();
  EXPECT_EQ(finance.GetPlannedTransaction("PlayerBonus")->Amount, 300 + 1600);
  // The bonus is booked, not paid, so the player's money has not moved yet.
  EXPECT_EQ(PlayerExchange().Money(), money);
  EXPECT_EQ(rewards.PaidOn(), DateTime(2025, 8, 7));
  // Nothing to pay has no day.
  MatchRewards nothing(Finished(1, 2), {}, {.goalBonus = 0, .matchBonus = 0});
  nothing.Pay();
  EXPECT_EQ(nothing.PaidOn(), std::nullopt);
}

// Without the weekly payment, before the quest that opens it has run, the bonus is paid at once rather than lost.
TEST_F(MatchRewardsTest, WithoutTheWeeklyPaymentTheBonusIsPaidAtOnce) {
  IFinanceManager& finance = *Service<IFinanceManager>();
  finance.RemovePlannedTransaction("PlayerBonus");
  const float money = PlayerExchange().Money();
  MatchRewards rewards(Finished(2, 1), {}, {});
  rewards.Pay();
  EXPECT_EQ(PlayerExchange().Money(), money + 800);
  EXPECT_EQ(rewards.PaidOn(), GameTime().Date());
  rewards.Pay();
  // The finance reference from above is not used past the relaunch; the manager is asked for anew.
  SaveAndRelaunch();
  EXPECT_EQ(PlayerExchange().Money(), money + 1600);
  const auto paid =
      Service<IFinanceManager>()->GetMoneyTransactionLogs(TransactionTopic::Match, 2, 0, TransactionType::Earn);
  // Two payments stay two entries of 800 instead of merging into one.
  ASSERT_EQ(paid.size(), 2u);
  EXPECT_EQ(paid[0].GetDescription(), "Match bonuses");
  EXPECT_EQ(paid[0].Amount, 800);
}

TEST_F(MatchRewardsTest, ARatingFallsInTheBandOfTheHighestThresholdItReaches) {
  // Arrays of one, two and three rewards let the size tell which band was picked. A rating of -1
  // lies below the lowest threshold and gets nothing, 5.9 stays in the first band, and 6.0 already
  // reaches the second.
  EndOfMatchRewardHolder holder;
  holder.MatchRatingRewards = {{0.0f, RewardArray(1)}, {6.0f, RewardArray(2)}, {8.0f, RewardArray(3)}};
  for (const auto& [rating, band] : {std::pair(-1.0f, 0u), {5.9f, 1u}, {6.0f, 2u}, {9.5f, 3u}}) {
    EXPECT_EQ(holder.GetRewardForRatingBase(rating).size(), band) << rating;
  }
}

TEST_F(MatchRewardsTest, ABoostChargesEachStepRefundsTheLastAndRefusesWhatHeCannotPay) {
  PlayerExchange().SetMoney(650);
  PreMatchMoney boost;
  boost.SubType = ProductBlockSubType::Coin;
  boost.Prices = {100, 200, 400};
  boost.Title = "ExtraChance";
  // 650 - 100 - 200 leaves 350, less than the 400 of the third step, so the last press changes
  // neither count nor money.
  for (int press = 0; press < 3; ++press) {
    boost.IncreaseCount();
  }
  EXPECT_EQ(boost.Count(), 2);
  EXPECT_EQ(PlayerExchange().Money(), 350);
  // The bank names the boost as the pre-match screen does.
  const auto paid =
      Service<IFinanceManager>()->GetMoneyTransactionLogs(TransactionTopic::All, 1, 0, TransactionType::Spend);
  ASSERT_EQ(paid.size(), 1u);
  EXPECT_EQ(paid[0].GetDescription(), "Bought the boost Extra chance for 200");
  // Gives back 200 and then 100, up to 650 again; the third press finds a count of 0 and refunds
  // nothing.
  for (int press = 0; press < 3; ++press) {
    boost.DecreaseCount();
  }
  EXPECT_EQ(boost.Count(), 0);
  EXPECT_EQ(PlayerExchange().Money(), 650);
}

using SkipToMatchTest = CareerTest;

TEST_F(SkipToMatchTest, ListedNeedsEndAtTheirShareOrMinimumHoweverLongTheJump) {
  SkipToMatchHandler skip;
  // The larger of share and minimum holds: energy ends at max(80 x 0.5, 10) = 40, hunger at
  // max(40, 50) = 50. Toilet is not listed, so it just has to fall below 80 with the time that
  // passes.
  skip.rate = 0.5f;
  skip.statChangeData = {{TypeOf<EnergyStat>(), 10}, {TypeOf<HungerStat>(), 50}};
  PlayerStat<EnergyStat>().SetBaseValue(80);
  PlayerStat<HungerStat>().SetBaseValue(80);
  PlayerStat<ToiletStat>().SetBaseValue(80);
  ASSERT_TRUE(skip.AreThereAnyMatchEvents());
  skip.GoToNormalMatchAccept();
  EXPECT_EQ(GameTime().Date(), DateTime(2025, 8, 3));
  // Everybody has heard of the jump by then, and the hours of the match itself have not passed yet.
  ASSERT_TRUE(RunUntil([] { return Use<Scenes>().Find(SceneIDs::kStadiumScene) != nullptr; }));
  EXPECT_NEAR(PlayerStat<EnergyStat>().BaseValue(), 40, 1);
  EXPECT_NEAR(PlayerStat<HungerStat>().BaseValue(), 50, 1);
  EXPECT_LT(PlayerStat<ToiletStat>().BaseValue(), 80);
}

}  // namespace
}  // namespace hg

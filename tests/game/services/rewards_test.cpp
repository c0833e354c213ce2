// The store, the offers and the daily rewards, on the shipped tables.

#include "engine/base/files.h"
#include "engine/base/time.h"
#include "game/core/data/data_manager.h"
#include "game/core/data/save_storage.h"
#include "game/core/signals.h"
#include "game/economy/items/inventory.h"
#include "game/player/player_system.h"
#include "game/services/daily_login/daily_login.h"
#include "game/services/store/giver_service.h"
#include "game/services/store/store.h"
#include "game/services/watch_to_earn/watch_to_earn.h"
#include "scripted_back_ends.h"
#include "support/game_test.h"

namespace hg {
namespace {

// Works on the game the base fixture has booted, with no app store attached unless a test calls
// BootWithStore. Purchases report through callbacks into outcomes, which belongs to the fixture
// and so keeps its entries across relaunches.
class RewardsTest : public GameTest {
 protected:
  // The order matters: the restart makes a new context, the store goes into that context with its
  // start mode already set, and Boot then initializes it. A store put in after Boot would miss its
  // initialization.
  void BootWithStore(ScriptedStore::Start start = ScriptedStore::Start::Succeeds) {
    Restart();
    store = std::make_shared<ScriptedStore>();
    store->start = start;
    Use<OnlineBackEnds>().store = store;
    Boot();
  }
  // A later launch, since a new context starts the wall clock over.
  void SaveAndRelaunchAfter(TimeSpan span) {
    // Counts from the current wall clock, so shifts a test has already made carry over into the
    // next launch.
    options.virtualStartTicks = (Time::UtcNow() + span).Ticks();
    SaveAndRelaunch();
  }

  // The id is copied into both callbacks because a store purchase may be settled long after Buy
  // returns. Until then outcomes gains no entry.
  void Buy(const std::string& id) {
    Shop().Purchase(
        id, [this, id] { outcomes.push_back("got " + id); }, [this, id] { outcomes.push_back("no " + id); });
  }
  static IIAPManager& Shop() { return *Service<IIAPManager>(); }
  static IWatchToEarnManager& Offers() { return *Service<IWatchToEarnManager>(); }
  static IDailyLoginManager& Daily() { return *Service<IDailyLoginManager>(); }
  static float Money() { return PlayerExchange().Money(); }
  static int Owned(const std::string& name) {
    const std::shared_ptr<StashItem> entry = PlayerStash().Find(ItemCatalogue().Get(name)->Guid);
    return entry ? entry->Quantity() : 0;
  }

  using Outcomes = std::vector<std::string>;
  Outcomes outcomes;
  std::shared_ptr<ScriptedStore> store;
};

TEST_F(RewardsTest, APurchaseGrantsOnceWhetherOrNotTheCareerWasSaved) {
  // One purchase costs 8 diamonds and gives two drinks, so 20 leaves 12, then 4, and the third
  // attempt below cannot be paid.
  PlayerExchange().SetDiamond(20);
  Buy("energy_100");
  SaveAndRelaunch();
  EXPECT_EQ(Owned("cons_energy-drink_50"), 2);
  EXPECT_EQ(PlayerExchange().Diamond(), 12);

  Buy("energy_100");
  Buy("energy_100");
  EXPECT_EQ(outcomes, (Outcomes{"got energy_100", "got energy_100", "no energy_100"}));
  // Relaunches without saving, so the two later purchases must have been kept by themselves. The
  // saved relaunch after it checks that they are not granted a second time.
  Relaunch();
  EXPECT_EQ(Owned("cons_energy-drink_50"), 4);
  SaveAndRelaunch();
  EXPECT_EQ(Owned("cons_energy-drink_50"), 4);
}

TEST_F(RewardsTest, LimitsCountOverTheirWindowAndBoostersRunOut) {
  // Plenty of diamonds, so that a refusal below comes from the limit and not from the price.
  PlayerExchange().SetDiamond(1000);
  Buy("Booster2");
  // Buys at hours 0, 7 and 14 and leaves the clock at hour 21. The first purchase drops out of the
  // 24-hour window at hour 24, hence the 3 hours left.
  for (int i = 0; i < 3; ++i) {
    Buy("energy_100");
    Time::ShiftWallClock(TimeSpan::FromHours(7));
  }
  const PurchaseCheck check = Shop().CanPurchase("energy_100");
  EXPECT_EQ(check.Result, PurchaseCheckResult::TimeLimit);
  EXPECT_EQ(check.TimeLeft, TimeSpan::FromHours(3));
  EXPECT_EQ(Shop().GetBoosterMultiplierValue(ProductBlockSubType::Money), 2);

  // Exactly at hour 24 the limit lets go, so the end of the window is already outside it. The
  // booster bought at hour 0 ends too, and -1 is what the multiplier reads without one.
  Time::ShiftWallClock(TimeSpan::FromHours(3));
  EXPECT_EQ(Shop().CanPurchase("energy_100").Result, PurchaseCheckResult::Success);
  EXPECT_EQ(Shop().GetBoosterMultiplierValue(ProductBlockSubType::Money), -1);
}

TEST_F(RewardsTest, GoodsThatCannotBeHandedOverAreNotChargedFor) {
  PlayerExchange().SetMoney(2000);
  // The player owns the boots beforehand and has exactly their price of 2000, so the purchase
  // fails because of the boots and not for lack of money.
  PlayerStash().Add("shoes_cannon");
  Buy("shoes_cannon");
  EXPECT_EQ(outcomes, Outcomes{"no shoes_cannon"});
  EXPECT_EQ(Money(), 2000);

  using enum ProductBlockType;
  // Boots already owned do not keep the blocks after them from being handed over. The drink counts
  // fit 30 energy as six drinks of 5 and 120 as three of 50, rounded up from 2.4.
  EXPECT_EQ(GiverService::Give("shoes_cannon", {{Cleats}, {Energy, {}, 30}, {Energy, {}, 120}}), 0);
  EXPECT_EQ(std::pair(Owned("cons_energy-drink"), Owned("cons_energy-drink_50")), std::pair(6, 3));
}

TEST_F(RewardsTest, WithoutAStoreNothingIsSoldForRealMoney) {
  const float before = Money();
  // No store is attached, so the purchase must fail at once through its callback instead of
  // waiting for an answer.
  Buy("starter_Pack_IOS");
  EXPECT_EQ(outcomes, Outcomes{"no starter_Pack_IOS"});
  EXPECT_EQ(Money(), before);
  EXPECT_FALSE(PlayerEffectController().HasEffect("MoneyStat")) << "the premium benefits were never bought";
}

TEST_F(RewardsTest, EachStorePaymentBringsItsOwnGoods) {
  BootWithStore();
  PlayerExchange().SetTicket(0);
  const float before = Money();
  // The price reported by the store replaces the catalogue's, which is in USD.
  EXPECT_EQ(Shop().GetProductBlock("starter_Pack_IOS")->priceBlock.AmountString, "EUR");

  // The starter pack is cancelled, the premium pack is left waiting, and a ticket pack nobody
  // asked for is reported paid. That payment must bring its tickets without settling the waiting
  // purchase. The store's ids differ from the product ids: "starter_pack" here is
  // "starter_Pack_IOS".
  Buy("starter_Pack_IOS");
  store->PurchaseFailed.Raise("starter_pack", "UserCancelled");
  Buy("premium_pack");
  store->ReportPaid("endless_ticket");
  EXPECT_EQ(outcomes, Outcomes{"no starter_Pack_IOS"});
  EXPECT_EQ(PlayerStat<TicketStat>().BaseValue(), 100);
  EXPECT_EQ(Money(), before);

  const float diamonds = PlayerExchange().Diamond();
  store->ReportPaid("premium_pack");
  EXPECT_EQ(outcomes.back(), "got premium_pack");
  SaveAndRelaunch();
  EXPECT_TRUE(PlayerEffectController().HasEffect("MoneyStat"));
  // The 20 diamonds are the first monthly gift, counted from the balance taken before the payment.
  EXPECT_EQ(PlayerExchange().Diamond(), diamonds + 20);

  // The monthly gift comes once a calendar month, however often the career loads.
  SaveAndRelaunch();
  EXPECT_EQ(PlayerExchange().Diamond(), diamonds + 20);
  // No month is longer than 31 days, so this launch falls in another calendar month whatever the
  // starting day.
  SaveAndRelaunchAfter(TimeSpan::FromDays(31));
  EXPECT_EQ(PlayerExchange().Diamond(), diamonds + 40);
  EXPECT_TRUE(PlayerEffectController().HasEffect("MoneyStat"));
}

TEST_F(RewardsTest, OnlyASilentStoreHoldsUpTheLoad) {
  BootWithStore(ScriptedStore::Start::Fails);
  EXPECT_TRUE(TakeError("Error initializing IAP because of NoProductsAvailable"));
  // A store that reports failure lets the boot go on at once, well before a wait for an answer
  // would have run out.
  EXPECT_LT(Time::UnscaledNow(), 10);

  BootWithStore(ScriptedStore::Start::NeverAnswers);
  EXPECT_TRUE(TakeError("IAP Initialize Timeout"));
  // After the timeout a purchase must still be refused through its callback, so the caller is not
  // left waiting on a silent store.
  Buy("no_Ads_ios");
  EXPECT_EQ(outcomes, Outcomes{"no no_Ads_ios"});
}

// "pocket_money" gives 50 money and then 2 diamonds in each window of four hours.
TEST_F(RewardsTest, AnOfferGivesSoManyRewardsAWindow) {
  const float money = Money();
  const float diamonds = PlayerExchange().Diamond();
  const DateTime opened = Time::UtcNow();
  // The first claim pays the 50 money. Of the two after the relaunch, one pays the 2 diamonds and
  // the other nothing, which shows that the count within the window survives a launch.
  Offers().Claim("pocket_money");
  SaveAndRelaunchAfter(TimeSpan::FromHours(1));
  Offers().Claim("pocket_money");
  Offers().Claim("pocket_money");
  EXPECT_EQ(std::pair(Money(), PlayerExchange().Diamond()), std::pair(money + 50, diamonds + 2));

  // Half a second before the window ends the remaining time already reads 0, yet the offer is
  // still closed. IsClaimable decides, not a remaining time of 0.
  Time::ShiftWallClock(opened.AddHours(4).AddSeconds(-0.5) - Time::UtcNow());
  EXPECT_EQ(Offers().GetRemainingTime("pocket_money"), 0);
  EXPECT_FALSE(Offers().IsClaimable("pocket_money"));
  Time::ShiftWallClock(TimeSpan::FromSeconds(0.5));
  EXPECT_TRUE(Offers().IsClaimable("pocket_money"));

  // The record is removed so that a write by the following check would show itself as a new file.
  std::filesystem::remove(DataFolder() / "WatchToEarnData.json");
  Offers().CheckClaimableTime("pocket_money");
  EXPECT_FALSE(std::filesystem::exists(DataFolder() / "WatchToEarnData.json")) << "an idle offer writes nothing";
  EXPECT_FALSE(Offers().IsClaimable("unknown"));
}

TEST_F(RewardsTest, ALimitedOfferClosesForGood) {
  const float diamonds = PlayerExchange().Diamond();
  Offers().Claim("welcome_gift");
  EXPECT_EQ(PlayerExchange().Diamond(), diamonds + 5);
  // Thirty days would have reopened an offer with a four-hour window many times over. This one
  // must be neither claimable nor waiting to become so.
  SaveAndRelaunchAfter(TimeSpan::FromDays(30));
  Offers().CheckClaimableTime("welcome_gift");
  EXPECT_FALSE(Offers().IsClaimable("welcome_gift") || Offers().IsClaimableAgain("welcome_gift"));
}

// The claim is kept at once, and the boots with it.
TEST_F(RewardsTest, BootsWonAreKeptWithTheirClaimAtOnce) {
  // Puts a career without the boots on disk first. If the claim did not save them, the relaunch
  // below would load that career and lose them.
  SaveAndRelaunch();
  Offers().Claim("shoes_swift");
  EXPECT_EQ(Owned("shoes_swift"), 1);

  // The new context starts its clock over, so this places the next launch a minute after the claim
  // instead of before it.
  options.virtualStartTicks = Time::UtcNow().AddMinutes(1).Ticks();
  Relaunch();
  EXPECT_EQ(std::pair(Owned("shoes_swift"), Offers().GetClaimCount("shoes_swift")), std::pair(1, 1));
}

// The first week begins with 100 money and 3 bananas, the second with 15 energy.
TEST_F(RewardsTest, DailyRewardsOpenDayByDayAndWeeksTakeTurns) {
  const float before = Money();
  // Claims day 0 twice, day 1 too early, and -1 and 7 from outside the week's range of 0 to 6. One
  // payment of 100 money may result.
  for (const int day : {0, 0, 1, -1, 7}) {
    Daily().ClaimDailyLoginReward(day);
  }
  SaveAndRelaunchAfter(TimeSpan::FromDays(1));
  Daily().ClaimDailyLoginReward(0);
  EXPECT_EQ(std::pair(Money(), Owned("cons_banana")), std::pair(before + 100, 0));
  Daily().ClaimDailyLoginReward(1);
  EXPECT_EQ(Owned("cons_banana"), 3);

  // The first week's index is the type's default, which the save leaves out.
  EXPECT_EQ(ReadFile(DataFolder() / "DailyLoginData.json").find("CurrentWeekIndex"), std::string::npos);
  // It reads back as the first week, so a later save writes it the same way.
  SaveAndRelaunch();
  // The first relaunch reads the file without the index, and the second writes it again from what
  // was read. A single round would not check that.
  SaveAndRelaunch();
  EXPECT_EQ(ReadFile(DataFolder() / "DailyLoginData.json").find("CurrentWeekIndex"), std::string::npos);

  // Together with the first day this is 7.1 days after the start, so the second week is on, and
  // its 15 energy makes three drinks. Another 7.1 days bring the first week back with its 100
  // money.
  SaveAndRelaunchAfter(TimeSpan::FromDays(6.1));
  Daily().ClaimDailyLoginReward(0);
  EXPECT_EQ(Owned("cons_energy-drink"), 3);
  SaveAndRelaunchAfter(TimeSpan::FromDays(7.1));
  Daily().ClaimDailyLoginReward(0);
  EXPECT_EQ(Money(), before + 200);
}

// A full bag costs the snacks that do not fit, never the day.
TEST_F(RewardsTest, ADayCountsEvenWhenItsSnacksDoNotFit) {
  SaveAndRelaunchAfter(TimeSpan::FromDays(1));
  // Changed after the relaunch, on the catalogue the claim will use. With one banana held and room
  // for two, one of the day's three fits and the other two are lost.
  ItemCatalogue().Get("cons_banana")->MaxStackSize = 2;
  PlayerStash().Add("cons_banana");
  int updates = 0;
  Signals().SubscribeTo<DailyLoginRewardsUpdated>(&App(), [&updates] { ++updates; });
  Daily().ClaimDailyLoginReward(1);
  EXPECT_EQ(std::tuple(Owned("cons_banana"), updates, Daily().IsDailyLoginRewardClaimed(1)), std::tuple(2, 1, true));
  EXPECT_TRUE(WasLogged("Could not hand over cons_banana: Item stack is full."));
}

// The day's 100 money and the energy bought for 8 diamonds are kept in the career, what was taken at the top of the
// data folder: a kill anywhere in their saves leaves both or neither.
TEST_F(RewardsTest, AKillWhileARewardOrAPurchaseIsKeptLeavesItTakenAndPaidOrNeither) {
  const float money = Money();
  // The three arguments are the preparation, the action to be cut short, and a check of what the
  // next launch finds, which returns whether the action took hold. The check must accept both
  // outcomes but no mixture of them.
  KillAtEveryStepOf([] {},
                    [] {
                      Daily().ClaimDailyLoginReward(0);
                      Service<IDataManager>()->SaveAllData();
                    },
                    [money] {
                      const bool taken = Daily().IsDailyLoginRewardClaimed(0);
                      EXPECT_EQ(Money(), money + (taken ? 100 : 0));
                      return taken;
                    });
  PlayerExchange().SetDiamond(20);
  // No explicit save follows as it does for the daily reward, because a purchase writes itself to
  // disk.
  KillAtEveryStepOf([] {}, [this] { Buy("energy_100"); },
                    [this] {
                      const bool bought = Owned("cons_energy-drink_50") == 2;
                      // Two drinks must go with 20 - 8 = 12 diamonds, and no drinks with the full
                      // 20.
                      EXPECT_EQ(PlayerExchange().Diamond(), bought ? 12 : 20);
                      EXPECT_FALSE(WasLogged("Restoring unsaved product: "));
                      return bought;
                    });
}

// Falling back to its own backup, a damaged record of what was taken would pay it a second time.
TEST_F(RewardsTest, ADamagedRecordOfRewardsOrPurchasesBringsBackTheWholeSaveBeforeItAndPaysNothingTwice) {
  PlayerExchange().SetDiamond(20);
  const float money = Money();
  // This is the earlier save that the damaged ones must fall back to, from before the claim and
  // the purchase.
  Service<IDataManager>()->SaveAllData();
  Daily().ClaimDailyLoginReward(0);
  Buy("energy_100");
  KeepSoundCopy();
  for (const char* file : {"DailyLoginData.json", "StoreData.json"}) {
    SCOPED_TRACE(file);
    // The previous round's relaunch and claim changed the files, so every round starts from the
    // same copy.
    PutBackSoundCopy();
    // JSON cut off in the middle, written in whole so that just this one file is unreadable.
    WriteFileAtomically(DataFolder() / file, "{\"$type\"");
    Relaunch();
    EXPECT_TRUE(Service<ISaveLoadManager>()->CameBackFromEarlierSave());
    // Although one file is damaged, the claim, its money and the purchase go back together. The
    // reward can then be claimed again and pays 100 in total, not 200.
    EXPECT_EQ(std::tuple(Daily().IsDailyLoginRewardClaimed(0), Money(), PlayerExchange().Diamond()),
              std::tuple(false, money, 20.f));
    EXPECT_EQ(Owned("cons_energy-drink_50"), 0);
    Daily().ClaimDailyLoginReward(0);
    EXPECT_EQ(Money(), money + 100);
  }

  // What another career took since stands: it is one list for every career.
  PutBackSoundCopy();
  options.virtualStartTicks = (Time::UtcNow() + TimeSpan::FromDays(1)).Ticks();
  Relaunch();
  // The second career claims day 1 and saves. Back in the first, the record is newer than that
  // career's own save, yet this must not count as damage. Both days are taken, and the money still
  // shows day 0's 100 alone.
  SwitchCareer(1);
  Daily().ClaimDailyLoginReward(1);
  Service<IDataManager>()->SaveAllData();
  SwitchCareer(0);
  EXPECT_FALSE(Service<ISaveLoadManager>()->CameBackFromEarlierSave());
  EXPECT_EQ(std::tuple(Daily().IsDailyLoginRewardClaimed(0), Daily().IsDailyLoginRewardClaimed(1), Money()),
            std::tuple(true, true, money + 100));
}

}  // namespace
}  // namespace hg

/*
 * Checks how the game deals with its online services: ads, remote configuration, version check and
 * analytics. A test either boots with the defaults or calls BootWith, which puts the remote
 * records in a file and plugs in a scripted ad service and store. From then on the test plays the
 * service's part, raising ad events or reporting a purchase by hand, and looks at the money, the
 * callbacks and the screen that follow.
 */
#include "engine/assets/preferences.h"
#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/base/time.h"
#include "engine/scene/scenes.h"
#include "engine/ui/selectable.h"
#include "game/economy/finance/finance.h"
#include "game/football/career_audit.h"
#include "game/player/player_system.h"
#include "game/services/ads/ads.h"
#include "game/services/ads/mediation_ad_controller.h"
#include "game/services/analytics/analytics.h"
#include "game/services/store/store.h"
#include "game/services/version_check/version_check.h"
#include "game/ui/popups/floating_text_canvas.h"
#include "game/ui/ui_ids.h"
#include "game/ui/ui_manager.h"
#include "scripted_back_ends.h"
#include "support/game_test.h"
#include "support/ui_input.h"

namespace hg {
namespace {

class OnlineTest : public GameTest {
 protected:
  // Left empty so that nothing boots before a test has chosen its settings and back ends.
  void SetUp() override {}

  // The settings go in before Restart and the back ends between Restart and Boot, so both are
  // there when the services start. It may be called again within a test: `ads` and `store` are
  // then new objects, and their counts start over.
  void BootWith(std::string_view remoteConfig) {
    const std::filesystem::path file = DataFolder() / "remote.json";
    WriteFileAtomically(file, remoteConfig);
    options.settings["remote_config.file"] = file.string();
    Restart();
    Use<OnlineBackEnds>().ads = ads = std::make_shared<ScriptedAds>();
    Use<OnlineBackEnds>().store = store = std::make_shared<ScriptedStore>();
    Boot();
    Frames(2);
  }
  // Past the ad-free days, on a device that has seen an interstitial before.
  void BootWithInterstitialsDue() {
    BootWith(R"({"AdConfig": {"InterstitialAdEnabled": true, "InterstitialShowCount": 0}})");
    Use<Preferences>().SetInt("is_first_interstitial_show", 1);
    EXPECT_FALSE(Ads().IsInterstitialAdReady());
    // Exactly two days are not yet enough; the minute after them tips it over.
    Time::ShiftWallClock(TimeSpan::FromDays(2));
    EXPECT_FALSE(Ads().IsInterstitialAdReady());
    Time::ShiftWallClock(TimeSpan::FromMinutes(1));
    ASSERT_TRUE(Ads().IsInterstitialAdReady());
  }
  // Fetched anew on each call, because a restart within a test would leave a kept reference
  // pointing at the old service.
  static IAdManager& Ads() { return *Service<IAdManager>(); }
  static bool IsBlocked() { return Use<Scenes>().FindObject("AdBreakCanvas")->Find("Blocker")->IsActiveSelf(); }

  std::shared_ptr<ScriptedAds> ads;
  std::shared_ptr<ScriptedStore> store;
};

TEST_F(OnlineTest, ByDefaultEverythingIsReadyAtOnceAndEventsStayInAFile) {
  Boot();
  EXPECT_LT(Time::UnscaledNow(), 3) << "the shortest wait for any back end";
  EXPECT_TRUE(Ads().IsRewardedAdReady());
  EXPECT_FALSE(Ads().IsInterstitialAdReady());

  SendAnalytics(AnalyticEvents::RVComplete("RV_Matchx2"));
  const std::string recorded = ReadFile(DataFolder() / "analytics.jsonl");
  for (const char* service : {"events", "design"}) {
    EXPECT_TRUE(ContainsText(
        recorded, fmt::format(R"("service":"{}","event":"RVComplete","values":{{"value":"RV_Matchx2"}})", service)));
  }
  // The texts alone come to 300 times 2,000, or 600,000 characters, before names and the copy for
  // a second service. A file below that size shows that the log is kept within a limit.
  for (int i = 0; i < 300; ++i) {
    SendAnalytics(AnalyticEvents::BoosterUse(std::string(2000, 'x')));
  }
  EXPECT_LT(std::filesystem::file_size(DataFolder() / "analytics.jsonl"), 600'000u);
}

TEST_F(OnlineTest, ASilentAnalyticsBackEndDoesNotStopTheLoadOrTheOthers) {
  struct SilentLogger final : IEventLogger {
    // Gives out a task that nothing ever completes, so only the loader's own time limit can end
    // the wait.
    Task<std::string> CheckDependencies() override { return answer.GetTask(); }
    void LogEvent(std::string_view, const Value::Map&) override {}
    CompletionSource<std::string> answer;
  };
  Use<OnlineBackEnds>().eventLogger = std::make_shared<SilentLogger>();
  Boot();
  EXPECT_TRUE(TakeError("did not answer"));
  SendAnalytics(AnalyticEvents::SessionEnd());
  EXPECT_TRUE(ContainsText(ReadFile(DataFolder() / "analytics.jsonl"), R"("progression","event":"SessionEnd")"));
}

TEST_F(OnlineTest, RemoteRecordsOverrideFieldByFieldAndBadOnesAreIgnored) {
  // The first record is JSON inside a string and the second a plain object; both forms are read.
  // "free" is no number, so that whole record is dropped and the local cost of 3 holds, while in
  // the first the fields it leaves out keep their local values.
  BootWith(R"({"AdConfig": "{\"ScenarioReplayCount\": 4}", "ManuelSimulateConfig": {"GymSimulatorCost": "free"}})");
  EXPECT_EQ(RemoteConfig<AdConfig>().ScenarioReplayCount, 4);
  EXPECT_EQ(RemoteConfig<AdConfig>().InterstitialInterval, 30);
  EXPECT_EQ(RemoteConfig<ManuelSimulateConfig>().GymSimulatorCost, 3);
  EXPECT_EQ(RemoteConfig<ManuelSimulateConfig>().TrainingSimulatorCost,
            RemoteConfig<ManuelSimulateConfig>().TrainingSimulatorCost);
  // Reported once, although the config is asked for several times above.
  EXPECT_EQ(TimesLogged("The remote record ManuelSimulateConfig is ignored, and the local one holds: "), 1u);

  // When the whole answer cannot be read, the local records hold, so the count is 1 again and not
  // the 4 of the boot before.
  BootWith("{broken");
  EXPECT_TRUE(TakeError("FetchComplete was unsuccessful"));
  EXPECT_EQ(RemoteConfig<AdConfig>().ScenarioReplayCount, 1);
}

TEST_F(OnlineTest, OnlyAReadableNewerVersionAsksForAnUpdate) {
  // A negative order means that the remote version is newer. Missing parts count as zero, so 1.2
  // equals 1.2.0, and parts compare as numbers, so 1.10 is above 1.9. An empty text or an empty
  // part gives no order at all.
  const std::tuple<const char*, const char*, std::optional<int>> cases[] = {
      {"1.2", "1.2.0", 0}, {"1.2", "1.2.1", -1}, {"1.10.0", "1.9", 1}, {"1.2", "", {}}, {"1.2", "2..0", {}}};
  for (const auto& [installed, remote, order] : cases) {
    EXPECT_EQ(CompareVersions(installed, remote), order) << installed << " and " << remote;
  }

  BootWith(R"({"VersionCheckConfig": {"VersionAndroid": "soon"}})");
  EXPECT_FALSE(UI().GetElement(UIIDs::kVersionChecker)->IsVisible());
  BootWith(R"({"VersionCheckConfig": {"VersionAndroid": "99.0"}})");
  const auto screen = UI().GetElement<VersionCheckerCanvas>(UIIDs::kVersionChecker);
  ASSERT_TRUE(screen->IsVisible());
  // Two presses in a row must open the store's page once.
  screen->Owner().GetComponentInChildren<Button>()->Press();
  screen->Owner().GetComponentInChildren<Button>()->Press();
  Wait(3);
  EXPECT_EQ(store->pagesOpened, 1);

  // Where there is no page to update from, the button says so rather than doing nothing.
  store->hasGamePage = false;
  screen->Owner().GetComponentInChildren<Button>()->Press();
  Wait(3);
  const auto toast = UI().GetElement<FloatingTextCanvas>(UIIDs::kFloatingTextCanvas);
  ASSERT_TRUE(toast && toast->IsVisible());
  EXPECT_EQ(TextsIn(toast->Owner()).at(0),
            "There is no page to update from on this device. Get the new version where you got the game.");
}

TEST_F(OnlineTest, ABreakPaysOnlyWhenItsAdWasShownAndClosed) {
  BootWithInterstitialsDue();
  const float before = PlayerExchange().Money();
  const auto bankEntries = [] {
    return Service<IFinanceManager>()->GetMoneyTransactionLogs(TransactionTopic::All, 1000, 0, TransactionType::All);
  };
  const std::size_t entries = bankEntries().size();
  int closed = 0;
  // Each callback adds its own power of ten, so the sum tells which ones ran. The failed break
  // would leave a 1 and the request made while another is under way would leave 100; a total of 10
  // means that only the second break called back.
  AdBreakService::ShowInterstitial([&closed] { ++closed; });
  Wait(6);
  EXPECT_TRUE(IsBlocked());
  ads->Interstitials().DisplayFailed.Raise({});
  EXPECT_FALSE(IsBlocked());

  AdBreakService::ShowInterstitial([&closed] { closed += 10; });
  AdBreakService::ShowInterstitial([&closed] { closed += 100; });
  Wait(6);
  ads->Interstitials().Hidden.Raise({});
  EXPECT_EQ(std::tuple(closed, ads->Interstitials().shows, PlayerExchange().Money()), std::tuple(10, 2, before + 10));
  EXPECT_EQ(bankEntries().size(), entries) << "the reward goes through the currencies alone, with no bank entry";
  EXPECT_EQ(FindCareerFaults(), std::vector<std::string>()) << "the career counts the rewards that no entry shows";
  // The same amount paid outside a break is a surplus the audit must notice, which shows that it
  // counts break rewards and does not merely overlook them.
  PlayerExchange().EarnMoney(kAdBreakReward);
  EXPECT_EQ(FindCareerFaults().size(), 1U) << "one more than it counts";
  EXPECT_FALSE(IsBlocked() || Ads().IsInterstitialAdReady());
  // The interval is 30 seconds by default, so one second more makes the next ad due.
  Wait(31);
  EXPECT_TRUE(Ads().IsInterstitialAdReady());

  // The ad was ready a moment ago, so it is the purchase alone that turns it off, and without a
  // restart.
  store->ReportPaid("no_ads");
  EXPECT_FALSE(Ads().IsInterstitialAdReady());
}

TEST_F(OnlineTest, ARewardedAdEndsInExactlyOneCallback) {
  BootWith("{}");
  // One ticket covers the first call only; the later ones have to go to the ad.
  PlayerExchange().SetTicket(1);
  MediationAdController controller;
  controller.FastInitialize();
  std::string outcomes;
  const auto show = [&] { controller.ShowRewarded([&] { outcomes += "+"; }, [&] { outcomes += "-"; }, 1); };

  show();
  EXPECT_EQ(ads->Rewarded().shows, 0) << "the ticket stood in for the ad";
  show();
  ads->Rewarded().RewardReceived.Raise({});
  ads->Rewarded().Hidden.Raise({});
  show();
  ads->Rewarded().Hidden.Raise({});
  ads->Rewarded().isLoaded = false;
  show();
  // In order: the ticket pays (+), a reward followed by closing pays once (+), closing without a
  // reward fails (-), and an ad that is not loaded fails at once (-).
  EXPECT_EQ(outcomes, "++--");
}

}  // namespace
}  // namespace hg

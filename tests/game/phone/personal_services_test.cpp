/*
 * Hires and dismisses personal services and follows the effects on money, salary, saved text and
 * screen. A purchase goes through the service manager, which takes the price and changes the
 * planned salary payment held by the finance manager; the phone app and the HUD panel then mirror
 * the services held. The fixture stops the game clock, so a term runs out only when a test moves
 * the time. Two free functions turn the services into saved text and back, and are tested without
 * a purchase.
 */
#include "game/phone/services/personal_services.h"
#include "engine/scene/scenes.h"
#include "game/economy/finance/finance.h"
#include "game/phone/shell/phone.h"
#include "game/player/exchange_manager.h"
#include "game/player/player_system.h"
#include "support/career_test.h"

namespace hg {
namespace {

class PersonalServicesTest : public CareerTest {
 protected:
  void SetUp() override {
    CareerTest::SetUp();
    Wait(2);
    GameClock()->PauseTime();
  }

  static IPersonaleServiceManager& Services() { return *Service<IPersonaleServiceManager>(); }
  // Read from the planned payment at each call, so it reflects raises at once. The plan must
  // exist, as the result is used unchecked.
  static float Salary() { return Service<IFinanceManager>()->GetPlannedTransaction(kSalaryTransactionId)->Amount; }
};

TEST_F(PersonalServicesTest, AHiredTrainerRaisesTheSalaryAcrossARestartUntilHeIsReplaced) {
  Service<IFinanceManager>()->EarnMoney({TransactionTopic::Match, 5000, "Quests/FirstWin"});
  const float salary = Salary();
  const float money = Service<IFinanceManager>()->CurrentMoney();
  ASSERT_TRUE(Services().TryBuyPersonalService(PersonalServiceType::Trainer, "trainer_park"));
  EXPECT_FLOAT_EQ(Service<IFinanceManager>()->CurrentMoney(), money - 800);
  EXPECT_NEAR(Salary(), salary * 1.05f, 0.01f);
  SaveAndRelaunch();
  ASSERT_TRUE(Services().IsPersonalServiceActive(PersonalServiceType::Trainer, "trainer_park"));
  // The raise must come back once: applied again on loading it would give 1.1025 times the salary
  // instead of 1.05.
  EXPECT_NEAR(Salary(), salary * 1.05f, 0.01f);
  // Another trainer takes the first one's place, and his raise with it.
  ASSERT_TRUE(Services().TryBuyPersonalService(PersonalServiceType::Trainer, "trainer_pro"));
  EXPECT_EQ(Services().GetActivePersonalServices().size(), 1u);
  // The 15 percent is taken of the original salary. Had the first raise stayed, the factor would
  // be 1.05 times 1.15, about 1.21.
  EXPECT_NEAR(Salary(), salary * 1.15f, 0.01f);
  Services().RemovePersonalService(PersonalServiceType::Trainer, "trainer_pro");
  EXPECT_NEAR(Salary(), salary, 0.01f);
}

TEST_F(PersonalServicesTest, ADiamondOfferHeCannotAffordChangesNothing) {
  PlayerExchange().SetDiamond(5);
  EXPECT_FALSE(Services().TryBuyPersonalService(PersonalServiceType::Manager, "manager_star"));
  EXPECT_TRUE(Services().GetActivePersonalServices().empty());
  EXPECT_FLOAT_EQ(PlayerExchange().Diamond(), 5);
}

TEST_F(PersonalServicesTest, TheSavedTextKeepsEndTimesAndSkipsWhatItCannotRead) {
  const DateTime end(2025, 8, 9, 14, 30);
  // The start time is left empty, as the text has no field for it.
  const std::string text = WritePersonalServices({{PersonalServiceType::Manager, "manager_local", {}, end}});
  EXPECT_EQ(
      text,
      R"({"PersonalServiceSaveDatas":[{"PersonalServiceType":1,"Id":"manager_local","EndTimeString":"2025-08-09T14:30:00"}]})");
  // The time passed in becomes the start time of what is read. The comparison below can be exact
  // because the clock stands still.
  const std::vector<PersonalServiceSaveData> read = ReadPersonalServices(text, GameTime());
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read.front().EndTime, end);
  EXPECT_EQ(read.front().StartTime, GameTime());

  // The first entry has its date in another form and is dropped with an error, while the good one
  // after it is still read.
  const std::string damaged =
      R"({"PersonalServiceSaveDatas":[{"PersonalServiceType":2,"Id":"a","EndTimeString":"9.8.2025"},)"
      R"({"PersonalServiceType":2,"Id":"b","EndTimeString":"2025-08-09T14:30:00"}]})";
  EXPECT_EQ(ReadPersonalServices(damaged, GameTime()).size(), 1u);
  EXPECT_TRUE(TakeError("is skipped"));
  // Text that is no JSON at all gives an empty list and an error, not a failure.
  EXPECT_TRUE(ReadPersonalServices("{not json", GameTime()).empty());
  EXPECT_TRUE(TakeError("cannot be read"));
}

// The app's list of held services and the HUD's panel: a row and a field for a hired trainer; when his time is up the
// row lets him go, and the panel offers to hire again.
TEST_F(PersonalServicesTest, AHeldServiceIsListedAndOnTheHudUntilItsTimeIsUp) {
  const auto panel = Use<Scenes>().FindComponent<PersonelServiceOnPacksCanvas>(Search::IncludeInactive);
  ASSERT_TRUE(panel);
  const auto fields = [&panel] { return panel->Owner().GetComponentsInChildren<PersonalServiceUIField>().size(); };
  const GameObject& hire = *panel->Owner().Find("Hire");
  EXPECT_FALSE(hire.IsActiveSelf());
  // The offer to hire stays hidden until the prologue is over, so the time is moved an hour past
  // its end.
  GameClock()->SetTime(ITimeManager::PrologueEndTime().AddHours(1));
  Wait(0.1f);
  EXPECT_TRUE(hire.IsActiveSelf());

  Service<IFinanceManager>()->EarnMoney({TransactionTopic::Match, 5000, "Quests/FirstWin"});
  ASSERT_TRUE(Services().TryBuyPersonalService(PersonalServiceType::Trainer, "trainer_park"));
  EXPECT_FALSE(hire.IsActiveSelf());
  EXPECT_EQ(fields(), 1u);

  Phone& phone = *Use<Scenes>().FindComponent<Phone>(Search::IncludeInactive);
  phone.Show();
  phone.OpenApp("personalServicesApp");
  // This search leaves out inactive objects, so it finds the list only because its app is open.
  const auto list = Use<Scenes>().FindComponent<PersonalServiceUI>();
  ASSERT_TRUE(list);
  EXPECT_EQ(list->Owner().GetComponentsInChildren<ActivePersonalService>().size(), 1u);

  // Four days outlast the trainer's term. The wait gives the manager, the open list and the panel
  // time to notice.
  GameClock()->SetTime(GameTime().AddDays(4));
  Wait(1);
  EXPECT_TRUE(list->Owner().GetComponentsInChildren<ActivePersonalService>().empty());
  EXPECT_TRUE(Services().GetActivePersonalServices().empty());
  EXPECT_EQ(fields(), 0u);
  EXPECT_TRUE(hire.IsActiveSelf());
}

}  // namespace
}  // namespace hg

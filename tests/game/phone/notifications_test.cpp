/*
 * Sends notifications to the queue and checks both the queue itself and the canvas that draws it.
 * The queue keeps what is waiting and what has been seen as two lists, chosen by the flag of
 * GetList, while the canvas shows cards in a corner or the full list on the N key. The fixture
 * stops the game clock, so a notification with a later date falls due only when a test moves the
 * time.
 */
#include "engine/scene/scenes.h"
#include "game/core/runtime/pause_service.h"
#include "game/core/time/game_clock.h"
#include "game/phone/notifications/notification_canvas.h"
#include "game/phone/shell/phone.h"
#include "game/ui/ui_manager.h"
#include "support/career_test.h"
#include "support/ui_input.h"

namespace hg {
namespace {

class NotificationsTest : public CareerTest {
 protected:
  void SetUp() override {
    CareerTest::SetUp();
    Wait(4);
    GameClock()->PauseTime();
  }

  static INotificationManager& Queue() { return *Service<INotificationManager>(); }
  static NotificationCanvas& View() { return *UI().GetElement<NotificationCanvas>(NotificationCanvas::kId); }

  static Texts Titles(const INotificationManager::List& list) {
    Texts titles;
    for (const auto& notification : list) {
      titles.push_back(notification->Title);
    }
    return titles;
  }
};

TEST_F(NotificationsTest, TheQueueOrdersByDateReplacesUniqueOnesAndIsSaved) {
  const DateTime later = GameTime() + TimeSpan::FromHours(2);
  Queue().Send({.Title = "Low", .Description = "old", .Date = later});
  Queue().Send({.Title = "Late", .TitleParams = {"7"}, .Date = later + TimeSpan::FromHours(1)});
  // The unique one takes the place of the waiting notification with the same title, so two are
  // left out of three and the description is the new one.
  Queue().Send({.Title = "Low", .Description = "new", .Date = later, .IsUnique = true});
  SaveAndRelaunch();
  EXPECT_EQ(Titles(Queue().GetList(false)), (Texts{"Low", "Late"}));
  EXPECT_EQ(Queue().GetList(false).back()->TitleParams, Texts{"7"});
  // The earliest date is still two hours off, so there is nothing to hand out yet.
  EXPECT_FALSE(Queue().Get());

  GameClock()->SetTime(later);
  // At this point the notification is due, and only the pause holds it back.
  Queue().Pause();
  EXPECT_FALSE(Queue().Get());
  Queue().Resume();
  EXPECT_EQ(Queue().Get()->Description, "new");
}

TEST_F(NotificationsTest, TheHistoryKeepsTheLastTenSavedOnes) {
  for (int i = 0; i < 12; ++i) {
    Queue().Send({.Title = std::to_string(i), .Tag = NotificationTag::Message, .IsSave = i != 11});
    Queue().MarkAsSeen(Queue().Get()->Id);
  }
  // Titles 0 to 11 are sent. The last is not to be saved and stays out, which leaves 0 to 10; the
  // limit of ten then drops the oldest, 0. The newest comes first.
  EXPECT_EQ(Titles(Queue().GetList(true)), (Texts{"10", "9", "8", "7", "6", "5", "4", "3", "2", "1"}));
  EXPECT_TRUE(Queue().HasNotifications(NotificationTag::Message));
  Queue().MarkAsRead(NotificationTag::Message);
  EXPECT_FALSE(Queue().HasNotifications(NotificationTag::Message));
}

TEST_F(NotificationsTest, ACardPopsUpGoesAwayAndCanBeReadAgainInTheList) {
  Queue().Send({.Title = "Prolog Lock", .Description = "Hi {0} {1}", .DescriptionParams = {"you"}, .IsSave = true});
  Wait(0.5f);
  // The title is a text key that reads "Not yet", while the description is no key and is marked as
  // such. A placeholder without a parameter, here {1}, stays in the text as it is.
  EXPECT_EQ(TextsIn(View().Owner()), (Texts{"INFO", "Not yet", "Hi you {1}(No Localized)"}));
  Wait(3);
  EXPECT_EQ(TextsIn(View().Owner()), Texts{});

  Tap(Key::N);
  Queue().Send({.Title = "Prolog Lock", .Type = NotificationType::Warning});
  Wait(0.5f);
  const Texts listed = TextsIn(View().Owner());
  EXPECT_EQ(listed.at(1), "WARNING (NEW)");
  // Both notifications have the same title, so two hits mean the earlier card is listed beside the
  // new one.
  EXPECT_EQ(std::ranges::count(listed, "Not yet"), 2);
  // One that arrives while the list is open counts as read at once.
  EXPECT_TRUE(Queue().GetListFilterByRead(false).empty());
  Tap(Key::N);
  EXPECT_FALSE(View().IsNotificationListShowing());
}

// The raised phone covers the corner where they come in: one that is up goes back, and both come once it is put away.
TEST_F(NotificationsTest, PopUpsWaitWhileThePhoneIsUp) {
  Phone& phone = *Use<Scenes>().FindComponent<Phone>(Search::IncludeInactive);
  Queue().Send({.Title = "Prolog Lock", .Description = "Hi {0}", .DescriptionParams = {"first"}});
  Wait(0.5f);
  ASSERT_EQ(TextsIn(View().Owner()).back(), "Hi first(No Localized)");
  phone.Show();
  Queue().Send({.Title = "Prolog Lock", .Description = "Hi {0}", .DescriptionParams = {"second"}});
  Wait(0.5f);
  EXPECT_EQ(TextsIn(View().Owner()), Texts{});
  phone.Hide();
  Wait(0.5f);
  const Texts shown = TextsIn(View().Owner());
  // The two may come back in either order, so each is counted instead of compared by place.
  EXPECT_EQ(std::ranges::count(shown, "Hi first(No Localized)") + std::ranges::count(shown, "Hi second(No Localized)"),
            2);
}

TEST_F(NotificationsTest, APauseClosesTheListAndKeepsItShut) {
  Tap(Key::N);
  ASSERT_TRUE(View().IsNotificationListShowing());
  PauseService::Pause(this);
  // The pause has closed the list, so a key that still worked would open it again.
  Tap(Key::N);
  EXPECT_FALSE(View().IsNotificationListShowing());
}

}  // namespace
}  // namespace hg

/*
 * Adds reminders through the board's manager and compares the texts that its UI element shows,
 * covering order, live changes, a career switch and removal.
 */
#include "game/town/reminders/reminder_board.h"
#include "game/ui/ui_manager.h"
#include "support/game_test.h"
#include "support/ui_input.h"

namespace hg {
namespace {

class RemindersTest : public GameTest {
 protected:
  static std::shared_ptr<SimpleReminder> Add(const char* id, int priority,
                                             ReminderGroupType group = ReminderGroupType::Mid) {
    const auto reminder = std::make_shared<SimpleReminder>();
    reminder->Id = id;
    reminder->Message = id;
    reminder->Priority = priority;
    reminder->GroupType = group;
    Board().AddReminder(reminder, ReminderAddMethod::FadeIn);
    return reminder;
  }

  static IReminderManager& Board() { return *Service<IReminderManager>(); }
  static Texts Rows() { return TextsIn(UI().GetElement<ReminderUIController>(UIIDs::kReminderUIController)->Owner()); }
};

TEST_F(RemindersTest, RowsAreSortedByGroupThenPriorityAndFollowTheirReminder) {
  Add("one", 1);
  const auto five = Add("five", 5);
  Add("top", 0, ReminderGroupType::Top);
  Add("three", 3);
  // The repeated id is refused and the first reminder keeps priority 3; accepted at 9, it would
  // stand above "five!".
  Add("three", 9);
  EXPECT_TRUE(TakeError("already holds"));
  five->Message = "five!";
  five->ValuesUpdated();
  EXPECT_EQ(Rows(), (Texts{"top", "five!", "three", "one"}));

  SwitchCareer(1);
  EXPECT_EQ(Rows(), Texts{});
}

TEST_F(RemindersTest, AFulfilledRowLingersWhileItsIdIsFreeAgain) {
  Add("same", 0, ReminderGroupType::Top);
  Add("same", 0, ReminderGroupType::Low)->Message = "low";
  Board().RemoveReminder("same", ReminderRemoveMethod::Success);
  Add("same", 0, ReminderGroupType::Top);
  // The three rows are the fulfilled Top one, still on show, the Low one and the new Top one; two
  // seconds later the fulfilled one has gone.
  EXPECT_EQ(Rows().size(), 3u);
  Wait(2);
  EXPECT_EQ(Rows().size(), 2u);
  // Immediate removal skips the lingering, so the rows are empty without another wait.
  Board().ClearAll(ReminderRemoveMethod::Immediate);
  EXPECT_EQ(Rows(), Texts{});
}

}  // namespace
}  // namespace hg

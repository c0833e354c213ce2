/*
 * Starts the fake contact with a console command and talks to it through the messenger service,
 * then reads the resulting chat back. Messages go in through Send, replies land in the same chat,
 * and Chat fetches it afresh for each check. The steps build on one another, since the expected
 * sizes count what the earlier ones left behind.
 */
#include "engine/console/console.h"
#include "game/phone/messages/messenger.h"
#include "support/career_test.h"
#include "support/ui_input.h"

namespace hg {
namespace {

class FakeMessagesTest : public CareerTest {
 protected:
  static void Send(const std::string& sender, const std::string& receiver) {
    auto message = std::make_shared<BaseMessage>();
    message->Text = "Hello";
    Service<IMessengerComponent>()->ResolveMessage(sender, receiver, Platform::SMS, message);
  }
  static std::vector<MessageKvp> Chat() {
    return Service<IMessengerComponent>()->GetMessenger(Platform::SMS)->GetMessages("Tester", 0, -1);
  }
  static bool IsAnswerable(const MessageKvp& entry) {
    const auto* question = dynamic_cast<const BaseAnswerableMessage*>(entry.Message.get());
    return question && question->Answers.size() == 2;
  }
};

TEST_F(FakeMessagesTest, TheFakeContactAnswersOnlyThePlayerAndWritesOnKAndL) {
  ASSERT_TRUE(Use<Console>().Execute("messages.fake Tester").succeeded);
  Frames(2);
  Send("Coach", IMessengerComponent::kPlayer);
  EXPECT_TRUE(Chat().empty());

  Send(IMessengerComponent::kPlayer, "Tester");
  // The player's own message and the contact's reply make two; the reply is at the front, as the
  // newest entry is.
  ASSERT_EQ(Chat().size(), 2u);
  EXPECT_TRUE(IsAnswerable(Chat().front()));
  Tap(Key::K);
  Frames(2);
  ASSERT_EQ(Chat().size(), 3u);
  EXPECT_TRUE(IsAnswerable(Chat().front()));
  Tap(Key::L);
  Frames(2);
  ASSERT_EQ(Chat().size(), 4u);
  EXPECT_FALSE(IsAnswerable(Chat().front()));
  EXPECT_FALSE(Chat().front().IsMine);

  ASSERT_TRUE(Use<Console>().Execute("messages.fake.stop").succeeded);
  Frames(2);
  Send(IMessengerComponent::kPlayer, "Tester");
  // Four entries plus the player's message make five: after the stop command no reply joins it.
  EXPECT_EQ(Chat().size(), 5u);
}

}  // namespace
}  // namespace hg

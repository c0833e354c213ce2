/*
 * Plays the coach's opening exchange by sending the quest signal for the opened phone and letting
 * time run. The quest answers through the SMS messenger, first with a typing notice and then with
 * a question, whose answer goes back through the messenger service. Two tests save and relaunch at
 * different points of that path, so Sms looks the messenger up again at each call.
 */
#include "game/core/quest_signals.h"
#include "game/core/time/game_clock.h"
#include "game/phone/messages/messenger.h"
#include "support/career_test.h"

namespace hg {
namespace {

// The coach's welcome, which his quest sends a few minutes after the phone first comes up.
class CoachMessagesTest : public CareerTest {
 protected:
  void SetUp() override {
    CareerTest::SetUp();
    Wait(2);
  }

  static Messenger& Sms() { return *Service<IMessengerComponent>()->GetMessenger(Platform::SMS); }
  static std::vector<MessageKvp> Chat() { return Sms().GetMessages("Coach", 0, -1); }

  // The newest message must be the question, as its answers supply the text that is sent. A failed
  // assertion here leaves only this helper, not the calling test.
  static void Answer(int choice) {
    const auto* question = dynamic_cast<const BaseAnswerableMessage*>(Chat().front().Message.get());
    ASSERT_NE(question, nullptr);
    auto answer = std::make_shared<BaseMessage>();
    answer->Text = question->Answers.at(static_cast<size_t>(choice))->Text;
    Service<IMessengerComponent>()->ResolveMessage(IMessengerComponent::kPlayer, "Coach", Platform::SMS, answer);
  }
};

TEST_F(CoachMessagesTest, TypingComesFirstThenTheQuestionThreeToFiveMinutesLater) {
  int typing = 0;
  Sms().Typing.Subscribe(
      &CareerScope(), [&typing](const std::string& sender, bool isTyping) { typing += sender == "Coach" && isTyping; });
  const DateTime start = GameTime();
  SendQuestSignal("Phone", "PhoneOpen");
  Wait(1.1f);
  EXPECT_EQ(typing, 1);
  EXPECT_TRUE(Chat().empty());
  Wait(2);
  ASSERT_EQ(Chat().size(), 1u);
  const TimeSpan delay = Chat().front().Message->SentTime - start;
  EXPECT_GE(delay.TotalMinutes(), 3);
  EXPECT_LE(delay.TotalMinutes(), 6);
  EXPECT_EQ(typing, 1);
}

TEST_F(CoachMessagesTest, ASaveDuringTheDelayLosesNeitherTheMessageNorTheWaitForItsAnswer) {
  SendQuestSignal("Phone", "PhoneOpen");
  // At 0.6 seconds the message is still on its way, as the chat is empty even after 1.1 seconds
  // above, so the save falls inside the delay.
  Wait(0.6f);
  ASSERT_TRUE(Chat().empty());
  SaveAndRelaunch();
  Wait(4);
  ASSERT_EQ(Chat().size(), 1u);
  Answer(0);
  Wait(4);
  EXPECT_EQ(Chat().front().Message->Text, "Quests/Messages/Coach/GoodLad");
}

TEST_F(CoachMessagesTest, AQuestionDeliveredBeforeASaveIsNotSentAgainAndItsAnswerStillCounts) {
  SendQuestSignal("Phone", "PhoneOpen");
  Wait(4);
  ASSERT_EQ(Chat().size(), 1u);
  SaveAndRelaunch();
  Wait(4);
  ASSERT_EQ(Chat().size(), 1u);
  Answer(1);
  Wait(4);
  // Question, answer and the coach's reply; a question sent again after the relaunch would make
  // four.
  ASSERT_EQ(Chat().size(), 3u);
  EXPECT_EQ(Chat().front().Message->Text, "Quests/Messages/Coach/NoNerves");
}

}  // namespace
}  // namespace hg

/*
 * Drives the phone's SMS chat popup as a player would and checks what the messenger, the notices
 * and the saved data hold afterwards. Each test puts messages in through the messenger service,
 * opens a person's chat with ShowChat, then toggles answers or presses buttons found by their path
 * under the popup. Results are read back from the messenger rather than from the view wherever a
 * sent message is concerned. The fixture shows the phone and fetches the popup before each test,
 * so the tests share one popup handle but must open a chat themselves.
 */
#include "engine/scene/scenes.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/data/data_manager.h"
#include "game/core/notifications.h"
#include "game/people/npc_data.h"
#include "game/people/npc_library.h"
#include "game/phone/messages/chat_views.h"
#include "game/phone/shell/phone.h"
#include "support/career_test.h"

namespace hg {
namespace {

// The chat with one person, as the messages app and the contacts open it.
class ChatTest : public CareerTest {
 protected:
  void SetUp() override {
    CareerTest::SetUp();
    Wait(2);
    GetPhone().Show();
    _popup = GetPhone().PopupService().GetPopup<SMSMessagePopup>("SMSMessagePopup");
  }

  static Phone& GetPhone() { return *Use<Scenes>().FindComponent<Phone>(Search::IncludeInactive); }
  static Messenger& Sms() { return *Service<IMessengerComponent>()->GetMessenger(Platform::SMS); }
  // Asks the service anew on each call, so it also works after a relaunch. The newest message
  // comes first, which is why the tests look at front() for what was just sent.
  static std::vector<MessageKvp> Chat(const std::string& person) { return Sms().GetMessages(person, 0, -1); }

  static std::shared_ptr<BaseMessage> Answer(const std::string& text, std::optional<std::vector<Attachment>> pictures) {
    auto answer = std::make_shared<BaseMessage>();
    answer->Text = text;
    answer->Attachments = std::move(pictures);
    return answer;
  }

  // Delivers the question from the person to the player. It needs no open chat, so a test can ask
  // before or after ShowChat.
  static void Ask(const std::string& person, std::vector<std::shared_ptr<BaseMessage>> answers) {
    auto question = std::make_shared<BaseAnswerableMessage>();
    question->Text = "Which one?";
    question->Answers = std::move(answers);
    Service<IMessengerComponent>()->ResolveMessage(person, IMessengerComponent::kPlayer, Platform::SMS, question);
  }

  // Searched afresh on each call because the answers on show change with the question. Index 0 is
  // the first answer given to Ask.
  std::vector<Handle<SelectableAnswerView>> Answers() const {
    return _popup->Owner().GetComponentsInChildren<SelectableAnswerView>();
  }
  // The path is relative to the popup's own object and must exist, as the result is dereferenced
  // unchecked.
  GameObject& Part(std::string_view path) const { return *_popup->Owner().Find(path); }
  void Press(std::string_view path) const { Part(path).GetComponent<Button>()->Press(); }

  Handle<SMSMessagePopup> _popup;
};

TEST_F(ChatTest, TheLastChoiceAloneIsSentAndAChoiceLeftUnsentGoesNowhereElse) {
  const std::vector<Attachment> picture{{"Currency/Money", AttachmentType::Image}};
  Ask("Teammate1", {Answer("With a picture", picture), Answer("Without", std::nullopt)});
  _popup->ShowChat("Teammate1");
  ASSERT_EQ(Answers().size(), 2u);
  Answers()[0]->GetToggle().SetIsOn(true);
  // Choosing the second answer has to switch the first off, so that a single choice is left to
  // send.
  Answers()[1]->GetToggle().SetIsOn(true);
  EXPECT_FALSE(Answers()[0]->GetToggle().IsOn());
  Press("Answers/Send");
  const MessageKvp sent = Chat("Teammate1").front();
  ASSERT_TRUE(sent.IsMine);
  EXPECT_EQ(sent.Message->Text, "Without");
  EXPECT_FALSE(sent.Message->Attachments.has_value());

  // Chosen here and never sent, it is not sent to the next person either.
  Ask("Teammate1", {Answer("With a picture", picture)});
  // Teammate1's chat is still open, so the new question offers its answer without another
  // ShowChat.
  Answers()[0]->GetToggle().SetIsOn(true);
  _popup->Hide();
  Ask("Teammate2", {Answer("Yes", std::nullopt)});
  _popup->ShowChat("Teammate2");
  Press("Answers/Send");
  // One entry is the question alone: with nothing chosen in this chat, the press must send
  // nothing.
  EXPECT_EQ(Chat("Teammate2").size(), 1u);
  EXPECT_FALSE(Chat("Teammate2").front().IsMine);
}

// The notices of a message waiting to pop up: once he has read the chat, they no longer come up later, stacked on the
// notice of the next message; another person's notice still does.
TEST_F(ChatTest, OpeningAChatSeesTheNoticesOfItsMessagesStillWaiting) {
  // Counts the notices in the list that are tagged as messages and whose only description
  // parameter is this person's name.
  const auto waitingFrom = [](const std::string& person) {
    const std::vector<std::string> params{PersonName(person)};
    return std::ranges::count_if(Service<INotificationManager>()->GetList(false), [&params](const auto& notice) {
      return notice->Tag == NotificationTag::Message && notice->DescriptionParams == params;
    });
  };
  // Pausing keeps both notices waiting in the list, so the counts below change only by opening the
  // chat.
  Service<INotificationManager>()->Pause();
  Ask("Teammate1", {Answer("Yes", std::nullopt)});
  Ask("Teammate2", {Answer("Yes", std::nullopt)});
  ASSERT_EQ(waitingFrom("Teammate1"), 1);
  _popup->ShowChat("Teammate1");
  EXPECT_EQ(waitingFrom("Teammate1"), 0);
  EXPECT_EQ(waitingFrom("Teammate2"), 1);
}

TEST_F(ChatTest, AnEmptyChatOpensAndHeWritesATextWithoutAQuestion) {
  _popup->ShowChat("Teammate1");
  EXPECT_EQ(_popup->RowCount(), 0);
  EXPECT_FALSE(Part("Answers").IsActiveSelf());
  ASSERT_TRUE(Part("WriteBar/Write").IsActiveSelf());

  Press("WriteBar/Write");
  EXPECT_TRUE(Part("Answers/Tabs").IsActiveSelf());
  EXPECT_TRUE(Part("Answers/FreeText").IsActiveSelf());
  InputField& field = *Part("Answers/FreeText").GetComponent<InputField>();
  // Spaces alone don't count as a text, so Send stays disabled until something else is written.
  field.SetText("   ");
  EXPECT_FALSE(Part("Answers/Send").GetComponent<Button>()->IsInteractable());
  field.SetText("See you at training");
  Press("Answers/Send");
  ASSERT_EQ(Chat("Teammate1").size(), 1u);
  EXPECT_EQ(Chat("Teammate1").front().Message->Text, "See you at training");
  EXPECT_FALSE(Part("Answers").IsActiveSelf());

  // The photos' tab, before any photo: only its note, and the text is gone from view.
  Press("WriteBar/Write");
  Press("Answers/Tabs/Image");
  EXPECT_FALSE(Part("Answers/FreeText").IsActiveSelf());
  EXPECT_TRUE(Part("Answers/Pictures/Empty").IsActiveSelf());
}

TEST_F(ChatTest, TheStandingBarFollowsTheScoreAndIsHiddenForAStranger) {
  std::shared_ptr<NPCData> coach = Service<IPeopleManager>()->GetNPC("Coach");
  coach->SocialData.SetSocialScore(30);
  _popup->ShowChat("Coach");
  ASSERT_TRUE(Part("Header/Texts/Standing").IsActiveSelf());
  const Slider& bar = *Part("Header/Texts/Standing/Bar").GetComponent<Slider>();
  // The bar shows the score as a fraction of 100, so 30 gives 0.3.
  EXPECT_FLOAT_EQ(bar.Value(), 0.3f);
  coach->SocialData.SetSocialScore(45);
  EXPECT_FLOAT_EQ(bar.Value(), 0.45f);
  // Right after the change to 45 the bar has moved, while the number beside it still reads 30.
  EXPECT_EQ(Part("Header/Texts/Standing/Score").GetComponent<Text>()->GetText(), "30");
  _popup->Hide();
  coach->SocialData.SetSocialScore(60);
  // Once the popup is hidden the bar no longer follows: the score is 60, yet it stays at 0.45.
  EXPECT_FLOAT_EQ(bar.Value(), 0.45f);

  _popup->ShowChat("5550123");
  EXPECT_FALSE(Part("Header/Texts/Standing").IsActiveSelf());
}

TEST_F(ChatTest, AMessageReadByOpeningItsChatStaysReadAfterASaveAndSoDoesHisAnswer) {
  Ask("Teammate1", {Answer("Yes", std::nullopt)});
  // Stores the message while it is still unread, so the next save has only the reading of it to
  // write.
  Service<IDataManager>()->SaveAllData();
  _popup->ShowChat("Teammate1");
  // Without a word to the table, the save would take the chats for unchanged and keep the message unread on disk.
  Service<IDataManager>()->SaveAllData();
  // His answer comes while the chat is open, so it is read as every message that comes then is.
  ASSERT_EQ(Answers().size(), 1u);
  Answers()[0]->GetToggle().SetIsOn(true);
  Press("Answers/Send");
  Service<IDataManager>()->SaveAllData();
  // From here the messages come from the saved data, so the statuses below prove what was written,
  // not what was in memory.
  Relaunch();
  ASSERT_EQ(Chat("Teammate1").size(), 2u);
  EXPECT_TRUE(Chat("Teammate1").front().IsMine);
  for (const MessageKvp& entry : Chat("Teammate1")) {
    EXPECT_EQ(entry.Message->Status, MessageStatus::Read) << entry.Message->Text;
  }
}

TEST_F(ChatTest, TheDatingPlatformsChatsStayApartAndAPlatformWithoutChatsMakesNoMessenger) {
  // Made directly, with the same player and data manager as the SMS chats, so only the platform
  // can keep the two apart.
  const std::unique_ptr<Messenger> dating =
      CreateMessenger(Platform::Tinder, IMessengerComponent::kPlayer, *Service<IDataManager>());
  ASSERT_TRUE(dating);
  dating->AppendMessage("Teammate1", IMessengerComponent::kPlayer, Answer("Hi", std::nullopt));
  EXPECT_EQ(dating->GetMessages("Teammate1", 0, -1).size(), 1u);
  EXPECT_TRUE(Chat("Teammate1").empty());

  // A platform without chats yields a null pointer and an error, which the next line expects.
  EXPECT_FALSE(CreateMessenger(Platform::Instagram, IMessengerComponent::kPlayer, *Service<IDataManager>()));
  EXPECT_TRUE(TakeError("No messenger is made for Instagram messages."));
}

}  // namespace
}  // namespace hg

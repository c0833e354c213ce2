// For trying the phone's chats without a story: a contact who answers every message of the player with a random
// answerable one, and who writes on K (answerable) and L (not answerable). The developer console starts it with
// `messages.fake SENDER` and stops it with `messages.fake.stop`; nothing in the game's own flow does.

#include "engine/base/random.h"
#include "engine/console/console.h"
#include "engine/input/input_devices.h"
#include "engine/reflect/type.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scenes.h"
#include "game/phone/messages/messenger.h"

namespace hg {
namespace {

// Shared by the text lines, the captioned picture answer and the answerable message, so one change
// here shows in all three.
constexpr char kGreeting[] = "Selam kanka!";
// The stop command finds the runner by this name, so it must be the name that the start command
// creates it with.
constexpr char kRunnerName[] = "Test Message Runner";

// Range leaves out its upper bound, so this draws 0 or 1 and is true for 1.
bool CoinFlip() {
  return Rng().Range(0, 2) == 1;
}

// One picture, its path ending in Random0 to Random4.
std::vector<Attachment> RandomImage() {
  return {{.path = fmt::format("Contact/Test/Message/Image/Random{}", Rng().Range(0, 5))}};
}

std::shared_ptr<BaseMessage> RandomImageMessage() {
  auto message = std::make_shared<BaseMessage>();
  message->Attachments = RandomImage();
  return message;
}

std::shared_ptr<BaseMessage> RandomImageAndTextMessage() {
  auto message = RandomImageMessage();
  message->Text = kGreeting;
  return message;
}

// One or two lines, each followed by a line break.
std::shared_ptr<BaseMessage> RandomTextMessage() {
  // The last entry has line breaks of its own, so one drawn line can take up several on screen.
  static const std::vector<std::string> kLines = {
      kGreeting, "iyidir sen nasılsın agammmmmmm?", "Nasılsın?", "Napıyorsun?",
      "Bugun seni gördüğüme çok sevindim\n keşke seni daha \nönce tanısaydım"};
  auto message = std::make_shared<BaseMessage>();
  // Range(1, 3) gives 1 or 2. Each pass draws afresh, so the same line may come twice.
  for (int line = Rng().Range(1, 3); line > 0; --line) {
    message->Text += kLines[Rng().Range(0, static_cast<int>(kLines.size()))] + "\n";
  }
  return message;
}

// Two separate coin flips: the first makes the message a picture or a text, never both, and the
// second makes its two answers pictures or texts. A picture can therefore come with text answers,
// and the other way round.
std::shared_ptr<BaseAnswerableMessage> RandomAnswerableMessage() {
  auto message = std::make_shared<BaseAnswerableMessage>();
  if (CoinFlip()) {
    message->Attachments = RandomImage();
  } else {
    message->Text = kGreeting;
  }
  if (CoinFlip()) {
    message->Answers = {RandomImageMessage(), RandomImageAndTextMessage()};
  } else {
    message->Answers = {RandomTextMessage(), RandomTextMessage()};
  }
  return message;
}

// A BaseMessage rather than a BaseAnswerableMessage, so it has no list of answers at all.
std::shared_ptr<BaseMessage> RandomPlainMessage() {
  auto message = std::make_shared<BaseMessage>();
  if (CoinFlip()) {
    message->Attachments = RandomImage();
  } else {
    message->Text = "Cevaplanabilir mesaj değil!";
  }
  return message;
}

class TestMessageRunner final : public Component {
 public:
  static void Describe(Type<TestMessageRunner>& type) { type.Field("senderId", &TestMessageRunner::senderId); }

  // Set right after the component is added. It is read only when a message is sent, so OnStart
  // does not depend on it.
  std::string senderId;

 private:
  void OnStart() override {
    Service<IMessengerComponent>()->MessageSent.Subscribe(this, &TestMessageRunner::OnMessageSent);
  }

  void OnMessageSent(const std::string& sender, const std::string& /*receiver*/, Platform platform,
                     const std::shared_ptr<BaseMessage>& /*message*/) {
    // The runner's own messages go through ResolveMessage too and are announced by the same event.
    // Answering only the player ends the chain: his message brings one reply, whose sender is
    // senderId, and that reply brings none.
    if (sender == IMessengerComponent::kPlayer) {
      // The player, who was the sender, becomes the receiver, and the reply stays on the platform
      // he wrote on. Whomever he wrote to, the reply comes from senderId.
      Service<IMessengerComponent>()->ResolveMessage(senderId, sender, platform, RandomAnswerableMessage());
    }
  }

  void OnUpdate() override {
    const InputDevices& keys = Use<InputDevices>();
    if (keys.WasPressed(Key::K)) {
      Send(RandomAnswerableMessage());
    }
    if (keys.WasPressed(Key::L)) {
      Send(RandomPlainMessage());
    }
  }

  // There is no message to take the platform from here, as there is for a reply, so it is fixed to
  // SMS, the one platform with a messenger.
  void Send(std::shared_ptr<BaseMessage> message) const {
    Service<IMessengerComponent>()->ResolveMessage(senderId, IMessengerComponent::kPlayer, Platform::SMS,
                                                   std::move(message));
  }
};
HG_REGISTER(TestMessageRunner, Component)

void StopFakeMessages() {
  // Does nothing when no runner exists, so both commands may call it at any time.
  if (const Handle<GameObject> runner = Use<Scenes>().FindObject(kRunnerName)) {
    Destroy(runner.Get());
  }
}

}  // namespace

HG_CONSOLE_COMMANDS(FakeMessages) {
  console.Command("messages.fake", "a contact who answers the player's messages, and writes on K and L",
                  [](const std::string& senderId) {
                    // Ends an earlier runner first. With two alive, each message of the player
                    // would be answered twice.
                    StopFakeMessages();
                    const Handle<GameObject> runner = GameObject::Create(kRunnerName);
                    // The contact goes on answering after a change of scene.
                    KeepAcrossScenes(*runner);
                    runner->AddComponent<TestMessageRunner>()->senderId = senderId;
                    LogInfo("{} answers the player's messages", senderId);
                  });
  console.Command("messages.fake.stop", "ends messages.fake", StopFakeMessages);
}

}  // namespace hg

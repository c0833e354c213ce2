/*
 * Plays a small scripted conversation through a DialogController and checks what the player sees,
 * hears back from the keys and is left with afterwards. SetUp writes the texts and the tree,
 * Speaker builds a character that can play them, and Press and Click post input as the devices
 * would. A test then starts the dialogue and compares the revealed part of the line. Speakers made
 * in one test share the ended counter, so it tells how many dialogues have ended in all.
 */
#include <cmath>

#include "engine/assets/assets.h"
#include "engine/input/input_devices.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/dialogue/dialog_bridge.h"
#include "game/dialogue/dialog_controller.h"
#include "game/dialogue/dialog_ui.h"
#include "game/world/input/input_manager.h"
#include "support/career_test.h"

namespace hg {
namespace {

class ConversationTest : public CareerTest {
 protected:
  void SetUp() override {
    WriteContent(
        "locale/en/test.yaml",
        "T: {Hi: Welcome to the club my boy, Ask: Ready, Yes: Always, No: Never, Good: Good, Again: Back again}");
    // The answer No ends the tree, while Yes names no next node and falls through to Good. Good
    // ends it as well, so the last node is reached just by starting there.
    WriteContent("resources/chat.yaml", R"(
$type: DialogueTree
nodes:
  - T/Hi
  - T/Ask
  - choices: [{say: T/No, next: end}, T/Yes]
  - {say: T/Good, next: end}
  - {id: again, say: T/Again}
)");
    CareerTest::SetUp();
  }

  // A start without a branch takes main: locked has a higher priority but isn't available, and low
  // ranks below it.
  Handle<DialogController> Speaker(std::shared_ptr<DialogUserDataContainer> memory = nullptr) {
    const auto controller = Spawn(R"(
DialogUser: {name: Coach}
DialogController:
  oneLinerUI: Bark
  branches:
    - SimpleDialogBranch: {id: low, priority: 1, bundle: {tree: chat, type: OneLiner}}
    - SimpleDialogBranch: {id: locked, priority: 5, available: false, bundle: chat}
    - SimpleDialogBranch: {id: main, priority: 3, bundle: {id: chat, tree: chat, after: [SetStartingNode: again]}}
children: [{template: dialogue/bark, name: Bark}]
)")
                                ->GetComponent<DialogController>();
    controller->Initialize(controller->DialogData, std::move(memory));
    controller->DialogEnded.Subscribe(&App(), [this] { ++ended; });
    return controller;
  }

  // The part of the line that can be read.
  static std::string Line(const DialogController& speaker) {
    const auto text = speaker.CurrentDialogUI()->Owner().FindDescendant("Speech")->GetComponent<Text>();
    // The typewriter reveals a line through this limit, so the text is cut there. A negative limit
    // would become a huge count in the cast, and substr would then return the whole text.
    return text->VisibleText().substr(0, static_cast<std::size_t>(text->MaxVisibleCharacters()));
  }

  void Press(Key key) {
    // Down and up are posted separately with frames in between, so that each is handled as a
    // change of its own.
    for (const bool down : {true, false}) {
      Use<InputDevices>().Post(input_event::Button{key, down});
      Frames(2);
    }
  }

  void PressEach(std::initializer_list<Key> keys) {
    for (const Key key : keys) {
      Press(key);
    }
  }

  void Click(std::string_view wanted) {
    // If several texts match, the pointer ends on the last one. It gets two frames to arrive
    // before the button goes down.
    for (const Handle<Text>& text : Use<Scenes>().FindComponents<Text>()) {
      if (text->GetText() == wanted) {
        Use<InputDevices>().Post(input_event::MouseAt{RectOf(text->Owner()).ScreenRect().Center()});
      }
    }
    Frames(2);
    Press(Key::MouseLeft);
  }

  int ended = 0;
};

TEST_F(ConversationTest, TypesItsLinesTakesAChoiceAndGivesControlBackOnEveryDevice) {
  using Action = std::function<void()>;
  // The first arrow key only shows where the focus is.
  const std::pair<Action, Action> nextAndSecondAnswer[] = {
      {[&] { Click("Next"); }, [&] { Click("Always"); }},
      {[&] { Press(Key::Enter); }, [&] { PressEach({Key::DownArrow, Key::DownArrow, Key::Enter}); }},
      {[&] { Press(Key::PadSouth); }, [&] { PressEach({Key::PadDown, Key::PadSouth}); }}};
  Use<InputDevices>().Post(input_event::GamepadPlugged{true});
  const std::string walking = Service<IInputManager>()->GetCurrentInputActionMapGroup();

  for (const auto& [next, answer] : nextAndSecondAnswer) {
    ended = 0;
    const Handle<DialogController> coach = Speaker();
    coach->StartDialogue();
    Frames(8);
    EXPECT_TRUE(Line(*coach).starts_with("Wel") && Line(*coach).size() < 15) << Line(*coach);
    EXPECT_NE(Service<IInputManager>()->GetCurrentInputActionMapGroup(), walking);
    // After eight frames fewer than 15 of the 26 characters are out, so this first step just
    // completes the line; the next one moves on.
    next();
    EXPECT_EQ(Line(*coach), "Welcome to the club my boy");
    next();
    Wait(1);
    EXPECT_EQ(Line(*coach), "Ready");
    answer();
    Wait(1);
    EXPECT_EQ(Line(*coach), "Good");
    EXPECT_EQ(ended, 0);
    next();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(Service<IInputManager>()->GetCurrentInputActionMapGroup(), walking);
  }
}

TEST_F(ConversationTest, APressAsTheAnswersComeUpIsNotTakenForOne) {
  const auto answersShown = [] {
    return std::ranges::any_of(Use<Scenes>().FindComponents<Text>(), [](const Handle<Text>& text) {
      // The text alone is not enough, as an answer counts as shown only while its object is
      // active.
      return text->GetText() == "Never" && text->Owner().IsActiveInHierarchy();
    });
  };
  const Handle<DialogController> coach = Speaker();
  coach->StartDialogue();
  Press(Key::Enter);
  Press(Key::Enter);
  ASSERT_TRUE(RunUntil(answersShown));
  // This press lands just as the answers appear and has to be ignored; the same key a second later
  // is accepted.
  Press(Key::Enter);
  Wait(1);
  EXPECT_EQ(Line(*coach), "Ready");
  EXPECT_TRUE(answersShown());
  Press(Key::Enter);
  Wait(1);
  EXPECT_FALSE(answersShown());
}

TEST_F(ConversationTest, APanelOfTheScenesOwnWithoutATypewriterShowsEachLineAtOnceAndGoesOn) {
  const auto panel =
      Spawn("{template: screens/conversation_dialog_ui, ConversationDialogUI: {useTypeWriterEffect: false}}");
  const Handle<DialogController> coach = Speaker();
  coach->OverrideConversationDialogUI = true;
  coach->ConversationUI = panel->GetComponent<DialogUIBase>();
  Frames();
  coach->StartDialogue();
  EXPECT_EQ(Line(*coach), "Welcome to the club my boy");
  // The line is already complete, so a single skip goes straight to the next one.
  coach->CurrentDialogUI()->SkipAction();
  EXPECT_EQ(Line(*coach), "Ready");
}

TEST_F(ConversationTest, ADebugObjectInTheSceneLogsAndAnswersEveryDialogueByItself) {
  Spawn("DialogDebug: {}");
  const Handle<DialogController> coach = Speaker();
  Frames();
  coach->StartDialogue();
  // Nobody presses anything: the tree runs to its end by itself.
  ASSERT_TRUE(RunUntil([this] { return WasLogged("Dialog Finished"); }, 10));
  for (const char* line : {"Dialog Started", "Coach: Welcome to the club my boy", "Always"}) {
    EXPECT_TRUE(WasLogged(line)) << line;
  }
}

TEST_F(ConversationTest, AnAfterModifierIsRememberedInTheSpeakersData) {
  const auto memory = std::make_shared<DialogUserDataContainer>("Coach");
  const Handle<DialogController> first = Speaker(memory);
  first->StartDialogue();
  // Stopped on its first line, the dialogue still runs main's after modifier, which stores the
  // starting node in memory. The second speaker has a controller of its own, so memory is what
  // carries the node over.
  first->StopDialog();
  first->CurrentDialogUI()->SkipAction();
  EXPECT_EQ(ended, 1);

  const Handle<DialogController> second = Speaker(memory);
  second->StartDialogue();
  Wait(1);
  EXPECT_EQ(Line(*second), "Back again");
}

TEST_F(ConversationTest, ASpeakerDestroyedInMidSentenceBlocksNoLaterDialogue) {
  const Handle<DialogController> doomed = Speaker();
  const Handle<DialogController> other = Speaker();
  doomed->StartDialogue();
  other->StartDialogue();
  // The first speaker's dialogue is still running, so this start is refused.
  EXPECT_FALSE(other->IsActive());
  Frames(5);
  Destroy(&doomed->Owner());
  Frames();
  EXPECT_FALSE(Service<IDialogBridge>()->DefaultDialogUI()->IsVisible());

  other->StartDialogue(other->GetDialogBranch("low"));
  // The count is shared, so 1 also shows that neither the refused start nor the destroyed speaker
  // raised DialogEnded.
  EXPECT_EQ(ended, 1) << "A bark does not wait for the player";
  Wait(4);
  EXPECT_EQ(Line(*other), "Ready");
  Wait(2);
  EXPECT_FALSE(other->CurrentDialogUI()->IsVisible());
}

// Spoken at arm's length, a one-liner stands no taller on the screen than a share of it, rather than over the HUD; from
// across the room it keeps its own size.
TEST_F(ConversationTest, ABarkUpCloseKeepsToAShareOfTheScreen) {
  Spawn("{Camera: {fieldOfView: 60}}");
  const Handle<DialogController> speaker = Speaker();
  GameObject& bark = *speaker->Owner().Find("Bark");
  const float full = bark.LocalScale().y;
  const auto shareOfTheScreen = [&bark](float depth) {
    // A view of 60 degrees shows 2 * depth * tan(30°) of height. At a depth of 0.6 that is about
    // 0.69, so a share of 0.22 makes the bark some 0.15 tall.
    return RectOf(bark).Height() * bark.WorldScale().y / (2 * depth * std::tan(glm::radians(30.0f)));
  };
  // The near distance comes first, so the far pass also shows that the scale is restored after
  // shrinking.
  for (const float depth : {0.6f, 8.0f}) {
    speaker->Owner().SetPosition(Vec3(0, 0, depth));
    speaker->StartDialogue(speaker->GetDialogBranch("low"));
    Frames(3);
    ASSERT_TRUE(speaker->CurrentDialogUI()->IsVisible());
    if (depth < 1) {
      EXPECT_NEAR(shareOfTheScreen(depth), 0.22f, 0.01f);
    } else {
      EXPECT_FLOAT_EQ(bark.LocalScale().y, full);
      EXPECT_LT(shareOfTheScreen(depth), 0.22f);
    }
    Wait(6);
  }
}

}  // namespace
}  // namespace hg

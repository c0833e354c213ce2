/*
 * Drives interactions through posted key presses and direct calls, and reads the outcome from two
 * places: the prompts on show and a diary of the steps that ran. Place spawns an interactable in
 * front of the player with named helper children, and the YAML built by Choice and Menu refers to
 * those children by name. A step writes its own name, so the order of words in the diary is the
 * order in which actions and exit workers ran. Reading the diary through Done also empties it, so
 * a check covers only what happened since the previous reading.
 */
#include "engine/reflect/type.h"
#include "game/player/exchange_manager.h"
#include "game/player/player_system.h"
#include "game/world/interaction/interactable.h"
#include "game/world/interaction/interaction_menu.h"
#include "world_test.h"

namespace hg {
namespace {

struct Diary {
  std::string text;
};

// Writes its object's name in the diary: as a worker, and as a station that is left at once.
class NamedStep final : public InteractionActionAbstract, public IStateWorker {
 public:
  void Work(IPlayerController* /*player*/, IInteractionToWorker* /*state*/) override {
    Use<Diary>().text += Owner().Name() + " ";
  }
  // Inside a menu the step goes back to the root node and the menu stays open. Without a root it
  // exits, which brings on the object's exit workers, so its own name stands before theirs, as in
  // "A F".
  void Interact(IPlayerController* player) override {
    Work(player, this);
    if (HasRoot()) {
      OpenRootNode();
    } else {
      ExitStation();
    }
  }
};
HG_REGISTER(NamedStep, InteractionActionAbstract, IStateWorker)

class ControlWorker final : public Component, public IStateWorker {
 public:
  void Work(IPlayerController* player, IInteractionToWorker* /*state*/) override {
    // One class serves both ends: the child named Take holds the player, and any other name, here
    // Give, lets him go.
    if (Owner().Name() == "Take") {
      player->StartInteraction();
    } else {
      player->EndInteraction();
    }
  }
};
HG_REGISTER(ControlWorker, Component, IStateWorker)

class InteractionTest : public WorldTest {
 protected:
  // In front of the player's eyes, with the steps A to F and the two control workers to refer to.
  Handle<InteracableBase> Place(const std::string& fields, float distance = 2) {
    // Bill's success worker is F, so an F in the diary shows that its money check passed.
    std::string children =
        "{name: Take, ControlWorker: {}}, {name: Give, ControlWorker: {}}, "
        "{name: Unbought, IsBoughtChecker: {}}, {name: Bill, CheckForMoneyAmountWorker: "
        "{checkAmount: 50, successWorkers: [F]}}";
    for (const char name : std::string("ABCDEF")) {
      children += fmt::format(", {{name: {}, NamedStep: {{}}}}", name);
    }
    const auto object =
        Spawn(fmt::format("{{position: [0, 1.6, {}], BoxCollider: {{}}, InteracableBase: {{{}}}, children: [{}]}}",
                          distance, fields, children));
    Frames(3);
    return object->GetComponent<InteracableBase>();
  }

  // Prompt text and target share one name, so a prompt A and a diary entry A belong to the same
  // choice. The trailing comma lets entries be strung together, and a YAML flow list accepts the
  // one left over at the end.
  static std::string Choice(const std::string& name, const std::string& more = "") {
    return fmt::format("{{info: {0}, interactionActionAbstract: {0}, {1}}}, ", name, more);
  }
  // The nodes may come from Choice or from Menu itself, which is how one menu is nested in
  // another.
  static std::string Menu(const std::string& nodes, const std::string& more) {
    return fmt::format("{{info: Menu, actionType: StateGraph, interactionStateGraph: {{nodes: [{}], {}}}}}, ", nodes,
                       more);
  }

  // The prompts that an interaction has put up.
  static std::string Prompts() {
    std::string text;
    for (const auto& [map, prompts] : Input().GetVisibleActions()) {
      for (const InputActionInfo& prompt : prompts) {
        // Ordinary player actions without a custom name are passed over, while entries of the UI
        // map count even without one, under their action name.
        if (prompt.hasCustomDisplayName || map == "UI") {
          text += (prompt.hasCustomDisplayName ? prompt.customDisplayName : prompt.actionName) + " ";
        }
      }
    }
    return text;
  }
  static std::string Done() { return std::exchange(Use<Diary>().text, ""); }
};

TEST_F(InteractionTest, TheFirstFourEventsOfAnObjectInReachArePromptedAndOneClickActsOnce) {
  const auto object = Place("baseExitWorkerObj: [F], interactions: [" + Choice("A") + Choice("B") + Choice("C") +
                                Choice("D") + Choice("E") + "]",
                            4);
  EXPECT_EQ(Prompts(), "");
  object->Owner().SetPosition({0, 1.6f, 2});
  Frames(2);
  EXPECT_EQ(Prompts(), "A B C D ");

  Player().EnableSystems();
  Frames();
  // The left button runs the first event and the pad's north button the fourth. Each writes its
  // name and then F from the exit worker; a click that acted twice would give "A F A F ".
  Tap(Key::MouseLeft);
  Tap(Key::PadNorth);
  EXPECT_EQ(Done(), "A F D F ");

  object->Unplaced();
  Frames();
  EXPECT_EQ(Prompts(), "");
}

TEST_F(InteractionTest, LockedAndTargetlessEventsDoNothingAndKeepTheWalkingKeys) {
  // The first event has no action and the second is locked by itself. C is a plain event, so only
  // LockBase, called before Q is pressed, keeps it from running.
  const auto object = Place("interactions: [{info: Nothing}, " + Choice("B", "isLocked: true") + Choice("C") + "]");
  Tap(Key::MouseLeft);
  Tap(Key::MouseRight);
  object->LockBase();
  Tap(Key::Q);
  EXPECT_EQ(Done(), "");
  EXPECT_TRUE(Input().GetVisibleActions()["Player"].front().IsLocked);

  // The object goes while its prompts are up, and must leave neither them nor a changed action
  // group behind.
  Destroy(&object->Owner());
  Frames(2);
  EXPECT_EQ(Input().GetCurrentInputActionMapGroup(), ActionMapGroups::kPlayerGroup);
  EXPECT_EQ(Prompts(), "");
}

TEST_F(InteractionTest, AMenuHidesChoicesPagesAndDoesNotTakeTheClickThatOpenedIt) {
  // B hangs on the bought check of Unbought and is left out before the pages are filled: A, C, D
  // and E take the four places of the first page, and F alone makes the second.
  Place("interactions: [" +
        Menu(Choice("A") + Choice("B", "interactionOnObjs: [Unbought]") + Choice("C") + Choice("D") + Choice("E") +
                 Choice("F"),
             "stateEnterWorkerObj: [Take], stateExitWorkerObj: [Give]") +
        "]");
  Tap(Key::MouseLeft);
  // Tap keeps the button down for 0.15 s, so the opening click is still held when the menu
  // appears. A, the first choice, must not take it.
  EXPECT_EQ(Done(), "");
  EXPECT_EQ(Prompts(), "A C D E NextPage Exit ");

  Tap(Key::R);
  EXPECT_EQ(Prompts(), "F NextPage Exit ");
  // This page holds F alone, so the right button finds no choice and only the left one writes to
  // the diary.
  Tap(Key::MouseRight);
  Tap(Key::MouseLeft);
  EXPECT_EQ(Done(), "F ");

  // With Exit made unavailable, Escape does nothing and the hold begun by Take remains.
  InteractionStateUI::GetInstance()->SetActionAvailability("Exit", false);
  Tap(Key::Escape);
  EXPECT_TRUE(Player().IsInteracting());
}

// Exit workers run from the inside out. X leaves just the inner menu and writes B; Escape from the
// inner menu writes B, then the outer menu's C, then the object's D. Give follows C in the outer
// list and ends the hold that Take began.
TEST_F(InteractionTest, NestedMenusRunTheirExitWorkersOnTheWayBackAndOut) {
  Place(
      "baseExitWorkerObj: [D], interactions: [" +
      Menu(Menu(Choice("A"), "stateExitWorkerObj: [B]"), "stateEnterWorkerObj: [Take], stateExitWorkerObj: [C, Give]") +
      "]");
  Tap(Key::MouseLeft);
  Tap(Key::MouseLeft);
  EXPECT_EQ(Prompts(), "A PreviousMenu Exit ");
  Tap(Key::X);
  EXPECT_EQ(Done(), "B ");
  EXPECT_EQ(Prompts(), "Menu Exit ");

  Tap(Key::MouseLeft);
  Tap(Key::Escape);
  EXPECT_EQ(Done(), "B C D ");
  EXPECT_FALSE(Player().IsInteracting());
  EXPECT_FALSE(PauseService::IsPaused()) << "the key that leaves the menu must not also pause";
  EXPECT_EQ(Input().GetCurrentInputActionMapGroup(), ActionMapGroups::kPlayerGroup);
}

TEST_F(InteractionTest, ShowingTheExitPromptTwiceNeedsOneClose) {
  const auto station = Place("", 9)->Owner().Find("A")->GetComponent<NamedStep>();
  station->OpenUI();
  // The second opening must not add to the first, or a single CloseUI would leave the input group
  // switched.
  station->OpenUI();
  station->CloseUI();
  EXPECT_EQ(Input().GetCurrentInputActionMapGroup(), ActionMapGroups::kPlayerGroup);
}

TEST_F(InteractionTest, GraphAndTimelineStepsHoldThePlayerUntilTheyEnd) {
  // Both workers last one second, one through the fade's duration and the other through the
  // timeline's. The checks at 0.8 s and 1.2 s fall on either side of that end.
  const char* const workers[] = {
      "FSMRunnerStartWorker: {shouldStartPlayerInteraction: true, endInteractionOnFinish: true, fsmToRun: "
      "{$type: StateGraph, states: {dark: {actions: [FadeInCameraTask: {duration: 1, waitForComplete: true}]}}}}",
      "TimelineDirector: {}, "
      "StartTimelineWorker: {playableDirector: ., endInteractionOnFinish: true, currentTimeline: {duration: 1}}",
  };
  for (const char* worker : workers) {
    const auto station = Spawn("{name: Station, NamedStep: {}}")->GetComponent<NamedStep>();
    int exits = 0;
    station->Init({[&exits] { ++exits; }});
    Spawn(fmt::format("{{{}}}", worker))->GetComponent<IStateWorker>()->Work(&Player(), station);
    Wait(0.8f);
    EXPECT_TRUE(Player().IsInteracting()) << worker;
    Wait(0.4f);
    EXPECT_FALSE(Player().IsInteracting()) << worker;
    EXPECT_EQ(exits, 1) << worker;
  }
}

TEST_F(InteractionTest, PricesShowAndPaidStepsRunOnlyForThoseWhoCanPay) {
  const auto object =
      Place("interactions: [" +
            Choice("A",
                   "defaultInteractionParameterList: [free], interactionParameterModifiers: "
                   "[{DiamondAmountInteractionParameterModifier: {diamondAmount: 5, diamondIconName: gem}}]") +
            "]");
  const auto bill = object->Owner().Find("Bill")->GetComponent<IStateWorker>();
  // One short of both prices: the modifier leaves the default "free" in place, and the check for
  // 50 does not run F. Exactly 5 and 50 are enough further down, so both limits are inclusive.
  PlayerExchange().SetDiamond(4);
  PlayerExchange().SetMoney(49);
  bill->Work(&Player(), nullptr);
  EXPECT_EQ(Done(), "");
  EXPECT_EQ(object->GetEvents().front()->InteractionParameterList(), std::vector<std::string>{"free"});

  PlayerExchange().SetDiamond(5);
  PlayerExchange().SetMoney(50);
  bill->Work(&Player(), nullptr);
  EXPECT_EQ(Done(), "F ");
  EXPECT_EQ(object->GetEvents().front()->InteractionParameterList(), (std::vector<std::string>{"5", "gem"}));
}

}  // namespace
}  // namespace hg

/*
 * Checks the registry of UI elements, the holds that a shown screen takes on the game, panel
 * sequences and the popups. Elements are registered under an id, a type and an owner, then opened,
 * switched and closed by id; raising SceneUnloaded with an owner's name drops what it registered.
 * Holds on the player, input, HUD, clock, pause and pointer are taken on showing and given back on
 * hiding, however that comes about. The popup tests read the texts on show, click the buttons and
 * look at the pause service, the input group and their own counters.
 */
#include "game/ui/ui_manager.h"

#include "engine/input/input_devices.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/quest_signals.h"
#include "game/core/runtime/pause_service.h"
#include "game/core/scenes/scene_loading.h"
#include "game/core/time/game_clock.h"
#include "game/player/player_system.h"
#include "game/ui/panel_sequence.h"
#include "game/ui/panel_sequence_viewer.h"
#include "game/ui/popups/are_you_sure_popup.h"
#include "game/ui/popups/dynamic_request_popup.h"
#include "game/ui/popups/fade_panel.h"
#include "game/ui/popups/floating_text_canvas.h"
#include "game/ui/popups/info_popup.h"
#include "game/ui/popups/popup_view.h"
#include "game/ui/ui_testers.h"
#include "game/world/input/input_manager.h"
#include "game/world/player/player_controller.h"
#include "support/career_test.h"
#include "support/ui_input.h"

namespace hg {
namespace {

// Adds nothing to the base class, so the tests see just what the base and the manager do with a
// type and its needs.
class PlainElement final : public UIElement {
 public:
  PlainElement(std::string_view id, UIType type, ScreenNeeds needs = {}) : UIElement(id, type, std::move(needs)) {}
};

// Creates an object for the element and registers it, still hidden. The default owner is the name
// with which the tests raise SceneUnloaded.
Handle<PlainElement> Add(std::string_view id, UIType type, const std::string& owner = "Scene", ScreenNeeds needs = {}) {
  const auto element = GameObject::Create("Element")->AddComponent<PlainElement>(id, type, std::move(needs));
  UI().AddUI(*element, owner, false, true);
  return element;
}

using UIManagerTest = GameTest;

TEST_F(UIManagerTest, ASceneElementShadowsAMainOneUntilItsSceneUnloads) {
  const Handle<IUIElement> main = UI().GetElement(UIIDs::kFadePanel);
  // Made from its template on the first request, whose lookup warns as every miss does.
  EXPECT_TRUE(WasLogged("FadePanel is not registered!"));
  const Handle<PlainElement> scene = Add(UIIDs::kFadePanel, UIType::Popup);
  // Another scene's unloading must leave the element alone; only its owner's name drops it and
  // uncovers the main one.
  SceneEvents().SceneUnloaded.Raise("Another");
  EXPECT_EQ(UI().GetElement<PlainElement>(UIIDs::kFadePanel), scene);
  SceneEvents().SceneUnloaded.Raise("Scene");
  EXPECT_EQ(UI().GetElement(UIIDs::kFadePanel), main);
}

TEST_F(UIManagerTest, SwitchingHidesOnlyTheOthersOfTheSameType) {
  const auto first = Add("First", UIType::Menu);
  const auto second = Add("Second", UIType::Menu);
  const auto hud = Add("Hud", UIType::HUD);
  UI().OpenUI("First");
  UI().OpenUI("Hud");
  // First is a menu like Second and goes; Hud has another type and stays.
  UI().SwitchUI("Second");
  EXPECT_FALSE(first->IsVisible());
  EXPECT_TRUE(second->IsVisible() && hud->IsVisible());
  UI().OpenUI("Second");
  EXPECT_TRUE(WasLogged("Second is already opened!"));
}

TEST_F(UIManagerTest, UnknownAndDestroyedElementsAreLoggedNotFatal) {
  Destroy(&Add("Gone", UIType::Panel, "Tester")->Owner());
  // Lets the destruction go through before the id is looked up.
  Frames();
  EXPECT_FALSE(UI().IsElementPresent("Gone"));
  // An unknown id yields an empty handle as well as the log entries.
  EXPECT_FALSE(UI().OpenUI<PlainElement>("Gone"));
  EXPECT_TRUE(WasLogged("Gone is not registered!"));
  EXPECT_TRUE(TakeError("UI with ID Gone not found in UI Storage!"));
}

// A screen opened in the town may close at a match, where the town's HUD is not.
TEST_F(UIManagerTest, TheHudThatAScreenPutAwayComesBackOnlyWhereItStillIs) {
  const auto effects = Add(UIIDs::kEffectCanvas, UIType::HUD);
  const auto cover = Add("Cover", UIType::Panel, "", {.hidesHud = true});
  UI().OpenUI(UIIDs::kEffectCanvas);
  UI().OpenUI("Cover");
  EXPECT_FALSE(effects->IsVisible());
  UI().CloseUI("Cover");
  EXPECT_TRUE(effects->IsVisible());

  // The HUD belongs to Scene but Cover does not, so the unloading drops the HUD while the screen
  // that put it away is still open. Closing that screen must not ask for the HUD by its id, as the
  // failed lookup would log the warning.
  UI().OpenUI("Cover");
  SceneEvents().SceneUnloaded.Raise("Scene");
  UI().CloseUI("Cover");
  EXPECT_FALSE(WasLogged("EffectCanvas is not registered!"));
}

using ScreenNeedsTest = CareerTest;

TEST_F(ScreenNeedsTest, AShownScreenHoldsWhatItNeedsUntilItGoesHoweverItGoes) {
  Wait(1);
  const ScreenNeeds all{.holdsPlayer = true,
                        .inputGroup = ActionMapGroups::kUIPanelGroup,
                        .hidesHud = true,
                        .stopsClock = true,
                        .pauses = true,
                        .freesPointer = true};
  const PlayerController& player = PlayerSystem().GetPlayerController()->GetPlayer();
  const Handle<IUIElement> hud = UI().GetElement(UIIDs::kPlayerHUD);
  ASSERT_TRUE(hud && hud->IsVisible());
  // The group in use while no screen is open; held looks only for a change from it.
  const std::string walking = Service<IInputManager>()->GetCurrentInputActionMapGroup();
  // Samples the six holds in the order of the fields of ScreenNeeds, so the place of a wrong value
  // tells which hold failed.
  const auto held = [&] {
    return std::vector<bool>{
        player.IsInteracting(),   Service<IInputManager>()->GetCurrentInputActionMapGroup() != walking,
        !hud->IsVisible(),        GameClock()->IsTimePaused(),
        PauseService::IsPaused(), Use<InputDevices>().IsPointerWantedFree()};
  };
  const std::vector<bool> everything(6, true);
  const std::vector<bool> nothing(6, false);

  const auto first = Add("First", UIType::Popup, "Scene", all);
  const auto second = Add("Second", UIType::Panel, "Scene", all);
  EXPECT_EQ(held(), nothing) << "registering holds nothing";
  UI().OpenUI("First");
  UI().OpenUI("Second");
  EXPECT_EQ(held(), everything);
  UI().CloseUI("First");
  EXPECT_EQ(held(), everything) << "the second still holds it all";
  // Second is already shown, so switching to it must not take its holds again; otherwise the
  // single CleanScreen after it would not free everything.
  UI().SwitchUI("Second");
  UI().CleanScreen(UIType::Panel);
  EXPECT_EQ(held(), nothing) << "each hold was given back once";

  UI().OpenUI("First");
  Destroy(&first->Owner());
  Frames();
  EXPECT_EQ(held(), nothing) << "a screen destroyed while shown gives back what it held";
  // Shown through the element itself, not by the manager, and still released when its scene
  // unloads.
  second->Show();
  SceneEvents().SceneUnloaded.Raise("Scene");
  EXPECT_EQ(held(), nothing) << "so does one whose scene unloads";

  const auto main = Add("Main", UIType::Popup, "", {.pauses = true, .freesPointer = true});
  // The element would outlive a change of scene, so it is the change of career that has to close
  // it and release its holds.
  KeepAcrossScenes(main->Owner());
  UI().OpenUI("Main");
  SwitchCareer(2);
  EXPECT_FALSE(main->IsVisible()) << "a main screen goes with the career that it held";
  EXPECT_FALSE(PauseService::IsPaused() || Use<InputDevices>().IsPointerWantedFree());
}

TEST_F(UIManagerTest, ATesterRegistersItsElementsHiddenAndOpensThemByIdOrType) {
  // The tester has the type of A and the id of B, so opening by type and opening by id each reach
  // a different element.
  const Handle<GameObject> bench = Spawn(R"({children: [
    {name: A, TestUI: {uiId: TestA, uiType: Popup, typeText: Type, idText: Id},
     children: [{name: Type, Text: {}}, {name: Id, Text: {}}]},
    {name: B, TestUI: {uiId: TestB, uiType: Panel}},
    {name: Tester, UITester: {testUIs: [A, B], type: Popup, id: TestB}}]})");
  Frames();
  const auto tester = bench->Find("Tester")->GetComponent<UITester>();
  const auto a = UI().GetElement<TestUI>("TestA");
  const auto b = UI().GetElement<TestUI>("TestB");
  ASSERT_TRUE(a && b);
  EXPECT_FALSE(a->IsVisible() || b->IsVisible());

  tester->OpenAllType();
  Frames();
  EXPECT_EQ(TextsIn(a->Owner()), (Texts{"Type: Popup", "ID: TestA"}));
  EXPECT_FALSE(b->IsVisible());
  tester->OpenUI();
  // Closes by type, so the popup A goes, while B, a panel opened by its id, stays.
  tester->CleanType();
  EXPECT_FALSE(a->IsVisible());
  EXPECT_TRUE(b->IsVisible());
}

TEST_F(UIManagerTest, ASequenceAdvancesOnceForEachPanel) {
  const auto viewer = Service<IPanelSequentialViewer>();
  const auto first = Add("First", UIType::Popup);
  const auto second = Add("Second", UIType::Popup);
  // Added in reverse, so the order must come from the numbers: First at 0 before Second at 1.
  viewer->AddElement("Tour", *second, 1);
  viewer->AddElement("Tour", *first, 0);
  // In the first round hiding First brings up Second. In the second round the sequence can be
  // started again, but that step has been used up and hiding First shows nothing more.
  for (const bool advances : {true, false}) {
    viewer->ActiveSequentialPanel("Tour");
    EXPECT_TRUE(first->IsVisible());
    EXPECT_FALSE(second->IsVisible());
    first->Hide();
    EXPECT_EQ(second->IsVisible(), advances);
    second->Hide();
  }
}

using GreetingTest = CareerTest;

TEST_F(GreetingTest, TheGreetingWaitsForTheEndOfThePrologueAndEndsWithTheCareer) {
  PanelSequentialViewer viewer;
  const auto greeting = Add("Greeting", UIType::Popup);
  viewer.AddElement(PanelSequentialViewerKeys::kFirstViewer, *greeting, 0);

  Await(viewer.InitializeOnGameStartAsync());
  // The career is still in its prologue, so this arrival shows nothing.
  SceneEvents().SceneLoadEnded.Raise(true);
  EXPECT_FALSE(greeting->IsVisible());
  // From here until it is initialized again, the viewer must not react to an arrival, even with
  // the prologue over.
  viewer.DisposeOnGameExit();
  // The first match falls due, but its stadium is still loading.
  GameClock()->SetTime(ITimeManager::PrologueEndTime().AddDays(2));
  SceneEvents().SceneLoadEnded.Raise(true);
  EXPECT_FALSE(greeting->IsVisible());

  Await(viewer.InitializeOnGameStartAsync());
  // A screen holds the game as he arrives, as the end of a season does: the greeting waits for the next arrival.
  PauseService::Pause(&viewer);
  SceneEvents().SceneLoadEnded.Raise(true);
  EXPECT_FALSE(greeting->IsVisible());
  // Must name the same holder as the Pause. Resuming alone does not show the greeting; it takes
  // another arrival.
  PauseService::Resume(&viewer);
  SceneEvents().SceneLoadEnded.Raise(true);
  EXPECT_TRUE(greeting->IsVisible());
}

using PopupsTest = GameTest;

TEST_F(PopupsTest, ANewToastReplacesTheLastAndStaysItsFullTime) {
  ShowToast("One");
  Wait(1);
  ShowToast("Two");
  const auto toast = UI().GetElement<FloatingTextCanvas>(UIIDs::kFloatingTextCanvas);
  // A toast lasts 0.5 + 1 + 1 = 2.5 s from its own start, so this one is still up after 2.4 s and
  // gone after 2.6 s. On the first toast's time it would have gone after 1.5 s.
  Wait(2.4f);
  EXPECT_EQ(TextsIn(toast->Owner()), Texts{"Two"});
  Wait(0.2f);
  EXPECT_FALSE(toast->IsVisible());
}

// The background reaches 0.8 in 0.2 s, stays 1 s and fades out over 1 s; the text reaches 1 in 0.5 s, stays 1 s and
// fades out over 1 s, so the background is gone 0.3 s before the text.
TEST_F(PopupsTest, AToastsBackgroundAndTextFadeOnTheirOwnTimes) {
  ShowToast("Saved");
  const auto toast = UI().GetElement<FloatingTextCanvas>(UIIDs::kFloatingTextCanvas);
  int shown = 0;
  int hidden = 0;
  // Subscribed once the first toast is up, so the final pair of 1 and 1 stands for the second
  // toast's show and its single hide.
  toast->Shown.Subscribe(&App(), [&shown](IUIElement&) { ++shown; });
  toast->Hidden.Subscribe(&App(), [&hidden](IUIElement&) { ++hidden; });
  const Graphic& background = *toast->Owner().FindDescendant("Toast")->GetComponent<Image>();
  const Graphic& text = *toast->Owner().FindDescendant("Message")->GetComponent<Text>();
  const auto alphas = [&] { return std::pair(background.Alpha(), text.Alpha()); };
  Wait(0.2f);
  EXPECT_FLOAT_EQ(alphas().first, 0.8f);
  EXPECT_LT(alphas().second, 0.9f) << "the text is still fading in";
  Wait(0.3f);
  EXPECT_EQ(alphas(), std::pair(0.8f, 1.0f));
  // Now 1.15 s in: the background stays until 1.2 s and the text until 1.5 s.
  Wait(0.65f);
  EXPECT_EQ(alphas(), std::pair(0.8f, 1.0f)) << "both stay a second";
  // At 1.45 s the background is a quarter of the way through its fade, about 0.6 if it falls
  // evenly, while the text has 0.05 s left to stay.
  Wait(0.3f);
  EXPECT_LT(alphas().first, 0.7f);
  EXPECT_FLOAT_EQ(alphas().second, 1) << "the background fades out first";
  // At 2.25 s the background has been gone since 2.2 s, and the text lasts until 2.5 s.
  Wait(0.8f);
  EXPECT_EQ(alphas().first, 0);
  EXPECT_GT(alphas().second, 0.03f) << "the text has a quarter of a second to go";
  EXPECT_TRUE(toast->IsVisible());

  // Shown again during the text's fade out: it fades in from where it is, and hides 2.5 s later, once.
  ShowToast("Saved again");
  Wait(0.1f);
  EXPECT_GT(alphas().second, 0.1f);
  EXPECT_GT(alphas().first, 0);
  // 2.4 s after the second show. A hide left over from the first toast would have come 0.25 s
  // after that show and put this one away too early.
  Wait(2.3f);
  EXPECT_TRUE(toast->IsVisible());
  Wait(0.2f);
  EXPECT_FALSE(toast->IsVisible());
  EXPECT_EQ(std::pair(shown, hidden), std::pair(1, 1));
}

TEST_F(PopupsTest, AToastWithNoClearPlaceAboveOrBelowStandsBesideWhatItWouldHide) {
  // A column of text from the top of the window to its bottom, as the raised phone's screen, under the toast's place.
  const Handle<GameObject> phone = Spawn(R"({Canvas: {order: phone}, children: [
    {name: Column, Rect: {size: [320, 1080]}, Text: {text: "Services"}}]})");
  ShowToast("You do not have enough money.");
  // The toast must have been laid out before its rectangle is measured.
  Frames();
  const auto toast = UI().GetElement<FloatingTextCanvas>(UIIDs::kFloatingTextCanvas);
  // The two belong to different canvases, so they are compared in screen space.
  const Rect pill = RectOf(*toast->Owner().FindDescendant("Toast")).ScreenRect();
  const Rect column = RectOf(*phone->FindDescendant("Column")).ScreenRect();
  EXPECT_FALSE(pill.Overlaps(column)) << pill.x << ", " << pill.y;
  // Moving aside must not push the toast past the left edge.
  EXPECT_GE(pill.x, 0);
}

TEST_F(PopupsTest, AConfirmationRunsItsActionOnceAndOnlyOnContinue) {
  // Written before Relaunch, so that the new run finds the text; {0} takes the argument, which
  // makes "Join Harbour?".
  WriteContent("locale/en/question.yaml", "Question: Join {0}?");
  Relaunch();
  Wait(2);
  int confirmed = 0;
  const auto popup = UI().GetElement<AreYouSurePopUp>(UIIDs::kAreYouSurePopUp);
  // Cancel comes first and must leave the count at 0. The same popup then asks again, and only the
  // click on Continue brings it to 1.
  for (const char* answer : {"Cancel", "Continue"}) {
    AskToConfirm({"Question", {"Harbour"}}, [&confirmed] { ++confirmed; });
    EXPECT_EQ(TextsIn(popup->Owner()), (Texts{"Join Harbour?", "Cancel", "Continue"}));
    Click(*popup->Owner().FindDescendant(answer));
    EXPECT_FALSE(popup->IsVisible());
  }
  // Shown without a new question, the popup has no action left, so this Continue must not run the
  // last one again.
  popup->Show();
  Click(*popup->Owner().FindDescendant("Continue"));
  EXPECT_EQ(confirmed, 1);
}

TEST_F(PopupsTest, ARequestShownTwiceHoldsTheGameOnce) {
  Wait(2);
  const std::string group = ActionMapGroups::kMapGroup;
  // Sets the group that the popup has to give back when it closes.
  Service<IInputManager>()->ActivateActionGroup(group);
  const auto popup = UI().GetElement<DynamicRequestPopup>(UIIDs::kDynamicRequestPopup);
  bool ranWhilePaused = false;
  popup->Show({"Title", "First", {{"A"}, {"B"}, {"C"}}});
  // Shown over the first request without closing it: the three old buttons are replaced, the blank
  // title is left out, and the pause must not stack, since one click has to lift it.
  popup->Show({" ", "Second", {{"D", [&] { ranWhilePaused = PauseService::IsPaused(); }}}});
  EXPECT_EQ(TextsIn(popup->Owner()), (Texts{"Second", "D"}));

  Click(popup->Owner().GetComponentInChildren<DynamicRequestPopupButton>()->Owner());
  // The button's action runs before the popup lets the game go on.
  EXPECT_TRUE(ranWhilePaused);
  EXPECT_FALSE(PauseService::IsPaused());
  EXPECT_EQ(Service<IInputManager>()->GetCurrentInputActionMapGroup(), group);
}

TEST_F(PopupsTest, ClosingTheInfoPopupFromOutsideResumesTheGame) {
  const auto popup = UI().GetElement<PopupUI>(UIIDs::kInfoPopupUI);
  // A page that is not known shows nothing.
  popup->ShowPopup("Unknown");
  EXPECT_FALSE(popup->IsVisible());
  popup->ShowPopup("Needs");
  const Texts once = TextsIn(popup->Owner());
  // Showing the same page again must neither repeat its texts nor pause a second time, as the
  // single CleanScreen below has to resume the game.
  popup->ShowPopup("Needs");
  EXPECT_EQ(TextsIn(popup->Owner()), once);
  EXPECT_TRUE(PauseService::IsPaused());
  UI().CleanScreen(UIType::Popup);
  EXPECT_FALSE(PauseService::IsPaused());
}

TEST_F(PopupsTest, TheTutorialSignalsItsDismissalButNotItsCreation) {
  struct Listener final : Object, ISignalListener {
    std::string GetSignalGroup() const override { return "Tutorial"; }
    std::string GetSignalId() const override { return "MessageClosed"; }
    void Notify() override { ++heard; }
    int heard = 0;
  } listener;
  // Subscribed before the popup is first opened, so that a signal raised while it is being made
  // would be heard and counted.
  QuestSignalManager::GetInstance().SubscribeSignal(&listener);
  UI().OpenUI(UIIDs::kTutorialPopupUI);
  EXPECT_EQ(listener.heard, 0);
  UI().CloseUI(UIIDs::kTutorialPopupUI);
  EXPECT_EQ(listener.heard, 1);
}

TEST_F(PopupsTest, AFadeHoldsWhileTheGameIsPaused) {
  bool covered = false;
  UI().OpenUI<FadePanel>(UIIDs::kFadePanel)->FadeIn([&covered] { covered = true; });
  // Paused before a frame has passed: a full second must not complete the fade, and after Resume
  // it still runs to its end and calls back.
  PauseService::Pause(this);
  Wait(1);
  EXPECT_FALSE(covered);
  PauseService::Resume(this);
  Wait(1);
  EXPECT_TRUE(covered);
}

TEST_F(PopupsTest, APooledViewForgetsItsEarlierButtons) {
  Wait(2);
  std::string answers;
  Handle<PopupView> view = PopupViewPool::Get();
  // Leaves a title, two buttons and an action behind for the next use to clear.
  view->Show({"Common/New", "", {{"Common/Cancel", [&] { answers += "old"; }}, {"Common/Close", nullptr}}});
  PopupViewPool::Release(view);
  // The pool may hand out the view just released, with whatever it still carries.
  view = PopupViewPool::Get();
  view->Show({"", "Common/AreYouSure", {{"Common/Confirm", [&] { answers += "new"; }}}});
  EXPECT_EQ(TextsIn(view->Owner()), (Texts{"Are you sure?", "Confirm"}));
  // Takes the first button found, so a Cancel left over from the first use would be clicked
  // instead and add "old".
  Click(view->Owner().GetComponentInChildren<PopupButton>()->Owner());
  EXPECT_EQ(answers, "new");
}

}  // namespace
}  // namespace hg

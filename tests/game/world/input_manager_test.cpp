/*
 * Tests the input manager's stack of action groups, the prompts it offers, its device changes and
 * the key pictures that go with them. Activating a group returns an id, and the topmost activation
 * still open decides which actions are enabled and which prompts are overridden. Most tests post
 * raw device events and run frames before they look at the result. The picture tests add a key
 * library as a second service, which looks up sprites for the device it was last set to.
 */
#include "engine/assets/assets.h"
#include "engine/input/input_action_asset.h"
#include "engine/input/input_devices.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "game/world/input/input_group_stack.h"
#include "game/world/input/key_prompts.h"
#include "support/engine_test.h"

namespace hg {
namespace {

using namespace ActionMapGroups;

class InputManagerTest : public EngineTest {
 protected:
  InputManagerTest() {
    ServiceLocator::Instance().RegisterService<IInputManager>(std::make_shared<InputManager>());
    Service<IInputManager>().As<IManager>()->Initialize();
  }

  static IInputManager& Input() { return *Service<IInputManager>(); }

  // Sends only the key going down, so the key stays held for the rest of the test. The frames let
  // the event reach the actions.
  void Press(Key key) {
    Use<InputDevices>().Post(input_event::Button{key, true});
    Frames(2);
  }
};

TEST_F(InputManagerTest, ActivationsCloseInAnyOrder) {
  // Builds a stack of player, panel and console. The unknown group returns an empty id and adds
  // nothing to it.
  Input().ActivateActionGroup(kPlayerGroup);
  const std::string panel = Input().ActivateActionGroup(kUIPanelGroup);
  const std::string console = Input().ActivateActionGroup(kEmptyGroup);
  EXPECT_EQ(Input().ActivateActionGroup("NoSuchGroup"), "");

  // The panel is closed from beneath the console, and then once more with the same id. The second
  // call must change nothing, so the console's group is still current.
  Input().DeactivateActionGroup(panel);
  Input().DeactivateActionGroup(panel);
  EXPECT_EQ(Input().GetCurrentInputActionMapGroup(), kEmptyGroup);
  EXPECT_FALSE(GetInputs().Player.Move.IsEnabled());

  // With the panel already gone, closing the console uncovers the player group and not the
  // panel's.
  Input().DeactivateActionGroup(console);
  EXPECT_EQ(Input().GetCurrentInputActionMapGroup(), kPlayerGroup);
  EXPECT_TRUE(GetInputs().Player.Move.IsEnabled());
  EXPECT_FALSE(GetInputs().UI.Exit.IsEnabled());

  Input().ResetInputActionMaps();
  EXPECT_FALSE(GetInputs().Player.Move.IsEnabled());
}

TEST_F(InputManagerTest, AMapThatTwoGroupsShareKeepsItsHeldKeys) {
  Input().ActivateActionGroup(kPlayerGroup);
  Press(Key::LeftShift);
  Input().ActivateActionGroup(kInteractionPanelGroup);
  // No new key event has come since the switch. The press survives only if the shared map stays
  // enabled throughout, as turning it off and on again would drop the held key.
  EXPECT_TRUE(GetInputs().Player.Sprint.IsPressed());
}

TEST_F(InputManagerTest, OnlyTheTopActivationOverridesPrompts) {
  InputActionInfo hidden{.actionName = "Inventory", .isVisibleInUI = false};
  const InputActionInfo open = InputActionInfo::Prompt("Interact_1", LayoutAlignment::CenterLeft, "Open");
  // The overrides put the new prompt first in its map and take Inventory out of the other.
  Input().ActivateActionGroup(kPlayerGroup, {{"Player", {open, {.actionName = "Jump"}}}, {"Shortcuts", {hidden}}});
  InputOverrides visible = Input().GetVisibleActions();
  EXPECT_EQ(visible["Player"].front(), open);
  EXPECT_EQ(std::ranges::count(visible["Player"], "Jump", &InputActionInfo::actionName), 0) << "it is not listed";
  EXPECT_EQ(std::ranges::count(visible["Shortcuts"], "Inventory", &InputActionInfo::actionName), 0);

  // The same group is activated again without overrides. The earlier ones still lie beneath but no
  // longer count, so Inventory is back and the custom prompt is gone.
  Input().ActivateActionGroup(kPlayerGroup);
  visible = Input().GetVisibleActions();
  EXPECT_EQ(std::ranges::count(visible["Player"], open), 0);
  EXPECT_EQ(std::ranges::count(visible["Shortcuts"], "Inventory", &InputActionInfo::actionName), 1);
}

TEST_F(InputManagerTest, TheDeviceChangesWithThePlayersActionsAndNotWithScreens) {
  std::vector<GameDevice> changes;
  Input().OnInputDeviceChanged.Subscribe(&App(), [&](GameDevice device) { changes.push_back(device); });
  Input().ActivateActionGroup(kPlayerGroup);
  Use<InputDevices>().Post(input_event::MouseAt{{40, 40}});
  Press(Key::W);
  Press(Key::PadSouth);
  Press(Key::PadNorth);
  Input().ActivateActionGroup(kUIPanelGroup);
  Frames(2);
  // The mouse and W are one device, and so are the two pad buttons, so each pair gives a single
  // change. Opening the panel group adds none.
  EXPECT_EQ(changes, (std::vector{GameDevice::KeyboardAndMouse, GameDevice::GamePad}));
}

TEST_F(InputManagerTest, EveryPromptableBindingHasAPictureForItsDevice) {
  KeyUILibrary library;
  // The library is a local of this test and is registered by its address, so the service is usable
  // only while the test body runs.
  ServiceLocator::Instance().RegisterService<IKeyUILibrary>(&library);
  library.Initialize();
  for (const InputScheme scheme : {InputScheme::KeyboardMouse, InputScheme::Gamepad}) {
    library.SetDevice(scheme);
    for (const InputActionMapData& map : LoadRequired<InputActionAsset>("Inputs")->maps) {
      for (const InputActionData& action : map.actions) {
        const bool isButton = action.type == InputActionType::Button && !action.name.starts_with("DeviceDetector");
        // Move is the one action checked that need not be a button. Actions without a binding for
        // the scheme are passed over, as they have no key to picture.
        if ((isButton || action.name == "Move") && !Input().GetBinding(map.name, action.name, scheme).empty()) {
          EXPECT_TRUE(library.GetImageWithAction(map.name, action.name)) << action.name << " " << EnumName(scheme);
        }
      }
    }
  }
  EXPECT_EQ(Input().GetBinding("Player", "Move", InputScheme::Gamepad), "LS");
}

// An action that two maps share shows the key of the map it names, and without a map the first map's.
TEST_F(InputManagerTest, AKeyPictureOfAnActionOfOneMapShowsThatMapsKey) {
  KeyUILibrary library;
  ServiceLocator::Instance().RegisterService<IKeyUILibrary>(&library);
  library.Initialize();
  // Makes a new key object at each call and gives it frames to fetch its sprite, so it shows the
  // device set just before.
  const auto pictureOf = [this](const std::string& action) {
    const Handle<GameObject> key = Spawn("{Image: {}, KeyUIRefresher: {action: " + action + "}}");
    Frames();
    return key->GetComponent<Image>()->GetSprite();
  };
  for (const InputScheme scheme : {InputScheme::KeyboardMouse, InputScheme::Gamepad}) {
    library.SetDevice(scheme);
    EXPECT_EQ(pictureOf("Minigame.Action"), library.GetImageWithAction("Minigame", "Action")) << EnumName(scheme);
    // Two missing pictures would also compare equal above, so this makes sure that there is one.
    EXPECT_NE(pictureOf("Minigame.Action"), nullptr) << EnumName(scheme);
  }
  library.SetDevice(InputScheme::KeyboardMouse);
  // The name without a map resolves to the UI map's action, whose key differs from the one in
  // Minigame.
  EXPECT_EQ(pictureOf("Action"), library.GetImageWithAction("UI", "Action"));
  EXPECT_NE(pictureOf("Action"), pictureOf("Minigame.Action"));
}

// A prompt's key made while a finger plays is hidden from its first frame, not only from the next update.
TEST_F(InputManagerTest, AKeyPictureShowsOnlyForItsDevicesFromItsFirstFrame) {
  // The alpha is read straight after Spawn with no frame in between, as the first frame is the
  // point of the test. A missing CanvasGroup gives -1, which matches neither expected value.
  const auto alphaOfNewKey = [&] {
    const Handle<GameObject> key = Spawn("ShownForDevices: [Keyboard, Mouse]");
    const Handle<CanvasGroup> group = key->GetComponent<CanvasGroup>();
    return group ? group->Alpha() : -1.0f;
  };
  Press(Key::W);
  EXPECT_EQ(alphaOfNewKey(), 1);
  // The finger goes down and is not lifted, which makes the touchscreen the last used device. That
  // is checked before the alpha, so a failure shows which of the two went wrong.
  Use<InputDevices>().Post(input_event::Finger{.id = 0, .position = {40, 40}, .down = true});
  Frames(2);
  EXPECT_EQ(Use<InputDevices>().LastUsedDevice(), DeviceKind::Touchscreen);
  EXPECT_EQ(alphaOfNewKey(), 0);
}

}  // namespace
}  // namespace hg

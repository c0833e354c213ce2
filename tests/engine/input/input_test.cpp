/*
 * Feeds device events into the engine and checks what input actions and device state make of them.
 * Events are queued by Post and take effect when a frame runs, so the number of frames between
 * posts is part of what a test says. The action tests use maps built from the "Inputs" asset and
 * depend on the names and bindings in it. The last two tests start one step earlier, from SDL
 * events that SdlInput translates into the same queue.
 */
#include <SDL2/SDL.h>

#include <memory>

#include "engine/assets/assets.h"
#include "engine/input/input_action.h"
#include "engine/input/input_action_asset.h"
#include "engine/input/input_devices.h"
#include "engine/input/sdl_input.h"
#include "support/engine_test.h"

namespace hg {
namespace {

class InputTest : public EngineTest {
 protected:
  InputTest() {
    for (const InputActionMapData& map : LoadRequired<InputActionAsset>("Inputs")->maps) {
      _maps.emplace(map.name, map);
    }
  }

  InputActionMap& Map(const std::string& name) { return _maps.at(name); }
  // Enables the whole map, so its other actions become live as well.
  InputAction& Enabled(const std::string& map, const std::string& name) {
    Map(map).Enable();
    return *Map(map).FindAction(name);
  }

  void Post(InputEvent event) { Use<InputDevices>().Post(std::move(event)); }
  // Runs a frame after the event, so two calls in a row land in different frames. Tests that need
  // several events within one frame use Post directly.
  void Set(Key key, bool down) {
    Post(input_event::Button{key, down});
    Frames();
  }

  // Notes the action's steps in `steps`.
  void Watch(InputAction& action) {
    action.Started.Subscribe(&App(), [this] { steps += 'S'; });
    action.Performed.Subscribe(&App(), [this] { steps += 'P'; });
    action.Canceled.Subscribe(&App(), [this] { steps += 'C'; });
  }

  std::string steps;

 private:
  std::map<std::string, InputActionMap> _maps;
};

TEST_F(InputTest, TapsWithinOneFrameAreNotLost) {
  Watch(Enabled("Player", "Interact_4"));
  // Two full taps are queued before a single frame has run, and both must come out complete and in
  // order.
  for (const bool down : {true, false, true, false}) {
    Post(input_event::Button{Key::E, down});
  }
  Frames(4);
  EXPECT_EQ(steps, "SPCSPC");
}

TEST_F(InputTest, TheFirstInteractKeyAlsoPerformsOnRelease) {
  Watch(Enabled("Player", "Interact_1"));
  Set(Key::MouseLeft, true);
  Set(Key::MouseLeft, false);
  // The second P is the release: this action performs on the way down and again on the way up,
  // before it is cancelled.
  EXPECT_EQ(steps, "SPPC");
}

TEST_F(InputTest, APrivateCopyEnabledByAKeyWaitsForItsNextPress) {
  InputAction& open = Enabled("Shortcuts", "Inventory");
  // The clone has its own enabled state, so disabling the map inside the callback does not switch
  // it off.
  const auto close = open.Clone();
  Watch(*close);
  open.Performed.Subscribe(&App(), [&] {
    Map("Shortcuts").Disable();
    close->Enable();
  });

  Set(Key::I, true);
  Frames(3);
  Set(Key::I, false);
  // The key that enabled the copy was held for several frames and then let go, and none of that
  // may count as a press of the copy.
  EXPECT_EQ(steps, "");
  Set(Key::I, true);
  EXPECT_EQ(steps, "SP");
}

// Frames in which nothing is pressed, moved or let go send nothing, yet an action switched on meanwhile still takes
// up what is held, and the next change reaches every action again.
TEST_F(InputTest, QuietFramesSendNothingButAnActionSwitchedOnTakesUpWhatIsHeld) {
  Watch(Enabled("Player", "Interact_4"));
  Set(Key::E, true);
  Frames(5);
  EXPECT_EQ(steps, "SP");

  Set(Key::MouseLeft, true);
  Frames(3);
  std::string clicks;
  Map("UI").FindAction("Click")->Performed.Subscribe(&App(), [&clicks] { clicks += 'P'; });
  // The button went down while this map was off. Enabling the map between frames still takes the
  // held button up, and three frames yield one P, not three.
  Map("UI").Enable();
  Frames(3);
  EXPECT_EQ(clicks, "P");
  Set(Key::E, false);
  EXPECT_EQ(steps, "SPC");
}

TEST_F(InputTest, AnActionSwitchedOffDuringDispatchMissesThatPress) {
  // Escape reaches both actions. Exit has to be handled first, and its callback then switches the
  // other map off while the same press is still being handed out.
  Enabled("UI", "Exit").Performed.Subscribe(&App(), [this] { Map("Shortcuts").Disable(); });
  Enabled("Shortcuts", "Pause").Performed.Subscribe(&App(), [this] { steps += 'P'; });
  Set(Key::Escape, true);
  EXPECT_EQ(steps, "");
}

TEST_F(InputTest, MoveIsANormalisedDirectionFromKeysOrStick) {
  InputAction& move = Enabled("Player", "Move");
  Set(Key::W, true);
  Set(Key::UpArrow, true);
  Set(Key::D, true);
  // W and the up arrow count once. If they added up, the direction would be (1, 2) normalised,
  // about (0.45, 0.89), instead of equal parts.
  EXPECT_NEAR(glm::distance(move.ReadVector(), Vec2(0.7071f)), 0, 1e-3);
  Set(Key::S, true);
  // S cancels the upward keys, which are still held, and leaves D alone.
  EXPECT_EQ(move.ReadVector(), Vec2(1, 0));

  // Lets go of the keys from the first half, so the stick alone decides what follows.
  Use<InputDevices>().ReleaseAll();
  Post(input_event::StickAt{Stick::Left, {0.1f, 0}});
  Frames();
  EXPECT_EQ(move.ReadVector(), Vec2(0)) << "inside the dead zone";
  Post(input_event::StickAt{Stick::Left, {0, -0.5f}});
  Frames();
  // Half a tilt outside the dead zone still gives full length, as the value is a direction.
  EXPECT_EQ(move.ReadVector(), Vec2(0, -1));
  EXPECT_EQ(move.ActiveDevice(), DeviceKind::Gamepad);

  Post(input_event::GamepadPlugged{false});
  Frames();
  EXPECT_EQ(move.ReadVector(), Vec2(0)) << "a gamepad that is pulled out lets go";
}

TEST_F(InputTest, AChordNeedsBothButtons) {
  InputAction& wheel = Enabled("Shortcuts", "RadialMenu");
  // Both shoulders have been pressed by the time of the first check, but not together, so the
  // chord must not count.
  Set(Key::PadRightShoulder, true);
  Set(Key::PadRightShoulder, false);
  Set(Key::PadLeftShoulder, true);
  EXPECT_FALSE(wheel.IsPressed());
  Set(Key::PadRightShoulder, true);
  EXPECT_TRUE(wheel.WasTriggered());
  EXPECT_EQ(wheel.Bindings().DisplayText(DeviceKind::Gamepad), "LB+RB");
}

TEST_F(InputTest, PointerCaptureLapsesAndYieldsToAlt) {
  InputDevices& devices = Use<InputDevices>();
  devices.RequestPointerCapture();
  Post(input_event::MouseMoved{{10, 0}});
  Frames();
  EXPECT_TRUE(devices.IsPointerCaptured());
  // LookDrag is a speed, so multiplied by the frame time it must give the same turn at 30 and at
  // 120 frames per second.
  EXPECT_FLOAT_EQ(devices.LookDrag(1 / 30.0f).x / 30, devices.LookDrag(1 / 120.0f).x / 120);

  // A request does not last, so it is made again before a frame that should be captured.
  devices.RequestPointerCapture();
  Set(Key::LeftAlt, true);
  EXPECT_FALSE(devices.IsPointerCaptured());
  Set(Key::LeftAlt, false);
  EXPECT_FALSE(devices.IsPointerCaptured()) << "nobody asked in the frame before";

  // The values don't matter; the addresses of the two variables serve as the identities of two
  // owners.
  const int screen = 0;
  const int wheel = 0;
  devices.WantPointerFree(&screen);
  devices.WantPointerFree(&wheel);
  // Asking twice leaves one wish, so the single withdrawal below is enough for this owner.
  devices.WantPointerFree(&wheel);
  devices.WithdrawPointerWish(&wheel);
  devices.RequestPointerCapture();
  Frames();
  EXPECT_FALSE(devices.IsPointerCaptured()) << "a screen still wants the pointer free";
  devices.WithdrawPointerWish(&screen);
  devices.RequestPointerCapture();
  Frames();
  EXPECT_TRUE(devices.IsPointerCaptured()) << "each wish is withdrawn once, by its owner";

  auto gone = std::make_unique<Scope>();
  // The wish is tied to the scope's life, so destroying the scope ends it without a withdrawal.
  devices.WantPointerFree(gone.get(), gone->Life());
  gone.reset();
  devices.RequestPointerCapture();
  Frames();
  EXPECT_TRUE(devices.IsPointerCaptured()) << "an owner that is gone wants nothing";
}

TEST_F(InputTest, AWrongBindingIsReportedAndReadsNothing) {
  const auto action = InputAction::Create({.name = "Kick", .bindings = {{.path = "<Keyboard>/boot"}}});
  // The error comes when the action is created, before it is enabled.
  EXPECT_TRUE(TakeError("unknown binding '<Keyboard>/boot'"));
  action->Enable();
  Set(Key::A, true);
  EXPECT_FALSE(action->IsPressed());
}

TEST_F(InputTest, WindowEventsArriveInScreenPixelsWithYUp) {
  InputDevices& devices = Use<InputDevices>();
  SdlInput window(devices);
  // Every member of the SDL_Event union starts with the event type, so each entry can fill in the
  // member it needs.
  const SDL_Event events[] = {
      {.motion = {.type = SDL_MOUSEMOTION, .x = 100, .y = 50}},
      {.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_F9}}},
      {.caxis = {.type = SDL_CONTROLLERAXISMOTION, .axis = SDL_CONTROLLER_AXIS_RIGHTY, .value = -32767}},
      {.caxis = {.type = SDL_CONTROLLERAXISMOTION, .axis = SDL_CONTROLLER_AXIS_TRIGGERLEFT, .value = 30000}},
      {.tfinger = {.type = SDL_FINGERDOWN, .x = 0.25f, .y = 0.25f}},
  };
  for (const SDL_Event& event : events) {
    // The window is 400 by 200 points and 800 by 400 pixels, so positions double and y is flipped:
    // (100, 50) becomes (200, 400 - 100) = (200, 300). The finger gives fractions, and 0.25 of
    // each side leads to the same point.
    window.Translate(event, {400, 200}, {800, 400});
  }
  Frames();
  EXPECT_EQ(devices.MousePosition(), Vec2(200, 300));
  EXPECT_TRUE(devices.WasPressed(Key::F9));
  // SDL counts stick y downwards, so -32767 arrives as +1.
  EXPECT_EQ(devices.StickValue(Stick::Right), Vec2(0, 1));
  EXPECT_TRUE(devices.IsDown(Key::PadLeftTrigger));
  EXPECT_TRUE(devices.Pointer().isTouch);
  EXPECT_EQ(devices.Pointer().position, Vec2(200, 300));

  window.Translate({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}}, {1, 1}, {1, 1});
  Frames();
  // F9 had no key-up event; losing the focus is what releases it.
  EXPECT_FALSE(devices.IsDown(Key::F9));
}

TEST_F(InputTest, AGamepadWorksFromTheMomentItIsPluggedIn) {
  // Without this hint SDL drops joystick events while no window of the program has the focus.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  InputDevices& devices = Use<InputDevices>();
  SdlInput window(devices);
  const auto pump = [&] {
    for (SDL_Event event; SDL_PollEvent(&event);) {
      window.Translate(event, {1, 1}, {1, 1});
    }
    Frames(2);
  };
  // Button numbers start at zero, so the count is the last button needed plus one.
  const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                              SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1, 0);
  pump();
  // Must hold before the next step: SDL finds a joystick by instance id only once it has been
  // opened, which happens while the attach event is pumped.
  ASSERT_TRUE(devices.HasGamepad());
  SDL_JoystickSetVirtualButton(SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index)),
                               SDL_CONTROLLER_BUTTON_Y, SDL_PRESSED);
  pump();
  EXPECT_TRUE(devices.IsDown(Key::PadNorth));

  SDL_JoystickDetachVirtual(index);
  pump();
  // The button was still down when the device went, so unplugging has to release it.
  EXPECT_FALSE(devices.IsDown(Key::PadNorth));
}

}  // namespace
}  // namespace hg

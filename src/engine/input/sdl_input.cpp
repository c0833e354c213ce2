/*
 * Translates SDL events into the engine's input events and posts them to InputDevices, turning
 * SDL's downward y axis upwards on the way. Translate handles text, mouse, fingers and focus
 * itself and passes keys and gamepads to helpers. Data flows one way except for the pointer's
 * capture, which UpdatePointerCapture reads back from the devices. The object's own state is the
 * capture mode last given to SDL, which decides how mouse motion is read, and the two sticks,
 * whose axes SDL reports one at a time.
 */
#include "engine/input/sdl_input.h"

#include <SDL.h>

#include <optional>
#include <utility>

#include "engine/base/log.h"
#include "engine/input/input_devices.h"

namespace hg {
namespace {

// Turns an analogue trigger into a button; exactly half way still counts as released.
constexpr float kTriggerPressPoint = 0.5f;

// The keys outside the runs that KeyAt computes. Scancodes name places on the keyboard whatever
// its layout; the characters themselves arrive as SDL_TEXTINPUT. Both Enter keys map to one Key,
// so the devices cannot tell them apart.
constexpr std::pair<int, Key> kScancodes[] = {
    {SDL_SCANCODE_RETURN, Key::Enter},     {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_ESCAPE, Key::Escape},    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_TAB, Key::Tab},          {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_GRAVE, Key::Backquote},  {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_HOME, Key::Home},        {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_PAGEUP, Key::PageUp},    {SDL_SCANCODE_PAGEDOWN, Key::PageDown},
    {SDL_SCANCODE_LEFT, Key::LeftArrow},   {SDL_SCANCODE_RIGHT, Key::RightArrow},
    {SDL_SCANCODE_UP, Key::UpArrow},       {SDL_SCANCODE_DOWN, Key::DownArrow},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift}, {SDL_SCANCODE_RSHIFT, Key::RightShift},
    {SDL_SCANCODE_LCTRL, Key::LeftCtrl},   {SDL_SCANCODE_RCTRL, Key::RightCtrl},
    {SDL_SCANCODE_LALT, Key::LeftAlt},
};

constexpr std::pair<int, Key> kMouseButtons[] = {
    {SDL_BUTTON_LEFT, Key::MouseLeft},
    {SDL_BUTTON_RIGHT, Key::MouseRight},
    {SDL_BUTTON_MIDDLE, Key::MouseMiddle},
};

// The triggers are not listed because SDL reports them as axes; TranslateAxis makes buttons of
// them.
constexpr std::pair<int, Key> kPadButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, Key::PadSouth},
    {SDL_CONTROLLER_BUTTON_B, Key::PadEast},
    {SDL_CONTROLLER_BUTTON_X, Key::PadWest},
    {SDL_CONTROLLER_BUTTON_Y, Key::PadNorth},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Key::PadLeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Key::PadRightShoulder},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, Key::PadLeftStick},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, Key::PadRightStick},
    {SDL_CONTROLLER_BUTTON_START, Key::PadStart},
    {SDL_CONTROLLER_BUTTON_BACK, Key::PadSelect},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::PadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::PadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::PadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::PadRight},
};

// Gives nothing for a code the table lacks, and the callers then drop the event.
std::optional<Key> Lookup(std::span<const std::pair<int, Key>> table, int code) {
  for (const auto& [candidate, key] : table) {
    if (candidate == code) {
      return key;
    }
  }
  return std::nullopt;
}

std::optional<Key> KeyAt(SDL_Scancode code) {
  // The letters and digits, and the function keys, are runs in both enumerations.
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_0) {
    // SDL orders this run A to Z, 1 to 9 and then 0, and Key has to keep the same order.
    // SDL_SCANCODE_C, two after A, becomes Key::A + 2.
    return static_cast<Key>(static_cast<int>(Key::A) + code - SDL_SCANCODE_A);
  }
  if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) {
    return static_cast<Key>(static_cast<int>(Key::F1) + code - SDL_SCANCODE_F1);
  }
  return Lookup(kScancodes, code);
}

}  // namespace

SdlInput::SdlInput(InputDevices& devices) : _devices(devices) {
  // A finger is a finger and a mouse a mouse; the devices merge the two where that is wanted.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // With these conversions on, one tap or click would arrive both as a finger and as a mouse and
  // be posted twice.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // A failure costs only the gamepads; keyboard, mouse and touch go on working.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    LogWarning("Gamepads are not available: {}", SDL_GetError());
  }
  // SDL sends SDL_TEXTINPUT events only while text input is started.
  SDL_StartTextInput();
}

SdlInput::~SdlInput() {
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);  // Closes the open gamepads too.
}

void SdlInput::Translate(const SDL_Event& event, Vec2 windowSize, Vec2 screenSize) {
  // Takes a fraction of the window measured from the top left. In a window of 800 x 600 drawn at
  // 1600 x 1200, the mouse at (200, 150) is the fraction (0.25, 0.25) and lands at (400, 900).
  const auto toScreen = [screenSize](Vec2 fraction) { return Vec2{fraction.x, 1 - fraction.y} * screenSize; };
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      TranslateKey(event);
      break;
    case SDL_TEXTINPUT:
      _devices.Post(input_event::Text{event.text.text});
      break;
    case SDL_MOUSEMOTION:
      if (_captured) {
        // In relative mode the cursor's position means nothing, so only the motion is passed on,
        // unscaled.
        _devices.Post(input_event::MouseMoved{Vec2(event.motion.xrel, -event.motion.yrel)});
      } else {
        _devices.Post(input_event::MouseAt{toScreen(Vec2(event.motion.x, event.motion.y) / windowSize)});
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (const auto key = Lookup(kMouseButtons, event.button.button)) {
        _devices.Post(input_event::Button{*key, event.type == SDL_MOUSEBUTTONDOWN});
      }
      break;
    case SDL_MOUSEWHEEL:
      // The precise values keep the fractions of a notch that smooth wheels and touchpads report.
      _devices.Post(input_event::Scroll{{event.wheel.preciseX, event.wheel.preciseY}});
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      // SDL gives finger positions as fractions of the window already, so they are not divided by
      // windowSize as the mouse's are. Motion counts as down.
      _devices.Post(input_event::Finger{static_cast<int>(event.tfinger.fingerId),
                                        toScreen({event.tfinger.x, event.tfinger.y}), event.type != SDL_FINGERUP});
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // Releases made while another window has the focus may not arrive here, and what was held
        // would then stay down.
        _devices.ReleaseAll();
      }
      break;
    default:
      TranslateGamepad(event);
  }
}

// Does nothing unless the devices' answer has changed. It has to run before the events are polled
// because Translate reads _captured to choose between relative and absolute motion.
void SdlInput::UpdatePointerCapture() {
  const bool wanted = _devices.IsPointerCaptured();
  if (wanted == _captured) {
    return;
  }
  _captured = wanted;
  SDL_SetRelativeMouseMode(wanted ? SDL_TRUE : SDL_FALSE);
  // No window may have the mouse, and then nothing is warped. Relative mode has ended by now, so
  // the motion event that the warp causes is posted as an absolute position.
  if (SDL_Window* window = SDL_GetMouseFocus(); window && !wanted) {
    // The pointer comes back where the player was looking.
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    SDL_WarpMouseInWindow(window, width / 2, height / 2);
  }
}

void SdlInput::TranslateKey(const SDL_Event& event) {
  const auto key = KeyAt(event.key.keysym.scancode);
  if (!key) {
    return;
  }
  // A repeat posted as a Button would match the held state and be dropped, so a held Backspace
  // would reach a text field only once.
  if (event.key.repeat) {
    _devices.Post(input_event::KeyRepeat{*key});
  } else {
    _devices.Post(input_event::Button{*key, event.type == SDL_KEYDOWN});
  }
}

void SdlInput::TranslateGamepad(const SDL_Event& event) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // For an added device, which is a device index; for a removed one it is an instance id. Each
      // case posts only if its gamepad could be opened or found open, which keeps the devices'
      // count in step.
      if (SDL_GameControllerOpen(event.cdevice.which)) {
        _devices.Post(input_event::GamepadPlugged{true});
      }
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (auto* gamepad = SDL_GameControllerFromInstanceID(event.cdevice.which)) {
        SDL_GameControllerClose(gamepad);
        // Otherwise the first axis event of the next gamepad would be paired with the old one's
        // other axis.
        _leftStick = {};
        _rightStick = {};
        _devices.Post(input_event::GamepadPlugged{false});
      }
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (const auto key = Lookup(kPadButtons, event.cbutton.button)) {
        _devices.Post(input_event::Button{*key, event.type == SDL_CONTROLLERBUTTONDOWN});
      }
      break;
    case SDL_CONTROLLERAXISMOTION:
      // The lowest raw value, -32768, comes out slightly below -1; the devices shorten any stick
      // longer than 1.
      TranslateAxis(event.caxis.axis, event.caxis.value / float{SDL_JOYSTICK_AXIS_MAX});
      break;
    default:
      break;
  }
}

void SdlInput::TranslateAxis(int axis, float value) {
  if (axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
    const bool isLeft = axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT;
    // Posted on each movement: 0.3, 0.6 and 0.9 post up, down and down, of which the devices act
    // only on the change at 0.6.
    _devices.Post(input_event::Button{isLeft ? Key::PadLeftTrigger : Key::PadRightTrigger, value > kTriggerPressPoint});
    return;
  }
  const bool isLeft = axis == SDL_CONTROLLER_AXIS_LEFTX || axis == SDL_CONTROLLER_AXIS_LEFTY;
  // The kept stick supplies the axis that this event does not carry: x at 0.6 and then y at -0.8
  // post (0.6, 0) and (0.6, 0.8).
  Vec2& stick = isLeft ? _leftStick : _rightStick;
  if (axis == SDL_CONTROLLER_AXIS_LEFTX || axis == SDL_CONTROLLER_AXIS_RIGHTX) {
    stick.x = value;
  } else {
    stick.y = -value;
  }
  _devices.Post(input_event::StickAt{isLeft ? Stick::Left : Stick::Right, stick});
}

}  // namespace hg

// Steps that act through the keyboard, the mouse, the gamepad and the touchscreen.

#include "engine/base/context.h"
#include "engine/base/text.h"
#include "engine/input/input_devices.h"
#include "steps.h"

namespace hg {
namespace {

// How long a button, stick or stroke is held when the script gives no time.
constexpr float kTapSeconds = 0.05f;

// Rounds to the nearest whole frame and gives at least 1: with frames of 0.01 s, 0.05 s makes 5
// frames and 0 s makes 1. HoldButtons subtracts one from the result and Stroke divides by it, so
// it must not be 0.
int FramesIn(float seconds) {
  return std::max(1, RoundToInt(seconds / Driver::FrameSeconds()));
}

void Post(InputEvent event) {
  Use<InputDevices>().Post(std::move(event));
}

// "leftShift+w": the buttons go down in that order and come up together.
void HoldButtons(Driver& driver, const ScriptLine& line, DeviceKind device) {
  std::vector<Key> keys;
  for (const std::string& name : Split(line.Word(0), '+')) {
    const auto key = FindKey(device, name);
    if (!key) {
      Fail("There is no button called \"{}\" on that device.", name);
    }
    keys.push_back(*key);
    Post(input_event::Button{*key, true});
    driver.Frames(1);
  }
  // The last button has already been down for one frame, hence the minus one. Earlier buttons are
  // held a frame longer for each one pressed after them.
  driver.Frames(FramesIn(line.Number(1, kTapSeconds)) - 1);
  // No frame runs between these releases, so the game gets them all in the same frame.
  for (const Key key : keys) {
    Post(input_event::Button{key, false});
  }
  driver.Frames(2);
}

void PressKey(Driver& driver, const ScriptLine& line) {
  HoldButtons(driver, line, DeviceKind::Keyboard);
}

void PressMouseButton(Driver& driver, const ScriptLine& line) {
  HoldButtons(driver, line, DeviceKind::Mouse);
}

// pad buttonSouth [SECONDS], or pad leftStick X Y [SECONDS].
void UseGamepad(Driver& driver, const ScriptLine& line) {
  if (!Use<InputDevices>().HasGamepad()) {
    Post(input_event::GamepadPlugged{true});
    driver.Frames(3);
  }
  const std::string& name = line.Word(0);
  // For a button the seconds are word 1, which HoldButtons reads; for a stick words 1 and 2 are
  // the position and the seconds are word 3.
  if (name != "leftStick" && name != "rightStick") {
    HoldButtons(driver, line, DeviceKind::Gamepad);
    return;
  }
  const Stick stick = name == "leftStick" ? Stick::Left : Stick::Right;
  Post(input_event::StickAt{stick, {line.Number(1), line.Number(2)}});
  driver.Frames(FramesIn(line.Number(3, kTapSeconds)));
  Post(input_event::StickAt{stick, {}});
  driver.Frames(2);
}

void TypeText(Driver& driver, const ScriptLine& line) {
  // Goes by code points, not bytes, so a letter of several bytes is sent whole.
  for (const char32_t letter : DecodeUtf8(line.Word(0))) {
    Post(input_event::Text{EncodeUtf8({&letter, 1})});
    driver.Frames(1);
  }
}

// Moves the mouse by so many pixels, right and up, and lets the view settle.
void Look(Driver& driver, const ScriptLine& line) {
  constexpr int kFrames = 10;
  for (int frame = 0; frame < kFrames; ++frame) {
    // The parts add up to the whole distance: `look 200 0` sends 20 pixels in each of 10 frames.
    Post(input_event::MouseMoved{Vec2{line.Number(0), line.Number(1)} / float{kFrames}});
    driver.Frames(1);
  }
  driver.Wait(0.4f);
}

// X Y X Y ... SECONDS: presses at the first point, passes through the others and lets go at the last.
void Stroke(Driver& driver, const ScriptLine& line, void (*touch)(Vec2 position, bool down)) {
  std::vector<Vec2> points;
  // Takes words in pairs, so an odd word at the end is left over as the seconds. In "10 20 30 40
  // 2" the points start at words 0 and 2, and word 4 is the time.
  for (std::size_t word = 0; word + 1 < line.words.size(); word += 2) {
    points.push_back(line.ScreenPoint(word));
  }
  if (points.empty()) {
    Fail("\"{}\" needs at least one point.", line.verb);
  }
  const int frames = FramesIn(line.Number(2 * points.size(), kTapSeconds));
  const int last = static_cast<int>(points.size()) - 1;
  for (int frame = 0; frame <= frames; ++frame) {
    // Counts in segments, each of which gets the same share of the frames whatever its length.
    // With 3 points and 10 frames, frame 5 gives 1.0, the middle point, and frame 7 gives 1.4,
    // which is 40% of the way from the second to the third.
    const float along = static_cast<float>(frame * last) / static_cast<float>(frames);
    const int from = FloorToInt(along);
    // On the last frame `from` is already the last point, and std::min keeps the index after it in
    // range. A single point is simply held.
    touch(Lerp(points[from], points[std::min(from + 1, last)], along - static_cast<float>(from)), true);
    driver.Frames(1);
  }
  touch(points.back(), false);
  driver.Frames(2);
}

void Drag(Driver& driver, const ScriptLine& line) {
  // The pointer moves before the button goes down, so that the press lands on the first point.
  Stroke(driver, line, [](Vec2 position, bool down) {
    Post(input_event::MouseAt{position});
    Post(input_event::Button{Key::MouseLeft, down});
  });
}

void TouchScreen(Driver& driver, const ScriptLine& line) {
  Stroke(driver, line, [](Vec2 position, bool down) { Post(input_event::Finger{0, position, down}); });
}

void PointAt(Driver& driver, const ScriptLine& line) {
  Post(input_event::MouseAt{line.ScreenPoint(0)});
  driver.Frames(2);
}

void Scroll(Driver& driver, const ScriptLine& line) {
  Post(input_event::Scroll{{0, line.Number(0)}});
  driver.Frames(2);
}

bool IsPointer(const std::string& state) {
  // A word other than "captured" or "free" does not fail the step, it just never holds.
  return state == (Use<InputDevices>().IsPointerCaptured() ? "captured" : "free");
}

HG_AT_STARTUP(Steps::Add("key", PressKey))
HG_AT_STARTUP(Steps::Add("mouse", PressMouseButton))
HG_AT_STARTUP(Steps::Add("pad", UseGamepad))
HG_AT_STARTUP(Steps::Add("type", TypeText))
HG_AT_STARTUP(Steps::Add("look", Look))
HG_AT_STARTUP(Steps::Add("drag", Drag))
HG_AT_STARTUP(Steps::Add("touch", TouchScreen))
HG_AT_STARTUP(Steps::Add("point", PointAt))
HG_AT_STARTUP(Steps::Add("scroll", Scroll))
HG_AT_STARTUP(Steps::AddProbe("pointer", IsPointer))

}  // namespace
}  // namespace hg

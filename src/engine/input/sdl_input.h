#pragma once

#include "engine/base/math.h"

union SDL_Event;

namespace hg {

class InputDevices;

// Feeds the window's events to the input devices, opens gamepads as they are plugged in and
// captures the pointer when the game asks for it. SDL's video system must be running.
class SdlInput {
 public:
  explicit SdlInput(InputDevices& devices);
  ~SdlInput();
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  // windowSize is in SDL's window units and screenSize in drawn pixels.
  void Translate(const SDL_Event& event, Vec2 windowSize, Vec2 screenSize);

  // Call once a frame, before polling the events.
  void UpdatePointerCapture();

 private:
  void TranslateKey(const SDL_Event& event);
  void TranslateGamepad(const SDL_Event& event);
  void TranslateAxis(int axis, float value);

  InputDevices& _devices;
  Vec2 _leftStick{};
  Vec2 _rightStick{};
  bool _captured = false;
};

}  // namespace hg

#pragma once

#include "engine/base/event.h"
#include "engine/base/object.h"
#include "engine/scene/component.h"

namespace hg {

class Canvas;

// Raised by the player's phone as it is shown and as it starts to close.
Event<>& PhoneOpened();
Event<>& PhoneClosed();

// A screen's canvas drawn with the world's camera while the phone is up, so that the phone stays over it, and over
// every camera again once the phone goes down. A screen that has one starts it over everything.
class InteractPhoneWithCanvasRenderer {
 public:
  explicit InteractPhoneWithCanvasRenderer(Handle<Canvas> canvas);
  ~InteractPhoneWithCanvasRenderer() { Dispose(); }
  InteractPhoneWithCanvasRenderer(const InteractPhoneWithCanvasRenderer&) = delete;
  InteractPhoneWithCanvasRenderer& operator=(const InteractPhoneWithCanvasRenderer&) = delete;

  void Dispose() { _listening.Reset(); }
  // Both do nothing without a canvas.
  void ToScreenSpaceCameraCanvas();
  void ToScreenSpaceOverlayCanvas();

 private:
  Handle<Canvas> _canvas;
  Scope _listening;
};

}  // namespace hg

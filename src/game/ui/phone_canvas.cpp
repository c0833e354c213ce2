/*
 * Gives out the two phone events and moves a canvas between camera and overlay space as they are
 * raised, for as long as the renderer object listens.
 */
#include "game/ui/phone_canvas.h"

#include "engine/base/context.h"
#include "engine/ui/canvas.h"

namespace hg {
namespace {

struct PhoneEvents {
  Event<> opened;
  Event<> closed;
};

}  // namespace

Event<>& PhoneOpened() {
  return Use<PhoneEvents>().opened;
}

Event<>& PhoneClosed() {
  return Use<PhoneEvents>().closed;
}

InteractPhoneWithCanvasRenderer::InteractPhoneWithCanvasRenderer(Handle<Canvas> canvas) : _canvas(std::move(canvas)) {
  // Both handlers capture `this`, so they are tied to `_listening`, which the destructor resets
  // through Dispose.
  PhoneOpened().Subscribe(&_listening, [this] { ToScreenSpaceCameraCanvas(); });
  PhoneClosed().Subscribe(&_listening, [this] { ToScreenSpaceOverlayCanvas(); });
}

void InteractPhoneWithCanvasRenderer::ToScreenSpaceCameraCanvas() {
  if (_canvas) {
    _canvas->SetSpace(CanvasSpace::Camera);
  }
}

// Put back over every camera, then painted again.
void InteractPhoneWithCanvasRenderer::ToScreenSpaceOverlayCanvas() {
  if (_canvas) {
    _canvas->SetSpace(CanvasSpace::Overlay);
    _canvas->MarkPaintDirty();
  }
}

}  // namespace hg

#include "engine/base/context.h"
#include "engine/input/input_devices.h"
#include "engine/reflect/type.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "game/world/audio/audio_manager.h"

namespace hg {
namespace {

// Lets every button, tab and switch of the game be heard. It goes before the event system on its object, so that it
// sees a control before the press has closed its screen.
class ControlSounds final : public Component {
 public:
  static void Describe(Type<ControlSounds>& type) {
    type.Field("press", &ControlSounds::_press).Field("hover", &ControlSounds::_hover);
  }

 private:
  void OnUpdate() override {
    const InputDevices& devices = Use<InputDevices>();
    const UiInput& ui = Use<UiInput>();
    const PointerState pointer = devices.Pointer();
    const Handle<Selectable> previous = _current;
    bool isPressed = false;
    if (ui.IsFocusVisible() && !pointer.wasPressed) {
      _current = ui.Focused();
      isPressed = devices.WasPressed(Key::Enter) || devices.WasPressed(Key::PadSouth);
    } else if (!devices.IsPointerCaptured() && (pointer.wasPressed || pointer.delta != Vec2(0))) {
      const GameObject* hit = ui.Raycast(pointer.position);
      _current = hit ? hit->GetComponentInParent<Selectable>() : nullptr;
      isPressed = pointer.wasPressed;
    }
    if (_current && _current->IsInteractable() && (isPressed || _current != previous)) {
      PlaySound(isPressed ? _press : _hover);
    }
  }

  std::string _press;
  std::string _hover;
  Handle<Selectable> _current;
};
HG_REGISTER(ControlSounds, Component)

}  // namespace
}  // namespace hg

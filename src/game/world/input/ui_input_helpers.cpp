// Small components for screens. None of the shipped screens needs one yet.

#include "engine/base/context.h"
#include "engine/input/input_action.h"
#include "engine/input/input_action_asset.h"
#include "engine/input/input_devices.h"
#include "engine/reflect/type.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"

namespace hg {
namespace {

// Shows and hides its canvas group with an input action of its own.
class ToggleCanvasVisibilityWithWithButton final : public Component {
 public:
  static void Describe(Type<ToggleCanvasVisibilityWithWithButton>& type) {
    type.Field("action", &ToggleCanvasVisibilityWithWithButton::_actionData);
  }

 private:
  void OnCreate() override {
    _action = InputAction::Create(_actionData);
    _action->Enable();
    GetComponent<CanvasGroup>()->SetAlpha(0);
  }

  void OnUpdate() override {
    CanvasGroup& group = *GetComponent<CanvasGroup>();
    const bool isFading = group.Alpha() != 0 && group.Alpha() != 1;
    if (_action->WasTriggered() && !isFading) {
      group.SetAlpha(1 - group.Alpha());
    }
  }

  InputActionData _actionData;
  std::shared_ptr<InputAction> _action;
};
HG_REGISTER(ToggleCanvasVisibilityWithWithButton, Component)

// Gives its button the keyboard and gamepad focus whenever it appears.
class CurrentSelectedButton final : public Component {
 private:
  void OnEnable() override { Use<UiInput>().Focus(GetComponent<Selectable>()); }
};
HG_REGISTER(CurrentSelectedButton, Component)

// Lets go of every button a frame after a gamepad comes or goes, for phones that lose the releases then.
class AndroidInputErrorHandler final : public Component {
 private:
  void OnEnable() override {
    KeepAcrossScenes(Owner());
    Use<InputDevices>().GamepadChanged.Subscribe(this, &AndroidInputErrorHandler::ResetDevices);
  }
  void OnDisable() override { Use<InputDevices>().GamepadChanged.Unsubscribe(this); }

  Task<> ResetDevices() {
    co_await NextFrame();
    Use<InputDevices>().ReleaseAll();
  }
};
HG_REGISTER(AndroidInputErrorHandler, Component)

}  // namespace
}  // namespace hg

/*
 * Turns the exit and cancel keys into a press of the button, through action clones that are made
 * on enable and given up on disable. A key press starts a routine that tests what lies over the
 * button's centre and presses only at the end of the frame.
 */
#include "game/ui/widgets/back_key_button.h"

#include "engine/base/context.h"
#include "engine/reflect/type.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "game/world/input/inputs.h"

namespace hg {

void BackKeyButton::Describe(Type<BackKeyButton>& type) {
  type.Field("whileTyping", &BackKeyButton::_whileTyping);
}
HG_REGISTER(BackKeyButton, Component)

void BackKeyButton::OnEnable() {
  _keys = {GetInputs().UI.Exit.Clone(), GetInputs().UI.Cancel.Clone()};
  for (const std::shared_ptr<InputAction>& key : _keys) {
    key->Performed.Subscribe(this, [this] {
      // Escape is both keys.
      StopAllRoutines();
      // One stroke can raise both actions; the second stops the routine of the first, so the
      // button is pressed once.
      RunRoutine(PressUnlessCovered());
    });
    key->Enable();
  }
}

void BackKeyButton::OnDisable() {
  _keys = {};
}

Task<> BackKeyButton::PressUnlessCovered() {
  const GameObject* topmost = Use<UiInput>().Raycast(RectOf(*this).ScreenRect().Center());
  if (!topmost || !topmost->IsChildOf(Owner()) || (Use<UiInput>().IsTyping() && !_whileTyping)) {
    co_return;
  }
  // Not before the screens below have seen that they are covered.
  co_await EndOfFrame();
  GetComponent<Button>()->Press();
}

}  // namespace hg

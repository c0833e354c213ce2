/*
 * Runs a wheel menu: it owns the list of choices, while the wheel object arranges and opens them.
 * Show and Hide only tell the wheel what to do; the cursor, the blocker and the subscriptions to
 * the choices follow from its Opened and Closed events. CreateButtons belongs before Show, because
 * the choices are subscribed to on opening. Subclasses extend OnOpened, OnClosed and the handlers
 * for a choice.
 */
#include "game/wheels/radial_controller.h"

#include "engine/reflect/type.h"
#include "game/core/runtime/cursor_service.h"
#include "game/ui/ui_ids.h"
#include "game/wheels/radial_selection.h"

namespace hg {

void RadialSelectionController::Describe(Type<RadialSelectionController>& type) {
  type.Field("blocker", &RadialSelectionController::_blocker);
  type.Field("radialSelection", &RadialSelectionController::_radialSelection);
  type.Field("buttonTemplate", &RadialSelectionController::_buttonTemplate);
  type.Field("sampleNames", &RadialSelectionController::_sampleNames).Method("Test", &RadialSelectionController::Test);
}
HG_REGISTER(RadialSelectionController, UIElement)

RadialSelectionController::RadialSelectionController()
    : RadialSelectionController(UIIDs::kRadialSelectionController_Simple) {}

RadialSelectionController::RadialSelectionController(std::string_view uiId) : UIElement(uiId, UIType::Panel) {}

void RadialSelectionController::CreateButtons(std::vector<SelectionData> choices,
                                              Handle<SelectionUIVisual> buttonTemplate) {
  // The earlier choices are disposed of first, so the list holds one set at a time. Without a
  // template from the caller, the one set in the content is used.
  DisposeSelections();
  for (SelectionData& choice : choices) {
    const auto selection =
        std::make_shared<Selection>(std::move(choice), buttonTemplate ? buttonTemplate : _buttonTemplate);
    _selections.push_back(selection);
  }
  _radialSelection->CreateAndArrangeButtons(_selections);
}

void RadialSelectionController::DisposeSelections() {
  // The list is emptied before the first Dispose, so anything that runs during it finds no
  // half-disposed choices here.
  for (const std::shared_ptr<Selection>& selection : std::exchange(_selections, {})) {
    selection->Dispose();
  }
}

void RadialSelectionController::Test() {
  std::vector<SelectionData> samples;
  for (const std::string& name : _sampleNames) {
    // Every second sample is locked: the size before the push is 0, 1, 2, so the first and third
    // are open. The answer is captured as a value, since the vector is gone when the check runs.
    samples.push_back({.Name = name, .UnlockedCheck = [isUnlocked = samples.size() % 2 == 0] { return isUnlocked; }});
  }
  CreateButtons(std::move(samples));
  Show();
}

// Runs on every Show, so it unsubscribes first; otherwise the second opening would call each
// handler twice. The handlers are virtual, so a subclass's overrides are the ones called.
void RadialSelectionController::Initialize() {
  _radialSelection->Opened.Unsubscribe(this);
  _radialSelection->Closed.Unsubscribe(this);
  _radialSelection->Opened.Subscribe(this, &RadialSelectionController::OnOpened);
  _radialSelection->Closed.Subscribe(this, &RadialSelectionController::OnClosed);
}

void RadialSelectionController::Show() {
  // Has to come before Open, or the Opened event would be missed.
  Initialize();
  _radialSelection->Open();
  Shown.Raise(*this);
}

void RadialSelectionController::Hide() {
  _radialSelection->Close();
  Hidden.Raise(*this);
}

bool RadialSelectionController::IsVisible() const {
  // Asks the wheel rather than keeping a flag, so it stays right when the wheel closes without
  // Hide.
  return _radialSelection->MenuOpened();
}

void RadialSelectionController::DestroyUI() {
  DisposeSelections();
  UIElement::DestroyUI();
}

void RadialSelectionController::OnOpened() {
  // Both requests are made in this object's name, and OnClosed withdraws them under the same one.
  CursorService::FreeCursorRequest(this);
  CursorService::ShowCursorRequest(this);
  if (_blocker) {
    _blocker->SetActive(true);
  }
  // The same choices may be shown again, and a second subscription would report each event twice.
  UnsubscribeFromChoices();
  for (const std::shared_ptr<Selection>& selection : _selections) {
    selection->Highlighted.Subscribe(this, &RadialSelectionController::SelectionOnHighlighted);
    selection->Unhighlighted.Subscribe(this, &RadialSelectionController::SelectionOnUnhighlighted);
    selection->Selected.Subscribe(this, &RadialSelectionController::SelectionOnSelected);
    selection->Deselected.Subscribe(this, &RadialSelectionController::SelectionOnDeselected);
  }
}

void RadialSelectionController::OnClosed() {
  UnsubscribeFromChoices();
  if (_blocker) {
    _blocker->SetActive(false);
  }
  CursorService::RemoveVisibilityCursorRequest(this);
  CursorService::RemoveLockCursorRequest(this);
}

void RadialSelectionController::UnsubscribeFromChoices() {
  for (const std::shared_ptr<Selection>& selection : _selections) {
    selection->Highlighted.Unsubscribe(this);
    selection->Unhighlighted.Unsubscribe(this);
    selection->Selected.Unsubscribe(this);
    selection->Deselected.Unsubscribe(this);
  }
}

HG_REGISTER(CelebrationRadialSelectionController, RadialSelectionController)

CelebrationRadialSelectionController::CelebrationRadialSelectionController()
    : RadialSelectionController(UIIDs::kRadialSelectionController_Celebration) {}

}  // namespace hg

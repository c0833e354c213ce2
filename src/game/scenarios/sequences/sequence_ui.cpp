/*
 * Builds the choice screens of a scenario and reports what the player picked through
 * OnSelectionMade. SequenceUIHandler finds a screen by id and takes it from an object pool;
 * Initialize then fills it, with one button per selectable option or with the celebration wheel.
 * Whatever the input, a choice ends in a number handed to the listener, which returns the screen
 * to the pool. Since screens and buttons are reused, each setup has to replace what the last use
 * left behind.
 */
#include "game/scenarios/sequences/sequence_ui.h"

#include "engine/assets/assets.h"
#include "engine/input/input_devices.h"
#include "engine/localization/localization.h"
#include "engine/render/screen.h"
#include "engine/scene/object_pool.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/scenarios/celebrations.h"
#include "game/scenarios/scenario_data.h"
#include "game/ui/ui_manager.h"
#include "game/wheels/radial_controller.h"
#include "game/world/input/inputs.h"

namespace hg {

void SequenceOptionsButton::Describe(Type<SequenceOptionsButton>& type) {
  type.Field("button", &SequenceOptionsButton::_button).Field("text", &SequenceOptionsButton::_text);
}
HG_REGISTER(SequenceOptionsButton, Component)

void SequenceOptionsButton::AssignValue(int value, std::string text) {
  _value = value;
  _text->SetText(std::move(text));
}

void SequenceOptionsButton::OnCreate() {
  // Passes the button itself, so the listener reads the value it holds at the time of the click
  // and not one fixed at creation.
  _button->Clicked.Subscribe(this, [this] { OnClicked.Raise(*this); });
}

void SequenceOptionsUI::Describe(Type<SequenceOptionsUI>& type) {
  type.Field("buttonParent", &SequenceOptionsUI::_buttonParent)
      .Field("buttonPrefab", &SequenceOptionsUI::_buttonPrefab);
  type.Field("id", &SequenceOptionsUI::id).Field("slowDown", &SequenceOptionsUI::slowDown);
  type.Method("Skip", &SequenceOptionsUI::Skip);
}
HG_REGISTER(SequenceOptionsUI, Component)
HG_REGISTER(SkipScenarioUI, SequenceOptionsUI)
HG_REGISTER(CelebrationSelectionUI, SequenceOptionsUI)

void SequenceOptionsUI::Initialize(const ICutSceneData& data) {
  // The screen may come back from the pool with the buttons of an earlier scenario, so those are
  // released first.
  _buttonPool.ReleaseAll();
  for (const OptionData& option : data.OptionsAndUnmutedTracks) {
    if (option.IsSelectable) {
      _buttonPool.Get()->AssignValue(option.OptionID, Translate(option.OptionName));
    }
  }
}

void SequenceOptionsUI::SelectAnimation(int value) {
  // Hidden before the event, because the listener may return this screen to the pool. For
  // celebrations, disabling also hides the wheel.
  Owner().SetActive(false);
  OnSelectionMade.Raise(value);
}

Handle<SequenceOptionsButton> SequenceOptionsUI::CreateButton() {
  const Handle<SequenceOptionsButton> button = Instantiate(_buttonPrefab, _buttonParent);
  // Subscribed once, at creation; a reused button only gets a new value and text, so a click is
  // not reported twice.
  button->OnClicked.Subscribe(this, &SequenceOptionsUI::OnButtonClicked);
  return button;
}

void CelebrationSelectionUI::Initialize(const ICutSceneData& /*data*/) {
  _selectionController =
      UI().GetElement<CelebrationRadialSelectionController>(UIIDs::kRadialSelectionController_Celebration);
}

void CelebrationSelectionUI::OnEnable() {
  // Empty when the screen is enabled before Initialize, as on leaving the pool; then there is no
  // wheel to fill yet.
  if (_selectionController) {
    ShowCelebrationButtons();
  }
}

void CelebrationSelectionUI::OnDisable() {
  // Letting go of the wheel means the next use needs Initialize again. During shutdown the wheel
  // may already be gone, so it is not touched.
  if (const auto wheel = std::exchange(_selectionController, nullptr); wheel && !App().IsShuttingDown()) {
    wheel->Hide();
  }
}

void CelebrationSelectionUI::ShowCelebrationButtons() {
  std::vector<SelectionData> choices;
  for (const auto& [number, icon] : EquippedCelebrations()) {
    choices.push_back({.Name = std::to_string(number), .Image = icon, .SelectedCallback = Bind(this, [this, number] {
                                                                        SelectAnimation(number);
                                                                      })});
  }
  _selectionController->CreateButtons(std::move(choices));
  _selectionController->Show();
}

void CelebrationSelectionButton::Describe(Type<CelebrationSelectionButton>& type) {
  using Self = CelebrationSelectionButton;
  type.Field("optionsUI", &Self::_optionsUI)
      .Field("hoverImage", &Self::_hoverImage)
      .Field("iconImage", &Self::_iconImage);
  type.Field("minAngle", &Self::_minAngle).Field("maxAngle", &Self::_maxAngle);
}
HG_REGISTER(CelebrationSelectionButton, Component)

void CelebrationSelectionButton::AssignValue(int value, std::shared_ptr<Sprite> icon) {
  _value = value;
  // Without an icon the sprite already on the button stays.
  if (icon) {
    _iconImage->SetSprite(std::move(icon));
  }
}

void CelebrationSelectionButton::OnUpdate() {
  const Vec2 offset = Use<InputDevices>().Pointer().position - Use<Screen>().Size() / 2.0f;
  // With x as the first argument the angle starts at the +y axis and grows towards +x: an offset
  // of (0, 1) gives 0, (1, 0) gives 90, and (-1, 0) gives -90, which Repeat wraps to 270.
  const float angle = Repeat(std::atan2(offset.x, offset.y) * kRadToDeg, 360);
  // Both limits are exclusive and the minimum must be the smaller, so a sector cannot span 0:
  // limits of 350 and 10 match no angle.
  const bool isHoverTarget = _minAngle < angle && angle < _maxAngle;
  _hoverImage->SetActive(isHoverTarget);
  if (isHoverTarget && GetInputs().Player.Interact_1.WasReleasedThisFrame()) {
    TriggerSelection();
  }
}

void SequenceUIContainer::Describe(Type<SequenceUIContainer>& type) {
  type.Field("sequenceUIs", &SequenceUIContainer::_sequenceUIs);
}
HG_REGISTER(SequenceUIContainer, Asset)

Handle<SequenceOptionsUI> SequenceUIContainer::GetUI(const std::string& uiid) const {
  // If two screens share an id, the first in the list is taken.
  const auto found = std::ranges::find_if(_sequenceUIs, [&uiid](const auto& ui) { return ui->id == uiid; });
  return found == _sequenceUIs.end() ? nullptr : *found;
}

void SequenceUIHandler::Describe(Type<SequenceUIHandler>& type) {
  type.Field("container", &SequenceUIHandler::_container);
}
HG_REGISTER(SequenceUIHandler, Component)

Handle<SequenceOptionsUI> SequenceUIHandler::ShowUI(const std::string& id) const {
  const Handle<SequenceOptionsUI> original = _container ? _container->GetUI(id) : nullptr;
  // A handler without a container fails in the same way as an unknown id, so callers need not
  // check the result for null.
  if (!original) {
    Fail("There is no choice screen \"{}\".", id);
  }
  return ObjectPool::Spawn(original);
}

void SequenceUIHandler::HideUI(SequenceOptionsUI& ui) const {
  // Counterpart of ShowUI: the screen goes back for reuse and is not destroyed, so listeners must
  // unsubscribe before this call.
  ObjectPool::Return(&ui.Owner());
}

}  // namespace hg

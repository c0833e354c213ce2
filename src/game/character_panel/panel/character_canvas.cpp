/*
 * Ties the character panel's visibility to input, the world camera, quest signals and the tabs.
 * Initialize makes the closing action, which Open and Close use unchecked, so it has to run before
 * the panel is first opened. ConstructSystem then binds the shared inputs, and DeconstructSystem
 * releases them. Open and Close mirror each other and return early when the panel is already in
 * the wanted state, so repeated presses send no duplicate signals.
 */
#include "game/character_panel/panel/character_canvas.h"

#include "engine/input/input_action.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "game/character_panel/panel/panel_tabs.h"
#include "game/core/quest_signals.h"
#include "game/core/services.h"
#include "game/ui/ui_ids.h"
#include "game/world/camera/camera_manager.h"
#include "game/world/input/inputs.h"

namespace hg {

void CharacterCanvas::Describe(Type<CharacterCanvas>& type) {
  type.Field("titleController", &CharacterCanvas::_titleController);
  type.Field("tabController", &CharacterCanvas::_tabController);
  type.Method("Open", &CharacterCanvas::Open).Method("Close", &CharacterCanvas::Close);
  type.Method("Toggle", &CharacterCanvas::Toggle);
}
HG_REGISTER(CharacterCanvas, UIElement, IPlayerAttachment)

CharacterCanvas::CharacterCanvas()
    : UIElement(UIIDs::kCharacterPanel, UIType::Panel,
                {.inputGroup = ActionMapGroups::kCharacterPanelGroup,
                 .hidesHud = true,
                 .stopsClock = true,
                 .pauses = true,
                 .freesPointer = true}) {}

void CharacterCanvas::Initialize(IPlayerController& /*owner*/) {
  // The action doubles as the marker that setup has run, so a second call neither registers nor
  // subscribes again.
  if (_closeAction) {
    return;
  }
  RegisterWithScene(true);
  if (_titleController) {
    _titleController->Initialize();
  }
  _closeAction = GetInputs().Shortcuts.CharacterPanel.Clone();
  _closeAction->Performed.Subscribe(this, &CharacterCanvas::Close);
  // Stays off while the panel is hidden; Open enables it and Close disables it.
  _closeAction->Disable();
}

void CharacterCanvas::ConstructSystem() {
  // The exchange sets the flag and returns its old value, so only the first call subscribes until
  // DeconstructSystem clears it.
  if (std::exchange(_inputBound, true)) {
    return;
  }
  GetInputs().Shortcuts.CharacterPanel.Performed.Subscribe(this, &CharacterCanvas::Open);
  GetInputs().UI.Exit.Performed.Subscribe(this, &CharacterCanvas::Close);
}

void CharacterCanvas::DeconstructSystem() {
  Close();
  if (std::exchange(_inputBound, false)) {
    GetInputs().Shortcuts.CharacterPanel.Performed.Unsubscribe(this);
    GetInputs().UI.Exit.Performed.Unsubscribe(this);
  }
  // Close returns early on a hidden panel, so the camera is restored here regardless.
  SetWorldCameraOn(true);
  if (_titleController) {
    _titleController->Dispose();
  }
}

void CharacterCanvas::OnDestroy() {
  // Destruction while open doesn't go through Close, so the world camera is switched back on here.
  if (IsVisible()) {
    SetWorldCameraOn(true);
  }
  UIElement::OnDestroy();
}

void CharacterCanvas::Open() {
  if (IsVisible()) {
    return;
  }
  SetWorldCameraOn(false);
  UIElement::Show();
  if (_titleController) {
    _titleController->Reset();
  }
  SendQuestSignal("CharacterPanel", "PanelOpened");
  _closeAction->Enable();
  _tabController->Initialize();
}

void CharacterCanvas::Close() {
  if (!IsVisible()) {
    return;
  }
  SetWorldCameraOn(true);
  UIElement::Hide();
  SendQuestSignal("CharacterPanel", "PanelClosed");
  _tabController->Dispose();
  _closeAction->Disable();
}

void CharacterCanvas::Toggle() {
  IsVisible() ? Close() : Open();
}

// The panel covers the whole screen, so the world behind it costs nothing while it is open.
void CharacterCanvas::SetWorldCameraOn(bool on) const {
  // Without a camera service the call does nothing.
  if (const Handle<ICameraManager> cameras = FindService<ICameraManager>()) {
    cameras->SetWorldDrawn(on);
  }
}

}  // namespace hg

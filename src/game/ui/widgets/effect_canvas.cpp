/*
 * Lists the player's visible effects as pooled rows and folds the list down to its first row on
 * demand. Show builds the rows and subscribes to the shortcut and to effect changes; Hide ends
 * both subscriptions. A change of the effects rebuilds the whole list but keeps it folded or
 * unfolded as it was. StatIcon stands apart and only finds a sprite by a stat's type name.
 */
#include "game/ui/widgets/effect_canvas.h"

#include "engine/base/text.h"
#include "engine/input/input_action.h"
#include "engine/reflect/type.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/core/helpers/sprite_library.h"
#include "game/player/effects/effect.h"
#include "game/player/player_system.h"
#include "game/ui/phone_canvas.h"
#include "game/ui/ui_ids.h"
#include "game/ui/widgets/effect_bar.h"
#include "game/world/input/inputs.h"

namespace hg {

void EffectCanvas::Describe(Type<EffectCanvas>& type) {
  type.Field("barTemplate", &EffectCanvas::_barTemplate).Field("barParent", &EffectCanvas::_barParent);
  type.Field("showAllButton", &EffectCanvas::_showAllButton).Field("showAllArrow", &EffectCanvas::_showAllArrow);
  type.Method("Toggle", &EffectCanvas::Toggle);
}
HG_REGISTER(EffectCanvas, UIElement, IPlayerAttachment)

EffectCanvas::EffectCanvas() : UIElement(UIIDs::kEffectCanvas, UIType::Panel) {}
EffectCanvas::~EffectCanvas() = default;

void EffectCanvas::Initialize() {
  _pool = Pool<EffectBar>(_barTemplate, _barParent);
  _phoneCanvas = std::make_unique<InteractPhoneWithCanvasRenderer>(GetComponent<Canvas>());
  _phoneCanvas->ToScreenSpaceOverlayCanvas();
  RegisterWithScene();
  SetExpanded(false);
}

void EffectCanvas::Initialize(IPlayerController& /*owner*/) {
  Initialize();
  Show();
}

void EffectCanvas::Show() {
  GenerateEffectBars();
  UIElement::Show();
  // A second Show without a Hide would otherwise subscribe twice, and one shortcut press would
  // toggle the list and toggle it back.
  _whileShown.Reset();
  GetInputs().Shortcuts.Effect.Performed.Subscribe(&_whileShown, [this] { Toggle(); });
  PlayerEffectController().OnEffectsUpdated.Subscribe(&_whileShown, [this] { GenerateEffectBars(); });
}

void EffectCanvas::Hide() {
  _whileShown.Reset();
  UIElement::Hide();
}

void EffectCanvas::GenerateEffectBars() {
  _pool.ReleaseAll();
  const EffectList& effects = PlayerEffectController().Effects();
  // Walks backwards: effects A, B, C give rows C, B, A.
  for (auto effect = effects.rbegin(); effect != effects.rend(); ++effect) {
    if (!(*effect)->HideUI) {
      const Handle<EffectBar> bar = _pool.Get();
      // A reused row may still sit at its old place among its siblings, so it is moved to the end
      // as it is taken.
      bar->Owner().SetAsLastSibling();
      bar->Initialize(*effect);
    }
  }
  // Rows fresh from the pool don't know the folded state, so it is applied again.
  SetExpanded(_showingAll);
  if (_showAllButton) {
    // With one row or none there is nothing to unfold. The button moves last after the rows have
    // done so, which keeps it below them in the order.
    _showAllButton->SetActive(_pool.InUse().size() > 1);
    _showAllButton->SetAsLastSibling();
  }
}

void EffectCanvas::SetExpanded(bool expanded) {
  _showingAll = expanded;
  // Starts at 1 so that the first row is left alone: of three rows, folding hides the second and
  // third.
  for (size_t i = 1; i < _pool.InUse().size(); ++i) {
    _pool.InUse()[i]->Owner().SetActive(expanded);
  }
  _showAllArrow->SetLocalEuler({0, 0, expanded ? 0 : 180});
}

void StatIcon::Describe(Type<StatIcon>& type) {
  type.Field("icon", &StatIcon::_icon);
}
HG_REGISTER(StatIcon, Component)

void StatIcon::Initialize(const TypeInfo& stat) {
  _icon->SetSprite(Service<ISpriteLibrary>()->GetSprite(ToLower(ReplaceAll(stat.Name(), "Stat", ""))));
}

}  // namespace hg

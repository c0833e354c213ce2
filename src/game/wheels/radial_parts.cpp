/*
 * Gives a wheel's choice its button and the wheel its pointing slice. Highlighting, selecting and
 * their opposites first call the base version, which passes the event to the choice, and then
 * change the look; confirming differs, since payment decides whether the base version runs at all.
 * Init must come before any colouring, because it records which of the two colour sets applies.
 * The cursor keeps one fade for its two images, so a new colour replaces the fade under way.
 */
#include "game/wheels/radial_parts.h"

#include "engine/base/context.h"
#include "engine/reflect/type.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/services/store/goods.h"
#include "game/services/store/payer_service.h"
#include "game/ui/popups/floating_text_canvas.h"
#include "game/world/highlight/highlight.h"

namespace hg {
namespace {

constexpr char kTermPrefix[] = "UI/Radial/";
constexpr float kPressedScale = 0.8f;

}  // namespace

void RadialButton::ButtonColors::Describe(Type<ButtonColors>& type) {
  type.Field("unhighlighted", &ButtonColors::UnhighlightedColor).Field("highlighted", &ButtonColors::HighlightedColor);
  type.Field("selected", &ButtonColors::SelectedColor);
}

void RadialButton::Describe(Type<RadialButton>& type) {
  type.Field("image", &RadialButton::_image).Field("nameText", &RadialButton::_nameText);
  type.Field("infoText", &RadialButton::_infoText).Field("priceBlockParent", &RadialButton::_priceBlockParent);
  type.Field("priceText", &RadialButton::_priceText).Field("priceImage", &RadialButton::_priceImage);
  type.Field("lockedColors", &RadialButton::_lockedColors).Field("unlockedColors", &RadialButton::_unlockedColors);
  type.Method("ActivateHighlightAgent", &RadialButton::ActivateHighlightAgent);
  type.Method("DeactivateHighlightAgent", &RadialButton::DeactivateHighlightAgent);
}
HG_REGISTER(RadialButton, SelectionUIVisual)

bool RadialButton::Unlocked() const {
  // Runs the choice's check afresh, unlike the colours, so a lock that opens while the wheel is
  // shown lets the choice be pressed though it still looks locked.
  return GetSelection() && GetSelection()->CanBeSelected();
}

Color RadialButton::CurrentColor() const {
  return _image->GetColor();
}

void RadialButton::Init(Selection& selection) {
  SelectionUIVisual::Init(selection);
  _looksUnlocked = Unlocked();
  const SelectionData& data = selection.Data;
  if (_image) {
    _image->SetSprite(data.Image);
  }
  if (_nameText) {
    _nameText->SetText(Translate(kTermPrefix + data.Name));
  }
  if (_infoText) {
    // The info of an NPC action is a reason in plain words rather than a term.
    _infoText->SetText(Use<Localization>().Find(kTermPrefix + data.Info).value_or(""));
    // Without a translation the text is empty and its object is hidden.
    _infoText->Owner().SetActive(!_infoText->GetText().empty());
  }
  if (_priceBlockParent) {
    _priceBlockParent->SetActive(Price() != nullptr);
  }
  // _priceText and _priceImage must be set wherever _priceBlockParent is, as neither is checked.
  if (_priceBlockParent && Price()) {
    _priceText->SetText(ToText(Price()->Amount));
    _priceImage->SetSprite(CurrencyExtension::GetSprite(Price()->Currency));
  }
  if (const Handle<HighlightableAgent> agent = GetComponent<HighlightableAgent>()) {
    // The agent unregisters while it still has its old id, and registers again under the choice's
    // name.
    agent->UnregisterSelf();
    agent->SetId(data.Name);
    agent->RegisterSelf();
  }
}

void RadialButton::Highlight() {
  SelectionUIVisual::Highlight();
  SetColor(Colors().HighlightedColor);
}

void RadialButton::Unhighlight() {
  SelectionUIVisual::Unhighlight();
  SetColor(Colors().UnhighlightedColor);
}

void RadialButton::Select() {
  SelectionUIVisual::Select();
  Owner().SetLocalScale(Vec3(kPressedScale));
  SetColor(Colors().SelectedColor);
}

void RadialButton::Deselect() {
  SelectionUIVisual::Deselect();
  // Only the size returns; the colour stays until the next Highlight or Unhighlight.
  Owner().SetLocalScale(Vec3(1));
}

// A free choice confirms without calling the payer. After a failed payment the toast shows and the
// choice's callback does not run. Price() is null without a choice, so GetSelection() is set
// wherever its name is read here.
void RadialButton::ConfirmSelection() {
  // The bank names the payment after the choice, as the wheel does.
  if (!Price() || PayerService::TryPay(*Price(), PriceType::InGame, "UI/Radial/" + GetSelection()->Data.Name)) {
    SelectionUIVisual::ConfirmSelection();
  } else {
    ShowCannotPayToast();
  }
}

void RadialButton::SetColor(Color color) {
  if (_image) {
    // A picture with colours of its own is only faded.
    const bool isEmoji = _image->GetSprite() && _image->GetSprite()->AssetPath().starts_with("emoji:");
    _image->SetColor(isEmoji ? Color::White().WithAlpha(color.a) : color);
  }
  if (_nameText) {
    _nameText->SetColor(color);
  }
}

const PriceBlock* RadialButton::Price() const {
  const PriceBlock* price = GetSelection() ? GetSelection()->Data.Price.get() : nullptr;
  // Zero and negative amounts count as free: no price block and no payment.
  return price && price->Amount > 0 ? price : nullptr;
}

void RadialCursor::CursorColorOptions::Describe(Type<CursorColorOptions>& type) {
  type.Field("clicked", &CursorColorOptions::ClickedColor).Field("unlocked", &CursorColorOptions::UnlockedColor);
  type.Field("locked", &CursorColorOptions::LockedColor).Field("clear", &CursorColorOptions::ClearColor);
}

void RadialCursor::Describe(Type<RadialCursor>& type) {
  type.Field("outline", &RadialCursor::_outline).Field("cursor", &RadialCursor::_cursor);
  type.Field("changeDuration", &RadialCursor::_changeDuration).Field("cursorColors", &RadialCursor::_cursorColors);
  type.Field("outlineColors", &RadialCursor::_outlineColors);
}
HG_REGISTER(RadialCursor, Component)

void RadialCursor::SetFillAmount(float amount) {
  // A share of the full circle, such as 0.125 on a wheel of eight.
  _cursor->SetFillAmount(amount);
  _outline->SetFillAmount(amount);
}

void RadialCursor::FadeTo(Color CursorColorOptions::* option, float seconds) {
  // The old fade is stopped first, or it would go on overwriting the new colour.
  _fade.Kill();
  if (seconds <= 0) {
    _cursor->SetColor(_cursorColors.*option);
    // An inactive cursor skips the fade and keeps its colour, so it must be active before a fading
    // colour is asked for.
    _outline->SetColor(_outlineColors.*option);
  } else if (Owner().IsActiveInHierarchy()) {
    _fade = Sequence(this)
                .Append(TweenColor(_cursor, _cursorColors.*option, seconds).SetEase(Ease::OutExpo))
                .Join(TweenColor(_outline, _outlineColors.*option, seconds).SetEase(Ease::OutExpo));
  }
}

void ShowCannotPayToast() {
  ShowToast(Translate("UIMobilePort/Shop/NotEnoughDiamonds"));
}

}  // namespace hg

/*
 * Passes each change in a UI component on to the canvas that paints it. Enabling or disabling
 * marks the canvas's structure dirty, a change of look marks its paint, and a change of size goes
 * through the rectangle as layout. Setters store the value first and then mark it; no drawing
 * happens here.
 */
#include "engine/ui/graphic.h"

#include "engine/reflect/type.h"
#include "engine/ui/canvas.h"
#include "engine/ui/painter.h"
#include "engine/ui/rect_transform.h"

namespace hg {

HG_REGISTER(UiComponent, Component)

RectTransform& UiComponent::GetRect() const {
  return RectOf(Owner());
}

void UiComponent::OnEnable() {
  // Looked up through the parents rather than taken from _paintedBy, which starts out null.
  if (const Handle<Canvas> canvas = Owner().GetComponentInParent<Canvas>()) {
    canvas->MarkStructureDirty();
  }
}

void UiComponent::OnDisable() {
  if (_paintedBy) {
    _paintedBy->MarkStructureDirty();
  }
}

void UiComponent::MarkPaintDirty() {
  // Set even when no canvas paints it, so that the change is not lost.
  _isPaintDue = true;
  if (_paintedBy) {
    _paintedBy->MarkPaintDirty();
  }
}

void UiComponent::MarkLayoutDirty() {
  _isPaintDue = true;
  if (_paintedBy) {
    GetRect().MarkLayoutDirty();
  }
}

void Graphic::Describe(Type<Graphic>& type) {
  type.Field("catchesPointer", &Graphic::_catchesPointer);
  type.Method("SetColor", &Graphic::SetColor).Method("SetAlpha", &Graphic::SetAlpha);
}
HG_REGISTER(Graphic, UiComponent)

Graphic::Graphic() = default;
// The header only declares PaintedGraphic, and _painted needs the whole type to destroy it.
Graphic::~Graphic() = default;

void Graphic::OnDisable() {
  UiComponent::OnDisable();
  _painted.reset();
}

void Graphic::SetColor(Color color) {
  _color = color;
  MarkPaintDirty();
}

void Graphic::SetAlpha(float alpha) {
  // Both calls are virtual, so Image, which keeps its colour in a style, fades too.
  SetColor(GetColor().WithAlpha(alpha));
}

void Graphic::SetCatchesPointer(bool catches) {
  if (_catchesPointer != catches) {
    _catchesPointer = catches;
    MarkPaintDirty();
  }
}

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
  type.Property("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha);
  type.Field("interactable", &CanvasGroup::_interactable).Field("catchesPointer", &CanvasGroup::_catchesPointer);
  type.Method("SetAlpha", &CanvasGroup::SetAlpha).Method("SetInteractable", &CanvasGroup::SetInteractable);
}
HG_REGISTER(CanvasGroup, UiComponent)

void CanvasGroup::SetAlpha(float alpha) {
  // Compares the clamped value: setting 1.5 on a group at 1 repaints nothing.
  if (Clamp01(alpha) != _alpha) {
    _alpha = Clamp01(alpha);
    MarkPaintDirty();
  }
}

void CanvasGroup::SetInteractable(bool interactable) {
  _interactable = interactable;
  MarkPaintDirty();
}

void CanvasGroup::SetCatchesPointer(bool catches) {
  _catchesPointer = catches;
  MarkPaintDirty();
}

void Mask::Describe(Type<Mask>& type) {
  type.Field("onlyWhole", &Mask::_showsOnlyWhole);
}
HG_REGISTER(Mask, UiComponent)

}  // namespace hg

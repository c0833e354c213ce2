/*
 * Holds a UI rectangle as anchors, pivot, offset and size, and converts between that form, the
 * object's transform and screen pixels. Setters that affect layout mark the way up to the canvas
 * dirty; getters that depend on layout first call RebuildLayout, which goes up through the parents
 * and comes back with a fresh _parentArea. Anchor points and spans are worked out from that cached
 * area, so they are as current as the last layout. _writtenPosition remembers the last position
 * put on the transform, which is how a move made from outside is told apart.
 */
#include "engine/ui/rect_transform.h"

#include <array>

#include "engine/reflect/type.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/layout_pass.h"

namespace hg {

HG_ENUM(Anchor, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight, Fill, TopBar, MiddleBar,
        BottomBar, LeftBar, CenterBar, RightBar)

namespace {

// The part of the parent that an anchor spans.
Rect SpanOf(Anchor anchor) {
  // The nine point anchors are cast to Alignment by number, so both enums must keep the same order
  // up to Fill.
  if (anchor < Anchor::Fill) {
    return Rect::At(AlignmentPoint(static_cast<Alignment>(anchor)), Vec2(0));
  }
  // As x, y, width and height in shares of the parent, with y up: TopBar starts at y 1 and has no
  // height. The order follows the enum from Fill on.
  static constexpr std::array<Rect, 7> kStretched{
      {{0, 0, 1, 1}, {0, 1, 1, 0}, {0, 0.5f, 1, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}, {0.5f, 0, 0, 1}, {1, 0, 0, 1}}};
  return kStretched[static_cast<size_t>(anchor) - static_cast<size_t>(Anchor::Fill)];
}

}  // namespace

void Codec<Insets>::Read(Insets& target, ValueRef value, Reader&) {
  if (!value.IsList()) {
    const float all = value.AsFloat();
    target = {all, all, all, all};
    return;
  }
  const ValueRef::ItemRange sides = value.Items();
  if (sides.size() != 2 && sides.size() != 4) {
    value.Fail("Expected one number, [horizontal, vertical] or [left, top, right, bottom].");
  }
  // The index wraps, so [10, 4] is read as left 10, top 4, right 10, bottom 4.
  const auto side = [&sides](size_t index) { return sides[index % sides.size()].AsFloat(); };
  target = {side(0), side(1), side(2), side(3)};
}

void Codec<Insets>::Write(const Insets& source, Writer& writer) {
  writer.Tree(Value::List{source.left, source.top, source.right, source.bottom});
}

void RectTransform::Describe(Type<RectTransform>& type) {
  type.Name("Rect").Field("anchor", &RectTransform::_anchor).Shorthand();
  type.Field("anchorMin", &RectTransform::_anchorMin).Field("anchorMax", &RectTransform::_anchorMax);
  type.Field("pivot", &RectTransform::_pivot).Field("pos", &RectTransform::_anchoredPosition);
  type.Field("size", &RectTransform::_sizeDelta).Field("margin", &RectTransform::_margin);
  type.Field("width", &RectTransform::_width).Field("height", &RectTransform::_height);
  type.Field("minSize", &RectTransform::_minSize).Field("maxSize", &RectTransform::_maxSize);
  type.Field("grow", &RectTransform::_grow).Field("ignoreLayout", &RectTransform::_ignoresLayout);
  type.Field("onTop", &RectTransform::_isDrawnOnTop);
  // Listed so that the copy of a live object does not take its position for a move.
  type.Field("writtenPosition", &RectTransform::_writtenPosition);
  type.AfterRead(&RectTransform::ExpandShortForms);
}
HG_REGISTER(RectTransform, Component)

void RectTransform::ExpandShortForms() {
  // Each short form is emptied as it is used, so a second run cannot add the margin twice. The
  // anchor goes first because the margin below depends on which axes are stretched.
  if (const std::optional<Anchor> anchor = std::exchange(_anchor, std::nullopt)) {
    const Rect span = SpanOf(*anchor);
    _anchorMin = span.Min();
    _anchorMax = span.Max();
    _pivot = _pivot.value_or(span.Center());
  }
  _sizeDelta.x = std::exchange(_width, std::nullopt).value_or(_sizeDelta.x);
  _sizeDelta.y = std::exchange(_height, std::nullopt).value_or(_sizeDelta.y);

  const Insets margin = std::exchange(_margin, std::nullopt).value_or(Insets());
  const Vec2 low(margin.left, margin.bottom);
  const Vec2 high(margin.right, margin.top);
  for (const int axis : {0, 1}) {
    // A stretched axis with left 10, right 30 and pivot 0.5 gets position -10 and size -40: in a
    // parent 100 wide it spans 10 to 70. An unstretched axis keeps its size and is pushed by the
    // low margin at anchor 0, by the high one at anchor 1.
    const float lean = IsStretched(axis) ? Pivot()[axis] : _anchorMin[axis];
    _anchoredPosition[axis] += LerpUnclamped(low[axis], -high[axis], lean);
    _sizeDelta[axis] -= IsStretched(axis) ? low[axis] + high[axis] : 0;
  }
}

Vec2 RectTransform::AnchoredPosition() {
  RebuildLayout();
  AdoptTransformMove();
  return _anchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  _anchoredPosition = position;
  WritePosition();
}

Vec2 RectTransform::Size() {
  RebuildLayout();
  return _size;
}

void RectTransform::SetSize(Vec2 size) {
  SetWidth(size.x);
  SetHeight(size.y);
}

void RectTransform::SetLength(int axis, float length) {
  // The span needs a current parent size. Anchors 0 to 1 in a parent 300 wide turn a length of 200
  // into a delta of -100; without stretching the span is zero and the delta is the length.
  if (IsStretched(axis)) {
    RebuildLayout();
  }
  const float delta = length - AnchorSpan()[axis];
  if (!_isSizedByCode[axis] || _sizeDelta[axis] != delta) {
    _isSizedByCode[axis] = true;
    _sizeDelta[axis] = delta;
    MarkLayoutDirty();
  }
}

void RectTransform::FitToContent(Axis axis) {
  // Both must be cleared, as either the flag or a length above zero counts as a size of its own.
  _isSizedByCode[static_cast<int>(axis)] = false;
  _sizeDelta[static_cast<int>(axis)] = 0;
  MarkLayoutDirty();
}

Vec2 RectTransform::SizeDelta() {
  const Vec2 size = Size();
  return {IsStretched(0) ? _sizeDelta.x : size.x, IsStretched(1) ? _sizeDelta.y : size.y};
}

void RectTransform::SetSizeDelta(Vec2 delta) {
  _isSizedByCode = glm::bvec2(true);
  _sizeDelta = delta;
  MarkLayoutDirty();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  if (min != _anchorMin || max != _anchorMax) {
    _anchorMin = min;
    _anchorMax = max;
    MarkLayoutDirty();
  }
}

void RectTransform::SetPivot(Vec2 pivot) {
  _pivot = pivot;
  MarkLayoutDirty();
}

Vec2 RectTransform::OffsetMin() {
  // With pivot 0.5, position -10 and size delta -40 the offsets are 10 and -30; SetOffsets undoes
  // this sum.
  return AnchoredPosition() - SizeDelta() * Pivot();
}

Vec2 RectTransform::OffsetMax() {
  return OffsetMin() + SizeDelta();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  SetSizeDelta(max - min);
  SetAnchoredPosition(min + (max - min) * Pivot());
}

void RectTransform::SetGrow(float grow) {
  _grow = grow;
  MarkLayoutDirty();
}

void RectTransform::SetIgnoresLayout(bool ignores) {
  _ignoresLayout = ignores;
  // Forgetting the slot makes the next one count as new, so the object is placed again even if the
  // slot is the same.
  _placedSlot.reset();
  MarkLayoutDirty();
}

Rect RectTransform::LocalRect() {
  RebuildLayout();
  return Area();
}

RectTransform* RectTransform::ParentRect() const {
  GameObject* parent = Owner().Parent();
  // A canvas's own object has no parent rectangle. RectOf adds one to a parent that has none, so
  // this call can change the scene.
  return parent && !GetComponent<Canvas>() && FindCanvas() ? &RectOf(*parent) : nullptr;
}

Canvas* RectTransform::FindCanvas() const {
  return Owner().GetComponentInParent<Canvas>();
}

Mat4 RectTransform::ToCanvas() const {
  const Canvas* canvas = FindCanvas();
  Mat4 matrix(1);
  // The canvas's own transform is left out, since RootMatrix stands in its place.
  for (const GameObject* at = &Owner(); at && !(canvas && at == &canvas->Owner()); at = at->Parent()) {
    matrix = ComposeMatrix(at->LocalPosition(), at->LocalRotation(), at->LocalScale()) * matrix;
  }
  return canvas ? canvas->RootMatrix() * matrix : matrix;
}

Vec2 RectTransform::LocalToScreen(Vec2 local) {
  RebuildLayout();
  const Canvas* canvas = FindCanvas();
  return Vec2(ToCanvas() * Vec4(local, 0, 1)) * (canvas ? canvas->ScaleFactor() : 1);
}

Vec2 RectTransform::ScreenToLocal(Vec2 screen) {
  RebuildLayout();
  const Canvas* canvas = FindCanvas();
  return ToLocalPlane(ToCanvas(), screen / (canvas ? canvas->ScaleFactor() : 1)).value_or(Vec2(0));
}

Rect RectTransform::ScreenRect() {
  const Rect area = LocalRect();
  const Canvas* canvas = FindCanvas();
  const Rect bounds = BoundsOf(ToCanvas(), area);
  const float scale = canvas ? canvas->ScaleFactor() : 1;
  return Rect::At(bounds.Min() * scale, bounds.Size() * scale);
}

void RectTransform::SetScreenPosition(Vec2 screen) {
  if (RectTransform* parent = ParentRect()) {
    // AnchorPoint reads _parentArea, so it is refreshed first; the screen point is then taken in
    // the parent's units, where local positions live.
    _parentArea = parent->LocalRect();
    SetAnchoredPosition(parent->ScreenToLocal(screen) - AnchorPoint());
  }
}

void RectTransform::MarkLayoutDirty() {
  // The way up to the canvas is what its next layout opens.
  for (GameObject* at = &Owner(); at; at = at->Parent()) {
    if (const Handle<RectTransform> rect = at->GetComponent<RectTransform>()) {
      rect->_needsLayout = true;
    }
    if (const Handle<Canvas> canvas = at->GetComponent<Canvas>()) {
      canvas->MarkRectsDirty();
      return;
    }
  }
}

void RectTransform::MarkStructureDirty() {
  if (Canvas* canvas = FindCanvas()) {
    canvas->MarkStructureDirty();
  }
}

void RectTransform::RebuildLayout() {
  if (const Handle<Canvas> canvas = GetComponent<Canvas>()) {
    canvas->UpdateLayout();
    return;
  }
  RectTransform* parent = ParentRect();
  if (parent) {
    parent->RebuildLayout();
    _parentArea = parent->Area();
  }
  // The layout above passes over an inactive object.
  if (!parent || !Owner().IsActiveSelf()) {
    LayoutPass::Run(*this, std::nullopt);
  }
}

Vec2 RectTransform::AnchorPoint() const {
  // Across a parent from -150 to 150, anchors 0 to 1 with pivot 0.5 give 0, and both anchors at 1
  // give 150.
  return _parentArea.Min() + _parentArea.Size() * glm::mix(_anchorMin, _anchorMax, Pivot());
}

void RectTransform::AdoptTransformMove() {
  // A transform that differs from what was last written was moved by other code; the move becomes
  // the anchored position, so the next write keeps it.
  if (const Vec2 position(Owner().LocalPosition()); position != _writtenPosition) {
    _anchoredPosition = position - AnchorPoint();
    _writtenPosition = position;
  }
}

void RectTransform::WritePosition() {
  _writtenPosition = AnchorPoint() + _anchoredPosition;
  if (const Vec3 position = Owner().LocalPosition(); Vec2(position) != _writtenPosition) {
    Owner().SetLocalPosition(Vec3(_writtenPosition, position.z));
  }
}

void RectTransform::OnEnable() {
  OnParentChanged();
}

void RectTransform::OnDisable() {
  MarkStructureDirty();
}

void RectTransform::OnParentChanged() {
  _placedSlot.reset();
  MarkStructureDirty();
}

void RectTransform::OnChildrenChanged() {
  MarkStructureDirty();
}

RectTransform& RectOf(GameObject& object) {
  if (const Handle<RectTransform> rect = object.GetComponent<RectTransform>()) {
    return *rect;
  }
  const bool onlyGroups = !object.GetComponent<Graphic>() && !object.GetComponent<LayoutGroup>();
  RectTransform& rect = *object.AddComponent<RectTransform>();
  if (onlyGroups) {
    rect.SetAnchors(Vec2(0), Vec2(1));
  }
  return rect;
}

RectTransform& RectOf(Component& component) {
  return RectOf(component.Owner());
}

std::optional<Vec2> ToLocalPlane(const Mat4& toCanvas, Vec2 point) {
  // Only the x and y of the axes count, so an object turned edge-on has no inverse either.
  const glm::mat2 axes{Vec2(toCanvas[0]), Vec2(toCanvas[1])};
  if (std::abs(glm::determinant(axes)) < 1e-8f) {
    return std::nullopt;
  }
  return glm::inverse(axes) * (point - Vec2(toCanvas[3]));
}

Rect BoundsOf(const Mat4& toCanvas, const Rect& area) {
  const Vec2 centre(toCanvas * Vec4(area.Center(), 0, 1));
  // Turned a quarter, an area 100 by 40 reaches 20 across and 50 up from its centre, so no corner
  // needs transforming.
  const Vec2 reach = (glm::abs(Vec2(toCanvas[0])) * area.width + glm::abs(Vec2(toCanvas[1])) * area.height) / 2.0f;
  return Rect::FromCorners(centre - reach, centre + reach);
}

}  // namespace hg

#pragma once

#include <optional>

#include "engine/base/math.h"
#include "engine/reflect/codec.h"
#include "engine/scene/component.h"

namespace hg {

class Canvas;

enum class Axis : uint8_t { Horizontal, Vertical };
HG_ENUM(Axis, Horizontal, Vertical)

// In content one number for all sides, [horizontal, vertical], or [left, top, right, bottom].
struct Insets {
  Vec2 Total() const { return {left + right, top + bottom}; }
  bool operator==(const Insets&) const = default;

  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};
HG_DECLARE_CODEC(Insets);

// Common anchors. The bars run along a whole edge, or through the middle.
enum class Anchor : uint8_t {
  // clang-format off
  TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight,
  Fill, TopBar, MiddleBar, BottomBar, LeftBar, CenterBar, RightBar,
  // clang-format on
};

// A component with a natural size, which a rectangle that has no size of its own takes.
class ILayoutContent {
 public:
  virtual ~ILayoutContent() = default;
  virtual float PreferredWidth() = 0;
  virtual float PreferredHeight(float width) = 0;
};

// The rectangle of a UI object ("Rect" in content). y runs up, and the object's position is the rectangle's pivot.
//
// Along each axis the size comes from the first of these that applies: the parent's layout group, stretched anchors,
// a size of its own, the object's content. Every reader sees an up-to-date layout; there is no need to force one.
class RectTransform final : public Component {
 public:
  static void Describe(Type<RectTransform>& type);

  // From the anchors to the pivot. Moving the object's transform changes it too.
  Vec2 AnchoredPosition();
  void SetAnchoredPosition(Vec2 position);

  Vec2 Size();
  float Width() { return Size().x; }
  float Height() { return Size().y; }
  void SetSize(Vec2 size);
  void SetWidth(float width) { SetLength(0, width); }
  void SetHeight(float height) { SetLength(1, height); }
  // Lets the content decide the size along an axis again.
  void FitToContent(Axis axis);

  // The size beyond what the anchors span.
  Vec2 SizeDelta();
  void SetSizeDelta(Vec2 delta);

  Vec2 AnchorMin() const { return _anchorMin; }
  Vec2 AnchorMax() const { return _anchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return _pivot.value_or(Vec2(0.5f)); }
  void SetPivot(Vec2 pivot);

  // From the lower anchor to the lower left corner, and from the upper anchor to the upper right one.
  Vec2 OffsetMin();
  Vec2 OffsetMax();
  void SetOffsets(Vec2 min, Vec2 max);

  // This rectangle's share of the room that its row or column has left over.
  void SetGrow(float grow);
  void SetIgnoresLayout(bool ignores);
  // Drawn after everything else of its canvas, as a number that flies off a counter over its neighbours; the pointer
  // finds it first too.
  bool IsDrawnOnTop() const { return _isDrawnOnTop; }

  // Around the pivot.
  Rect LocalRect();
  // The nearest rectangle above this one, or null.
  RectTransform* ParentRect() const;
  Canvas* FindCanvas() const;

  // Screen points are pixels from the bottom left corner.
  Vec2 LocalToScreen(Vec2 local);
  Vec2 ScreenToLocal(Vec2 screen);
  Rect ScreenRect();
  bool ContainsScreenPoint(Vec2 screen) { return LocalRect().Contains(ScreenToLocal(screen)); }
  Vec2 ScreenPosition() { return LocalToScreen(Vec2(0)); }
  void SetScreenPosition(Vec2 screen);

  // Asks for a new layout, for content whose preferred size has changed or a rectangle whose own fields have. It lays
  // out only what this rectangle's size can move.
  void MarkLayoutDirty();
  // Brings the layout up to date now.
  void RebuildLayout();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override;
  void OnChildrenChanged() override;

 private:
  friend class Canvas;
  friend class LayoutPass;

  void SetLength(int axis, float length);
  Vec2 AnchorSpan() const { return (_anchorMax - _anchorMin) * _parentArea.Size(); }
  Vec2 AnchorPoint() const;
  Rect Area() const { return Rect::FromCorners(-Pivot() * _size, (1.0f - Pivot()) * _size); }
  bool IsStretched(int axis) const { return _anchorMin[axis] != _anchorMax[axis]; }
  bool HasOwnLength(int axis) const { return _isSizedByCode[axis] || _sizeDelta[axis] > 0; }
  void ExpandShortForms();
  Mat4 ToCanvas() const;
  void MarkStructureDirty();
  void AdoptTransformMove();
  void WritePosition();

  Vec2 _anchorMin{0.5f};
  Vec2 _anchorMax{0.5f};
  std::optional<Vec2> _pivot;
  Vec2 _anchoredPosition{0};
  Vec2 _sizeDelta{0};
  glm::bvec2 _isSizedByCode{false};  // In content a zero length stands for "as long as my content".
  Vec2 _minSize{0};
  Vec2 _maxSize{0};  // Limits what the content asks for; zero is no limit.
  float _grow = 0;
  bool _ignoresLayout = false;
  bool _isDrawnOnTop = false;

  // Short forms for content, turned into the members above once read.
  std::optional<Anchor> _anchor;
  std::optional<Insets> _margin;
  std::optional<float> _width;
  std::optional<float> _height;

  // What the last layout worked out.
  Vec2 _preferred{0};
  Vec2 _size{0};
  Rect _parentArea;
  Vec2 _writtenPosition{0};
  std::optional<Vec2> _placedSlot;  // Only a new slot moves the object, so a tween may lead it away meanwhile.
  bool _needsLayout = false;        // It, or a rectangle below it, has changed since.
};

// The object's rectangle. One is added if it has none; on an object that only groups others it fills the parent.
RectTransform& RectOf(GameObject& object);
RectTransform& RectOf(Component& component);

// Where a point of the canvas lies on an object; none when the object is scaled to nothing.
std::optional<Vec2> ToLocalPlane(const Mat4& toCanvas, Vec2 point);
// The upright rectangle around an object's area on its canvas.
Rect BoundsOf(const Mat4& toCanvas, const Rect& area);

}  // namespace hg

#pragma once

#include <span>

#include "engine/base/math.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace hg {

enum class Alignment : uint8_t { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
HG_ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

// The point of a unit square that an alignment names, y up.
Vec2 AlignmentPoint(Alignment alignment);

// One child as its group sees it along one axis. `start` counts from the left, or from the top.
struct LayoutItem {
  float length = 0;  // Preferred on the way in, granted on the way out.
  float grow = 0;
  bool isFixed = false;  // The length is the child's own rather than its content's.
  float start = 0;
};

// Places its object's active children. Widths are settled first, then heights.
class LayoutGroup : public UiComponent {
 public:
  static void Describe(Type<LayoutGroup>& type);

  const Insets& Padding() const { return _padding; }
  void SetPadding(const Insets& padding);
  void SetAlignment(Alignment alignment);

  // The length that the items need along an axis, without the padding; `width` is known for the vertical axis.
  virtual float Measure(int axis, std::span<const LayoutItem> items, float width) const = 0;
  // Shares out `room`, the size inside the padding.
  virtual void Arrange(int axis, std::span<LayoutItem> items, Vec2 room) const = 0;

 protected:
  explicit LayoutGroup(Alignment alignment) : _alignment(alignment) {}

  // How much of the spare room goes before the items.
  float Lead(int axis) const;

 private:
  Insets _padding;
  Alignment _alignment;
};

// A row or a column. Children without a size of their own take their content's, give way when there is too little
// room, and are stretched across the line if `stretch` is set.
class LineLayout : public LayoutGroup {
 public:
  static void Describe(Type<LineLayout>& type);

  float Spacing() const { return _spacing; }
  void SetSpacing(float spacing);

  float Measure(int axis, std::span<const LayoutItem> items, float width) const override;
  void Arrange(int axis, std::span<LayoutItem> items, Vec2 room) const override;

 protected:
  LineLayout(int axis, Alignment alignment, bool stretches)
      : LayoutGroup(alignment), _axis(axis), _stretches(stretches) {}

 private:
  int _axis;
  float _spacing = 0;
  bool _stretches;
  bool _reversed = false;
};

class HorizontalLayout final : public LineLayout {
 public:
  HorizontalLayout() : LineLayout(0, Alignment::Left, false) {}
};

class VerticalLayout final : public LineLayout {
 public:
  VerticalLayout() : LineLayout(1, Alignment::Top, true) {}
};

// Rows of equal cells. With no `columns` as many fit as can; with no cell width the columns share the width; with no
// cell height the tallest child decides.
class GridLayout final : public LayoutGroup {
 public:
  static void Describe(Type<GridLayout>& type);
  GridLayout() : LayoutGroup(Alignment::TopLeft) {}

  float Measure(int axis, std::span<const LayoutItem> items, float width) const override;
  void Arrange(int axis, std::span<LayoutItem> items, Vec2 room) const override;

 private:
  int ColumnsIn(float width) const;
  float CellLength(int axis, std::span<const LayoutItem> items) const;

  Vec2 _cellSize{0};
  Vec2 _spacing{0};
  int _columns = 0;
};

}  // namespace hg

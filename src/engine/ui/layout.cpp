/*
 * Shares the room inside a group among its children, one axis per call: 0 runs across, 1 down.
 * Measure says how long the items want to be together, and Arrange writes a granted length and a
 * start back into the same items. The horizontal calls have to be finished first, because a grid
 * finds its rows from the settled width. Padding is kept here but is neither added nor subtracted
 * here; LayoutPass does that.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/reflect/type.h"

namespace hg {
namespace {

float Longest(std::span<const LayoutItem> items) {
  float longest = 0;
  for (const LayoutItem& item : items) {
    longest = std::max(longest, item.length);
  }
  return longest;
}

// A child with nothing to show, such as a button's missing icon, gets no spacing either.
bool TakesRoom(const LayoutItem& item) {
  // A growing child counts even at length zero, since Arrange resets it to zero before measuring
  // the gaps.
  return item.length > 0 || item.isFixed || item.grow > 0;
}

// There is one gap fewer than items: 3 of length 10 with spacing 2 give 3 * 12 - 2 = 34. No items
// give 0 rather than a negative gap.
float Extent(int count, float length, float spacing) {
  return count > 0 ? static_cast<float>(count) * (length + spacing) - spacing : 0;
}

}  // namespace

// Relies on the enumerators running row by row from the top left: Right is 5, so x is 2 / 2 = 1
// and y is (2 - 1) / 2 = 0.5.
Vec2 AlignmentPoint(Alignment alignment) {
  const int index = static_cast<int>(alignment);
  return Vec2(index % 3, 2 - index / 3) / 2.0f;
}

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
  type.Field("padding", &LayoutGroup::_padding).Field("align", &LayoutGroup::_alignment);
}
HG_REGISTER(LayoutGroup, UiComponent)

void LayoutGroup::SetPadding(const Insets& padding) {
  if (padding != _padding) {
    _padding = padding;
    MarkLayoutDirty();
  }
}

void LayoutGroup::SetAlignment(Alignment alignment) {
  _alignment = alignment;
  MarkLayoutDirty();
}

float LayoutGroup::Lead(int axis) const {
  const Vec2 point = AlignmentPoint(_alignment);
  // Vertical starts count from the top while the point has y up, hence the flip.
  return axis == 0 ? point.x : 1 - point.y;
}

void LineLayout::Describe(Type<LineLayout>& type) {
  type.Field("spacing", &LineLayout::_spacing).Field("stretch", &LineLayout::_stretches);
  type.Field("reverse", &LineLayout::_reversed);
}
HG_REGISTER(LineLayout, LayoutGroup)
HG_REGISTER(HorizontalLayout, LineLayout)
HG_REGISTER(VerticalLayout, LineLayout)

void LineLayout::SetSpacing(float spacing) {
  _spacing = spacing;
  MarkLayoutDirty();
}

float LineLayout::Measure(int axis, std::span<const LayoutItem> items, float /*width*/) const {
  if (axis != _axis) {
    return Longest(items);
  }
  // With length 0 this adds up the gaps alone.
  float total = Extent(static_cast<int>(std::ranges::count_if(items, TakesRoom)), 0, _spacing);
  for (const LayoutItem& item : items) {
    total += item.length;
  }
  return total;
}

void LineLayout::Arrange(int axis, std::span<LayoutItem> items, Vec2 room) const {
  if (axis != _axis) {
    for (LayoutItem& item : items) {
      if (!item.isFixed) {
        item.length = _stretches ? room[axis] : std::min(item.length, room[axis]);
      }
      // A fixed child longer than the room gets a negative start when centred: 120 in 100 starts
      // at -10.
      item.start = (room[axis] - item.length) * Lead(axis);
    }
    return;
  }

  // Growing children start from nothing, so that equal shares come out equally long.
  float totalGrow = 0;
  float yielding = 0;
  for (LayoutItem& item : items) {
    item.length = item.grow > 0 && !item.isFixed ? 0 : item.length;
    totalGrow += item.grow;
    yielding += item.isFixed ? 0 : item.length;
  }
  const float spare = room[axis] - Measure(axis, items, 0);
  for (LayoutItem& item : items) {
    if (spare > 0 && totalGrow > 0) {
      // With 60 to spare, weights 1 and 2 receive 20 and 40.
      item.length += spare * item.grow / totalGrow;
    } else if (spare < 0 && !item.isFixed && yielding > 0) {
      // Lengths shrink in proportion: 60 and 40 in a room of 80 are 20 over, so both are scaled by
      // 0.8 to 48 and 32. The clamp matters when fixed children alone overfill the line.
      item.length *= std::max(0.0f, 1 + spare / yielding);
    }
  }

  // Measured again with the granted lengths. An overfull line begins at 0 and runs out at its end,
  // whatever the alignment.
  float next = std::max(0.0f, room[axis] - Measure(axis, items, 0)) * Lead(axis);
  for (size_t i = 0; i < items.size(); ++i) {
    // Reversing changes the visiting order, not the order of the span, which the caller matches to
    // its children.
    LayoutItem& item = items[_reversed ? items.size() - 1 - i : i];
    item.start = next;
    next += TakesRoom(item) ? item.length + _spacing : 0;
  }
}

void GridLayout::Describe(Type<GridLayout>& type) {
  type.Field("cell", &GridLayout::_cellSize).Field("spacing", &GridLayout::_spacing);
  type.Field("columns", &GridLayout::_columns);
}
HG_REGISTER(GridLayout, LayoutGroup)

int GridLayout::ColumnsIn(float width) const {
  if (_columns > 0 || _cellSize.x <= 0) {
    return std::max(_columns, 1);
  }
  constexpr float kSlack = 0.01f;
  // Adding one spacing to the width makes up for the last column having no gap after it. The slack
  // keeps a width that fits exactly from being rounded down to one column fewer.
  return std::max(1, static_cast<int>((width + _spacing.x + kSlack) / (_cellSize.x + _spacing.x)));
}

float GridLayout::CellLength(int axis, std::span<const LayoutItem> items) const {
  return _cellSize[axis] > 0 ? _cellSize[axis] : Longest(items);
}

float GridLayout::Measure(int axis, std::span<const LayoutItem> items, float width) const {
  const int count = static_cast<int>(items.size());
  if (axis == 0) {
    // Without a column count the grid asks for a single row; wrapping comes once the real width is
    // known.
    return Extent(_columns > 0 ? _columns : count, CellLength(axis, items), _spacing.x);
  }
  const int columns = ColumnsIn(width);
  // Rounds up: 7 items in 3 columns take (7 + 2) / 3 = 3 rows.
  return Extent((count + columns - 1) / columns, CellLength(axis, items), _spacing.y);
}

void GridLayout::Arrange(int axis, std::span<LayoutItem> items, Vec2 room) const {
  const int columns = ColumnsIn(room.x);
  const int count = static_cast<int>(items.size());
  const bool sharesWidth = axis == 0 && _cellSize.x <= 0;
  const float cell =
      sharesWidth ? (room.x - Extent(columns, 0, _spacing.x)) / static_cast<float>(columns) : CellLength(axis, items);
  // Fewer items than columns are aligned as the narrower block they fill, unless the columns share
  // the width.
  const float used = axis == 0 ? Extent(sharesWidth ? columns : std::min(columns, count), cell, _spacing.x)
                               : Measure(axis, items, room.x);
  const float first = std::max(0.0f, room[axis] - used) * Lead(axis);
  for (int i = 0; i < count; ++i) {
    items[i].length = cell;
    items[i].start = first + static_cast<float>(axis == 0 ? i % columns : i / columns) * (cell + _spacing[axis]);
  }
}

}  // namespace hg

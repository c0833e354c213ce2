/*
 * Lays out a tree of rectangles by mirroring it with a tree of passes. For each axis Measure
 * climbs from the children to the root with preferred lengths, then Assign descends with the
 * granted ones; PlaceChildren comes last, as it needs both sizes. Lengths are written back to the
 * rectangles, which is how a closed pass can still answer its parent.
 */
#include "engine/ui/layout_pass.h"

#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace hg {

void LayoutPass::Run(RectTransform& root, std::optional<Vec2> size) {
  LayoutPass pass(root, true);
  Lay(pass, size);
}

void LayoutPass::Update(RectTransform& root, std::optional<Vec2> size) {
  LayoutPass pass(root, false);
  // A closed root would return from Measure at once and never reach its children. Those may still
  // stay closed.
  if (!pass._isOpen) {
    pass.Open();
  }
  Lay(pass, size);
}

void LayoutPass::Lay(LayoutPass& pass, std::optional<Vec2> size) {
  const RectTransform& root = pass._rect;
  // The order matters: preferred heights are worked out from the widths that the first round has
  // written.
  for (const int axis : {0, 1}) {
    pass.Measure(axis);
    pass.Assign(axis, size ? (*size)[axis] : pass.AnchoredLength(axis, root._parentArea.Size()[axis]),
                size.has_value());
  }
  pass.PlaceChildren();
}

LayoutPass::LayoutPass(RectTransform& rect, bool isWhole)
    : _rect(rect), _isWhole(isWhole), _preferred(rect._preferred) {
  // Opening builds the child passes, so constructing the root walks down as far as rectangles are
  // open.
  if (isWhole || rect._needsLayout) {
    Open();
  }
}

void LayoutPass::Open() {
  _isOpen = true;
  _rect._needsLayout = false;
  GameObject& object = _rect.Owner();
  for (const std::shared_ptr<Component>& component : object.Components()) {
    if (auto* group = dynamic_cast<LayoutGroup*>(component.get()); group && group->IsEnabled()) {
      _group = group;
    } else if (auto* content = dynamic_cast<ILayoutContent*>(component.get())) {
      _content = content;
    }
  }
  for (int i = 0; i < object.ChildCount(); ++i) {
    // A child with a canvas of its own is left out of this tree, so it neither counts towards the
    // content nor gets moved.
    if (GameObject& child = object.Child(i); child.IsActiveSelf() && !child.GetComponent<Canvas>()) {
      _children.push_back(LayoutPass(RectOf(child), _isWhole));
    }
  }
}

bool LayoutPass::IsPlacedBy(const LayoutPass& parent) const {
  return parent._group && !_rect._ignoresLayout;
}

std::vector<LayoutItem> LayoutPass::Items(int axis) const {
  std::vector<LayoutItem> items;
  for (const LayoutPass& child : _children) {
    if (child.IsPlacedBy(*this)) {
      const RectTransform& rect = child._rect;
      // Items follow the order of the children, skipping those not placed by the group; Assign
      // relies on this to pair them up again.
      items.push_back({child._preferred[axis], rect._grow, rect.HasOwnLength(axis) && !rect.IsStretched(axis)});
    }
  }
  return items;
}

void LayoutPass::Measure(int axis) {
  // A closed rectangle's width is the same as last time, and so are both its preferred lengths.
  if (!_isOpen) {
    return;
  }
  for (LayoutPass& child : _children) {
    child.Measure(axis);
  }
  if (_rect.HasOwnLength(axis) && !_rect.IsStretched(axis)) {
    _preferred[axis] = _rect._sizeDelta[axis];
  } else {
    const float wanted = std::max(ContentLength(axis), _rect._minSize[axis]);
    // The maximum wins over the minimum, and a maximum of 0 means no limit: content 50, minimum 80
    // and maximum 60 give 60.
    _preferred[axis] = _rect._maxSize[axis] > 0 ? std::min(wanted, _rect._maxSize[axis]) : wanted;
  }
  _rect._preferred[axis] = _preferred[axis];
}

float LayoutPass::ContentLength(int axis) const {
  if (_group) {
    const Vec2 padding = _group->Padding().Total();
    // The size still holds the last layout's width during the horizontal round; the groups use
    // this argument for the vertical axis alone.
    return _group->Measure(axis, Items(axis), _rect._size.x - padding.x) + padding[axis];
  }
  float length = 0;
  if (_content) {
    length = axis == 0 ? _content->PreferredWidth() : _content->PreferredHeight(_rect._size.x);
  }
  if (length > 0) {
    return length;
  }
  for (const LayoutPass& child : _children) {
    if (const RectTransform& rect = child._rect; !rect._ignoresLayout) {
      // Children outside a group overlap, so the neediest one decides. A stretched child's size
      // delta is its difference from the parent: one that wants 100 with a delta of -20 needs a
      // parent of 120.
      length = std::max(length, child._preferred[axis] - (rect.IsStretched(axis) ? rect._sizeDelta[axis] : 0));
    }
  }
  return length;
}

float LayoutPass::AnchoredLength(int axis, float parentLength) const {
  if (!_rect.IsStretched(axis)) {
    return _preferred[axis];
  }
  // Anchors 0 to 1 in a parent of 300 with a delta of -20 give 280.
  return std::max(0.0f, (_rect._anchorMax - _rect._anchorMin)[axis] * parentLength + _rect._sizeDelta[axis]);
}

void LayoutPass::Assign(int axis, float length, bool keepsChildrenInside) {
  if (!_isOpen) {
    if (length == _rect._size[axis]) {
      return;
    }
    // A new size opens the rectangle in the middle of the pass. If it was the width that changed,
    // the vertical Measure now runs for it too and finds the new height.
    Open();
  }
  _rect._size[axis] = length;
  std::vector<LayoutItem> items = Items(axis);
  if (_group) {
    _group->Arrange(axis, items, glm::max(_rect._size - _group->Padding().Total(), 0.0f));
  }
  // Stays in step with the children because Items applies the same IsPlacedBy test. Without a
  // group the list is empty and no child is placed by one, so the iterator is not read.
  auto item = items.begin();
  for (LayoutPass& child : _children) {
    if (child.IsPlacedBy(*this)) {
      child._start[axis] = item->start;
      child.Assign(axis, std::max(item->length, child._rect._minSize[axis]));
      ++item;
      continue;
    }
    const float wanted = child.AnchoredLength(axis, length);
    // The cap reaches the root's direct children alone, as the recursive calls leave the flag off:
    // text that wants 500 in a given 300 gets 300.
    child.Assign(axis, keepsChildrenInside && !child._rect.HasOwnLength(axis) ? std::min(wanted, length) : wanted);
  }
}

void LayoutPass::PlaceChildren() {
  // Its parent placed a closed rectangle, and nothing inside it has moved.
  if (!_isOpen) {
    return;
  }
  const Rect area = _rect.Area();
  for (LayoutPass& child : _children) {
    RectTransform& rect = child._rect;
    rect._parentArea = area;
    rect.AdoptTransformMove();
    if (child.IsPlacedBy(*this)) {
      const Insets& padding = _group->Padding();
      const Vec2 topLeft(area.x + padding.left + child._start.x, area.Max().y - padding.top - child._start.y);
      // Goes from the slot's top left corner to the pivot, then makes it relative to the anchor: a
      // centred pivot in 100 by 40 moves by (50, -20).
      const Vec2 slot = topLeft + (rect.Pivot() - Vec2(0, 1)) * rect._size - rect.AnchorPoint();
      // Writing only when the slot changes lets a position that was set in the meantime survive a
      // layout that grants the same place.
      if (rect._placedSlot != slot) {
        rect._placedSlot = slot;
        rect._anchoredPosition = slot;
      }
    }
    rect.WritePosition();
    child.PlaceChildren();
  }
}

}  // namespace hg

#pragma once

#include <optional>
#include <vector>

#include "engine/base/math.h"

namespace hg {

class ILayoutContent;
class LayoutGroup;
class RectTransform;
struct LayoutItem;

// Works out the sizes and places of a tree of rectangles: all widths first, then the heights that follow from them.
//
// Each rectangle keeps what the last layout worked out, so a layout may also open only the rectangles marked as
// changed (RectTransform::MarkLayoutDirty), their ancestors, and whatever those hand a new size to. A rectangle that
// is left closed keeps its sizes and its whole subtree as they were, which is what a full layout would work out for
// it, since nothing below it changed and its own size is the same.
class LayoutPass {
 public:
  // With no size given, the root takes the one that its anchors or its content ask for. The root is not moved.
  static void Run(RectTransform& root, std::optional<Vec2> size);
  // The same, for a tree laid out before, in which only the marked rectangles have changed since.
  static void Update(RectTransform& root, std::optional<Vec2> size);

 private:
  LayoutPass(RectTransform& rect, bool isWhole);

  static void Lay(LayoutPass& pass, std::optional<Vec2> size);
  void Open();
  bool IsPlacedBy(const LayoutPass& parent) const;
  std::vector<LayoutItem> Items(int axis) const;
  void Measure(int axis);
  float ContentLength(int axis) const;
  float AnchoredLength(int axis, float parentLength) const;
  void Assign(int axis, float length, bool keepsChildrenInside = false);
  void PlaceChildren();

  RectTransform& _rect;
  bool _isWhole;         // Opens every rectangle below, changed or not.
  bool _isOpen = false;  // Only an open pass has children and works anything out.
  LayoutGroup* _group = nullptr;
  ILayoutContent* _content = nullptr;
  std::vector<LayoutPass> _children;
  Vec2 _preferred{0};
  Vec2 _start{0};  // From the top left corner inside the parent's padding.
};

}  // namespace hg

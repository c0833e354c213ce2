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
class LayoutPass {
 public:
  // With no size given, the root takes the one that its anchors or its content ask for. The root is not moved.
  static void Run(RectTransform& root, std::optional<Vec2> size);

 private:
  explicit LayoutPass(RectTransform& rect);

  bool IsPlacedBy(const LayoutPass& parent) const;
  std::vector<LayoutItem> Items(int axis) const;
  void Measure(int axis);
  float ContentLength(int axis) const;
  float AnchoredLength(int axis, float parentLength) const;
  void Assign(int axis, float length, bool keepsChildrenInside = false);
  void PlaceChildren();

  RectTransform& _rect;
  LayoutGroup* _group = nullptr;
  ILayoutContent* _content = nullptr;
  std::vector<LayoutPass> _children;
  Vec2 _preferred{0};
  Vec2 _start{0};  // From the top left corner inside the parent's padding.
};

}  // namespace hg

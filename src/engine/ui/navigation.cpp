/*
 * Chooses where the focus goes when the player moves it by direction, judging by rectangles on the
 * screen and not by the object tree. ReachableControls collects candidates canvas by canvas from
 * the top and drops those that IsReachable finds covered. FirstToFocus depends on that order,
 * while FindNeighbour scores the candidates with CostOfMove.
 */
#include "engine/ui/navigation.h"

#include <limits>

#include "engine/base/context.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"

namespace hg {
namespace {

constexpr float kSidewaysCost = 3;
constexpr float kOffCentreCost = 0.1f;

// Starts at the parent, so that asking again with a view's own object moves outwards and the loops
// over nested views come to an end.
ScrollView* ViewAround(const GameObject& object) {
  return object.Parent() ? object.Parent()->GetComponentInParent<ScrollView>().Get() : nullptr;
}

// None for a rectangle that does not lie that way.
std::optional<float> CostOfMove(const Rect& from, const Rect& to, Vec2 way) {
  const int along = way.x != 0 ? 0 : 1;
  const int across = 1 - along;
  const Vec2 step = to.Center() - from.Center();
  // Negative where the two overlap: with both 100 wide, centres 120 apart leave 20 and centres 80
  // apart give -20.
  const Vec2 gap = glm::abs(step) - (from.Size() + to.Size()) / 2.0f;
  const float tolerance = std::min(from.Size()[along], to.Size()[along]) / 2;
  const bool isNested = from.Contains(to.Center()) || to.Contains(from.Center());
  // The target's centre has to lie ahead, and the two may overlap along the way by at most half
  // the shorter one. Nested pairs always overlap, so they must have centres far enough apart
  // instead.
  if (glm::dot(step, way) <= (isNested ? tolerance : 0) || (gap[along] < -tolerance && !isNested)) {
    return std::nullopt;
  }
  // Only a control inside the other gains by overlapping it: a wide one half a row away is no nearer than the next of
  // the row.
  const float ahead = isNested ? gap[along] : std::max(0.0f, gap[along]);
  // Moving right between two controls of 100 by 40 whose centres differ by (120, 60) costs 20 + 3
  // * 20 + 0.1 * 60 = 86.
  return ahead + kSidewaysCost * std::max(0.0f, gap[across]) + kOffCentreCost * std::abs(step[across]);
}

}  // namespace

Vec2 VectorOf(MoveDirection direction) {
  // Left, up, right, down with y up; the order has to match MoveDirection.
  static constexpr std::array kVectors{Vec2(-1, 0), Vec2(0, 1), Vec2(1, 0), Vec2(0, -1)};
  return kVectors[static_cast<size_t>(direction)];
}

bool IsReachable(Selectable& control) {
  if (!control.IsActiveAndEnabled() || !control.IsInteractable()) {
    return false;
  }
  RectTransform* target = &control.GetRect();
  for (ScrollView* view = ViewAround(control.Owner()); view; view = ViewAround(view->Owner())) {
    if (!view->GetRect().ContainsScreenPoint(target->ScreenRect().Center())) {
      // A control scrolled out of sight cannot be hit itself, so the view stands in for it, and
      // may in turn be replaced by a view further out.
      target = &view->GetRect();
    }
  }
  const GameObject* hit = Use<Canvases>().HitTest(target->ScreenRect().Center());
  return hit && hit->IsChildOf(target->Owner()) && hit->GetComponentInParent<Canvas>() == target->FindCanvas();
}

std::vector<Selectable*> ReachableControls() {
  std::vector<Selectable*> controls;
  const std::vector<Handle<Canvas>> canvases = Use<Canvases>().InDrawOrder();
  // The draw order ends with the topmost canvas, so it is walked backwards.
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    if (!(*canvas)->IsNavigable()) {
      continue;
    }
    for (const Canvas::Node& node : (*canvas)->Nodes()) {
      if (node.selectable && node.selectable->IsNavigable() && node.catchesPointer) {
        controls.push_back(node.selectable);
      }
    }
  }
  std::erase_if(controls, [](Selectable* control) { return !IsReachable(*control); });
  return controls;
}

Selectable* FirstToFocus(const std::vector<Selectable*>& controls) {
  Selectable* first = nullptr;
  for (Selectable* control : controls) {
    // Controls come grouped by canvas, so the first one from another canvas ends the search. An
    // empty list never gets here and gives null.
    if (control->GetRect().FindCanvas() != controls.front()->GetRect().FindCanvas()) {
      break;
    }
    // Among equal ranks the earliest stays.
    if (!first || control->FocusRank() > first->FocusRank()) {
      first = control;
    }
  }
  return first;
}

Selectable* FindNeighbour(Selectable& from, MoveDirection direction) {
  const Rect start = from.GetRect().ScreenRect();
  const ScrollView* view = ViewAround(from.Owner());
  Selectable* best = nullptr;
  // A list is walked to its end before the focus leaves it.
  std::pair<bool, float> lowest{true, std::numeric_limits<float>::max()};
  for (Selectable* control : ReachableControls()) {
    const Rect area = control->GetRect().ScreenRect();
    ScrollView* itsView = ViewAround(control->Owner());
    const bool isOutside = itsView != view;
    // Controls in the same view count even when scrolled out; those in another view must show
    // within it.
    if (control == &from || (isOutside && itsView && !itsView->GetRect().ScreenRect().Overlaps(area))) {
      continue;
    }
    const std::optional<float> cost = CostOfMove(start, area, VectorOf(direction));
    // Pairs compare the flag first, so a control in the same view at cost 500 beats one outside at
    // cost 5. From outside any view the flag is false throughout and cost alone decides.
    if (cost && std::pair(view && isOutside, *cost) < lowest) {
      lowest = {view && isOutside, *cost};
      best = control;
    }
  }
  return best;
}

void ScrollTo(RectTransform& rect) {
  // Goes from the innermost view outwards, so an outer view works from where the inner one has
  // left the rectangle.
  for (ScrollView* view = ViewAround(rect.Owner()); view; view = ViewAround(view->Owner())) {
    view->ScrollIntoView(rect);
  }
}

}  // namespace hg

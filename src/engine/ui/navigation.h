#pragma once

#include <vector>

#include "engine/ui/pointer_events.h"

// Finds the way among controls for keys and gamepads.
namespace hg {

class Selectable;

Vec2 VectorOf(MoveDirection direction);

// Whether a pointer could press the control, after scrolling if need be. A modal thus keeps the focus to itself.
bool IsReachable(Selectable& control);
// Those that take the focus, the topmost canvas first.
std::vector<Selectable*> ReachableControls();
// Where the focus begins among them: on the topmost canvas, preferring the control that asks for it.
Selectable* FirstToFocus(const std::vector<Selectable*>& controls);
// Null at the edge.
Selectable* FindNeighbour(Selectable& from, MoveDirection direction);

// Scrolls every view around the rectangle until it shows.
void ScrollTo(RectTransform& rect);

}  // namespace hg

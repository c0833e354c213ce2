#pragma once

#include "engine/base/math.h"

namespace hg {

// Puts the gamepad's pointer on a screen point, in pixels from the bottom left, as a panel puts the focus on its first
// button: the south button then presses what lies there. Taken by the pointer of the place at its next update.
void PointPadCursorAt(Vec2 screen);

}  // namespace hg

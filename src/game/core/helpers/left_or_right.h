#pragma once

#include "engine/reflect/enum.h"

namespace hg {

// A side of the body or of the screen, as a sign: -1 is left.
enum class LeftOrRight { Left = -1, Right = 1 };
HG_ENUM(LeftOrRight, Left, Right)

}  // namespace hg

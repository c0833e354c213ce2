#pragma once

#include "engine/base/math.h"

namespace hg {

// How different two colours look (CIE76): 0 for the same, 100 for black and white. Alpha does not count.
float DeltaE(Color color1, Color color2);

}  // namespace hg

#pragma once

#include <optional>
#include <string_view>

#include "engine/base/math.h"

namespace hg {

// With HG_AT_STARTUP: tells Color where to look up the names that content uses.
using ColorNames = std::optional<Color> (*)(std::string_view name);
void SetColorNames(ColorNames names);

}  // namespace hg

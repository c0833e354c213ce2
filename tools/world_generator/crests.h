#pragma once

#include <string>

#include "lists.h"

// Both give the text of an SVG file. Colours are "RRGGBB".
namespace hg::world_generator {

std::string DrawCrest(const Looks& looks, const std::string& main, const std::string& trim, Random& random);
// Division 0 is the top one.
std::string DrawLeagueBadge(const Looks& looks, int division);

}  // namespace hg::world_generator

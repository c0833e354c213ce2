#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hg {

// Replaces each "|Map.Action|" by the picture of its key, then fills in "{0}", "{1}".
std::string CustomFormat(std::string_view source, const std::vector<std::string>& args = {});

}  // namespace hg

#pragma once

#include <filesystem>
#include <vector>

#include "driver/steps.h"

namespace hg {

// A line, with the lines up to its `end` when it opens a block.
struct Statement {
  ScriptLine line;
  std::vector<Statement> body;
};

// Reads a script ("-" is standard input) with its includes written out.
std::vector<Statement> ReadScript(const std::filesystem::path& path);

}  // namespace hg

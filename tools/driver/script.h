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

// Fails unless every file that the line names lies within the run's own folders: written relative to the folder that
// the driver runs in (or, for content and includes, to the project's), without climbing out of it. A fixed path
// elsewhere, such as a folder in /tmp, is there only on a machine where an earlier run left it behind.
void CheckNamedFiles(const ScriptLine& line);

}  // namespace hg

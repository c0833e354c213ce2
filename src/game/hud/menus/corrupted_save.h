#pragma once

#include <string>

namespace hg {

// Freezes the game behind a popup that says the career cannot be saved. Both of its answers leave the career; one
// opens the feedback panel with the description.
void ReportCorruptedSave(const std::string& description);

}  // namespace hg

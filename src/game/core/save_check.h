#pragma once

namespace hg {

// Asks the game flow for the first saved career, by folder name, or for a new one when there is none. Empty career
// folders met on the way are removed with their profiles.
void SaveLoadControl();

}  // namespace hg

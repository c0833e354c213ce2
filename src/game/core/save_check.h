#pragma once

#include "engine/base/task.h"

namespace hg {

// Reads ahead the career that SaveLoadControl will ask for, if any, without asking for it: the start-up sequence does
// this while it rests.
Task<> ReadSavedCareerAhead();

// Asks the game flow for the first saved career, by folder name, or for a new one when there is none. Empty career
// folders met on the way are removed with their profiles.
void SaveLoadControl();

}  // namespace hg

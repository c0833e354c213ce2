#pragma once

#include <string>
#include <vector>

namespace hg {

// What the loaded career holds otherwise than its last whole save, read afresh from the disk: its stash, the homes'
// placements, the townspeople's standing, the chats and the best scores, a line for each kind whose records were lost
// or doubled; and any container that the save holds twice. Asked just after a load, before anything is played.
std::vector<std::string> FindChangesSinceLastSave();

}  // namespace hg

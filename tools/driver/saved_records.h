#pragma once

#include <string>
#include <vector>

namespace hg {

// What the loaded career holds otherwise than its last whole save, read afresh from the disk: his money and bank
// history, his stash, the homes' placements, the townspeople's standing, the chats, the best scores and the quests as
// they loaded, a line for each kind whose records were lost or doubled; and any container that the save holds twice.
// Asked just after a load, before anything is played.
std::vector<std::string> FindChangesSinceLastSave();

// From the game's start on, so that the quests are seen as each career loads them.
void WatchQuestsAsTheyLoad();

}  // namespace hg

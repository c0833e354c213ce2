#pragma once

#include <cstddef>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace hg {

// Where a start keeps its notes for the next start on the same data folder: a folder in the user's cache, named by the
// data folder's path, since a start makes them again and they are none of a player's files. Empty without a data
// folder.
std::filesystem::path StartNotesFolder();
// Removes the notes that earlier builds kept among the player's files, in the data folder itself. It never throws.
void ForgetNotesInTheDataFolder();

// A list that a start keeps of what it read, for the next start to read ahead: lines, each noted once, in order.
// Nothing is kept without a data folder. Not for several threads at once.
class StartRecord {
 public:
  explicit StartRecord(std::string_view fileName);

  // What the last start kept, each line once; none for a first start, or a list that cannot be read or is longer than
  // `mostBytes`.
  std::vector<std::string> ReadKept(std::size_t mostBytes) const;
  // A line noted before is passed over.
  void Note(std::string line);
  // Keeps what was noted in place of the last start's list, and forgets it.
  void Keep();

 private:
  std::filesystem::path _path;
  std::vector<std::string> _lines;
  std::set<std::string, std::less<>> _noted;
};

}  // namespace hg

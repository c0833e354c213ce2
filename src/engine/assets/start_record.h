#pragma once

#include <cstddef>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace hg {

// A list that a start keeps in the data folder of what it read, for the next start to read ahead: lines, each noted
// once, in order. Nothing is kept without a data folder. Not for several threads at once.
class StartRecord {
 public:
  explicit StartRecord(std::string_view fileName);

  // What the last start kept; none for a first start, or a list that cannot be read or is longer than `mostBytes`.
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

#include "engine/assets/start_record.h"

#include <algorithm>
#include <array>

#include "engine/base/context.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/text.h"

namespace hg {

std::filesystem::path StartNotesFolder() {
  const std::filesystem::path& data = App().DataFolder();
  if (data.empty()) {
    return {};
  }
  // One folder reached by several names, through a link or a relative path, keeps one set of notes.
  std::error_code unresolved;
  std::filesystem::path named = std::filesystem::weakly_canonical(data, unresolved);
  if (unresolved) {
    named = data.lexically_normal();
  }
  return UserCacheFolder() / "starts" / fmt::format("{:016x}", HashText(named.string()));
}

namespace {

// Every note that a start keeps.
constexpr std::array<std::string_view, 3> kNotes = {"start_up.reads", "first_place.reads", "first_place.draws"};

bool IsNote(std::string_view name) {
  return std::ranges::find(kNotes, name) != kNotes.end();
}

}  // namespace

void ForgetNotesInTheDataFolder() {
  const std::filesystem::path& data = App().DataFolder();
  if (data.empty()) {
    return;
  }
  std::error_code absent;
  for (const std::string_view name : kNotes) {
    std::filesystem::remove(data / name, absent);
  }
}

StartRecord::StartRecord(std::string_view fileName) {
  const std::filesystem::path folder = StartNotesFolder();
  if (!folder.empty()) {
    _path = folder / fileName;
  }
}

std::vector<std::string> StartRecord::ReadKept(std::size_t mostBytes) const {
  std::vector<std::string> lines;
  try {
    if (!_path.empty() && NameExists(_path)) {
      lines = Split(ReadFile(_path, mostBytes), '\n');
    }
  } catch (const Error&) {
    // A list that cannot be read is made again at this start.
  }
  // A list that this class kept names each line once; one that names a line again is passed over there.
  std::set<std::string, std::less<>> seen;
  std::vector<std::string> once;
  for (const std::string& line : lines) {
    if (seen.insert(line).second) {
      once.push_back(line);
    }
  }
  return once;
}

void StartRecord::Note(std::string line) {
  if (_noted.insert(line).second) {
    _lines.push_back(std::move(line));
  }
}

void StartRecord::Keep() {
  std::string text;
  for (const std::string& line : std::exchange(_lines, {})) {
    text += line + "\n";
  }
  _noted.clear();
  if (_path.empty()) {
    return;
  }
  // Each data folder that a test or a trial made and removed leaves its notes behind, a few dozen kilobytes.
  constexpr std::size_t kMostDataFolders = 256;
  const bool isNewFolder = !NameExists(_path.parent_path());
  const std::array<std::string_view, 1> parts{text};
  WriteCacheFile(_path, parts);
  if (isNewFolder) {
    ForgetUnused(_path.parent_path().parent_path(), _path.parent_path(), {.isInFolder = IsNote}, kMostDataFolders);
  }
}

}  // namespace hg

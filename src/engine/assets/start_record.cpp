#include "engine/assets/start_record.h"

#include <array>

#include "engine/base/context.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/text.h"

namespace hg {

StartRecord::StartRecord(std::string_view fileName) {
  const std::filesystem::path& folder = App().DataFolder();
  if (!folder.empty()) {
    _path = folder / fileName;
  }
}

std::vector<std::string> StartRecord::ReadKept(std::size_t mostBytes) const {
  try {
    if (!_path.empty() && NameExists(_path)) {
      return Split(ReadFile(_path, mostBytes), '\n');
    }
  } catch (const Error&) {
    // A list that cannot be read is made again at this start.
  }
  return {};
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
  if (!_path.empty()) {
    const std::array<std::string_view, 1> parts{text};
    WriteCacheFile(_path, parts);
  }
}

}  // namespace hg

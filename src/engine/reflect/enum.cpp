/*
 * Turns enumeration values into names and back through one table, which the private constructor
 * fills with names and zeros before the public one in the header puts in the numbers.
 */
#include "engine/reflect/enum.h"

#include <algorithm>

#include "engine/base/text.h"

namespace hg {

EnumInfo::EnumInfo(std::string_view name, std::string_view valueNames) : _name(name) {
  for (const std::string& valueName : Split(valueNames, ',')) {
    _entries.push_back({std::string(Trim(valueName)), 0});
  }
}

std::string EnumInfo::NameOf(std::int64_t value) const {
  if (const auto exact = std::ranges::find(_entries, value, &Entry::value); exact != _entries.end()) {
    return exact->name;
  }
  std::vector<std::string> names;
  std::int64_t unnamed = value;
  for (const Entry& entry : _entries) {
    // Zero is part of any value, so it is passed over. With A = 1 and B = 2, 3 gives "A, B", while
    // 5 leaves 4 unnamed and comes out as "5".
    if (entry.value != 0 && (unnamed & entry.value) == entry.value) {
      names.push_back(entry.name);
      unnamed &= ~entry.value;
    }
  }
  return unnamed == 0 && !names.empty() ? Join(names, ", ") : std::to_string(value);
}

std::optional<std::int64_t> EnumInfo::Parse(std::string_view text) const {
  std::int64_t value = 0;
  for (const std::string& piece : Split(text, ',')) {
    const std::string_view name = Trim(piece);
    auto entry = std::ranges::find(_entries, name, &Entry::name);
    if (entry == _entries.end()) {
      entry = std::ranges::find_if(_entries, [name](const Entry& other) { return EqualsIgnoreCase(other.name, name); });
    }
    if (entry == _entries.end()) {
      return std::nullopt;
    }
    // Pieces are joined as bits, so "A, B" gives 3 again.
    value |= entry->value;
  }
  return value;
}

}  // namespace hg

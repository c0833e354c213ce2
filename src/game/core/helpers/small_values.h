// Shorthands for texts, amounts and flags. Nothing calls them yet.

#pragma once

#include <string>

namespace hg {

inline std::string AddPrefix(const std::string& value, const std::string& prefix) {
  return prefix + value;
}

inline std::string AddSuffix(const std::string& value, const std::string& suffix) {
  return value + suffix;
}

constexpr double FromThousands(double value) {
  return value * 1e3;
}

constexpr double FromMillions(double value) {
  return value * 1e6;
}

// Whether every bit of `flags` is set, which holds for no bits too.
constexpr bool HasFlag(int value, int flags) {
  return (value & flags) == flags;
}

constexpr int AddFlag(int value, int flags) {
  return value | flags;
}

constexpr int RemoveFlag(int value, int flags) {
  return value & ~flags;
}

}  // namespace hg

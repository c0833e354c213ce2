#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace hg {

struct Guid {
  // The standard byte form: the first three groups of the text are little-endian.
  std::array<std::uint8_t, 16> bytes{};

  // Follows the context's seed, without disturbing the game's random source.
  static Guid New();
  // 32 hexadecimal digits, with or without hyphens.
  static std::optional<Guid> Parse(std::string_view text);

  bool IsEmpty() const { return *this == Guid(); }
  // Lower case, in groups of 8-4-4-4-12.
  std::string ToString() const;
  auto operator<=>(const Guid&) const = default;
};

}  // namespace hg

template <>
struct std::hash<hg::Guid> {
  std::size_t operator()(const hg::Guid& guid) const noexcept;
};

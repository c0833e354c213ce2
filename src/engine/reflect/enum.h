#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/date_time.h"

namespace hg {

// The names of an enumeration's values.
class EnumInfo {
 public:
  struct Entry {
    std::string name;
    std::int64_t value;
  };

  template <class E>
  EnumInfo(std::string_view name, std::string_view valueNames, std::initializer_list<E> values)
      : EnumInfo(name, valueNames) {
    auto entry = _entries.begin();
    for (const E value : values) {
      (entry++)->value = static_cast<std::int64_t>(value);
    }
  }

  const std::string& Name() const { return _name; }
  const std::vector<Entry>& Entries() const { return _entries; }
  // A value without a name is given as "A, B" when it is a set of flags, else as its number.
  std::string NameOf(std::int64_t value) const;
  // A name, or several joined by commas. Case is ignored when nothing matches exactly.
  std::optional<std::int64_t> Parse(std::string_view text) const;

 private:
  EnumInfo(std::string_view name, std::string_view valueNames);

  std::string _name;
  std::vector<Entry> _entries;
};

// Names an enumeration's values, after its declaration and at namespace scope:  HG_ENUM(Foot, Left, Right)
#define HG_ENUM(E, ...)                                                \
  inline const ::hg::EnumInfo& DescribeEnum(E) {                       \
    using enum E;                                                      \
    static const ::hg::EnumInfo info(#E, #__VA_ARGS__, {__VA_ARGS__}); \
    return info;                                                       \
  }

// Gives an enumeration the bit operators. Content writes a set of flags as a list of names.
#define HG_FLAGS(E)                                                        \
  constexpr E operator|(E a, E b) {                                        \
    return E(static_cast<std::int64_t>(a) | static_cast<std::int64_t>(b)); \
  }                                                                        \
  constexpr E operator&(E a, E b) {                                        \
    return E(static_cast<std::int64_t>(a) & static_cast<std::int64_t>(b)); \
  }                                                                        \
  constexpr E operator~(E a) {                                             \
    return E(~static_cast<std::int64_t>(a));                               \
  }                                                                        \
  constexpr E& operator|=(E& a, E b) {                                     \
    return a = a | b;                                                      \
  }                                                                        \
  constexpr E& operator&=(E& a, E b) {                                     \
    return a = a & b;                                                      \
  }

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { DescribeEnum(value); };

// True when every bit of `flag` is set.
template <class E>
constexpr bool HasFlag(E value, E flag) {
  return (value & flag) == flag;
}

template <NamedEnum E>
std::string EnumName(E value) {
  return DescribeEnum(value).NameOf(static_cast<std::int64_t>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view text) {
  const auto value = DescribeEnum(E()).Parse(text);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (const EnumInfo::Entry& entry : DescribeEnum(E()).Entries()) {
    values.push_back(static_cast<E>(entry.value));
  }
  return values;
}

HG_ENUM(DayOfWeek, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday)

}  // namespace hg

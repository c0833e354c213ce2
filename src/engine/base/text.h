#pragma once

#include <fmt/format.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace hg {

// How a language writes numbers and dates. The default is American English.
struct Culture {
  std::string name = "en-US";
  std::string decimalSeparator = ".";
  std::string groupSeparator = ",";
  std::string currencySymbol = "$";
  std::array<std::string, 12> months = {"January", "February", "March",     "April",   "May",      "June",
                                        "July",    "August",   "September", "October", "November", "December"};
  std::array<std::string, 7> days = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

  static const Culture& English();
};

// The shortest text that reads back as the same number: "6.6", "7".
std::string ToText(float value);
std::string ToText(double value);

// "F1", "N0", "C0", "P0", "D2", or a picture such as "0.##", "00" or "#,0.0". An empty pattern is ToText.
std::string FormatNumber(double value, std::string_view pattern, const Culture& culture = Culture::English());
// Rounds the float's shortest text, so that 6.65f counts as 6.65 and not as 6.6500001.
std::string FormatNumber(float value, std::string_view pattern, const Culture& culture = Culture::English());
template <std::integral Integer>
std::string FormatNumber(Integer value, std::string_view pattern, const Culture& culture = Culture::English()) {
  return FormatNumber(static_cast<double>(value), pattern, culture);
}

// Fills "{0}" and "{1:F1}" in a text that came from content. Stray braces and missing arguments stay as written.
std::string FormatList(std::string_view pattern, const std::vector<std::string>& arguments);
template <class... Args>
std::string FormatText(std::string_view pattern, const Args&... arguments) {
  return FormatList(pattern, {fmt::format("{}", arguments)...});
}

// The whole text, apart from surrounding blanks, must be the number.
std::optional<std::int64_t> ParseInteger(std::string_view text);
std::optional<double> ParseNumber(std::string_view text);

std::string_view Trim(std::string_view text);
// Empty pieces are kept.
std::vector<std::string> Split(std::string_view text, char separator);
// Splits at blanks; "double quotes" keep a word together, with \" and \\ inside them.
std::vector<std::string> SplitWords(std::string_view line);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
bool ContainsText(std::string_view text, std::string_view piece);
// The piece stands in the text as a whole value: no letter, digit, underscore or decimal point carries on a word or
// number that it begins or ends. "money: 1" is in "money: 1." and "money: 1 left", not in "money: 10" or "money: 1.5".
bool ContainsWholeValue(std::string_view text, std::string_view piece);
// Latin letters, accented ones included.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// Whether two texts are the same, compared a word at a time rather than through a call, as suits short texts such as
// the names of fields and the keys of a save.
inline bool SameShortText(std::string_view a, std::string_view b) {
  const std::size_t size = a.size();
  if (size != b.size()) {
    return false;
  }
  const auto word = [](std::string_view text, std::size_t at, auto bytes) {
    decltype(bytes) value;
    std::memcpy(&value, text.data() + at, sizeof(value));
    return value;
  };
  if (size >= 8) {
    // Whole words, then the word that ends the text, which overlaps the last of them.
    for (std::size_t at = 0; at + 8 < size; at += 8) {
      if (word(a, at, std::uint64_t()) != word(b, at, std::uint64_t())) {
        return false;
      }
    }
    return word(a, size - 8, std::uint64_t()) == word(b, size - 8, std::uint64_t());
  }
  if (size >= 4) {
    return word(a, 0, std::uint32_t()) == word(b, 0, std::uint32_t()) &&
           word(a, size - 4, std::uint32_t()) == word(b, size - 4, std::uint32_t());
  }
  // Three bytes at most: the first, the middle and the last cover them.
  return size == 0 || (a[0] == b[0] && a[size / 2] == b[size / 2] && a[size - 1] == b[size - 1]);
}

// Broken sequences decode to U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

// Tells one text from another, eight bytes at a time: a text that differs from another in one place always hashes
// differently, and so does one text from two seeds, so that a key can be bound to what the text belongs to. It is no
// protection against someone who means to forge a text.
std::uint64_t HashText(std::string_view text, std::uint64_t seed = 0);

}  // namespace hg

/*
 * Formats and parses numbers, and cuts, searches, recases, converts and hashes strings. For a
 * number, FormatNumber reads the pattern into a NumberLayout, has RoundDigits round the decimal
 * text, then trims, pads and groups those digits. FormatList finds its placeholders with
 * ParseInteger and passes numeric arguments on to FormatNumber. Changes of case go through
 * DecodeUtf8 and EncodeUtf8, one code point at a time. Nothing is remembered between calls but the
 * culture that Culture::English builds once.
 */
#include "engine/base/text.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>

namespace hg {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

// A rounded number as bare digits, with neither sign nor point. FormatNumber puts those back, as
// it alone knows the layout and the culture.
struct Digits {
  std::string whole;
  std::string fraction;
};

// Rounds the number's shortest decimal text, halves away from zero.
Digits RoundDigits(double value, std::size_t decimals) {
  // Fixed notation takes at most 309 digits for the largest double and fewer than 330 characters
  // for the smallest, so the text fits and the error code need not be read.
  char buffer[400];
  const char* end = std::to_chars(buffer, std::end(buffer), std::abs(value), std::chars_format::fixed).ptr;
  std::string digits(buffer, static_cast<std::size_t>(end - buffer));
  // A whole number is written without a point; the point then counts as standing after the last
  // digit, and the erase below removes nothing.
  std::size_t point = std::min(digits.find('.'), digits.size());
  digits.erase(point, 1);
  // Keeps one digit more than asked for, which alone decides the rounding. With one decimal, 6.65
  // becomes "665": the last 5 is taken off and carries, which leaves "67", split into 6 and 7.
  digits.resize(point + decimals + 1, '0');
  bool carry = digits.back() >= '5';
  digits.pop_back();
  for (auto digit = digits.rbegin(); carry && digit != digits.rend(); ++digit) {
    carry = *digit == '9';
    *digit = carry ? '0' : static_cast<char>(*digit + 1);
  }
  // The carry ran through every digit, so the number grows by one place: 9.96 to one decimal goes
  // from "99" to "00", then to "100" with the point after two digits, which is 10.0.
  if (carry) {
    digits.insert(0, "1");
    ++point;
  }
  return {digits.substr(0, point), digits.substr(point)};
}

// What both kinds of pattern come down to. Decimals are rounded to maxDecimals, then trailing
// zeros are dropped down to minDecimals, which must not be the larger of the two.
struct NumberLayout {
  std::string prefix;
  std::string suffix;
  std::size_t minWhole = 1;
  std::size_t minDecimals = 0;
  std::size_t maxDecimals = 0;
  bool grouped = false;
};

// Reads a letter with an optional precision, in either case. Anything else gives nullopt, so that
// FormatNumber takes the pattern as a picture. The pattern must not be empty, because its first
// character is read at once.
std::optional<NumberLayout> StandardLayout(std::string_view pattern, const Culture& culture) {
  const char letter = ToUpper(pattern.substr(0, 1))[0];
  const std::optional<std::int64_t> written = ParseInteger(pattern.substr(1));
  if (!ContainsText("FNCPD", {&letter, 1}) || (pattern.size() > 1 && !written)) {
    return std::nullopt;
  }
  // Without a number the precision is 2, and a written one is held to 0..20, which bounds the
  // zeros that a pattern from content can ask for.
  const auto precision = static_cast<std::size_t>(std::clamp<std::int64_t>(written.value_or(2), 0, 20));
  if (letter == 'D') {
    // For D the precision is the least count of whole digits, not of decimals: 7 in "D2" is "07".
    // With no decimals kept, a fraction is rounded away.
    return NumberLayout{.minWhole = written ? precision : 1};
  }
  return NumberLayout{.prefix = letter == 'C' ? culture.currencySymbol : "",
                      .suffix = letter == 'P' ? "%" : "",
                      .minDecimals = precision,
                      .maxDecimals = precision,
                      .grouped = letter != 'F'};
}

// The picture runs from the first placeholder or point to the last placeholder, and the text
// around it is kept as prefix and suffix. "#,0.0" gives one whole digit at least, exactly one
// decimal, and grouping; "0.##" gives up to two decimals and requires none.
NumberLayout PictureLayout(std::string_view pattern) {
  const std::size_t first = std::min(pattern.find_first_of("0#."), pattern.size());
  // When there is no placeholder, find_last_of returns npos and adding 1 makes it 0; the max then
  // keeps the picture's end from falling before its start.
  const std::size_t last = std::max(first, pattern.find_last_of("0#") + 1);
  const std::string_view picture = pattern.substr(first, last - first);
  const std::string_view whole = picture.substr(0, picture.find('.'));
  const std::string_view decimals = picture.substr(std::min(whole.size() + 1, picture.size()));
  return {.prefix = std::string(pattern.substr(0, first)),
          .suffix = std::string(pattern.substr(last)),
          .minWhole = static_cast<std::size_t>(std::ranges::count(whole, '0')),
          .minDecimals = static_cast<std::size_t>(std::ranges::count(decimals, '0')),
          .maxDecimals = decimals.size(),
          .grouped = ContainsText(whole, ",")};
}

// Gives nullopt for empty text, for anything left over after the number, as in "12x", and for a
// value that Number cannot hold.
template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
  text = Trim(text);
  // std::from_chars takes a minus sign but no plus sign, so the plus is removed first.
  if (text.starts_with('+')) {
    text.remove_prefix(1);
  }
  Number value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

// The other case of a Latin letter when it is in the case asked for, else the character itself.
char32_t SwitchCase(char32_t c, bool toUpper) {
  // In ASCII and Latin-1 the two cases differ by the bit 0x20. The multiplication and division
  // signs differ by it too, and both become 0xF7 here, which is why that code is left out.
  const char32_t lower = c | 0x20;
  if ((lower >= U'a' && lower <= U'z') || (lower >= 0xE0 && lower <= 0xFE && lower != 0xF7)) {
    return toUpper ? lower - 0x20 : lower;
  }
  if (c == 0x130 || c == 0x131) {
    const bool isUpper = c == 0x130;
    return isUpper == toUpper ? c : (toUpper ? U'I' : U'i');
  }
  // Latin Extended-A pairs each capital with the code after it, starting on even or on odd codes.
  const bool evenPairs = (c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177);
  // The gaps between the ranges are letters without a neighbour to pair with, such as 0x138, 0x149
  // and 0x178.
  const bool oddPairs = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
  if (evenPairs || oddPairs) {
    // The capital is the even code in an even range and the odd code in an odd one: 0x142 lies in
    // an odd range and is even, so its capital is 0x141.
    const char32_t capital = (c % 2 == 0) == evenPairs ? c : c - 1;
    return toUpper ? capital : capital + 1;
  }
  return c;
}

std::string WithCase(std::string_view text, bool toUpper) {
  std::u32string letters = DecodeUtf8(text);
  for (char32_t& letter : letters) {
    letter = SwitchCase(letter, toUpper);
  }
  return EncodeUtf8(letters);
}

}  // namespace

// Made at the first call and kept until the program ends, so the reference may be held, and it
// serves as the default argument of FormatNumber.
const Culture& Culture::English() {
  static const Culture english;
  return english;
}

std::string ToText(float value) {
  return fmt::format("{}", value);
}
std::string ToText(double value) {
  return fmt::format("{}", value);
}

std::string FormatNumber(double value, std::string_view pattern, const Culture& culture) {
  // The product is tested, not the value alone, because a percentage multiplies by 100 and must
  // stay finite for RoundDigits.
  if (pattern.empty() || !std::isfinite(value * 100)) {
    return ToText(value);
  }
  const NumberLayout layout = StandardLayout(pattern, culture).value_or(PictureLayout(pattern));
  // A percent sign in the suffix scales the value, whether it comes from "P0" or from a picture
  // such as "0%": 0.5 is then written as 50%.
  auto [whole, fraction] = RoundDigits(ContainsText(layout.suffix, "%") ? value * 100 : value, layout.maxDecimals);
  // The sign is decided on the rounded digits, so that -0.004 in "F2" is "0.00" and not "-0.00".
  const bool negative = value < 0 && (whole + fraction).find_first_not_of('0') != std::string::npos;

  // Leading zeros go first, then as many as the layout requires come back. With "#.##", which
  // requires none, 0.5 is written as ".5".
  whole.erase(0, whole.find_first_not_of('0'));
  whole.insert(0, layout.minWhole - std::min(layout.minWhole, whole.size()), '0');
  // Works from the right, so that an insertion never moves the digits still to be grouped: 1234567
  // becomes 1234,567 and then 1,234,567.
  for (std::size_t end = whole.size(); layout.grouped && end > 3; end -= 3) {
    whole.insert(end - 3, culture.groupSeparator);
  }
  fraction.resize(std::max(layout.minDecimals, fraction.find_last_not_of('0') + 1));
  if (!fraction.empty()) {
    fraction.insert(0, culture.decimalSeparator);
  }
  return (negative ? "-" : "") + layout.prefix + whole + fraction + layout.suffix;
}

std::string FormatNumber(float value, std::string_view pattern, const Culture& culture) {
  // Goes through the float's own short text, since a plain conversion to double would bring in
  // digits that the float's text does not show.
  return FormatNumber(ParseNumber(ToText(value)).value_or(value), pattern, culture);
}

std::string FormatList(std::string_view pattern, const std::vector<std::string>& arguments) {
  std::string text;
  while (!pattern.empty()) {
    // A doubled brace stands for a single one and has to be tested before a placeholder is looked
    // for.
    if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
      text += pattern[0];
      pattern.remove_prefix(2);
      continue;
    }
    const std::size_t close = pattern[0] == '{' ? pattern.find('}') : std::string_view::npos;
    const std::string_view item = close == std::string_view::npos ? "" : pattern.substr(1, close - 1);
    const std::size_t colon = item.find(':');
    const std::int64_t index = ParseInteger(item.substr(0, colon)).value_or(-1);
    // Ordinary characters come here as well, with an empty item and so an index of -1. Just one
    // character is copied, so a placeholder after a stray brace is still filled: in "{x {0}" the
    // last part is.
    if (index < 0 || index >= std::ssize(arguments)) {
      text += pattern[0];
      pattern.remove_prefix(1);
      continue;
    }
    const std::string& argument = arguments[static_cast<std::size_t>(index)];
    // Without a colon the argument goes in as it is; with one it is formatted if it reads as a
    // number. Inserted text is not searched for placeholders again.
    const std::optional<double> number = colon == std::string_view::npos ? std::nullopt : ParseNumber(argument);
    text += number ? FormatNumber(*number, item.substr(colon + 1)) : argument;
    pattern.remove_prefix(close + 1);
  }
  return text;
}

std::optional<std::int64_t> ParseInteger(std::string_view text) {
  return ParseWhole<std::int64_t>(text);
}
std::optional<double> ParseNumber(std::string_view text) {
  return ParseWhole<double>(text);
}

std::string_view Trim(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

// Gives one piece more than there are separators, so an empty text yields one empty piece and "a,"
// yields "a" and an empty one.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  pieces.emplace_back(text);
  return pieces;
}

std::vector<std::string> SplitWords(std::string_view line) {
  std::vector<std::string> words;
  bool inWord = false;
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (!quoted && kBlanks.find(line[i]) != std::string_view::npos) {
      inWord = false;
      continue;
    }
    // A word begins at its first character that is not a blank, even when that is a quote; a pair
    // of quotes with nothing between them therefore gives an empty word.
    if (!std::exchange(inWord, true)) {
      words.emplace_back();
    }
    const std::string_view rest = line.substr(i);
    if (quoted && (rest.starts_with("\\\"") || rest.starts_with("\\\\"))) {
      words.back() += line[++i];
    } else if (line[i] == '"') {
      // Quotes may open and close within a word, so a"b c"d is the one word ab cd. A quote left
      // open runs to the end of the line.
      quoted = !quoted;
    } else {
      words.back() += line[i];
    }
  }
  return words;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  return fmt::format("{}", fmt::join(pieces, separator));
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty search text is found everywhere and would never use up the text, so it replaces
  // nothing. Replacements are not searched again: "aa" to "a" turns "aaa" into "aa".
  for (std::size_t at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

bool ContainsText(std::string_view text, std::string_view piece) {
  return text.find(piece) != std::string_view::npos;
}

bool ContainsWholeValue(std::string_view text, std::string_view piece) {
  const auto isWordy = [](char letter) { return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_'; };
  const auto isDigitAt = [text](std::size_t at) {
    return at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]));
  };
  // A match that is part of a longer value does not end the search, which goes on one character
  // later: "money: 1" fails in "money: 10" but may still stand further on.
  for (std::size_t found = text.find(piece); found != std::string_view::npos; found = text.find(piece, found + 1)) {
    const std::size_t end = found + piece.size();
    const bool joinsBefore = !piece.empty() && isWordy(piece.front()) && found > 0 && isWordy(text[found - 1]);
    // A point goes on only into digits, as in 1.5; one that ends a sentence does not.
    const bool joinsAfter = !piece.empty() && isWordy(piece.back()) && end < text.size() &&
                            (isWordy(text[end]) || (text[end] == '.' && isDigitAt(end + 1)));
    if (!joinsBefore && !joinsAfter) {
      return true;
    }
  }
  return false;
}

std::string ToLower(std::string_view text) {
  return WithCase(text, false);
}
std::string ToUpper(std::string_view text) {
  return WithCase(text, true);
}
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return ToLower(a) == ToLower(b);
}

std::u32string DecodeUtf8(std::string_view text) {
  constexpr char32_t kReplacement = 0xFFFD;
  std::u32string letters;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    // The leading one bits of the first byte give the length of the sequence: 0 for ASCII, 2 to 4
    // for longer ones, and 1 for a continuation byte out of place. For C3 A9 the length is 2 and
    // the code is 3, then 3 << 6 | 0x29, which is 0xE9.
    const int length = std::countl_one(lead);
    char32_t code = lead & (0x7F >> length);
    int missing = std::max(length - 1, 0);
    // Stops at a byte that does not continue the sequence and leaves it to be read as the next
    // lead, so a cut-off letter does not swallow its neighbour.
    for (; missing > 0 && i < text.size() && (text[i] & 0xC0) == 0x80; --missing) {
      code = code << 6 | (text[i++] & 0x3F);
    }
    letters += length == 1 || length > 4 || missing > 0 || code > 0x10FFFF ? kReplacement : code;
  }
  return letters;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string bytes;
  for (const char32_t code : text) {
    const int trailing = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
    // Shifting 0xFF80 leaves C0, E0 or F0 in the low byte for one, two or three trailing bytes,
    // and the cast drops the rest. 0xE9 has one, so it is written as C3 A9.
    const int marker = trailing == 0 ? 0 : 0xFF80 >> trailing;
    bytes += static_cast<char>(marker | code >> 6 * trailing);
    for (int i = trailing - 1; i >= 0; --i) {
      bytes += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
    }
  }
  return bytes;
}

std::uint64_t HashText(std::string_view text, std::uint64_t seed) {
  constexpr std::uint64_t kOdd = 0x9E3779B97F4A7C15ull;
  constexpr int kTurn = 29;
  // Each step turns the state one to one, so that a word changed anywhere changes the end as well.
  const auto step = [](std::uint64_t state, std::uint64_t word) { return std::rotl((state ^ word) * kOdd, kTurn); };
  // The length goes into the start, so that texts differing just in zero bytes at the end, which
  // fill the last word alike, do not start alike.
  std::uint64_t state = text.size() * kOdd ^ seed;
  std::size_t at = 0;
  for (; at + sizeof(std::uint64_t) <= text.size(); at += sizeof(std::uint64_t)) {
    std::uint64_t word = 0;
    // Copied because the text need not be aligned for a word. Bytes are taken in the machine's
    // order, so the hash depends on that order.
    std::memcpy(&word, text.data() + at, sizeof(word));
    state = step(state, word);
  }
  std::uint64_t rest = 0;
  if (at < text.size()) {
    std::memcpy(&rest, text.data() + at, text.size() - at);
  }
  state = step(state, rest);
  // Folds the high bits into the low ones; this too can be undone, so two different states never
  // end in the same hash.
  return state ^ (state >> kTurn);
}

}  // namespace hg

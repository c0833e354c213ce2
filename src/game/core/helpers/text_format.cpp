/*
 * Turns numbers, colours and words into display text, and measures how alike two texts are. The
 * two currency forms share QuantizeNumber, which splits an amount into a scaled value and a count
 * of thousands; the count then picks the suffix, and the culture comes from Localization.
 * NumberExtensions::Format does not use that split: it has three fixed steps and puts the sign on
 * by hand. CalculateSimilarity turns the edit distance into a share of the longer text. Nothing
 * here keeps state between calls.
 */
#include "game/core/helpers/text_format.h"

#include <array>
#include <limits>
#include <numeric>

#include "engine/base/context.h"
#include "engine/base/text.h"
#include "engine/localization/localization.h"

namespace hg {
namespace {

// Indexed by QuantizedNumber::count, so the order is fixed: 2 gives "million".
constexpr std::array kUnitNames = {"",
                                   "thousand",
                                   "million",
                                   "billion",
                                   "trillion",
                                   "quadrillion",
                                   "quintillion",
                                   "sextillion",
                                   "septillion",
                                   "octillion",
                                   "nonillion",
                                   "decillion",
                                   "undecillion",
                                   "duodecillion",
                                   "tredecillion",
                                   "quattuordecillion",
                                   "quindecillion",
                                   "sexdecillion",
                                   "septendecillion",
                                   "octodecillion",
                                   "novemdecillion",
                                   "vigintillion",
                                   "unvigintillion",
                                   "duovigintillion",
                                   "tresvigintillion",
                                   "quattuorvigintillion",
                                   "quinquavigintillion",
                                   "sesvigintillion",
                                   "septemvigintillion",
                                   "octovigintillion",
                                   "novemvigintillion",
                                   "trigintillion",
                                   "untrigintillion",
                                   "duotrigintillion",
                                   "trestrigintillion",
                                   "quattuortrigintillion",
                                   "quinquatrigintillion",
                                   "sestrigintillion",
                                   "septentrigintillion",
                                   "octotrigintillion",
                                   "noventrigintillion",
                                   "quadragintillion"};
// Also indexed by the count. Its size decides where the letter pairs start in ToShortCurrency, so
// another name here shifts all of them.
constexpr std::array kShortNames = {"", "K", "M", "B", "T"};
constexpr int kLetters = 26;
constexpr char kInfinity[] = "∞";

std::string WithTwoDecimals(double value) {
  return FormatNumber(value, "0.##", Use<Localization>().GetCulture());
}

}  // namespace

QuantizedNumber QuantizeNumber(double value) {
  QuantizedNumber number{value, 0};
  // 1,500,000 becomes 1500 and then 1.5, with a count of 2. Infinity divided by a thousand stays
  // infinite, so without the finite check the loop would not end. Negative values fail the first
  // test and keep a count of 0.
  while (number.value >= 1000 && std::isfinite(number.value)) {
    number.value /= 1000;
    ++number.count;
  }
  return number;
}

std::string ToShortCurrency(double value) {
  const auto [scaled, count] = QuantizeNumber(value);
  // After the trillions come "aa", "bb" and so on.
  const int letter = count - static_cast<int>(kShortNames.size());
  // With five short names, 1e15 has count 5 and letter 0, giving "1aa". Count 30 is the last pair,
  // "zz"; from 31 on there is only the infinity sign.
  if (letter >= kLetters) {
    return kInfinity;
  }
  // A negative letter means that the count still lies within kShortNames: 1500 has count 1 and
  // letter -4, giving "1.5K".
  return WithTwoDecimals(scaled) + (letter < 0 ? kShortNames[count] : std::string(2, static_cast<char>('a' + letter)));
}

std::string ToLongCurrency(double value) {
  const auto [scaled, count] = QuantizeNumber(value);
  // The count is checked before it is used as an index; amounts beyond the last name show the
  // infinity sign.
  return count < std::ssize(kUnitNames) ? WithTwoDecimals(scaled) + " " + kUnitNames[count] : kInfinity;
}

std::string MoneyText(double amount) {
  return FormatNumber(amount, "C0", Culture::English());
}

std::string NumberExtensions::Format(double num, std::string_view format) {
  // Largest first, because the first unit that fits wins: 2,500,000 must meet the million before
  // the thousand.
  constexpr std::array<std::pair<double, const char*>, 3> kSteps = {{{1e9, "B"}, {1e6, "M"}, {1e3, "K"}}};
  // Working on the absolute size lets negative numbers be shortened too: -1300 becomes "-1.3K".
  const double size = std::abs(num);
  if (size >= 0.8 * std::numeric_limits<float>::max()) {
    return kInfinity;
  }
  const std::string sign = num < 0 ? "-" : "";
  for (const auto& [unit, suffix] : kSteps) {
    if (size >= unit) {
      return sign + FormatNumber(size / unit, "0.#") + suffix;
    }
  }
  // A currency format is swapped for plain "0", so 950 with "C0" gives "950" without a currency
  // symbol.
  const bool isCurrency = format.starts_with('C') || format.starts_with('c');
  return sign + FormatNumber(size, isCurrency ? "0" : format);
}

std::string ColorToHex(Color color) {
  // Scales a channel from the range 0 to 1 up to 0 to 255, so 1 gives "FF". Alpha is not written.
  const auto channel = [](float value) { return RoundToInt(value * 255) & 0xFF; };
  return fmt::format("#{:02X}{:02X}{:02X}", channel(color.r), channel(color.g), channel(color.b));
}

std::string ColorString(std::string_view text, Color color) {
  return fmt::format("<color={}>{}</color>", ColorToHex(color), text);
}

void LogColored(std::string_view message, std::string_view color) {
  LogInfo("<color={}>{}</color>", color, message);
}

std::string ToCamelCase(std::string_view text) {
  if (Trim(text).empty()) {
    return std::string(text);
  }
  std::string joined;
  for (const std::string& word : Split(text, ' ')) {
    // Keeps "UI" whole, so "UI panel" gives "UIPanel". An empty word passes this test as well,
    // which guarantees the code below at least one letter for substr(1).
    if (word == ToUpper(word)) {
      joined += word;
      continue;
    }
    // Split by code point, since cutting bytes could tear a first letter such as "é" apart.
    const std::u32string letters = DecodeUtf8(word);
    joined += ToUpper(EncodeUtf8(letters.substr(0, 1))) + ToLower(EncodeUtf8(letters.substr(1)));
  }
  return joined;
}

int LevenshteinDistance(std::string_view source, std::string_view target) {
  const std::u32string to = DecodeUtf8(target);
  // One row of the edit table is enough. row[i] is the cost of turning the source letters read so
  // far into the first i letters of the target; before any are read, that is i insertions.
  std::vector<int> row(to.size() + 1);
  std::iota(row.begin(), row.end(), 0);
  for (const char32_t letter : DecodeUtf8(source)) {
    // The diagonal is the previous row's value one column to the left. row[0] grows by one per
    // source letter, the cost of deleting them all.
    int diagonal = row[0]++;
    for (size_t i = 1; i < row.size(); ++i) {
      const int substitution = diagonal + (letter == to[i - 1] ? 0 : 1);
      // The old value must be saved before the next line overwrites it, as the next column needs
      // it as its diagonal.
      diagonal = row[i];
      row[i] = std::min({substitution, row[i] + 1, row[i - 1] + 1});
    }
  }
  return row.back();
}

float CalculateSimilarity(std::string_view source, std::string_view target) {
  // Also keeps the division below from having a zero divisor.
  if (source.empty() || target.empty()) {
    return 0;
  }
  // Counted in code points like the distance, which can't exceed this length, so the result stays
  // between 0 and 1. "cat" and "cut" differ by 1 of 3, about 0.67.
  const size_t longer = std::max(DecodeUtf8(source).size(), DecodeUtf8(target).size());
  return 1 - static_cast<float>(LevenshteinDistance(source, target)) / static_cast<float>(longer);
}

}  // namespace hg

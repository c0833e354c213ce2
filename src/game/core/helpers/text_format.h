#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace hg {

// "1.5K", "1.23M"; a negative amount is written in full.
std::string ToShortCurrency(double value);
// "1.5 thousand".
std::string ToLongCurrency(double value);
inline std::string ToCurrency(const std::string& source) {
  return "$" + source;
}
// Money in the "C0" form of "en-US", whatever the language: "$1,250", "-$40".
std::string MoneyText(double amount);

namespace NumberExtensions {
// The counters' form: "950", "1.3K", "2.5M", "5000B". Below a thousand `format` applies, "C..." meaning whole numbers.
std::string Format(double num, std::string_view format = "C0");
}  // namespace NumberExtensions

struct QuantizedNumber {
  double value = 0;
  // How often it was divided by a thousand.
  int count = 0;
};
QuantizedNumber QuantizeNumber(double value);

// "#RRGGBB".
std::string ColorToHex(Color color);
std::string ColorString(std::string_view text, Color color);
void LogColored(std::string_view message, std::string_view color);

// "left shift" becomes "LeftShift"; words in capitals stay as they are.
std::string ToCamelCase(std::string_view text);

int LevenshteinDistance(std::string_view source, std::string_view target);
// From 0 for nothing in common, or an empty text, to 1 for the same text.
float CalculateSimilarity(std::string_view source, std::string_view target);

}  // namespace hg

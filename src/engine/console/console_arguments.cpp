/*
 * Turns the words of a console line into typed values and values back into text. Each Read takes
 * the next word, Vec2 the next two, and throws a ConsoleError if it is missing or does not fit. A
 * caller reads its parameters in order and then calls ExpectEnd, so that surplus words are refused
 * and not ignored.
 */
#include "engine/console/console_arguments.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "engine/base/text.h"

namespace hg {

ConsoleArguments::ConsoleArguments(std::string_view line) : _words(SplitWords(line)) {}

void ConsoleArguments::ExpectEnd() const {
  if (!AtEnd()) {
    throw ConsoleError(fmt::format("Unexpected argument '{}'.", _words[_next]));
  }
}

const std::string& ConsoleArguments::NextWord() {
  if (AtEnd()) {
    throw ConsoleError("An argument is missing.");
  }
  // The reference stays valid while later words are read, since _words does not change after
  // construction.
  return _words[_next++];
}

void ConsoleArguments::Read(std::string& value) {
  value = NextWord();
}

void ConsoleArguments::Read(bool& value) {
  const std::string& word = NextWord();
  value = word == "true" || word == "True" || word == "on" || word == "1";
  // A false `value` so far means only that the word is not one of the true ones; it must also be a
  // known false one. "TRUE" is refused.
  if (!value && word != "false" && word != "False" && word != "off" && word != "0") {
    throw ConsoleError(fmt::format("'{}' is neither true nor false.", word));
  }
}

void ConsoleArguments::Read(int& value) {
  const std::string& word = NextWord();
  const std::optional<std::int64_t> number = ParseInteger(word);
  // Parsed as 64 bits first, so 3000000000 is refused here and does not wrap in the cast.
  if (!number || !std::in_range<int>(*number)) {
    throw ConsoleError(fmt::format("'{}' is not a whole number.", word));
  }
  value = static_cast<int>(*number);
}

void ConsoleArguments::Read(float& value) {
  const std::string& word = NextWord();
  const std::optional<double> number = ParseNumber(word);
  value = static_cast<float>(number.value_or(0));
  // Tested after narrowing: 1e39 is finite as a double but not as a float.
  if (!number || !std::isfinite(value)) {
    throw ConsoleError(fmt::format("'{}' is not a number.", word));
  }
}

void ConsoleArguments::Read(Vec2& value) {
  Read(value.x);
  Read(value.y);
}

std::string ToConsoleText(const std::string& value) {
  return value;
}

std::string ToConsoleText(bool value) {
  // Read(bool&) accepts both spellings, so a printed value can be typed back.
  return value ? "True" : "False";
}

std::string ToConsoleText(int value) {
  return fmt::to_string(value);
}

std::string ToConsoleText(float value) {
  return ToText(value);
}

std::string ToConsoleText(Vec2 value) {
  return fmt::format("({}, {})", value.x, value.y);
}

}  // namespace hg

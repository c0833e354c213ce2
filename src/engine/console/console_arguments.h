#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/math.h"

namespace hg {

// A line that cannot be run as typed. The message is meant for the person who typed it.
class ConsoleError : public Error {
 public:
  using Error::Error;
};

// The words of one console line, read from left to right as typed values.
class ConsoleArguments {
 public:
  // Double quotes keep a text with blanks together.
  explicit ConsoleArguments(std::string_view line);

  bool AtEnd() const { return _next == _words.size(); }
  void ExpectEnd() const;

  void Read(std::string& value);
  void Read(bool& value);  // true, false, on, off, 1, 0
  void Read(int& value);
  void Read(float& value);
  void Read(Vec2& value);  // two numbers

 private:
  const std::string& NextWord();

  std::vector<std::string> _words;
  std::size_t _next = 0;
};

// How each argument type is named in help texts and how its values are printed.
template <class T>
inline constexpr std::string_view kConsoleTypeName;
template <>
inline constexpr std::string_view kConsoleTypeName<std::string> = "text";
template <>
inline constexpr std::string_view kConsoleTypeName<bool> = "bool";
template <>
inline constexpr std::string_view kConsoleTypeName<int> = "int";
template <>
inline constexpr std::string_view kConsoleTypeName<float> = "float";
template <>
inline constexpr std::string_view kConsoleTypeName<Vec2> = "x y";

std::string ToConsoleText(const std::string& value);
std::string ToConsoleText(bool value);
std::string ToConsoleText(int value);
std::string ToConsoleText(float value);
std::string ToConsoleText(Vec2 value);

}  // namespace hg

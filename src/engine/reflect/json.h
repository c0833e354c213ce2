#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "engine/reflect/type.h"

namespace hg {

namespace detail {
void ReadDocument(const ValueType& type, void* target, ValueRef value, Reader::Source source);
}

// Pass a shared_ptr to write an object as its own class rather than as the declared one. A large text is written faster
// when its size can be foreseen, such as from the file it replaces.
template <class T>
std::string ToJson(const T& source, JsonStyle style = JsonStyle::Tagged, std::size_t expectedSize = 0) {
  Writer writer(style, expectedSize);
  Codec<T>::Write(source, writer);
  return writer.TakeText();
}

template <class T>
Value ToValue(const T& source, JsonStyle style = JsonStyle::Tagged) {
  return ParseJson(ToJson(source, style));
}

// Loads fields over the target's present values. Both JSON styles are understood.
template <class T>
void ReadInto(T& target, ValueRef value, Reader::Source source = Reader::Source::Json) {
  detail::ReadDocument(ValueTypeOf<T>(), &target, value, source);
}

template <class T>
T FromValue(ValueRef value, Reader::Source source = Reader::Source::Json) {
  T target{};
  ReadInto(target, value, source);
  return target;
}

// Throws an Error that names `sourceName` and the position or the member at fault.
// Reads straight from the parser's values, without a tree between.
template <class T>
T FromJson(std::string_view text, std::string_view sourceName = "JSON") {
  const JsonDocument document(text, sourceName);
  return FromValue<T>(document.Root());
}
// A string's text is parsed where it lies when the string has room after it, as a file's text that ReadFile gives has.
template <class T, std::same_as<std::string> Text>
T FromJson(const Text& text, std::string_view sourceName = "JSON") {
  const JsonDocument document(text, sourceName);
  return FromValue<T>(document.Root());
}
// Parsed into memory that the parser keeps for the next text, as suits many texts read in a row.
template <class T, std::same_as<std::string> Text>
T FromJson(const Text& text, std::string_view sourceName, JsonParser& parser) {
  const JsonDocument document(text, sourceName, parser);
  return FromValue<T>(document.Root());
}

}  // namespace hg

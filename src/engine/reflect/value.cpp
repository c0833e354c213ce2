/*
 * Checks, converts, searches and reports on values. A getter first settles whether the kind fits,
 * with plain text counting as the number or truth value it spells. On a mismatch FailExpecting
 * words the complaint and Fail puts the place before it and throws.
 */
#include "engine/reflect/value.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>
#include <set>

#include "engine/base/error.h"
#include "engine/base/text.h"

namespace hg {

const std::string* InternFileName(std::string_view name) {
  // Files are parsed on other threads too.
  static std::mutex guard;
  // A set's nodes never move, so a pointer given out stays valid as more names come in, and a name
  // given twice yields the same pointer.
  static std::set<std::string, std::less<>> names;
  const std::lock_guard lock(guard);
  return &*names.emplace(name).first;
}

// Widening 6.6f directly would give about 6.5999999, hence the way through its text. The widened
// value serves only when that text does not parse.
Value::Value(float value) : _data(ParseNumber(ToText(value)).value_or(value)) {}

Value Value::Plain(std::string text) {
  Value value(std::move(text));
  value._plain = true;
  return value;
}

bool Value::IsBool() const {
  return GetKind() == Kind::Bool || (_plain && (AsText() == "true" || AsText() == "false"));
}

bool Value::IsNumber() const {
  return GetKind() == Kind::Integer || GetKind() == Kind::Number || (_plain && ParseNumber(AsText()));
}

bool Value::AsBool() const {
  if (!IsBool()) {
    FailExpecting("true or false");
  }
  return _plain ? AsText() == "true" : std::get<bool>(_data);
}

std::int64_t Value::AsInteger() const {
  if (const auto* integer = std::get_if<std::int64_t>(&_data)) {
    return *integer;
  }
  // Tried before any double, which would round large integers: 9007199254740993 would come back as
  // 9007199254740992.
  if (const auto integer = _plain ? ParseInteger(AsText()) : std::nullopt) {
    return *integer;
  }
  // Lets 3.0 through as 3 and refuses 3.5. NaN fails because it equals nothing, and the limit
  // stops infinity and keeps the cast below in range, which ends near 9.22e18.
  if (!IsNumber() || AsNumber() != std::trunc(AsNumber()) || std::abs(AsNumber()) > 9e18) {
    FailExpecting("a whole number");
  }
  return static_cast<std::int64_t>(AsNumber());
}

double Value::AsNumber() const {
  if (const auto* number = std::get_if<double>(&_data)) {
    return *number;
  }
  if (const auto* integer = std::get_if<std::int64_t>(&_data)) {
    return static_cast<double>(*integer);
  }
  // JSON has no literals for these, so they travel as text.
  if (IsText() && (_plain || AsText() == "NaN" || AsText() == "Infinity" || AsText() == "-Infinity")) {
    if (const auto number = ParseNumber(AsText())) {
      return *number;
    }
  }
  FailExpecting("a number");
}

float Value::AsFloat() const {
  return static_cast<float>(AsNumber());
}

const std::string& Value::AsText() const {
  if (!IsText()) {
    FailExpecting("text");
  }
  return std::get<std::string>(_data);
}

const Value::List& Value::Items() const {
  if (!IsList()) {
    FailExpecting("a list");
  }
  return std::get<List>(_data);
}

Value::List& Value::Items() {
  // Without as_const this would call itself without end.
  return const_cast<List&>(std::as_const(*this).Items());
}

const Value::Map& Value::Members() const {
  if (!IsMap()) {
    FailExpecting("a map");
  }
  return std::get<Map>(_data);
}

Value::Map& Value::Members() {
  return const_cast<Map&>(std::as_const(*this).Members());
}

const Value* Value::Find(std::string_view key) const {
  if (const auto* map = std::get_if<Map>(&_data)) {
    // Searched in order, so the first of two members with the same key is found.
    for (const auto& [name, member] : *map) {
      if (name == key) {
        return &member;
      }
    }
  }
  return nullptr;
}

Value* Value::Find(std::string_view key) {
  return const_cast<Value*>(std::as_const(*this).Find(key));
}

const Value& Value::At(std::string_view key) const {
  const Value* member = Find(key);
  if (!member) {
    Fail(fmt::format("\"{}\" is missing", key));
  }
  return *member;
}

Value& Value::operator[](std::string_view key) {
  if (IsNull()) {
    _data = Map();
  }
  Value* member = Find(key);
  // On a value that is neither null nor a map, Members throws. Adding a member can move the
  // others, so references to them may dangle.
  return member ? *member : Members().emplace_back(key, Value()).second;
}

bool Value::Remove(std::string_view key) {
  return IsMap() && std::erase_if(Members(), [key](const Member& member) { return member.first == key; }) > 0;
}

void Value::SetLocation(SourceLocation location) {
  _file = location.file;
  _line = location.line;
}

std::string Value::Placed(std::string_view message) const {
  return detail::Placed(Location(), message);
}

void Value::Fail(std::string_view message) const {
  throw Error(Placed(message));
}

void Value::FailExpecting(std::string_view wanted) const {
  // AsText fails through this very method, so it is called only once the value is known to be
  // text.
  Fail(detail::Expecting(wanted, GetKind(), IsText() ? std::string_view(AsText()) : std::string_view()));
}

std::string detail::Placed(SourceLocation location, std::string_view message) {
  if (!location.file) {
    return std::string(message);
  }
  return location.line > 0 ? fmt::format("{}:{}: {}", *location.file, location.line, message)
                           : fmt::format("{}: {}", *location.file, message);
}

std::string detail::Expecting(std::string_view wanted, Value::Kind found, std::string_view text) {
  // Indexed by Kind, so the order must follow the enum.
  static constexpr const char* kKinds[] = {"nothing", "a truth value", "a number", "a number",
                                           "text",    "a list",        "a map"};
  const std::string what = found == Value::Kind::Text ? fmt::format("\"{:.60}\"", text) : kKinds[int(found)];
  return fmt::format("expected {}, found {}", wanted, what);
}

}  // namespace hg

#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace hg {

// Where a value was written. `file` is interned and lives as long as the process.
struct SourceLocation {
  const std::string* file = nullptr;
  int line = 0;
};

const std::string* InternFileName(std::string_view name);

// An editable tree of JSON or YAML whose maps keep their order.
// Asking for the wrong kind throws an Error that names the place in the file.
class Value {
 public:
  enum class Kind { Null, Bool, Integer, Number, Text, List, Map };
  using List = std::vector<Value>;
  using Member = std::pair<std::string, Value>;
  using Map = std::vector<Member>;

  Value() = default;
  Value(bool value) : _data(value) {}
  template <std::integral Integer>
  Value(Integer value) : _data(static_cast<std::int64_t>(value)) {}
  Value(double value) : _data(value) {}
  // Keeps the float's shortest text: 6.6f becomes 6.6.
  Value(float value);
  Value(std::string value) : _data(std::move(value)) {}
  Value(std::string_view value) : _data(std::string(value)) {}
  Value(const char* value) : _data(std::string(value)) {}
  Value(List value) : _data(std::move(value)) {}
  Value(Map value) : _data(std::move(value)) {}
  // Text that also reads as the number or truth value it spells: an unquoted YAML scalar, a console argument.
  static Value Plain(std::string text);

  Kind GetKind() const { return static_cast<Kind>(_data.index()); }
  bool IsNull() const { return GetKind() == Kind::Null; }
  bool IsText() const { return GetKind() == Kind::Text; }
  bool IsList() const { return GetKind() == Kind::List; }
  bool IsMap() const { return GetKind() == Kind::Map; }
  // True when AsBool or AsNumber would succeed.
  bool IsBool() const;
  bool IsNumber() const;

  bool AsBool() const;
  std::int64_t AsInteger() const;
  double AsNumber() const;
  float AsFloat() const;
  const std::string& AsText() const;
  const List& Items() const;
  List& Items();
  const Map& Members() const;
  Map& Members();

  // Null when this is not a map or lacks the key.
  const Value* Find(std::string_view key) const;
  Value* Find(std::string_view key);
  // A missing member is an Error.
  const Value& At(std::string_view key) const;
  // Adds the member when it is missing; a null value becomes a map.
  Value& operator[](std::string_view key);
  bool Remove(std::string_view key);

  SourceLocation Location() const { return {_file, _line}; }
  void SetLocation(SourceLocation location);
  // The message in the form "file:line: message".
  std::string Placed(std::string_view message) const;
  // Throws an Error with the placed message.
  [[noreturn]] void Fail(std::string_view message) const;

 private:
  [[noreturn]] void FailExpecting(std::string_view wanted) const;

  std::variant<std::monostate, bool, std::int64_t, double, std::string, List, Map> _data;
  const std::string* _file = nullptr;
  int _line = 0;
  bool _plain = false;
};

// Malformed, truncated or too deeply nested text throws an Error with `sourceName` and the position.
Value ParseJson(std::string_view text, std::string_view sourceName = "JSON");
Value ParseYaml(std::string_view text, std::string_view sourceName = "YAML");
std::string WriteJson(const Value& value, bool indented = false);

}  // namespace hg

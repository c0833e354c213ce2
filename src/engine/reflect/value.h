#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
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
  // Made by Plain.
  bool IsPlain() const { return _plain; }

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

namespace detail {
// "file:line: message", without the parts of the place that are unknown.
std::string Placed(SourceLocation location, std::string_view message);
// "expected true or false, found a list".
std::string Expecting(std::string_view wanted, Value::Kind found, std::string_view text);
}  // namespace detail

class ValueRef;
struct MemberRef;

// A value that JsonDocument's parser holds, kept opaque so that only the parser sees the parser's own types.
struct ParsedValue {
  const void* document = nullptr;
  std::size_t index = 0;

  bool operator==(const ParsedValue&) const = default;
};

// How ValueRef and its ranges reach the parser's values; defined beside the parser.
struct ParsedAccess {
  static ValueRef Item(ParsedValue at, const std::string* file);
  static MemberRef Member(ParsedValue at, const std::string* file);
  static ParsedValue NextItem(ParsedValue at);
  static ParsedValue NextMember(ParsedValue at);
};

// The items of a list, or the members of a map, as ValueRefs.
template <class Element, class TreeElement>
class ValueRefRange {
 public:
  class iterator {
   public:
    using value_type = Element;
    using difference_type = std::ptrdiff_t;

    iterator() = default;
    iterator(const TreeElement* tree) : _tree(tree) {}
    iterator(ParsedValue parsed, const std::string* file) : _parsed(parsed), _file(file) {}

    Element operator*() const;
    iterator& operator++() {
      if (_tree) {
        ++_tree;
      } else if constexpr (std::is_same_v<TreeElement, Value>) {
        _parsed = ParsedAccess::NextItem(_parsed);
      } else {
        _parsed = ParsedAccess::NextMember(_parsed);
      }
      return *this;
    }
    iterator operator++(int) {
      iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const iterator& other) const { return _tree == other._tree && _parsed == other._parsed; }

   private:
    const TreeElement* _tree = nullptr;
    ParsedValue _parsed;
    const std::string* _file = nullptr;
  };

  ValueRefRange() = default;
  ValueRefRange(iterator begin, iterator end, std::size_t size) : _begin(begin), _end(end), _size(size) {}

  iterator begin() const { return _begin; }
  iterator end() const { return _end; }
  std::size_t size() const { return _size; }
  bool empty() const { return _size == 0; }
  // Counts from the start in a document, which suits the short lists that are read by index.
  Element operator[](std::size_t index) const { return *std::next(_begin, static_cast<std::ptrdiff_t>(index)); }

 private:
  iterator _begin;
  iterator _end;
  std::size_t _size = 0;
};

// A look at a value without a copy of it: a node of a Value tree, or a value of a JsonDocument read in place. It asks
// and fails as Value does, and lives no longer than the tree or the document it looks at.
class ValueRef {
 public:
  using Kind = Value::Kind;
  using ItemRange = ValueRefRange<ValueRef, Value>;
  using MemberRange = ValueRefRange<MemberRef, Value::Member>;

  // Null.
  ValueRef() = default;
  ValueRef(const Value& value) : _tree(&value) {}

  Kind GetKind() const { return _tree ? _tree->GetKind() : _kind; }
  bool IsNull() const { return GetKind() == Kind::Null; }
  bool IsText() const { return GetKind() == Kind::Text; }
  bool IsList() const { return GetKind() == Kind::List; }
  bool IsMap() const { return GetKind() == Kind::Map; }
  bool IsBool() const { return _tree ? _tree->IsBool() : GetKind() == Kind::Bool; }
  bool IsNumber() const { return _tree ? _tree->IsNumber() : GetKind() == Kind::Integer || GetKind() == Kind::Number; }

  bool AsBool() const;
  std::int64_t AsInteger() const;
  double AsNumber() const;
  float AsFloat() const { return static_cast<float>(AsNumber()); }
  std::string_view AsText() const;
  ItemRange Items() const;
  MemberRange Members() const;

  // Empty when this is not a map or lacks the key.
  std::optional<ValueRef> Find(std::string_view key) const;
  // A missing member is an Error.
  ValueRef At(std::string_view key) const;
  // The tree looked at, or null for a value of a document.
  const Value* Tree() const { return _tree; }
  // A tree of its own, with the same places.
  Value Copy() const;

  SourceLocation Location() const { return _tree ? _tree->Location() : SourceLocation{_file, 0}; }
  std::string Placed(std::string_view message) const;
  [[noreturn]] void Fail(std::string_view message) const;

 private:
  friend struct ParsedAccess;
  friend class JsonDocument;

  ValueRef(ParsedValue parsed, Kind kind, const std::string* file) : _parsed(parsed), _file(file), _kind(kind) {}
  [[noreturn]] void FailExpecting(std::string_view wanted) const;

  const Value* _tree = nullptr;
  ParsedValue _parsed;
  const std::string* _file = nullptr;
  // A parsed value's kind, found once as it is reached.
  Kind _kind = Kind::Null;
};

struct MemberRef {
  std::string_view first;
  ValueRef second;
};

template <class Element, class TreeElement>
Element ValueRefRange<Element, TreeElement>::iterator::operator*() const {
  if constexpr (std::is_same_v<TreeElement, Value>) {
    return _tree ? ValueRef(*_tree) : ParsedAccess::Item(_parsed, _file);
  } else {
    return _tree ? MemberRef{_tree->first, _tree->second} : ParsedAccess::Member(_parsed, _file);
  }
}

// A JSON text parsed once and read in place: ValueRefs look at its values, with no tree of their own.
class JsonDocument {
 public:
  // Malformed, truncated or too deeply nested text throws an Error with `sourceName` and the position.
  explicit JsonDocument(std::string_view text, std::string_view sourceName = "JSON");
  ~JsonDocument();
  JsonDocument(const JsonDocument&) = delete;
  JsonDocument& operator=(const JsonDocument&) = delete;

  ValueRef Root() const { return _root; }

 private:
  struct Parser;
  std::unique_ptr<Parser> _parser;
  ValueRef _root;
};

// Malformed, truncated or too deeply nested text throws an Error with `sourceName` and the position.
Value ParseJson(std::string_view text, std::string_view sourceName = "JSON");
Value ParseYaml(std::string_view text, std::string_view sourceName = "YAML");
// Tells one build of ParseYaml from another, so that trees kept from an older one are not taken for its own.
std::string_view YamlParserBuild();
std::string WriteJson(const Value& value, bool indented = false);

// A compact form of a tree, with its lines but not its file, that reads back many times faster than the text it was
// parsed from. Anything but what PackValue wrote, such as a damaged or cut-off copy, reads as nothing.
std::string PackValue(const Value& value);
std::optional<Value> UnpackValue(std::string_view packed, const std::string* file);

}  // namespace hg

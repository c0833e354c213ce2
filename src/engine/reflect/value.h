#pragma once

#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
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

// How a JsonDocument's parser lays out what it read: a tape of words, one a value and two for a number, whose top
// byte tells the kind. A map or a list starts with the count of what it holds in the next 24 bits (a full count
// means "at least that many") and the place on the tape after its end in the low 32; a text holds where it lies
// among the document's texts, each of which starts with its length in 4 bytes. Read where it lies, it needs no copy.
struct ParsedDocument {
  const std::uint64_t* tape = nullptr;
  const char* texts = nullptr;
  const std::string* file = nullptr;
};

namespace parsed {

enum Tag : char {
  kMap = '{',
  kList = '[',
  kText = '"',
  kInteger = 'l',
  kUnsigned = 'u',
  kDouble = 'd',
  kTrue = 't',
  kFalse = 'f',
  kNull = 'n',
};

inline char TagOf(const std::uint64_t* word) {
  return static_cast<char>(*word >> 56);
}

// The word of a number, after its tag.
template <class Number>
Number NumberOf(const std::uint64_t* word) {
  return std::bit_cast<Number>(word[1]);
}

inline std::string_view TextOf(const ParsedDocument& document, const std::uint64_t* word) {
  const char* text = document.texts + (*word & 0x00FFFFFFFFFFFFFF);
  std::uint32_t length;
  std::memcpy(&length, text, sizeof(length));
  return {text + sizeof(length), length};
}

// The word after a value, and after whatever a map or a list holds.
inline const std::uint64_t* After(const ParsedDocument& document, const std::uint64_t* word) {
  switch (TagOf(word)) {
    case kMap:
    case kList:
      return document.tape + static_cast<std::uint32_t>(*word);
    case kInteger:
    case kUnsigned:
    case kDouble:
      return word + 2;
    default:
      return word + 1;
  }
}

// The first word within a map or a list, and its closing word.
inline const std::uint64_t* First(const std::uint64_t* word) {
  return word + 1;
}
inline const std::uint64_t* Closing(const ParsedDocument& document, const std::uint64_t* word) {
  return After(document, word) - 1;
}

// How many items or members a list or a map holds; counted when there are too many for the tape to say.
std::size_t CountOf(const ParsedDocument& document, const std::uint64_t* word);
inline std::size_t SizeOf(const ParsedDocument& document, const std::uint64_t* word) {
  constexpr std::uint64_t kFullCount = 0xFFFFFF;
  const std::uint64_t count = (*word >> 32) & kFullCount;
  return count == kFullCount ? CountOf(document, word) : count;
}

}  // namespace parsed

// The items of a list, or the members of a map, as ValueRefs.
template <class Element, class TreeElement>
class ValueRefRange {
 public:
  class iterator {
   public:
    using value_type = Element;
    using difference_type = std::ptrdiff_t;

    iterator() = default;
    iterator(const TreeElement* tree) : _at(tree) {}
    iterator(const std::uint64_t* word, const ParsedDocument* document) : _at(word), _document(document) {}

    Element operator*() const;
    iterator& operator++() {
      if (!_document) {
        _at = static_cast<const TreeElement*>(_at) + 1;
      } else if constexpr (std::is_same_v<TreeElement, Value>) {
        _at = parsed::After(*_document, Word());
      } else {
        // A member is its key's text, then its value.
        _at = parsed::After(*_document, Word() + 1);
      }
      return *this;
    }
    iterator operator++(int) {
      iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const iterator& other) const { return _at == other._at; }

   private:
    const std::uint64_t* Word() const { return static_cast<const std::uint64_t*>(_at); }

    // A tree's element, or a word on a document's tape.
    const void* _at = nullptr;
    const ParsedDocument* _document = nullptr;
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
// and fails as Value does, and lives no longer than the tree or the document it looks at. It is two words, so that
// it is passed in registers; a document's values are read where they lie, without a call.
class ValueRef {
 public:
  using Kind = Value::Kind;
  using ItemRange = ValueRefRange<ValueRef, Value>;
  using MemberRange = ValueRefRange<MemberRef, Value::Member>;

  // Null.
  ValueRef() = default;
  ValueRef(const Value& value) : _at(&value) {}
  // A value on a document's tape, as the document and its ranges give them.
  ValueRef(const std::uint64_t* word, const ParsedDocument* document) : _at(word), _document(document) {}

  Kind GetKind() const {
    if (_document) {
      return ParsedKind();
    }
    return _at ? Node().GetKind() : Kind::Null;
  }
  bool IsNull() const { return GetKind() == Kind::Null; }
  bool IsText() const { return GetKind() == Kind::Text; }
  bool IsList() const { return GetKind() == Kind::List; }
  bool IsMap() const { return GetKind() == Kind::Map; }
  bool IsBool() const {
    if (_document) {
      return GetKind() == Kind::Bool;
    }
    return _at && Node().IsBool();
  }
  bool IsNumber() const {
    if (_document) {
      return GetKind() == Kind::Integer || GetKind() == Kind::Number;
    }
    return _at && Node().IsNumber();
  }

  bool AsBool() const {
    if (_document && (Tag() == parsed::kTrue || Tag() == parsed::kFalse)) {
      return Tag() == parsed::kTrue;
    }
    return OtherBool();
  }
  std::int64_t AsInteger() const {
    if (_document && Tag() == parsed::kInteger) {
      return parsed::NumberOf<std::int64_t>(Word());
    }
    return OtherInteger();
  }
  double AsNumber() const {
    if (_document && Tag() == parsed::kDouble) {
      return parsed::NumberOf<double>(Word());
    }
    if (_document && Tag() == parsed::kInteger) {
      return static_cast<double>(parsed::NumberOf<std::int64_t>(Word()));
    }
    return OtherNumber();
  }
  float AsFloat() const { return static_cast<float>(AsNumber()); }
  std::string_view AsText() const {
    if (_document && Tag() == parsed::kText) {
      return parsed::TextOf(*_document, Word());
    }
    return OtherText();
  }
  ItemRange Items() const {
    if (_document && Tag() == parsed::kList) {
      return {{parsed::First(Word()), _document},
              {parsed::Closing(*_document, Word()), _document},
              parsed::SizeOf(*_document, Word())};
    }
    return OtherItems();
  }
  MemberRange Members() const {
    if (_document && Tag() == parsed::kMap) {
      return {{parsed::First(Word()), _document},
              {parsed::Closing(*_document, Word()), _document},
              parsed::SizeOf(*_document, Word())};
    }
    return OtherMembers();
  }

  // Empty when this is not a map or lacks the key.
  std::optional<ValueRef> Find(std::string_view key) const;
  // A missing member is an Error.
  ValueRef At(std::string_view key) const;
  // The tree looked at, or null for a value of a document.
  const Value* Tree() const { return _document ? nullptr : static_cast<const Value*>(_at); }
  // A tree of its own, with the same places.
  Value Copy() const;

  SourceLocation Location() const {
    if (_document) {
      return {_document->file, 0};
    }
    return _at ? Node().Location() : SourceLocation();
  }
  std::string Placed(std::string_view message) const;
  [[noreturn]] void Fail(std::string_view message) const;

 private:
  const Value& Node() const { return *static_cast<const Value*>(_at); }
  const std::uint64_t* Word() const { return static_cast<const std::uint64_t*>(_at); }
  char Tag() const { return parsed::TagOf(Word()); }
  Kind ParsedKind() const {
    switch (Tag()) {
      case parsed::kMap:
        return Kind::Map;
      case parsed::kList:
        return Kind::List;
      case parsed::kText:
        return Kind::Text;
      case parsed::kInteger:
        return Kind::Integer;
      case parsed::kUnsigned:
      case parsed::kDouble:
        return Kind::Number;
      case parsed::kTrue:
      case parsed::kFalse:
        return Kind::Bool;
      default:
        return Kind::Null;
    }
  }

  // A tree's value, a document's of another kind than asked, or a failure.
  bool OtherBool() const;
  std::int64_t OtherInteger() const;
  double OtherNumber() const;
  std::string_view OtherText() const;
  ItemRange OtherItems() const;
  MemberRange OtherMembers() const;
  [[noreturn]] void FailExpecting(std::string_view wanted) const;

  // A node of a tree, or a word on a document's tape; null for null.
  const void* _at = nullptr;
  // The document that `_at` lies in; null for a tree.
  const ParsedDocument* _document = nullptr;
};

struct MemberRef {
  std::string_view first;
  ValueRef second;
};

template <class Element, class TreeElement>
Element ValueRefRange<Element, TreeElement>::iterator::operator*() const {
  if constexpr (std::is_same_v<TreeElement, Value>) {
    return _document ? ValueRef(Word(), _document) : ValueRef(*static_cast<const Value*>(_at));
  } else {
    if (_document) {
      return {parsed::TextOf(*_document, Word()), ValueRef(Word() + 1, _document)};
    }
    const auto* member = static_cast<const Value::Member*>(_at);
    return {member->first, member->second};
  }
}

// The memory that JSON texts are parsed into, kept from one text to the next. Texts read in a row, as a career's roots
// are, spare each the taking of memory of its own, which the system hands over a page at a time as it is first
// written. It serves one JsonDocument at a time, and lets its memory go when it ends.
class JsonParser {
 public:
  JsonParser();
  ~JsonParser();
  JsonParser(const JsonParser&) = delete;
  JsonParser& operator=(const JsonParser&) = delete;

 private:
  friend class JsonDocument;
  struct Memory;
  std::unique_ptr<Memory> _memory;
};

// A JSON text parsed once and read in place: ValueRefs look at its values, with no tree of their own.
class JsonDocument {
 public:
  // Malformed, truncated or too deeply nested text throws an Error with `sourceName` and the position.
  explicit JsonDocument(std::string_view text, std::string_view sourceName = "JSON")
      : JsonDocument(text, sourceName, 0, nullptr) {}
  // A text in a string with spare capacity after it, as ReadFile leaves, is parsed where it lies rather than copied.
  template <std::same_as<std::string> Text>
  explicit JsonDocument(const Text& text, std::string_view sourceName = "JSON")
      : JsonDocument(text, sourceName, text.capacity() - text.size(), nullptr) {}
  // Parsed into the parser's memory, which this document's values lie in until the parser's next document.
  template <std::same_as<std::string> Text>
  JsonDocument(const Text& text, std::string_view sourceName, JsonParser& parser)
      : JsonDocument(text, sourceName, text.capacity() - text.size(), &parser) {}
  ~JsonDocument();
  JsonDocument(const JsonDocument&) = delete;
  JsonDocument& operator=(const JsonDocument&) = delete;

  ValueRef Root() const { return _root; }

 private:
  // `room` is how many bytes after the text may be read, though none of them is part of it. Without a parser, the
  // document has memory of its own.
  JsonDocument(std::string_view text, std::string_view sourceName, std::size_t room, JsonParser* parser);

  std::unique_ptr<JsonParser> _ownParser;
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

#include <simdjson.h>

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/base/error.h"
#include "engine/base/text.h"
#include "engine/reflect/value.h"

namespace hg {
namespace {

constexpr std::size_t kMaxDepth = 128;

using Element = simdjson::dom::element;
using ArrayIterator = simdjson::dom::array::iterator;
using ObjectIterator = simdjson::dom::object::iterator;

// The parser's values and positions are a document and an index into its tape, which ParsedValue keeps as they are.
template <class Parsed>
Parsed Unwrap(ParsedValue value) {
  static_assert(sizeof(Parsed) == sizeof(ParsedValue) && std::is_trivially_copyable_v<Parsed>);
  return std::bit_cast<Parsed>(value);
}

template <class Parsed>
ParsedValue Wrap(Parsed parsed) {
  static_assert(sizeof(Parsed) == sizeof(ParsedValue) && std::is_trivially_copyable_v<Parsed>);
  return std::bit_cast<ParsedValue>(parsed);
}

// The fast parser does not say where it gave up. This walks a rejected text to the first byte that cannot be JSON.
class FaultFinder {
 public:
  explicit FaultFinder(std::string_view text) : _text(text) {}

  std::size_t Find() {
    if (SkipValue(1)) {
      SkipBlanks();
    }
    return std::min(_at, _text.size());
  }

 private:
  void SkipBlanks() { _at = std::min(_text.find_first_not_of(" \t\r\n", _at), _text.size()); }

  bool Accept(char wanted) {
    SkipBlanks();
    const bool found = _at < _text.size() && _text[_at] == wanted;
    _at += found ? 1 : 0;
    return found;
  }

  bool SkipRestOfString() {
    for (; _at < _text.size() && static_cast<unsigned char>(_text[_at]) >= ' '; _at += _text[_at] == '\\' ? 2 : 1) {
      if (_text[_at] == '"') {
        ++_at;
        return true;
      }
    }
    return false;
  }

  bool SkipContainer(char closer, std::size_t depth) {
    if (Accept(closer)) {
      return true;
    }
    do {
      const bool keyed = closer != '}' || (Accept('"') && SkipRestOfString() && Accept(':'));
      if (!keyed || !SkipValue(depth + 1)) {
        return false;
      }
    } while (Accept(','));
    return Accept(closer);
  }

  bool SkipValue(std::size_t depth) {
    if (depth > kMaxDepth) {
      return false;
    }
    if (Accept('{')) {
      return SkipContainer('}', depth);
    }
    if (Accept('[')) {
      return SkipContainer(']', depth);
    }
    if (Accept('"')) {
      return SkipRestOfString();
    }
    const std::string_view word = _text.substr(_at, _text.find_first_of(",]} \t\r\n", _at) - _at);
    const bool valid = word == "true" || word == "false" || word == "null" || ParseNumber(word);
    _at += valid ? word.size() : 0;
    return valid;
  }

  std::string_view _text;
  std::size_t _at = 0;
};

Value::Kind KindOf(Element element) {
  using simdjson::dom::element_type;
  switch (element.type()) {
    case element_type::OBJECT:
      return Value::Kind::Map;
    case element_type::ARRAY:
      return Value::Kind::List;
    case element_type::STRING:
      return Value::Kind::Text;
    case element_type::INT64:
      return Value::Kind::Integer;
    case element_type::UINT64:
    case element_type::DOUBLE:
      return Value::Kind::Number;
    case element_type::BOOL:
      return Value::Kind::Bool;
    case element_type::NULL_VALUE:
      break;
  }
  return Value::Kind::Null;
}

}  // namespace

struct JsonDocument::Parser {
  simdjson::dom::parser parser;
};

JsonDocument::JsonDocument(std::string_view text, std::string_view sourceName) : _parser(std::make_unique<Parser>()) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(kByteOrderMark)) {
    text.remove_prefix(kByteOrderMark.size());
  }
  Element root;
  simdjson::error_code error = _parser->parser.allocate(text.size(), kMaxDepth);
  if (!error) {
    // The parser reads past the end, so it copies the text into room of its own.
    error = _parser->parser.parse(text.data(), text.size(), true).get(root);
  }
  if (error) {
    const std::string_view before = text.substr(0, FaultFinder(text).Find());
    const std::size_t column = before.size() - (before.rfind('\n') + 1) + 1;
    Fail("{}:{}:{}: {}", sourceName, std::ranges::count(before, '\n') + 1, column, simdjson::error_message(error));
  }
  _root = ValueRef(Wrap(root), KindOf(root), InternFileName(sourceName));
}

JsonDocument::~JsonDocument() = default;

Value ParseJson(std::string_view text, std::string_view sourceName) {
  return JsonDocument(text, sourceName).Root().Copy();
}

ValueRef ParsedAccess::Item(ParsedValue at, const std::string* file) {
  const Element item = *Unwrap<ArrayIterator>(at);
  return {Wrap(item), KindOf(item), file};
}

MemberRef ParsedAccess::Member(ParsedValue at, const std::string* file) {
  const auto member = Unwrap<ObjectIterator>(at);
  const Element value = member.value();
  return {member.key(), ValueRef(Wrap(value), KindOf(value), file)};
}

ParsedValue ParsedAccess::NextItem(ParsedValue at) {
  return Wrap(++Unwrap<ArrayIterator>(at));
}

ParsedValue ParsedAccess::NextMember(ParsedValue at) {
  return Wrap(++Unwrap<ObjectIterator>(at));
}

bool ValueRef::AsBool() const {
  if (_tree) {
    return _tree->AsBool();
  }
  if (GetKind() != Kind::Bool) {
    FailExpecting("true or false");
  }
  return Unwrap<Element>(_parsed).get_bool().value_unsafe();
}

std::int64_t ValueRef::AsInteger() const {
  if (_tree) {
    return _tree->AsInteger();
  }
  if (GetKind() == Kind::Integer) {
    return Unwrap<Element>(_parsed).get_int64().value_unsafe();
  }
  if (!IsNumber() || AsNumber() != std::trunc(AsNumber()) || std::abs(AsNumber()) > 9e18) {
    FailExpecting("a whole number");
  }
  return static_cast<std::int64_t>(AsNumber());
}

double ValueRef::AsNumber() const {
  if (_tree) {
    return _tree->AsNumber();
  }
  const Element element = Unwrap<Element>(_parsed);
  switch (GetKind()) {
    case Kind::Integer:
      return static_cast<double>(element.get_int64().value_unsafe());
    case Kind::Number:
      return element.get_double().value_unsafe();
    case Kind::Text:
      // JSON has no literals for these, so they travel as text.
      if (const std::string_view text = AsText(); text == "NaN" || text == "Infinity" || text == "-Infinity") {
        return *ParseNumber(text);
      }
      break;
    default:
      break;
  }
  FailExpecting("a number");
}

std::string_view ValueRef::AsText() const {
  if (_tree) {
    return _tree->AsText();
  }
  if (GetKind() != Kind::Text) {
    FailExpecting("text");
  }
  return Unwrap<Element>(_parsed).get_string().value_unsafe();
}

ValueRef::ItemRange ValueRef::Items() const {
  if (_tree) {
    const Value::List& items = _tree->Items();
    return {items.data(), items.data() + items.size(), items.size()};
  }
  if (GetKind() != Kind::List) {
    FailExpecting("a list");
  }
  const simdjson::dom::array list = Unwrap<Element>(_parsed).get_array().value_unsafe();
  return {{Wrap(list.begin()), _file}, {Wrap(list.end()), _file}, list.size()};
}

ValueRef::MemberRange ValueRef::Members() const {
  if (_tree) {
    const Value::Map& members = _tree->Members();
    return {members.data(), members.data() + members.size(), members.size()};
  }
  if (GetKind() != Kind::Map) {
    FailExpecting("a map");
  }
  const simdjson::dom::object map = Unwrap<Element>(_parsed).get_object().value_unsafe();
  return {{Wrap(map.begin()), _file}, {Wrap(map.end()), _file}, map.size()};
}

std::optional<ValueRef> ValueRef::Find(std::string_view key) const {
  if (_tree) {
    const Value* member = _tree->Find(key);
    return member ? std::optional<ValueRef>(*member) : std::nullopt;
  }
  if (GetKind() == Kind::Map) {
    for (const MemberRef member : Members()) {
      if (member.first == key) {
        return member.second;
      }
    }
  }
  return std::nullopt;
}

ValueRef ValueRef::At(std::string_view key) const {
  const std::optional<ValueRef> member = Find(key);
  if (!member) {
    Fail(fmt::format("\"{}\" is missing", key));
  }
  return *member;
}

Value ValueRef::Copy() const {
  if (_tree) {
    return *_tree;
  }
  Value value;
  switch (GetKind()) {
    case Kind::Map: {
      Value::Map members;
      members.reserve(Members().size());
      for (const MemberRef member : Members()) {
        members.emplace_back(member.first, member.second.Copy());
      }
      value = std::move(members);
      break;
    }
    case Kind::List: {
      Value::List items;
      items.reserve(Items().size());
      for (const ValueRef item : Items()) {
        items.push_back(item.Copy());
      }
      value = std::move(items);
      break;
    }
    case Kind::Text:
      value = AsText();
      break;
    case Kind::Integer:
      value = AsInteger();
      break;
    case Kind::Number:
      value = AsNumber();
      break;
    case Kind::Bool:
      value = AsBool();
      break;
    case Kind::Null:
      break;
  }
  value.SetLocation(Location());
  return value;
}

std::string ValueRef::Placed(std::string_view message) const {
  return detail::Placed(Location(), message);
}

void ValueRef::Fail(std::string_view message) const {
  throw Error(Placed(message));
}

void ValueRef::FailExpecting(std::string_view wanted) const {
  Fail(detail::Expecting(wanted, GetKind(), IsText() ? AsText() : std::string_view()));
}

}  // namespace hg

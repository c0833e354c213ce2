/*
 * Parses JSON text with simdjson and reads the result where the parser left it. A JsonDocument
 * runs a parser, its own or a borrowed one, and points its root ValueRef at the parser's tape; a
 * rejected text goes through FaultFinder for the line and column that the Error names. A ValueRef
 * stands either for a word of that tape or for a node of a Value tree, so the accessors here ask
 * the tree first and then handle the tape or fail. Copy turns tape values into a tree that no
 * longer needs the document.
 */
#include <simdjson.h>

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/reflect/value.h"

namespace hg {
namespace {

// Both the parser and FaultFinder keep to this nesting limit.
constexpr std::size_t kMaxDepth = 128;
static_assert(kReadAheadBytes >= simdjson::SIMDJSON_PADDING, "A file's text must have the room that the parser reads");

using Element = simdjson::dom::element;
using TapeType = simdjson::internal::tape_type;

// ValueRef reads the parser's tape where it lies: a parser that lays it out otherwise must not build.
constexpr bool SameTag(TapeType type, parsed::Tag tag) {
  return static_cast<char>(type) == tag;
}
static_assert(SameTag(TapeType::START_OBJECT, parsed::kMap) && SameTag(TapeType::START_ARRAY, parsed::kList) &&
              SameTag(TapeType::STRING, parsed::kText) && SameTag(TapeType::INT64, parsed::kInteger) &&
              SameTag(TapeType::UINT64, parsed::kUnsigned) && SameTag(TapeType::DOUBLE, parsed::kDouble) &&
              SameTag(TapeType::TRUE_VALUE, parsed::kTrue) && SameTag(TapeType::FALSE_VALUE, parsed::kFalse) &&
              SameTag(TapeType::NULL_VALUE, parsed::kNull));
// A tape word has its tag in the top 8 bits and 56 bits below; for a container, 24 of those hold
// the item count.
static_assert(simdjson::internal::JSON_VALUE_MASK == 0x00FFFFFFFFFFFFFF &&
              simdjson::internal::JSON_COUNT_MASK == 0xFFFFFF);

// The fast parser does not say where it gave up. This walks a rejected text to the first byte that cannot be JSON.
class FaultFinder {
 public:
  explicit FaultFinder(std::string_view text) : _text(text) {}

  // A whole value followed by more text puts the fault at the first byte after the blanks. The
  // result is clamped because a backslash at the very end moves _at one past the text.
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
    // An escape is stepped over as two bytes, so \" does not close the string. The cast keeps
    // UTF-8 bytes above 0x7F from counting as negative, and thus as control characters, where char
    // is signed.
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
      // A list's items need no key, so only a map goes through the quoted name and the colon.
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
    // A bad word is not stepped over, so the fault lies at its first byte: "[1, tru]" stops at
    // offset 4, which is reported as column 5.
    _at += valid ? word.size() : 0;
    return valid;
  }

  std::string_view _text;
  std::size_t _at = 0;
};

}  // namespace

// Each parse overwrites both members, so a document made with a borrowed parser, and the ValueRefs
// taken from it, must not be used after that parser's next text.
struct JsonParser::Memory {
  simdjson::dom::parser parser;
  ParsedDocument document;
};

JsonParser::JsonParser() : _memory(std::make_unique<Memory>()) {}

// Defined here because destroying the unique_ptr needs the complete Memory.
JsonParser::~JsonParser() = default;

JsonDocument::JsonDocument(std::string_view text, std::string_view sourceName, std::size_t room, JsonParser* parser) {
  if (!parser) {
    _ownParser = std::make_unique<JsonParser>();
    parser = _ownParser.get();
  }
  JsonParser::Memory& memory = *parser->_memory;
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(kByteOrderMark)) {
    text.remove_prefix(kByteOrderMark.size());
  }
  Element root;
  // Memory kept from a text as large serves as it is.
  simdjson::error_code error = simdjson::SUCCESS;
  if (memory.parser.capacity() < text.size() || memory.parser.max_depth() != kMaxDepth) {
    error = memory.parser.allocate(text.size(), kMaxDepth);
  }
  if (!error) {
    // The parser reads a little past the end, so it copies a text without room for that into room of its own.
    error = memory.parser.parse(text.data(), text.size(), room < simdjson::SIMDJSON_PADDING).get(root);
  }
  if (error) {
    const std::string_view before = text.substr(0, FaultFinder(text).Find());
    const std::size_t column = before.size() - (before.rfind('\n') + 1) + 1;
    Fail("{}:{}:{}: {}", sourceName, std::ranges::count(before, '\n') + 1, column, simdjson::error_message(error));
  }
  // The tape's first word marks its start; the root value follows.
  const simdjson::dom::document& parsed = memory.parser.doc;
  // Taken only after the parse, since allocating may have replaced the parser's buffers.
  memory.document = {.tape = parsed.tape.get(),
                     .texts = reinterpret_cast<const char*>(parsed.string_buf.get()),
                     .file = InternFileName(sourceName)};
  _root = ValueRef(parsed.tape.get() + 1, &memory.document);
}

JsonDocument::~JsonDocument() = default;

Value ParseJson(std::string_view text, std::string_view sourceName) {
  // The temporary document lasts until the end of this statement, so its tape is still there while
  // Copy reads it.
  return JsonDocument(text, sourceName).Root().Copy();
}

// Walks the whole container, because the count on the tape stops at 0xFFFFFF. In a map, `at` is
// the key's word and the value follows it, so {"a":1,"b":2} takes two steps.
std::size_t parsed::CountOf(const ParsedDocument& document, const std::uint64_t* word) {
  std::size_t count = 0;
  const bool isMap = TagOf(word) == kMap;
  for (const std::uint64_t* at = First(word); at != Closing(document, word); ++count) {
    at = After(document, isMap ? at + 1 : at);
  }
  return count;
}

bool ValueRef::OtherBool() const {
  if (Tree()) {
    return Tree()->AsBool();
  }
  FailExpecting("true or false");
}

std::int64_t ValueRef::OtherInteger() const {
  if (Tree()) {
    return Tree()->AsInteger();
  }
  // 3.0 is accepted as 3, and 3.5 is refused. The limit of 9e18 lies just below 2^63, about
  // 9.22e18, so the cast below cannot overflow; infinity fails the same test. IsNumber comes first
  // so that a text is reported as not being a whole number.
  if (!IsNumber() || AsNumber() != std::trunc(AsNumber()) || std::abs(AsNumber()) > 9e18) {
    FailExpecting("a whole number");
  }
  return static_cast<std::int64_t>(AsNumber());
}

double ValueRef::OtherNumber() const {
  if (Tree()) {
    return Tree()->AsNumber();
  }
  // A ValueRef without a document counts as null here, so no tag is read for it.
  switch (_document ? Tag() : parsed::kNull) {
    case parsed::kUnsigned:
      return static_cast<double>(parsed::NumberOf<std::uint64_t>(Word()));
    case parsed::kText:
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

std::string_view ValueRef::OtherText() const {
  if (Tree()) {
    return Tree()->AsText();
  }
  FailExpecting("text");
}

ValueRef::ItemRange ValueRef::OtherItems() const {
  if (!Tree()) {
    FailExpecting("a list");
  }
  const Value::List& items = Tree()->Items();
  // The range points into the tree's own storage, so it holds only while that list is neither
  // changed nor destroyed.
  return {items.data(), items.data() + items.size(), items.size()};
}

ValueRef::MemberRange ValueRef::OtherMembers() const {
  if (!Tree()) {
    FailExpecting("a map");
  }
  const Value::Map& members = Tree()->Members();
  return {members.data(), members.data() + members.size(), members.size()};
}

std::optional<ValueRef> ValueRef::Find(std::string_view key) const {
  if (Tree()) {
    const Value* member = Tree()->Find(key);
    return member ? std::optional<ValueRef>(*member) : std::nullopt;
  }
  if (GetKind() == Kind::Map) {
    // A linear search in written order: with a duplicate key on the tape the first one wins, so
    // {"a":1,"a":2} gives 1. What is not a map has no members to find and gives none rather than
    // an error.
    for (const MemberRef member : Members()) {
      if (SameShortText(member.first, key)) {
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

// Recurses once for each level of nesting, which kMaxDepth bounds for parsed text. Members are
// appended in written order, and "NaN" or "Infinity" stays text until it is asked for as a number.
Value ValueRef::Copy() const {
  if (Tree()) {
    return *Tree();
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
  // Done at each level, so nested values get a location of their own.
  value.SetLocation(Location());
  return value;
}

std::string ValueRef::Placed(std::string_view message) const {
  return detail::Placed(Location(), message);
}

// Never returns, which is why accessors such as OtherBool can end in a failure without a return
// value.
void ValueRef::Fail(std::string_view message) const {
  throw Error(Placed(message));
}

void ValueRef::FailExpecting(std::string_view wanted) const {
  // The text is passed along only when there is one: OtherText itself fails through here, so
  // asking another kind for its text would not produce a message.
  Fail(detail::Expecting(wanted, GetKind(), IsText() ? AsText() : std::string_view()));
}

}  // namespace hg

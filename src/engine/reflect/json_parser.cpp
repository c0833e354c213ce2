#include <simdjson.h>

#include <algorithm>

#include "engine/base/error.h"
#include "engine/base/text.h"
#include "engine/reflect/value.h"

namespace hg {
namespace {

constexpr std::size_t kMaxDepth = 128;

Value Convert(simdjson::dom::element element, SourceLocation location) {
  using simdjson::dom::element_type;
  Value value;
  switch (element.type()) {
    case element_type::OBJECT: {
      const simdjson::dom::object object = element;
      Value::Map members;
      members.reserve(object.size());
      for (const auto [key, member] : object) {
        members.emplace_back(key, Convert(member, location));
      }
      value = std::move(members);
      break;
    }
    case element_type::ARRAY: {
      const simdjson::dom::array array = element;
      Value::List items;
      items.reserve(array.size());
      for (const simdjson::dom::element item : array) {
        items.push_back(Convert(item, location));
      }
      value = std::move(items);
      break;
    }
    case element_type::STRING:
      value = std::string_view(element);
      break;
    case element_type::INT64:
      value = std::int64_t(element);
      break;
    case element_type::UINT64:
    case element_type::DOUBLE:
      value = double(element);
      break;
    case element_type::BOOL:
      value = bool(element);
      break;
    case element_type::NULL_VALUE:
      break;
  }
  value.SetLocation(location);
  return value;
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

}  // namespace

Value ParseJson(std::string_view text, std::string_view sourceName) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(kByteOrderMark)) {
    text.remove_prefix(kByteOrderMark.size());
  }
  simdjson::dom::parser parser;
  simdjson::dom::element root;
  simdjson::error_code error = parser.allocate(text.size(), kMaxDepth);
  if (!error) {
    error = parser.parse(simdjson::padded_string(text)).get(root);
  }
  if (error) {
    const std::string_view before = text.substr(0, FaultFinder(text).Find());
    const std::size_t column = before.size() - (before.rfind('\n') + 1) + 1;
    Fail("{}:{}:{}: {}", sourceName, std::ranges::count(before, '\n') + 1, column, simdjson::error_message(error));
  }
  return Convert(root, {InternFileName(sourceName), 0});
}

}  // namespace hg

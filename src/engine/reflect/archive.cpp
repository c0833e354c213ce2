#include "engine/reflect/archive.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <span>

#include "engine/base/error.h"
#include "engine/base/text.h"
#include "engine/reflect/json.h"

namespace hg {
namespace {

// Below the readers' limit, so that whatever is written can be read. It also stops a record that contains itself.
constexpr int kMaxDepth = 120;

// Answers the end of the copy. An empty text may have no bytes to point at.
char* CopyBytes(std::string_view text, char* to) {
  if (!text.empty()) {
    std::memcpy(to, text.data(), text.size());
  }
  return to + text.size();
}

// The shortest text that reads back as the number; "NaN" and the infinities, which JSON lacks, travel as text.
template <class Real>
std::string_view NumberText(Real value, std::span<char, 32> room) {
  if (std::isnan(value)) {
    return "\"NaN\"";
  }
  if (std::isinf(value)) {
    return value > 0 ? "\"Infinity\"" : "\"-Infinity\"";
  }
  // A whole number keeps its ".0", so that it reads back as a number with a fraction.
  char* end = fmt::format_to_n(room.data(), room.size() - 2, "{}", value).out;
  if (std::find_if(room.data(), end, [](char c) { return c == '.' || c == 'e'; }) == end) {
    *end++ = '.';
    *end++ = '0';
  }
  return {room.data(), end};
}

std::string Escaped(std::string_view value) {
  std::string text;
  // Broken UTF-8 would make the whole file unreadable.
  for (const char c : EncodeUtf8(DecodeUtf8(value))) {
    if (c == '"' || c == '\\') {
      text += {'\\', c};
    } else if (c == '\n') {
      text += "\\n";
    } else if (static_cast<unsigned char>(c) < ' ') {
      text += fmt::format("\\u{:04x}", c);
    } else {
      text += c;
    }
  }
  return text;
}

// The length of the well-formed UTF-8 sequence that starts the text, in its shortest form; 0 for any other bytes.
std::size_t Utf8SequenceAt(std::string_view text) {
  const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const std::size_t length = std::countl_one(byte(0));
  if (length < 2 || length > 4 || length > text.size()) {
    return 0;
  }
  char32_t code = byte(0) & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) {
      return 0;
    }
    code = code << 6 | (byte(i) & 0x3F);
  }
  constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  return code >= kLeast[length] && code <= 0x10FFFF ? length : 0;
}

bool IsPlainByte(unsigned char c) {
  return c >= ' ' && c < 0x80 && c != '"' && c != '\\';
}

// Whether the text is printable ASCII with no quote or backslash, looked at eight bytes at a time.
bool IsPlainAscii(std::string_view text) {
  constexpr std::uint64_t kOnes = 0x0101010101010101;
  constexpr std::uint64_t kHighBits = kOnes * 0x80;
  const auto hasByteBelow = [](std::uint64_t word, std::uint64_t limit) { return (word - kOnes * limit) & ~word; };
  const auto hasByte = [&](std::uint64_t word, char c) { return hasByteBelow(word ^ (kOnes * c), 1); };
  const auto isPlain = [&](std::uint64_t word) {
    return ((word | hasByteBelow(word, ' ') | hasByte(word, '"') | hasByte(word, '\\')) & kHighBits) == 0;
  };
  const auto isPlainAt = [&](std::size_t at) {
    std::uint64_t word = 0;
    std::memcpy(&word, text.data() + at, sizeof(word));
    return isPlain(word);
  };
  if (text.size() < sizeof(std::uint64_t)) {
    return std::ranges::all_of(text, [](unsigned char c) { return IsPlainByte(c); });
  }
  for (std::size_t at = 0; at + sizeof(std::uint64_t) <= text.size(); at += sizeof(std::uint64_t)) {
    if (!isPlainAt(at)) {
      return false;
    }
  }
  // The last few bytes, in the word that ends the text.
  return isPlainAt(text.size() - sizeof(std::uint64_t));
}

// Whether the text can be written between quotes as it is: printable, no quote or backslash, and whole UTF-8.
bool IsPlainText(std::string_view text) {
  if (IsPlainAscii(text)) {
    return true;
  }
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80) {
      const std::size_t length = Utf8SequenceAt(text.substr(i));
      if (length == 0) {
        return false;
      }
      i += length;
    } else if (IsPlainByte(c)) {
      ++i;
    } else {
      return false;
    }
  }
  return true;
}

std::string Indented(const Value& value, const std::string& indent) {
  const std::string inner = indent + "  ";
  std::vector<std::string> lines;
  if (value.IsMap()) {
    for (const auto& [key, member] : value.Members()) {
      lines.push_back(inner + WriteJson(key) + ": " + Indented(member, inner));
    }
  } else if (value.IsList()) {
    for (const Value& item : value.Items()) {
      lines.push_back(inner + Indented(item, inner));
    }
  }
  if (lines.empty()) {
    return WriteJson(value);
  }
  return fmt::format("{}\n{}\n{}{}", value.IsMap() ? '{' : '[', Join(lines, ",\n"), indent, value.IsMap() ? '}' : ']');
}

}  // namespace

void* Reader::Resolve(ValueRef reference, const TypeInfo&) {
  reference.Fail("an object cannot be referred to here");
}

void Writer::Grow(std::size_t bytes) {
  _text.resize(std::max(_length + bytes, 2 * _text.size()));
}

void Writer::Append(std::string_view text) {
  CopyBytes(text, Extend(text.size()));
}

void Writer::Separate() {
  if (std::exchange(_needsComma, true)) {
    Append(',');
  }
}

void Writer::Open(char bracket) {
  if (++_depth > kMaxDepth) {
    Fail("The data is nested too deeply to be written.");
  }
  Separate();
  Append(bracket);
  _needsComma = false;
}

void Writer::Close(char bracket) {
  --_depth;
  Append(bracket);
  _needsComma = true;
}

void Writer::Null() {
  Separate();
  Append("null");
}

void Writer::Bool(bool value) {
  Separate();
  Append(value ? "true" : "false");
}

void Writer::Integer(std::int64_t value) {
  Separate();
  char digits[24];
  Append({digits, std::to_chars(digits, std::end(digits), value).ptr});
}

void Writer::Number(float value) {
  Separate();
  char room[32];
  Append(NumberText(value, room));
}

void Writer::Number(double value) {
  Separate();
  char room[32];
  Append(NumberText(value, room));
}

void Writer::Text(std::string_view value) {
  Quoted(value, false);
}

void Writer::Quoted(std::string_view value, bool isKey) {
  if (IsPlainText(value)) {
    QuotedPlain(value, isKey);
  } else {
    QuotedPlain(Escaped(value), isKey);
  }
}

void Writer::QuotedPlain(std::string_view value, bool isKey) {
  // Most texts are plain, and go in with their quotes, comma and colon in one piece.
  const bool comma = std::exchange(_needsComma, !isKey);
  char* out = Extend(value.size() + 2 + (comma ? 1 : 0) + (isKey ? 1 : 0));
  if (comma) {
    *out++ = ',';
  }
  *out++ = '"';
  out = CopyBytes(value, out);
  *out++ = '"';
  if (isKey) {
    *out = ':';
  }
}

void Writer::Tree(const Value& value) {
  if (value.IsMap()) {
    Open('{');
    for (const auto& [key, member] : value.Members()) {
      Key(key);
      Tree(member);
    }
    Close('}');
  } else if (value.IsList()) {
    Open('[');
    for (const Value& item : value.Items()) {
      Tree(item);
    }
    Close(']');
  } else if (value.IsBool()) {
    Bool(value.AsBool());
  } else if (value.IsNumber()) {
    const bool whole =
        value.IsText() ? ParseInteger(value.AsText()).has_value() : value.GetKind() == Value::Kind::Integer;
    if (whole) {
      Integer(value.AsInteger());
    } else {
      Number(value.AsNumber());
    }
  } else if (value.IsText()) {
    Text(value.AsText());
  } else {
    Null();
  }
}

void Writer::BeginMap(std::string_view tag) {
  Open('{');
  const bool asked = std::exchange(_tagNext, false);
  if (!tag.empty() && (IsTagged() || asked)) {
    PlainKey("$type");
    PlainText(tag);
  }
}

void Writer::Key(std::string_view name) {
  Quoted(name, true);
}

void Writer::EndMap() {
  Close('}');
}

void Writer::BeginList(std::string_view tag) {
  _listIsWrapped.push_back(IsTagged() && !tag.empty());
  if (_listIsWrapped.back()) {
    BeginMap(tag);
    PlainKey("$values");
  }
  Open('[');
}

void Writer::EndList() {
  Close(']');
  if (_listIsWrapped.back()) {
    EndMap();
  }
  _listIsWrapped.pop_back();
}

Object* Copier::CopyOf(const Object* original) const {
  const auto found = _copies.find(original);
  return found == _copies.end() ? nullptr : found->second;
}

std::string WriteJson(const Value& value, bool indented) {
  if (indented) {
    return Indented(value, "");
  }
  Writer writer(JsonStyle::Plain);
  writer.Tree(value);
  return writer.TakeText();
}

void detail::ReadDocument(const ValueType& type, void* target, ValueRef value, Reader::Source source) {
  Reader reader(source);
  try {
    type.read(target, value, reader);
  } catch (const ContentError&) {
    // What content says is wrong is wrong wherever it was read from, also from a save's record.
    throw;
  } catch (const Error& error) {
    // A save is one line long, so the path of members says more than a position would.
    if (reader.IsContent() || reader.path.empty()) {
      throw;
    }
    Fail("{} (at {})", error.what(), fmt::join(reader.path.rbegin(), reader.path.rend(), "."));
  }
}

}  // namespace hg

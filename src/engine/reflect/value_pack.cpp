/*
 * Turns a Value tree into bytes and back. Each value is a tag byte, its line and a payload that
 * depends on the kind, with the values of a list or a map nested inside. Put writes this
 * recursively and Reader::Take consumes it in the same order, so the two must change together, and
 * the numbering of Value::Kind is part of the format. A failure while reading is remembered in the
 * Reader, and UnpackValue checks for it once at the end.
 */
#include <bit>
#include <cstring>

#include "engine/reflect/value.h"

namespace hg {
namespace {

// As deep as a parsed file may nest.
constexpr int kMaxDepth = 128;
// The kinds, 0 to 6, leave the tag's top bit free: plain text is 0x84.
constexpr std::uint8_t kPlainFlag = 0x80;

// Seven bits a byte, lowest first, with the top bit set while more follow: 300 becomes 0xAC 0x02.
// Zero still takes one byte.
void PutNumber(std::string& out, std::uint64_t number) {
  while (number >= 0x80) {
    out.push_back(static_cast<char>(number | 0x80));
    number >>= 7;
  }
  out.push_back(static_cast<char>(number));
}

void PutText(std::string& out, std::string_view text) {
  PutNumber(out, text.size());
  out.append(text);
}

void Put(std::string& out, const Value& value) {
  const Value::Kind kind = value.GetKind();
  out.push_back(static_cast<char>(static_cast<std::uint8_t>(kind) | (value.IsPlain() ? kPlainFlag : 0)));
  // Through 32 bits, so that a negative line would take five bytes instead of ten.
  PutNumber(out, static_cast<std::uint32_t>(value.Location().line));
  switch (kind) {
    case Value::Kind::Null:
      break;
    case Value::Kind::Bool:
      out.push_back(value.AsBool() ? 1 : 0);
      break;
    case Value::Kind::Integer: {
      const auto number = static_cast<std::uint64_t>(value.AsInteger());
      // Moves the sign to the lowest bit so that small negative numbers stay short: -1 becomes 1,
      // 1 becomes 2, -2 becomes 3.
      PutNumber(out, number << 1 ^ (0 - (number >> 63)));
      break;
    }
    case Value::Kind::Number:
      // The bit pattern brings back the exact double, negative zero included.
      PutNumber(out, std::bit_cast<std::uint64_t>(value.AsNumber()));
      break;
    case Value::Kind::Text:
      PutText(out, value.AsText());
      break;
    case Value::Kind::List:
      PutNumber(out, value.Items().size());
      for (const Value& item : value.Items()) {
        Put(out, item);
      }
      break;
    case Value::Kind::Map:
      PutNumber(out, value.Members().size());
      for (const auto& [key, member] : value.Members()) {
        PutText(out, key);
        Put(out, member);
      }
      break;
  }
}

// Reads what Put wrote; any byte out of place makes it fail.
class Reader {
 public:
  Reader(std::string_view packed, const std::string* file) : _rest(packed), _file(file) {}

  // Also true after a failure, so Failed has to be asked as well.
  bool AtEnd() const { return _failed || _rest.empty(); }
  bool Failed() const { return _failed; }

  Value Take(int depth) {
    if (depth > kMaxDepth || _rest.empty()) {
      return Failure();
    }
    const auto tag = static_cast<std::uint8_t>(_rest.front());
    _rest.remove_prefix(1);
    const auto kind = static_cast<Value::Kind>(tag & ~kPlainFlag);
    const bool isPlain = (tag & kPlainFlag) != 0;
    const std::uint64_t line = TakeNumber();
    if (isPlain && kind != Value::Kind::Text) {
      return Failure();
    }
    Value value = TakePayload(kind, isPlain, depth);
    // Set last, because the payload arrives as a new value without a place.
    value.SetLocation({_file, static_cast<int>(line)});
    return value;
  }

 private:
  // Dropping the remaining bytes makes the reads still pending up the recursion run out at once,
  // so callers need not check after each step.
  Value Failure() {
    _failed = true;
    _rest = {};
    return {};
  }

  std::uint64_t TakeNumber() {
    std::uint64_t number = 0;
    // Ten bytes at most, enough for 64 bits. Running out of bytes or finding no final one is a
    // failure.
    for (int shift = 0; shift < 64 && !_rest.empty(); shift += 7) {
      const auto byte = static_cast<std::uint8_t>(_rest.front());
      _rest.remove_prefix(1);
      number |= std::uint64_t{byte & 0x7Fu} << shift;
      if (byte < 0x80) {
        return number;
      }
    }
    Failure();
    return 0;
  }

  std::string_view TakeText() {
    const std::uint64_t size = TakeNumber();
    // Checked first because substr would quietly shorten the text instead of failing.
    if (size > _rest.size()) {
      Failure();
      return {};
    }
    const std::string_view text = _rest.substr(0, size);
    _rest.remove_prefix(size);
    return text;
  }

  // A count of things that each take at least one byte, so that a damaged count cannot ask for more room than the
  // bytes could fill.
  std::size_t TakeCount() {
    const std::uint64_t count = TakeNumber();
    if (count > _rest.size()) {
      Failure();
      return 0;
    }
    return count;
  }

  Value TakePayload(Value::Kind kind, bool isPlain, int depth) {
    switch (kind) {
      case Value::Kind::Null:
        return {};
      case Value::Kind::Bool: {
        if (_rest.empty() || static_cast<std::uint8_t>(_rest.front()) > 1) {
          return Failure();
        }
        const bool truth = _rest.front() == 1;
        _rest.remove_prefix(1);
        return Value(truth);
      }
      case Value::Kind::Integer: {
        const std::uint64_t zigzag = TakeNumber();
        // Undoes the step in Put: 3 halves to 1, and its low bit flips all bits to give -2.
        return Value(static_cast<std::int64_t>(zigzag >> 1 ^ (0 - (zigzag & 1))));
      }
      case Value::Kind::Number:
        return Value(std::bit_cast<double>(TakeNumber()));
      case Value::Kind::Text: {
        std::string text(TakeText());
        return isPlain ? Value::Plain(std::move(text)) : Value(std::move(text));
      }
      case Value::Kind::List: {
        // Starts as that many nulls, each then replaced in order. After a failure the rest fail
        // immediately on the empty input.
        Value::List items(TakeCount());
        for (Value& item : items) {
          item = Take(depth + 1);
        }
        return Value(std::move(items));
      }
      case Value::Kind::Map: {
        Value::Map members(TakeCount());
        for (auto& [key, member] : members) {
          key = TakeText();
          member = Take(depth + 1);
        }
        return Value(std::move(members));
      }
    }
    // Reached by a tag whose kind is past Map.
    return Failure();
  }

  std::string_view _rest;
  const std::string* _file;
  bool _failed = false;
};

}  // namespace

std::string PackValue(const Value& value) {
  std::string packed;
  Put(packed, value);
  return packed;
}

std::optional<Value> UnpackValue(std::string_view packed, const std::string* file) {
  Reader reader(packed, file);
  Value value = reader.Take(0);
  // Bytes left over after the root also count as damage.
  if (reader.Failed() || !reader.AtEnd()) {
    return std::nullopt;
  }
  return value;
}

}  // namespace hg

#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/object.h"
#include "engine/reflect/value.h"

namespace hg {

class TypeInfo;

// The state of one read of a Value into objects.
class Reader {
 public:
  enum class Source {
    // Saves and replies: unknown members are ignored, and lists are added to what the constructor put there.
    Json,
    // Written by hand: unknown members are errors, and lists replace the constructor's.
    Content,
  };

  explicit Reader(Source source) : _source(source) {}
  virtual ~Reader() = default;

  bool IsContent() const { return _source == Source::Content; }
  // Finds the scene object or template that content refers to, as a `wanted`.
  virtual void* Resolve(ValueRef reference, const TypeInfo& wanted);

  // Reads a member of a map, noting its name if that fails.
  template <class Function>
  void InMember(std::string_view name, const Function& read) {
    try {
      read();
    } catch (...) {
      path.emplace_back(name);
      throw;
    }
  }

  // After a failure: the members that were being read, innermost first.
  std::vector<std::string> path;

 private:
  Source _source;
};

enum class JsonStyle {
  // The save format: "$type" on every object and container, and no member that is null or an unchanged zero.
  Tagged,
  // Ordinary JSON: every member, and "$type" only where the object's class is not the declared one.
  Plain,
};

// Writes JSON text as it goes.
class Writer {
 public:
  // Room for `expectedSize` bytes saves growing the text bit by bit.
  explicit Writer(JsonStyle style, std::size_t expectedSize = 0) : _style(style) { _text.resize(expectedSize); }

  bool IsTagged() const { return _style == JsonStyle::Tagged; }
  std::string TakeText() {
    _text.resize(_length);
    _length = 0;
    return std::move(_text);
  }

  void Null();
  void Bool(bool value);
  void Integer(std::int64_t value);
  void Number(float value);
  void Number(double value);
  void Text(std::string_view value);
  void Tree(const Value& value);

  // Text and keys that the program spells itself, such as a field's name or a colour's hex digits: printable ASCII
  // with no quote or backslash, which goes in as it stands, unchecked.
  void PlainText(std::string_view value) { QuotedPlain(value, false); }
  void PlainKey(std::string_view name) { QuotedPlain(name, true); }

  // The tag is written in the tagged style, or when TagNextMap asked for it. It is plain text.
  void BeginMap(std::string_view tag = {});
  void Key(std::string_view name);
  void EndMap();
  void BeginList(std::string_view tag = {});
  void EndList();
  void TagNextMap() { _tagNext = true; }

  // Set while a field marked AsName is written.
  bool enumsAsNames = false;

 private:
  void Separate();
  void Open(char bracket);
  void Close(char bracket);
  // A text between quotes, after a comma when one is due, and as a key followed by its colon.
  void Quoted(std::string_view value, bool isKey);
  void QuotedPlain(std::string_view value, bool isKey);

  // Makes room for `bytes` more at the end of the text, and answers where they go.
  char* Extend(std::size_t bytes) {
    if (_text.size() - _length < bytes) {
      Grow(bytes);
    }
    char* end = _text.data() + _length;
    _length += bytes;
    return end;
  }
  void Grow(std::size_t bytes);
  void Append(std::string_view text);
  void Append(char c) { *Extend(1) = c; }

  JsonStyle _style;
  // The first `_length` bytes are the text written so far; the rest is room for more.
  std::string _text;
  std::size_t _length = 0;
  std::vector<bool> _listIsWrapped;
  int _depth = 0;
  bool _needsComma = false;
  bool _tagNext = false;
};

// The state of one deep copy: references to objects copied along are pointed at their copies.
class Copier {
 public:
  void Map(const Object* original, Object* copy) { _copies[original] = copy; }
  // Null for an object that is not part of the copy.
  Object* CopyOf(const Object* original) const;

 private:
  std::unordered_map<const Object*, Object*> _copies;
};

}  // namespace hg

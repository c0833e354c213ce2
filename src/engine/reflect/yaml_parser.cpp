/*
 * Turns YAML text into a tree of Value objects that know their file and line. The parser's events
 * drive a stack of open containers: a start event pushes one, and its end event pops it and hands
 * it to the container below, or makes it the root. Scalars, nulls and aliases enter the tree the
 * same way, and anchored values are kept aside for later aliases.
 */
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

#include <map>
#include <sstream>

#include "engine/base/error.h"
#include "engine/reflect/value.h"

namespace hg {
namespace {

// Counts containers open at once: 128 may nest, and the 129th fails.
constexpr std::size_t kMaxDepth = 128;
// Aliases of aliases grow a tree as the powers of two do; no content file comes near this many values.
constexpr std::size_t kMostValuesByAlias = 1'000'000;

std::size_t ValuesIn(const Value& value) {
  std::size_t count = 1;
  if (value.IsList()) {
    for (const Value& item : value.Items()) {
      count += ValuesIn(item);
    }
  } else if (value.IsMap()) {
    for (const auto& [key, member] : value.Members()) {
      count += ValuesIn(member);
    }
  }
  return count;
}

// Builds the tree straight from the parser's events, which is several times faster than by way of its own nodes.
class TreeHandler final : public YAML::EventHandler {
 public:
  explicit TreeHandler(const std::string* file) : _file(file) {}

  Value TakeRoot() { return std::move(_root); }

  void OnDocumentStart(const YAML::Mark&) override {}
  void OnDocumentEnd() override {}

  void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add(At(Value(), mark), anchor); }

  // An anchored container is remembered only when it closes, so an alias inside it finds nothing
  // and fails. The count includes what earlier aliases put into the value: a list of ten scalars
  // counts 11, and a list of ten aliases to it 1 + 10 * 11 = 111.
  void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
    if (!_anchored.contains(anchor)) {
      At(Value(), mark).Fail("an alias cannot refer to the value it is part of");
    }
    _valuesByAlias += ValuesIn(_anchored[anchor]);
    if (_valuesByAlias > kMostValuesByAlias) {
      At(Value(), mark).Fail(fmt::format("aliases expand to more than {} values", kMostValuesByAlias));
    }
    Add(_anchored[anchor], YAML::NullAnchor);
  }

  void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                const std::string& text) override {
    // The parser tags a quoted or block scalar "!" when it has no tag of its own, so "12" in
    // quotes stays text while a bare 12 goes to Value::Plain.
    const bool quoted = tag == "!";
    Add(At(quoted ? Value(text) : Value::Plain(text), mark), anchor);
  }

  void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                       YAML::EmitterStyle::value) override {
    Open(At(Value::List(), mark), anchor);
  }

  void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                  YAML::EmitterStyle::value) override {
    Open(At(Value::Map(), mark), anchor);
  }

  void OnSequenceEnd() override { Close(); }
  void OnMapEnd() override { Close(); }

 private:
  struct Container {
    Value value;
    YAML::anchor_t anchor;
    std::optional<Value> key;
  };

  Value At(Value value, const YAML::Mark& mark) const {
    // The parser counts lines from zero.
    value.SetLocation({_file, mark.line + 1});
    return value;
  }

  void Open(Value value, YAML::anchor_t anchor) {
    if (_open.size() >= kMaxDepth) {
      value.Fail("nested too deeply");
    }
    _open.push_back({std::move(value), anchor});
  }

  // Popping comes before Add, which takes the top of the stack for the parent. Merging does too,
  // so that an anchored map is remembered with its merged keys.
  void Close() {
    Container container = std::move(_open.back());
    _open.pop_back();
    ApplyMergeKey(container.value);
    Add(std::move(container.value), container.anchor);
  }

  static void ApplyMergeKey(Value& map) {
    if (!map.Find("<<")) {
      return;
    }
    const Value merged = map.At("<<");
    map.Remove("<<");
    for (const Value& source : merged.IsList() ? merged.Items() : Value::List{merged}) {
      for (const auto& [key, member] : source.Members()) {
        // The map's own keys win over merged ones, and an earlier source in a list wins over a
        // later one.
        if (!map.Find(key)) {
          map[key] = member;
        }
      }
    }
  }

  void Add(Value value, YAML::anchor_t anchor) {
    if (anchor != YAML::NullAnchor) {
      _anchored[anchor] = value;
    }
    if (_open.empty()) {
      _root = std::move(value);
      return;
    }
    // A map gets keys and members by turns: with no key waiting the value becomes the key,
    // otherwise it is the member, and taking the key out makes the next value a key again.
    Container& parent = _open.back();
    if (parent.value.IsList()) {
      parent.value.Items().push_back(std::move(value));
    } else if (!parent.key) {
      parent.key = std::move(value);
    } else {
      const Value key = *std::exchange(parent.key, std::nullopt);
      if (parent.value.Find(key.AsText())) {
        key.Fail(fmt::format("\"{}\" is written twice", key.AsText()));
      }
      if (value.IsNull()) {
        value.SetLocation(key.Location());
      }
      parent.value.Members().emplace_back(key.AsText(), std::move(value));
    }
  }

  const std::string* _file;
  std::vector<Container> _open;
  std::map<YAML::anchor_t, Value> _anchored;
  std::size_t _valuesByAlias = 0;
  Value _root;
};

}  // namespace

std::string_view YamlParserBuild() {
  return __DATE__ " " __TIME__;
}

// Reads only the first document of the text.
Value ParseYaml(std::string_view text, std::string_view sourceName) {
  TreeHandler handler(InternFileName(sourceName));
  try {
    std::istringstream stream{std::string(text)};
    YAML::Parser(stream).HandleNextDocument(handler);
  } catch (const YAML::Exception& error) {
    Fail("{}:{}:{}: {}", sourceName, error.mark.line + 1, error.mark.column + 1, error.msg);
  }
  Value root = handler.TakeRoot();
  if (root.IsNull()) {
    // An empty file: whatever expected something in it names the file.
    root.SetLocation({InternFileName(sourceName), 1});
  }
  return root;
}

}  // namespace hg

/*
 * Turns the written description of an object into a plain one, with no template, set or repeat
 * left in it. ExpandObject starts from a copy of the expanded template, or from an empty map, and
 * Apply lays the written keys over it; children go back through ExpandObjects, so the work
 * recurses down the tree and into further template files. Expansions, shared through Use, holds
 * finished templates by path and the paths still being read. It is emptied when the last
 * KeptExpansions ends, so a reference from ExpandedTemplate must not be used after that.
 */
#include "engine/scene/template_expansion.h"

#include <deque>
#include <map>
#include <set>

#include "engine/assets/assets.h"
#include "engine/base/text.h"
#include "engine/reflect/json.h"

namespace hg {
namespace {

struct Expansions {
  std::map<std::string, Value> done;
  std::set<std::string> inProgress;
  int keepers = 0;
};

// A map whose single key names a type stands for a record of that type.
const TypeInfo* RecordType(const Value& map) {
  if (const Value* tag = map.Find("$type")) {
    return TypeInfo::Find(tag->AsText());
  }
  // A map with two or more keys and no $type is a plain map, and Merge then goes member by member.
  return map.Members().size() == 1 ? TypeInfo::Find(map.Members()[0].first) : nullptr;
}

// Maps merge key by key, and anything else, lists included, is replaced whole: {a: 1, b: 2}
// changed by {b: 3} gives {a: 1, b: 3}. A change that names another record type also replaces,
// since fields of the old type would not fit the new one.
void Merge(Value& target, const Value& change) {
  const bool bothMaps = target.IsMap() && change.IsMap();
  if (!bothMaps || (RecordType(change) && RecordType(change) != RecordType(target))) {
    target = change;
    return;
  }
  for (const auto& [key, member] : change.Members()) {
    Merge(target[key], member);
  }
}

// A component given by its shorthand must become a map before other fields can be merged with it.
Value Spelled(const std::string& typeName, const Value& fields) {
  const TypeInfo* type = TypeInfo::Find(typeName);
  if (fields.IsMap() || fields.IsNull() || !type || type->ShorthandName().empty()) {
    return fields;
  }
  Value map = Value::Map{{type->ShorthandName(), fields}};
  // The new map stands for the shorthand value, so errors about it must point at the same line.
  map.SetLocation(fields.Location());
  return map;
}

// A null value adds a component that is not there yet and leaves an existing one as it is. The
// text "remove" takes it away, which fails if there is none.
void ChangeComponent(Value& object, const std::string& typeName, const Value& fields) {
  if (fields.IsText() && fields.AsText() == "remove") {
    if (!object.Remove(typeName)) {
      fields.Fail(fmt::format("there is no {} to remove", typeName));
    }
  } else if (!fields.IsNull() || !object.Find(typeName)) {
    Merge(object[typeName], Spelled(typeName, fields));
  }
}

void Append(Value& object, std::string_view key, const Value::List& items) {
  if (!object.Find(key)) {
    object[key] = Value::List();
  }
  std::ranges::copy(items, std::back_inserter(object[key].Items()));
}

Value* FindChild(Value& object, const std::string& name) {
  if (Value* children = object.Find("children")) {
    for (Value& child : children->Items()) {
      if (const Value* childName = child.Find("name"); childName && childName->AsText() == name) {
        return &child;
      }
    }
  }
  return nullptr;
}

// The nearest descendant from which the path leads somewhere.
Value* FindDescendant(Value& root, const std::string& path) {
  // Breadth first, so a shallow match wins over a deeper one. Each object in the queue is tried as
  // the start of the whole path.
  for (std::deque<Value*> queue = {&root}; !queue.empty(); queue.pop_front()) {
    Value* found = queue.front();
    for (const std::string& name : Split(path, '/')) {
      found = found ? FindChild(*found, name) : nullptr;
    }
    if (found) {
      return found;
    }
    if (Value* children = queue.front()->Find("children")) {
      for (Value& child : children->Items()) {
        queue.push_back(&child);
      }
    }
  }
  return nullptr;
}

void Apply(Value& object, const Value& changes) {
  for (const auto& [key, value] : changes.Members()) {
    if (key == "children") {
      Append(object, key, ExpandObjects(value));
    } else if (key == "components") {
      Append(object, key, value.Items());
    } else if (!key.empty() && std::isupper(static_cast<unsigned char>(key[0]))) {
      ChangeComponent(object, key, value);
    } else if (key != "template" && key != "set" && key != "repeat") {
      object[key] = value;
    }
  }
  // Comes after all the other keys, wherever it was written, so that its paths can also reach
  // children that this same change appended.
  if (const Value* inner = changes.Find("set")) {
    for (const auto& [path, innerChanges] : inner->Members()) {
      Value* descendant = FindDescendant(object, path);
      if (!descendant) {
        innerChanges.Fail(fmt::format("there is no object \"{}\" to change", path));
      }
      Apply(*descendant, innerChanges);
    }
  }
}

// A missing key counts as zero, so the first step from an object without a position lands on the
// step itself.
void Shift(Value& object, std::string_view key, const Value* step) {
  if (step) {
    const Vec3 sum = (object.Find(key) ? FromValue<Vec3>(object.At(key)) : Vec3(0)) + FromValue<Vec3>(*step);
    object[key] = Value::List{sum.x, sum.y, sum.z};
  }
}

}  // namespace

Value ExpandObject(const Value& written) {
  const Value* base = written.Find("template");
  Value object = base ? ExpandedTemplate(base->AsText(), *base) : Value(Value::Map());
  object.SetLocation(written.Location());
  Apply(object, written);
  return object;
}

Value::List ExpandObjects(const Value& written) {
  Value::List objects;
  for (const ValueRef listed : detail::ListItems(written)) {
    // The items of a tree are trees.
    const Value& item = *listed.Tree();
    objects.push_back(ExpandObject(item));
    const Value* repeat = item.Find("repeat");
    // A row of posts or seats, not a way to fill the memory.
    constexpr std::int64_t kMostCopies = 1000;
    const std::int64_t count = repeat ? detail::ReadInteger(repeat->At("count"), 1, kMostCopies) : 1;
    for (std::int64_t i = 1; i < count; ++i) {
      // Each copy starts from the one before, so steps add up: position x 1, step x 2 and count 3
      // give x at 1, 3 and 5.
      Value next = objects.back();
      Shift(next, "position", repeat->Find("step"));
      Shift(next, "rotation", repeat->Find("turn"));
      objects.push_back(std::move(next));
    }
  }
  return objects;
}

const Value& ExpandedTemplate(const std::string& path, ValueRef user) {
  Expansions& expansions = Use<Expansions>();
  if (const auto found = expansions.done.find(path); found != expansions.done.end()) {
    return found->second;
  }
  const ContentFile* file = Use<Assets>().FindFile("templates", path);
  if (!file) {
    user.Fail(fmt::format("there is no template \"{}\"", path));
  }
  // Must come before the ScopeExit below: when the path is already being read, the failure here
  // must leave the outer call's entry in place.
  if (!expansions.inProgress.insert(path).second) {
    user.Fail(fmt::format("the template \"{}\" contains itself", path));
  }
  const ScopeExit finished([&] { expansions.inProgress.erase(path); });
  Value object = file->ReadYaml([&](const Value& written) {
    Value expanded = ExpandObject(written);
    if (!written.Find("name")) {
      // The last part of the path, so "props/lamp" is named "lamp"; without a slash, rfind gives
      // npos, and adding 1 wraps to 0, which takes the whole path. This also replaces a name
      // inherited from a base template.
      expanded["name"] = path.substr(path.rfind('/') + 1);
    }
    return expanded;
  });
  return expansions.done[path] = std::move(object);
}

KeptExpansions::KeptExpansions() {
  ++Use<Expansions>().keepers;
}

KeptExpansions::~KeptExpansions() {
  Expansions& expansions = Use<Expansions>();
  if (--expansions.keepers == 0) {
    expansions.done.clear();
  }
}

}  // namespace hg

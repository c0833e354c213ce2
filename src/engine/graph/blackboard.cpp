/*
 * Stores a graph's named values and carries them between content, saved JSON, plain text and other
 * blackboards. The values are type-erased: creating, copying, reading and writing go through each
 * variable's ValueType. The names in VariableTypes link JSON to those types, looked up by name
 * when reading and by address when writing. Set replaces a variable of the same name, and the list
 * otherwise keeps the order in which variables were added.
 */
#include "engine/graph/blackboard.h"

#include <algorithm>
#include <map>

#include "engine/base/text.h"
#include "engine/reflect/json.h"

namespace hg {
namespace {

// Filled before main.
std::map<std::string, const ValueType*>& VariableTypes() {
  // Write puts these names into saved text, so renaming one makes text saved earlier fail to load.
  static std::map<std::string, const ValueType*> types = {{"bool", &ValueTypeOf<bool>()},
                                                          {"int", &ValueTypeOf<int>()},
                                                          {"uint64", &ValueTypeOf<std::uint64_t>()},
                                                          {"float", &ValueTypeOf<float>()},
                                                          {"string", &ValueTypeOf<std::string>()},
                                                          {"DateTime", &ValueTypeOf<DateTime>()},
                                                          {"Vec2", &ValueTypeOf<Vec2>()},
                                                          {"Vec3", &ValueTypeOf<Vec3>()},
                                                          {"Object", &ValueTypeOf<Handle<Object>>()}};
  return types;
}

std::string TypeItLooksLike(ValueRef value) {
  if (value.IsBool()) {
    return "bool";
  }
  if (value.IsNumber()) {
    // Decided by the JSON text: 0.5 has a point and is a float, 3 has none and is an int.
    return ContainsText(WriteJson(value.Copy()), ".") ? "float" : "int";
  }
  return "string";
}

}  // namespace

std::string Variable::ToText() const {
  // Goes in without the quotes that JSON would add, so that Substitute can place it in running
  // text.
  if (const std::string* text = As<std::string>()) {
    return *text;
  }
  if (const float* number = As<float>()) {
    return hg::ToText(*number);
  }
  Writer writer(JsonStyle::Plain);
  _type->write(_value.get(), writer);
  return writer.TakeText();
}

Variable Variable::Copied(Copier& copier) const {
  // Fresh storage from create() is what makes the copy independent; copying the Variable itself
  // would share the value.
  Variable copy(_name, *_type, _type->create());
  _type->copy(copy._value.get(), _value.get(), copier);
  return copy;
}

void Blackboard::AddType(std::string name, const ValueType& type) {
  // Adding a name again replaces the type it stood for.
  VariableTypes()[std::move(name)] = &type;
}

const Variable* Blackboard::FindVariable(std::string_view name) const {
  // The returned pointer goes into the vector, so it holds only until a variable is added or the
  // list is replaced.
  const auto found = std::ranges::find(_variables, name, &Variable::_name);
  return found == _variables.end() ? nullptr : &*found;
}

void Blackboard::Set(const Variable& variable) {
  Copier copier;
  // Copied before the list is touched, since `variable` may be an element of it. A match is
  // replaced whole, type included: pointers that Find gave out for the old value must not be used
  // afterwards.
  Variable copy = variable.Copied(copier);
  if (const auto found = std::ranges::find(_variables, variable._name, &Variable::_name); found != _variables.end()) {
    *found = std::move(copy);
  } else {
    _variables.push_back(std::move(copy));
  }
}

void Blackboard::OverwriteFrom(const Blackboard& other) {
  for (const Variable& variable : other._variables) {
    Set(variable);
  }
}

std::string Blackboard::Serialize() const {
  return ToJson(*this);
}

Blackboard Blackboard::Deserialize(std::string_view json) {
  return FromJson<Blackboard>(json, "blackboard");
}

std::string Blackboard::Substitute(std::string text) const {
  for (const Variable& variable : _variables) {
    // "[count] left" becomes "3 left" when count is 3. Variables are applied in list order, so a
    // mark inside an inserted value is replaced only if its variable comes later, or is the same
    // one met again in no later pass.
    if (const std::string mark = "[" + variable._name + "]"; ContainsText(text, mark)) {
      text = ReplaceAll(text, mark, variable.ToText());
    }
  }
  return text;
}

void Codec<Blackboard>::Read(Blackboard& target, ValueRef value, Reader& reader) {
  // Reading replaces the whole blackboard and does not merge into it.
  target = {};
  for (const auto [name, declared] : detail::MapMembers(value)) {
    // A map always means {type: value}, so a value that is itself a map has to be wrapped in its
    // type's name.
    if (declared.IsMap() && declared.Members().size() != 1) {
      declared.Fail("a variable is written as {its type: its value}");
    }
    // `share: {float: 2}` gives the type "float" and the value 2, while a bare `share: 2` is taken
    // for an int.
    const std::string typeName =
        declared.IsMap() ? std::string(declared.Members()[0].first) : TypeItLooksLike(declared);
    const ValueRef written = declared.IsMap() ? declared.Members()[0].second : declared;
    const auto type = VariableTypes().find(typeName);
    if (type == VariableTypes().end()) {
      declared.Fail(fmt::format("a variable cannot be a \"{}\"", typeName));
    }
    const Variable variable(std::string(name), *type->second, type->second->create());
    // A null leaves the value that create() made. A bare null counts as a string.
    if (!written.IsNull()) {
      reader.InMember(name, [&] { variable._type->read(variable._value.get(), written, reader); });
    }
    target._variables.push_back(variable);
  }
}

void Codec<Blackboard>::Write(const Blackboard& source, Writer& writer) {
  writer.BeginMap();
  for (const Variable& variable : source._variables) {
    // Compares addresses, so a type is found only if the very ValueType object of the variable was
    // added.
    const auto type =
        std::ranges::find_if(VariableTypes(), [&](const auto& known) { return known.second == variable._type; });
    // As returns non-null for any variable of the reference type, even if the reference itself is
    // empty, so all references are skipped.
    if (type != VariableTypes().end() && !variable.As<Handle<Object>>()) {
      writer.Key(variable._name);
      // The type is written even for plain values, as in {"count": {"int": 3}}, so that reading
      // back does not have to guess it.
      writer.BeginMap();
      writer.Key(type->first);
      variable._type->write(variable._value.get(), writer);
      writer.EndMap();
    }
  }
  writer.EndMap();
}

void Codec<Blackboard>::Copy(Blackboard& target, const Blackboard& source, Copier& copier) {
  target = {};
  for (const Variable& variable : source._variables) {
    // The caller's Copier serves all variables here, whereas Set starts a new one for each.
    // `source` must not be `target`, which has just been emptied.
    target._variables.push_back(variable.Copied(copier));
  }
}

}  // namespace hg

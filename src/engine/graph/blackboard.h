#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/reflect/type.h"

namespace hg {

class Blackboard;

// A named, typed value. Copies share the value; a Blackboard copies it.
class Variable {
 public:
  template <class T>
  static Variable Of(std::string name, T value) {
    if constexpr (std::is_convertible_v<T, std::string_view> && !std::is_same_v<T, std::string>) {
      return Of(std::move(name), std::string(value));
    } else if constexpr (kIsHandle<T> && !std::is_same_v<T, Handle<Object>>) {
      // Every reference is kept as one kind, so that a task can ask for any type the object has.
      return Of(std::move(name), value.template As<Object>());
    } else {
      return Variable(std::move(name), ValueTypeOf<T>(), std::shared_ptr<void>(new T(std::move(value))));
    }
  }

  const std::string& Name() const { return _name; }
  // Null when the variable is of another type.
  template <class T>
  T* As() const {
    return _type->id == typeid(T) ? static_cast<T*>(_value.get()) : nullptr;
  }
  // Text as it is, anything else as JSON.
  std::string ToText() const;

  template <class T>
  static constexpr bool kIsHandle = requires(T handle) { []<class U>(const Handle<U>&) {}(handle); };

 private:
  friend class Blackboard;
  friend struct Codec<Blackboard>;

  Variable(std::string name, const ValueType& type, std::shared_ptr<void> value)
      : _name(std::move(name)), _type(&type), _value(std::move(value)) {}
  Variable Copied(Copier& copier) const;

  std::string _name;
  const ValueType* _type;
  std::shared_ptr<void> _value;
};

// The variables of a graph. In content, plain values take the type they look like, and others name theirs:
//   variables: {count: 0, share: 0.5, done: false, who: "", due: {DateTime: 2025-08-01}}
class Blackboard {
 public:
  // With HG_AT_STARTUP: lets content declare variables of the type, and lets them be saved.
  template <class T>
  static void AddType(std::string name) {
    AddType(std::move(name), ValueTypeOf<T>());
  }

  Blackboard() = default;
  Blackboard(const Blackboard& other) { OverwriteFrom(other); }
  Blackboard(Blackboard&&) = default;
  Blackboard& operator=(Blackboard other) {
    std::swap(_variables, other._variables);
    return *this;
  }

  const std::vector<Variable>& Variables() const { return _variables; }
  const Variable* FindVariable(std::string_view name) const;
  // Null when there is no such variable of that type.
  template <class T>
  T* Find(std::string_view name) const {
    const Variable* variable = FindVariable(name);
    return variable ? variable->As<T>() : nullptr;
  }
  // The type's default when there is no such variable. A whole number also reads as a float.
  template <class T>
  T Get(std::string_view name) const {
    if constexpr (Variable::kIsHandle<T>) {
      const auto* object = Find<Handle<Object>>(name);
      return object ? dynamic_cast<decltype(T().Get())>(object->Get()) : nullptr;
    } else {
      if constexpr (std::is_same_v<T, float>) {
        if (const int* whole = Find<int>(name)) {
          return static_cast<float>(*whole);
        }
      }
      const T* value = Find<T>(name);
      return value ? *value : T();
    }
  }

  // These add the variable when it is missing.
  template <class T>
  void Set(std::string name, T value) {
    Set(Variable::Of(std::move(name), std::move(value)));
  }
  void Set(const Variable& variable);
  // Takes every variable of the other; those it lacks stay as they are.
  void OverwriteFrom(const Blackboard& other);

  // References, and variables of types that were never added, are left out.
  std::string Serialize() const;
  // Throws an Error for damaged text.
  static Blackboard Deserialize(std::string_view json);

  // Replaces each "[name]" in the text by that variable's value.
  std::string Substitute(std::string text) const;

 private:
  friend struct Codec<Blackboard>;
  static void AddType(std::string name, const ValueType& type);

  std::vector<Variable> _variables;
};

template <>
struct Codec<Blackboard> {
  static std::string Name() { return "Blackboard"; }
  static void Read(Blackboard& target, ValueRef value, Reader& reader);
  static void Write(const Blackboard& source, Writer& writer);
  static void Copy(Blackboard& target, const Blackboard& source, Copier& copier);
  static bool IsZero(const Blackboard&) { return false; }
};

// A task's input or output: a constant, or `$name` for a variable of the graph's blackboard.
template <class T>
struct Param {
  Param() = default;
  Param(T constant) : value(std::move(constant)) {}
  static Param BoundTo(std::string name) {
    Param param;
    param.variable = std::move(name);
    return param;
  }

  T Get(const Blackboard& blackboard) const { return variable.empty() ? value : blackboard.Get<T>(variable); }
  void Set(Blackboard& blackboard, T newValue) {
    if (variable.empty()) {
      value = std::move(newValue);
    } else {
      blackboard.Set(variable, std::move(newValue));
    }
  }
  // The value in its place, to be changed there. A missing variable is added.
  T& Edit(Blackboard& blackboard) {
    if (!variable.empty() && !blackboard.Find<T>(variable)) {
      blackboard.Set(variable, value);
    }
    return variable.empty() ? value : *blackboard.Find<T>(variable);
  }

  T value{};
  std::string variable;
};

template <class T>
struct Codec<Param<T>> {
  static std::string Name() { return Codec<T>::Name(); }
  static void Read(Param<T>& target, ValueRef value, Reader& reader) {
    target.variable.clear();
    if (const std::optional<ValueRef> name = value.Find("$variable")) {
      target.variable = name->AsText();
    } else if (reader.IsContent() && value.IsText() && value.AsText().starts_with('$')) {
      target.variable = value.AsText().substr(1);
    } else {
      Codec<T>::Read(target.value, value, reader);
    }
  }
  static void Write(const Param<T>& source, Writer& writer) {
    if (source.variable.empty()) {
      Codec<T>::Write(source.value, writer);
    } else {
      writer.Tree(Value::Map{{"$variable", source.variable}});
    }
  }
  static void Copy(Param<T>& target, const Param<T>& source, Copier& copier) {
    target.variable = source.variable;
    Codec<T>::Copy(target.value, source.value, copier);
  }
  static bool IsZero(const Param<T>& source) { return source.variable.empty() && Codec<T>::IsZero(source.value); }
};

}  // namespace hg

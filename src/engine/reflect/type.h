#pragma once

#include <bit>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/base/error.h"
#include "engine/reflect/codec.h"
#include "engine/reflect/type_info.h"

namespace hg {

// A type lists its fields and methods once, for saves, content, copies and calls by name:
//
//   void Door::Describe(Type<Door>& type) {
//     type.Field("_openSeconds", &Door::_openSeconds).Field("_sign", &Door::_sign);
//     type.Method("Open", &Door::Open);
//   }
//   HG_REGISTER(Door, Component, IInteractable)
template <class T>
class Type {
 public:
  // Qualifies the name in saves: "ContractSystem.FixedTermContract".
  Type& Namespace(std::string space) {
    _info.Rename(std::move(space), _info._name);
    return *this;
  }
  // For a class whose C++ name will not do, such as an instance of a template.
  Type& Name(std::string name) {
    _info.Rename(_info._namespace, std::move(name));
    return *this;
  }
  // Inherits a base's fields and methods. HG_REGISTER does this for the bases it is given.
  template <class B>
  Type& Base() {
    static_assert(std::is_base_of_v<B, T>);
    const TypeInfo& base = TypeOf<B>();
    if (!_info.IsA(base)) {
      _info._bases.push_back({&base, [](void* object) -> void* { return static_cast<B*>(static_cast<T*>(object)); }});
    }
    return *this;
  }

  template <class M, class Owner>
  Type& Field(std::string name, M Owner::* member) {
    static_assert(!std::is_function_v<M>, "Use Property or Method for a member function");
    M T::* own = member;
    AddField<M>(std::move(name)).offset = std::bit_cast<std::ptrdiff_t>(own);
    return *this;
  }
  // A value that is written for information and ignored on reading.
  template <class Getter>
  Type& Property(std::string name, Getter getter) {
    using M = std::remove_cvref_t<std::invoke_result_t<Getter, const T&>>;
    AddField<M>(std::move(name)).get = [getter](const void* object, void* result) {
      *static_cast<M*>(result) = std::invoke(getter, *static_cast<const T*>(object));
    };
    return *this;
  }
  // A field behind accessors, for when a change must be noticed. The setter also runs while content loads.
  template <class Getter, class Setter>
  Type& Property(std::string name, Getter getter, Setter setter) {
    using M = std::remove_cvref_t<std::invoke_result_t<Getter, const T&>>;
    Property(std::move(name), getter);
    _info._fields.back().set = [setter](void* object, const void* value) {
      std::invoke(setter, *static_cast<T*>(object), *static_cast<const M*>(value));
    };
    return *this;
  }

  // These qualify the field listed last.
  Type& NotSaved() {
    _info._fields.back().saved = false;
    return *this;
  }
  // A zero of this field is saved where the constructor gives another value, which it would read back as.
  Type& ZeroKept() {
    _info._fields.back().zeroKept = true;
    return *this;
  }
  // A copy holds what the original holds: the same record for a pointer, a new list of the same records for a list.
  // For what a record refers to but does not own, such as a shared configuration.
  Type& SharedOnCopy() {
    FieldInfo& field = _info._fields.back();
    if (!field.type->share) {
      Fail("The field {} of {} cannot be shared by a copy.", field.name, _info.Name());
    }
    field.sharedOnCopy = true;
    return *this;
  }
  // An enumeration that is saved by name instead of by number.
  Type& AsName() {
    _info._fields.back().writtenAsName = true;
    return *this;
  }
  // A number read into this field, or each number of a list or a map read into it, must lie within these bounds, or
  // the read fails naming it.
  Type& Within(double least, double most) {
    _info._fields.back().within = {least, most};
    return *this;
  }
  // A text read into this field may hold at most this many bytes, or the read fails naming it.
  Type& Longest(std::size_t bytes) {
    _info._fields.back().longest = bytes;
    return *this;
  }
  // A count, of things or of times: a whole number from 0 to a billion.
  Type& Count() { return Within(0, 1e9); }
  // Content may give this field's value in place of the whole record: `Text: Hello` for `Text: {text: Hello}`.
  Type& Shorthand() {
    _info._shorthand = _info._fields.back().name;
    return *this;
  }

  // Content that names one which is not there loses only that one: it is logged once and read as none.
  Type& MayBeMissing() {
    _info._mayBeMissing = true;
    return *this;
  }

  // A method that content can wire to an event. Its result is dropped; a Task runs on.
  template <class Result, class Owner, class... Params>
  Type& Method(std::string name, Result (Owner::*method)(Params...)) {
    return AddMethod<std::remove_cvref_t<Params>...>(std::move(name), method, std::index_sequence_for<Params...>());
  }
  template <class Result, class Owner, class... Params>
  Type& Method(std::string name, Result (Owner::*method)(Params...) const) {
    return AddMethod<std::remove_cvref_t<Params>...>(std::move(name), method, std::index_sequence_for<Params...>());
  }

  // hook(T&, Value&) may edit the tree before the fields are read, to migrate an old save. It costs a copy.
  template <class Hook>
  Type& BeforeRead(Hook hook) {
    _info._beforeRead = [hook](void* object, Value& value) { std::invoke(hook, *static_cast<T*>(object), value); };
    return *this;
  }
  // Runs after reading and after copying. Other scene objects may not have been read yet.
  template <class Hook>
  Type& AfterRead(Hook hook) {
    _info._afterRead = [hook](void* object) { std::invoke(hook, *static_cast<T*>(object)); };
    return *this;
  }
  // hook(T&, ValueRef) runs after content is read, never after a save or a copy: to refuse a name that the rest of
  // the content lacks, with ValueRef::Fail at the place where it is written.
  template <class Hook>
  Type& AfterContentRead(Hook hook) {
    _info._afterContentRead = [hook](void* object, ValueRef value) {
      std::invoke(hook, *static_cast<T*>(object), value);
    };
    return *this;
  }
  template <class Hook>
  Type& BeforeWrite(Hook hook) {
    _info._beforeWrite = [hook](void* object) { std::invoke(hook, *static_cast<T*>(object)); };
    return *this;
  }

  static TypeInfo& Info() {
    detail::AwaitRegistrations();
    static TypeInfo info;
    if (!info._id) {
      Type(info).Build();
    }
    return info;
  }

  template <class... Bases>
  static bool Register() {
    Type type(Info());
    (type.template Base<Bases>(), ...);
    type._info.Register();
    return true;
  }

 private:
  explicit Type(TypeInfo& info) : _info(info) {}

  void Build() {
    _info.Identify(typeid(T));
    if constexpr (std::is_default_constructible_v<T>) {
      _info._create = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
    }
    if constexpr (std::is_polymorphic_v<T>) {
      _info._toObject = [](void* object) { return dynamic_cast<Object*>(static_cast<T*>(object)); };
      _info._fromObject = [](Object* object) -> void* { return dynamic_cast<T*>(object); };
    }
    if constexpr (requires { T::Describe(*this); }) {
      T::Describe(*this);
    }
  }

  template <class M>
  FieldInfo& AddField(std::string name) {
    FieldInfo& field = _info._fields.emplace_back();
    field.name = std::move(name);
    field.type = &ValueTypeOf<M>();
    return field;
  }

  template <class... Params, class Function, std::size_t... I>
  Type& AddMethod(std::string name, Function function, std::index_sequence<I...>) {
    auto invoke = [function](void* object, [[maybe_unused]] const void* const* arguments) {
      (void)(static_cast<T*>(object)->*function)(*static_cast<const Params*>(arguments[I])...);
    };
    _info._methods.push_back({std::move(name), {&ValueTypeOf<Params>()...}, invoke});
    return *this;
  }

  TypeInfo& _info;
};

template <class T>
const TypeInfo& TypeOf() {
  return Type<T>::Info();
}

// A new object of a registered type, as a Base; null when the type is not one.
template <class Base>
std::shared_ptr<Base> CreateAs(const TypeInfo& type) {
  std::shared_ptr<void> object = type.Create();
  auto* base = static_cast<Base*>(type.Cast(object.get(), TypeOf<Base>()));
  return base ? std::shared_ptr<Base>(std::move(object), base) : nullptr;
}

// A deep copy of the described fields, of the original's own class. Assets and scene objects stay shared.
template <class T>
std::shared_ptr<T> Clone(const T& original) {
  Copier copier;
  detail::Created copy = detail::CopyNew(TypeOf<T>(), detail::MostDerived(original), copier);
  return std::shared_ptr<T>(std::move(copy.owner), static_cast<T*>(copy.declared));
}

#define HG_JOIN_INNER(a, b) a##b
#define HG_JOIN(a, b) HG_JOIN_INNER(a, b)
// Evaluates an expression before main. Only for filling registries: there is no context yet.
#define HG_AT_STARTUP(...) [[maybe_unused]] static const bool HG_JOIN(kAtStartup, __COUNTER__) = ((__VA_ARGS__), true);

// Makes a class known by name, with its direct bases and interfaces. It goes in the class's .cpp file.
// Needed by whatever content or a save names (components, assets, polymorphic records) and by their bases.
// The registration runs at the first use of a type (detail::Enlist).
#define HG_REGISTER(Class, ...) HG_AT_STARTUP(::hg::detail::Enlist([] { ::hg::Type<Class>::Register<__VA_ARGS__>(); }))
// Keeps finding a registered class by the name that content or saves wrote before it was renamed.
#define HG_FORMER_NAME(Class, name) \
  HG_AT_STARTUP(::hg::detail::Enlist([] { ::hg::TypeOf<Class>().AddFormerName(name); }))

}  // namespace hg

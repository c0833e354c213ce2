#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <typeinfo>
#include <vector>

#include "engine/base/object.h"

namespace hg {

class Copier;
class Reader;
class TypeInfo;
class Value;
class ValueRef;
class Writer;

namespace detail {

// What HG_REGISTER and HG_FORMER_NAME leave before main: a registration each, run in order at the first use of any
// type, so that starting the program builds nothing. A registration left later, by a library opened after that, runs
// at once.
void Enlist(void (*registration)());
void RunRegistrations();
extern std::atomic<bool> registrationsRun;
// Waits for the registrations, or runs them. Every use of a type passes here first: the registry, and each type's
// description, which a registration may still be building on another thread.
inline void AwaitRegistrations() {
  if (!registrationsRun.load(std::memory_order_acquire)) {
    RunRegistrations();
  }
}

}  // namespace detail

// Runs the registrations on a thread of its own while the program starts, to be done before content is first read;
// a use of a type before then waits for them. It waits for them itself when it ends.
class TypesRegisteredAhead {
 public:
  TypesRegisteredAhead();
  ~TypesRegisteredAhead();
  TypesRegisteredAhead(const TypesRegisteredAhead&) = delete;
  TypesRegisteredAhead& operator=(const TypesRegisteredAhead&) = delete;

 private:
  std::thread _thread;
};

// Lists a type's fields and methods; see "engine/reflect/type.h". A header only needs this declaration:
//   static void Describe(Type<Door>& type);
template <class T>
class Type;

// What the engine can do with a value of one C++ type, whatever it is.
struct ValueType {
  const std::type_info& id;
  std::string (*name)();
  std::shared_ptr<void> (*create)();
  void (*read)(void* target, ValueRef value, Reader& reader);
  void (*write)(const void* source, Writer& writer);
  void (*copy)(void* target, const void* source, Copier& copier);
  bool (*isZero)(const void* source);
  // Assigns the value as it stands; null for a type that cannot be assigned.
  void (*share)(void* target, const void* source);
};

struct FieldInfo {
  std::string name;
  const ValueType* type = nullptr;
  // A data member has an offset; a property has accessors, of which the setter may be absent.
  std::ptrdiff_t offset = 0;
  std::function<void(const void* object, void* result)> get;
  std::function<void(void* object, const void* value)> set;
  bool saved = true;
  bool zeroKept = false;
  bool writtenAsName = false;
  // A copy takes the original's value as it stands instead of copying what it holds.
  bool sharedOnCopy = false;
  // What a number read into it may be, or how long a text.
  std::optional<std::pair<double, double>> within;
  std::optional<std::size_t> longest;
};

struct MethodInfo {
  std::string name;
  std::vector<const ValueType*> parameters;
  std::function<void(void* object, const void* const* arguments)> invoke;
};

// A field of one object, found by name. It does not keep the object alive.
class FieldRef {
 public:
  FieldRef() = default;
  FieldRef(const FieldInfo* field, void* object) : _field(field), _object(object) {}

  explicit operator bool() const { return _field != nullptr; }
  const FieldInfo& Info() const { return *_field; }
  // Null for a property.
  void* Address() const { return _field->get ? nullptr : static_cast<std::byte*>(_object) + _field->offset; }

  template <class T>
  bool Is() const {
    return _field->type->id == typeid(T);
  }
  // Asking for another type than the field's is an Error.
  template <class T>
  T Get() const {
    Require(typeid(T));
    if (const void* address = Address()) {
      return *static_cast<const T*>(address);
    }
    T value{};
    _field->get(_object, &value);
    return value;
  }
  template <class T>
  void Set(const T& value) const {
    Require(typeid(T));
    if (void* address = Address()) {
      *static_cast<T*>(address) = value;
    } else if (_field->set) {
      _field->set(_object, &value);
    }
  }

  void Read(ValueRef value, Reader& reader) const;

 private:
  void Require(const std::type_info& type) const;

  const FieldInfo* _field = nullptr;
  void* _object = nullptr;
};

// A method of one object, found by name.
struct MethodRef {
  const MethodInfo* method = nullptr;
  void* object = nullptr;

  explicit operator bool() const { return method != nullptr; }
  void Invoke(const void* const* arguments) const { method->invoke(object, arguments); }
};

// Everything known about a class. A `void* object` always points at an object as this very type.
class TypeInfo {
 public:
  // Among the registered types, by simple name, qualified name or tag. Null when there is none.
  static const TypeInfo* Find(std::string_view name);
  static const TypeInfo* Find(const std::type_info& id);
  // Ordered by name.
  static std::vector<const TypeInfo*> All();

  // "Door", "Town.Door" and, as saves write it, "Town.Door, Homegrown".
  const std::string& Name() const { return _name; }
  const std::string& QualifiedName() const { return _qualifiedName; }
  const std::string& Tag() const { return _tag; }
  const std::type_info& Id() const { return *_id; }

  // This type, or one derived from it through the bases and interfaces given at registration.
  bool IsA(const TypeInfo& other) const;
  // Another name that finds it, for content written while it was called so. The type keeps its own for writing.
  void AddFormerName(const std::string& name) const;
  bool CanCreate() const { return _create != nullptr; }
  bool MayBeMissing() const { return _mayBeMissing; }
  std::shared_ptr<void> Create() const;
  // The object as `target`; null when it is not one.
  void* Cast(void* object, const TypeInfo& target) const;
  // `object` as this type; null when it is not one.
  void* FromObject(Object* object) const { return _fromObject && object ? _fromObject(object) : nullptr; }
  Object* ToObject(void* object) const { return _toObject ? _toObject(object) : nullptr; }

  // Inherited members are included; a base's fields come first.
  FieldRef FindField(void* object, std::string_view name) const;
  MethodRef FindMethod(void* object, std::string_view name) const;
  // The field that content may give in place of the whole record; empty when there is none.
  const std::string& ShorthandName() const;
  void ForEachField(void* object, const std::function<void(FieldRef)>& visit) const;

  void Read(void* object, ValueRef value, Reader& reader) const;
  void Write(const void* object, Writer& writer) const;
  void Copy(void* target, const void* source, Copier& copier) const;
  // True for a plain structure whose fields are all zero.
  bool IsZero(const void* object) const;

 private:
  template <class T>
  friend class Type;

  struct BaseLink {
    const TypeInfo* type;
    void* (*cast)(void*);
  };

  void Identify(const std::type_info& id);
  void Rename(std::string space, std::string name);
  void Register();
  template <class Visit>
  void WalkBasesFirst(void* object, const Visit& visit) const;
  bool IsLeftOut(const FieldInfo& field, const void* value) const;
  class FieldCursor;
  struct ReadIndex;
  void ReadMembers(FieldCursor& fields, void* object, ValueRef value, Reader& reader) const;
  static void CheckBounds(const FieldInfo& field, ValueRef value);

  const std::type_info* _id = nullptr;
  std::string _name;
  std::string _namespace;
  std::string _qualifiedName;
  std::string _tag;
  std::vector<BaseLink> _bases;
  std::vector<FieldInfo> _fields;
  std::vector<MethodInfo> _methods;
  std::string _shorthand;
  bool _mayBeMissing = false;
  // The fields that are zero in a newly constructed object, found at the first save of one that keeps its zero, by
  // whichever thread writes it.
  mutable std::vector<const FieldInfo*> _bornZero;
  mutable std::once_flag _bornZeroFound;
  // Whether no two fields of the type and its bases share a name, found at the first read.
  mutable std::optional<bool> _uniqueFieldNames;
  // How a read finds the fields, made at the first read and kept as long as the types are.
  mutable const ReadIndex* _readIndex = nullptr;
  std::shared_ptr<void> (*_create)() = nullptr;
  Object* (*_toObject)(void*) = nullptr;
  void* (*_fromObject)(Object*) = nullptr;
  std::function<void(void*, Value&)> _beforeRead;
  std::function<void(void*)> _afterRead;
  std::function<void(void*, ValueRef)> _afterContentRead;
  std::function<void(void*)> _beforeWrite;
};

template <class T>
const TypeInfo& TypeOf();

// An object as its most derived type. The type is null when that class is not registered.
struct Instance {
  const TypeInfo* type = nullptr;
  void* object = nullptr;

  FieldRef Field(std::string_view name) const { return type ? type->FindField(object, name) : FieldRef(); }
  MethodRef Method(std::string_view name) const { return type ? type->FindMethod(object, name) : MethodRef(); }
};

template <class T>
  requires std::is_polymorphic_v<T>
Instance InstanceOf(const T& object) {
  return {TypeInfo::Find(typeid(object)), const_cast<void*>(dynamic_cast<const void*>(&object))};
}

// The simple name of any class, registered or not.
std::string SimpleName(const std::type_info& id);

template <class T>
std::string TypeNameOf(const T& object) {
  return SimpleName(typeid(object));
}

}  // namespace hg

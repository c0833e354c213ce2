#pragma once

#include <array>
#include <charconv>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/guid.h"
#include "engine/base/math.h"
#include "engine/base/ordered_map.h"
#include "engine/reflect/archive.h"
#include "engine/reflect/enum.h"
#include "engine/reflect/type_info.h"

namespace hg {

// How values of a type are read, written and copied. This general form serves classes with a Describe.
// A type with a text form of its own specialises it, usually deriving from ScalarCodec.
template <class T>
struct Codec {
  static_assert(std::is_class_v<T>, "This type cannot be a field");
  static std::string Name() { return TypeOf<T>().QualifiedName(); }
  static void Read(T& target, ValueRef value, Reader& reader) { TypeOf<T>().Read(&target, value, reader); }
  static void Write(const T& source, Writer& writer) { TypeOf<T>().Write(&source, writer); }
  static void Copy(T& target, const T& source, Copier& copier) { TypeOf<T>().Copy(&target, &source, copier); }
  static bool IsZero(const T& source) { return TypeOf<T>().IsZero(&source); }
};

// Supplies all but Read and Write for a type that is copied by assignment.
template <class T>
struct ScalarCodec {
  static std::string Name() { return SimpleName(typeid(T)); }
  static void Copy(T& target, const T& source, Copier&) { target = source; }
  static bool IsZero(const T& source) {
    if constexpr (std::equality_comparable<T>) {
      return source == T();
    } else {
      return false;
    }
  }
};

#define HG_DECLARE_CODEC(T)                                      \
  template <>                                                    \
  struct Codec<T> : ScalarCodec<T> {                             \
    static void Read(T& target, ValueRef value, Reader& reader); \
    static void Write(const T& source, Writer& writer);          \
  }

HG_DECLARE_CODEC(bool);
HG_DECLARE_CODEC(float);
HG_DECLARE_CODEC(double);
HG_DECLARE_CODEC(std::string);
HG_DECLARE_CODEC(DateTime);
HG_DECLARE_CODEC(TimeSpan);
HG_DECLARE_CODEC(Guid);
// Vectors are [x, y, z], or one number for all components; rotations are Euler angles.
HG_DECLARE_CODEC(Vec2);
HG_DECLARE_CODEC(Vec3);
HG_DECLARE_CODEC(Vec4);
HG_DECLARE_CODEC(Vec2i);
HG_DECLARE_CODEC(Quat);
HG_DECLARE_CODEC(Rect);
HG_DECLARE_CODEC(Color);
// A Value field keeps whatever was written there.
HG_DECLARE_CODEC(Value);
// A `const TypeInfo*` field is the name of a registered type.
using TypePointer = const TypeInfo*;
HG_DECLARE_CODEC(TypePointer);

// Where Color looks up the names that content uses. Use<Palette>().Find is set by whoever loads the theme.
struct Palette {
  std::function<std::optional<Color>(std::string_view name)> Find;
};

namespace detail {

[[noreturn]] void FailOutside(ValueRef value, std::int64_t integer, std::int64_t min, std::int64_t max);
inline std::int64_t ReadInteger(ValueRef value, std::int64_t min, std::int64_t max) {
  const std::int64_t integer = value.AsInteger();
  if (integer < min || integer > max) {
    FailOutside(value, integer, min, max);
  }
  return integer;
}
std::int64_t ReadEnum(ValueRef value, const EnumInfo* names);
// The items of a list, plain or tagged; none for null.
ValueRef::ItemRange ListItems(ValueRef value);
// The members of a map; none for null.
inline ValueRef::MemberRange MapMembers(ValueRef value) {
  return value.IsNull() ? ValueRef::MemberRange() : value.Members();
}
Value KeyAsValue(const MemberRef& member);
// The int that a map's key spells; none when it spells no whole number within an int.
std::optional<int> IntegerKey(std::string_view text);
std::string KeyText(std::string json);

struct Created {
  std::shared_ptr<void> owner;
  void* declared = nullptr;
};
// Creates the type that the value names, provided that it is a `declared`, and reads the value into it.
Created ReadNew(const TypeInfo& declared, ValueRef value, Reader& reader);
Created CopyNew(const TypeInfo& declared, Instance source, Copier& copier);
void WriteInstance(const TypeInfo& declared, Instance source, Writer& writer);
Instance RequireRegistered(Instance instance, const std::type_info& id, const TypeInfo& declared);

template <class T>
Instance MostDerived(const T& object) {
  if constexpr (std::is_polymorphic_v<T>) {
    return RequireRegistered(InstanceOf(object), typeid(object), TypeOf<T>());
  } else {
    return {&TypeOf<T>(), const_cast<T*>(&object)};
  }
}

// Room for `more` items beyond those there, in a container that can make it.
template <class Container>
void Reserve(Container& target, std::size_t more) {
  if constexpr (requires { target.reserve(more); }) {
    target.reserve(target.size() + more);
  }
}

// A list whose next item is read where it stays: a set's item must be whole before it can take its place, as must a
// bit of a vector of them.
template <class List, class Item>
concept GrowsInPlace = requires(List list) {
  { list.emplace_back() } -> std::same_as<Item&>;
};

template <class List, class Item>
struct ListCodec {
  static std::string Name() { return "List<" + Codec<Item>::Name() + ">"; }
  static void Read(List& target, ValueRef value, Reader& reader) {
    if (reader.IsContent() || value.IsNull()) {
      target.clear();
    }
    const ValueRef::ItemRange written = ListItems(value);
    Reserve(target, written.size());
    for (const ValueRef each : written) {
      if constexpr (GrowsInPlace<List, Item>) {
        Codec<Item>::Read(target.emplace_back(), each, reader);
      } else {
        Item item{};
        Codec<Item>::Read(item, each, reader);
        target.insert(target.end(), std::move(item));
      }
    }
  }
  static void Write(const List& source, Writer& writer) {
    static const std::string tag = Name();
    writer.BeginList(tag);
    for (const Item& item : source) {
      Codec<Item>::Write(item, writer);
    }
    writer.EndList();
  }
  static void Copy(List& target, const List& source, Copier& copier) {
    target.clear();
    for (const Item& original : source) {
      Item item{};
      Codec<Item>::Copy(item, original, copier);
      target.insert(target.end(), std::move(item));
    }
  }
  static bool IsZero(const List&) { return false; }
};

template <class Map, class Key, class Item>
struct MapCodec {
  static std::string Name() { return "Map<" + Codec<Key>::Name() + "," + Codec<Item>::Name() + ">"; }
  static void Read(Map& target, ValueRef value, Reader& reader) {
    if (reader.IsContent() || value.IsNull()) {
      target.clear();
    }
    const ValueRef::MemberRange members = MapMembers(value);
    Reserve(target, members.size());
    for (const MemberRef member : members) {
      if (member.first == "$type") {
        continue;
      }
      Key key{};
      if constexpr (std::is_same_v<Key, std::string>) {
        key = member.first;
      } else if constexpr (std::is_integral_v<Key> && sizeof(Key) <= sizeof(int)) {
        // A key is a number written as text; one that is not is read as one to say what is wrong with it.
        if (const std::optional<int> number = IntegerKey(member.first)) {
          key = static_cast<Key>(*number);
        } else {
          Codec<Key>::Read(key, KeyAsValue(member), reader);
        }
      } else {
        Codec<Key>::Read(key, KeyAsValue(member), reader);
      }
      const auto read = [&](Item& item) {
        reader.InMember(member.first, [&] { Codec<Item>::Read(item, member.second, reader); });
      };
      // A new key's item is read where it stays; one that the map holds already is replaced whole, as written.
      auto [entry, isNew] = target.try_emplace(std::move(key));
      if (isNew) {
        read(entry->second);
      } else {
        Item item{};
        read(item);
        entry->second = std::move(item);
      }
    }
  }
  static void Write(const Map& source, Writer& writer) {
    static const std::string tag = Name();
    writer.BeginMap(tag);
    for (const auto& [key, item] : source) {
      if constexpr (std::is_same_v<Key, std::string>) {
        writer.Key(key);
      } else if constexpr (std::is_integral_v<Key> && !std::is_same_v<Key, bool>) {
        // Its digits, as an integer is written.
        char digits[24];
        writer.Key({digits, std::to_chars(digits, std::end(digits), key).ptr});
      } else {
        Writer keyWriter(JsonStyle::Plain);
        keyWriter.enumsAsNames = true;
        Codec<Key>::Write(key, keyWriter);
        writer.Key(KeyText(keyWriter.TakeText()));
      }
      Codec<Item>::Write(item, writer);
    }
    writer.EndMap();
  }
  static void Copy(Map& target, const Map& source, Copier& copier) {
    target.clear();
    for (const auto& [key, item] : source) {
      Codec<Item>::Copy(target[key], item, copier);
    }
  }
  static bool IsZero(const Map&) { return false; }
};

// An embedded record, of the declared class or of a registered one derived from it.
template <class T>
struct RecordPointerCodec {
  using Record = std::remove_const_t<T>;
  static std::string Name() { return TypeOf<Record>().QualifiedName(); }
  static void Read(std::shared_ptr<T>& target, ValueRef value, Reader& reader) {
    Assign(target, ReadNew(TypeOf<Record>(), value, reader));
  }
  static void Write(const std::shared_ptr<T>& source, Writer& writer) {
    WriteInstance(TypeOf<Record>(), source ? MostDerived<Record>(*source) : Instance(), writer);
  }
  static void Copy(std::shared_ptr<T>& target, const std::shared_ptr<T>& source, Copier& copier) {
    Assign(target, source ? CopyNew(TypeOf<Record>(), MostDerived<Record>(*source), copier) : Created());
  }
  static bool IsZero(const std::shared_ptr<T>& source) { return !source; }

  static void Assign(std::shared_ptr<T>& target, Created created) {
    target = std::shared_ptr<T>(std::move(created.owner), static_cast<T*>(created.declared));
  }
};

}  // namespace detail

template <std::integral T>
struct Codec<T> : ScalarCodec<T> {
  static void Read(T& target, ValueRef value, Reader&) {
    using Limits = std::numeric_limits<std::conditional_t<sizeof(T) == 8, std::int64_t, T>>;
    target = static_cast<T>(detail::ReadInteger(value, Limits::min(), Limits::max()));
  }
  static void Write(T source, Writer& writer) { writer.Integer(static_cast<std::int64_t>(source)); }
};

template <class E>
  requires std::is_enum_v<E>
struct Codec<E> : ScalarCodec<E> {
  static const EnumInfo* Names() {
    if constexpr (NamedEnum<E>) {
      return &DescribeEnum(E());
    } else {
      return nullptr;
    }
  }
  static void Read(E& target, ValueRef value, Reader&) { target = static_cast<E>(detail::ReadEnum(value, Names())); }
  static void Write(E source, Writer& writer) {
    if (writer.enumsAsNames && Names()) {
      writer.Text(Names()->NameOf(static_cast<std::int64_t>(source)));
    } else {
      writer.Integer(static_cast<std::int64_t>(source));
    }
  }
};

template <class T>
struct Codec<std::vector<T>> : detail::ListCodec<std::vector<T>, T> {};
template <class T>
struct Codec<std::set<T>> : detail::ListCodec<std::set<T>, T> {};
template <class K, class T>
struct Codec<OrderedMap<K, T>> : detail::MapCodec<OrderedMap<K, T>, K, T> {};
template <class K, class T, class Less>
struct Codec<std::map<K, T, Less>> : detail::MapCodec<std::map<K, T, Less>, K, T> {};
template <class T>
struct Codec<std::shared_ptr<T>> : detail::RecordPointerCodec<T> {};

template <class T>
struct Codec<std::optional<T>> {
  static std::string Name() { return Codec<T>::Name(); }
  static void Read(std::optional<T>& target, ValueRef value, Reader& reader) {
    if (value.IsNull()) {
      target.reset();
    } else {
      Codec<T>::Read(target.emplace(), value, reader);
    }
  }
  static void Write(const std::optional<T>& source, Writer& writer) {
    if (source) {
      Codec<T>::Write(*source, writer);
    } else {
      writer.Null();
    }
  }
  static void Copy(std::optional<T>& target, const std::optional<T>& source, Copier& copier) {
    if (source) {
      Codec<T>::Copy(target.emplace(), *source, copier);
    } else {
      target.reset();
    }
  }
  static bool IsZero(const std::optional<T>& source) { return !source; }
};

// A reference to a scene object, a component or a template. Content can write one; saves never hold one.
template <class T>
struct Codec<Handle<T>> {
  static std::string Name() { return TypeOf<T>().QualifiedName(); }
  static void Read(Handle<T>& target, ValueRef value, Reader& reader) {
    target = value.IsNull() ? nullptr : static_cast<T*>(reader.Resolve(value, TypeOf<T>()));
  }
  static void Write(const Handle<T>&, Writer& writer) { writer.Null(); }
  static void Copy(Handle<T>& target, const Handle<T>& source, Copier& copier) {
    if (Object* copy = copier.CopyOf(dynamic_cast<const Object*>(source.Get()))) {
      target = dynamic_cast<T*>(copy);
    } else {
      target = source;
    }
  }
  static bool IsZero(const Handle<T>&) { return true; }
};

namespace detail {

template <class T>
constexpr auto Assigner() -> void (*)(void*, const void*) {
  if constexpr (std::is_copy_assignable_v<T>) {
    return [](void* target, const void* source) { *static_cast<T*>(target) = *static_cast<const T*>(source); };
  } else {
    return nullptr;
  }
}

}  // namespace detail

template <class T>
const ValueType& ValueTypeOf() {
  static constexpr ValueType type = {
      typeid(T),
      &Codec<T>::Name,
      [] { return std::shared_ptr<void>(new T()); },
      [](void* target, ValueRef value, Reader& reader) { Codec<T>::Read(*static_cast<T*>(target), value, reader); },
      [](const void* source, Writer& writer) { Codec<T>::Write(*static_cast<const T*>(source), writer); },
      [](void* target, const void* source, Copier& copier) {
        Codec<T>::Copy(*static_cast<T*>(target), *static_cast<const T*>(source), copier);
      },
      [](const void* source) { return Codec<T>::IsZero(*static_cast<const T*>(source)); },
      detail::Assigner<T>(),
  };
  return type;
}

}  // namespace hg

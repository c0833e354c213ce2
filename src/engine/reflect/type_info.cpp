#include "engine/reflect/type_info.h"

#include <cxxabi.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>

#include "engine/base/error.h"
#include "engine/base/text.h"
#include "engine/reflect/archive.h"

namespace hg {
namespace {

// Filled by the registrations and never changed after, so it does not belong to a context.
struct Registry {
  std::multimap<std::string, const TypeInfo*, std::less<>> byName;
  std::unordered_map<std::string_view, const TypeInfo*> byQualifiedName;
  std::unordered_map<std::type_index, const TypeInfo*> byId;
  std::deque<std::string> formerNames;  // The keys of byQualifiedName that no type holds.
};

Registry& Types() {
  static Registry registry;
  return registry;
}

// Left before main, in the order of the program's start, and run once by whichever thread needs the types first.
struct Registrations {
  std::vector<void (*)()> pending;
  std::size_t done = 0;
  std::mutex running;
};

Registrations& Enlisted() {
  static Registrations registrations;
  return registrations;
}

// The thread that runs the registrations, which use the types they register.
thread_local bool isRegistering = false;

// Gives `use` the field's value: the member itself, or what the property's getter returns.
template <class Use>
void WithValue(const FieldInfo& field, const void* object, const Use& use) {
  if (!field.get) {
    use(static_cast<const std::byte*>(object) + field.offset);
    return;
  }
  const std::shared_ptr<void> value = field.type->create();
  field.get(object, value.get());
  use(value.get());
}

// Lets `change` work on the field's value, and stores a property's through its setter.
template <class Change>
void ChangeValue(const FieldInfo& field, void* object, const Change& change) {
  if (field.get && !field.set) {
    return;
  }
  WithValue(field, object, [&](const void* value) {
    change(const_cast<void*>(value));
    if (field.set) {
      field.set(object, value);
    }
  });
}

}  // namespace

namespace detail {

std::atomic<bool> registrationsRun = false;

void Enlist(void (*registration)()) {
  Registrations& registrations = Enlisted();
  {
    const std::lock_guard lock(registrations.running);
    registrations.pending.push_back(registration);
  }
  if (registrationsRun.exchange(false)) {
    RunRegistrations();
  }
}

void RunRegistrations() {
  if (isRegistering) {
    return;
  }
  Registrations& registrations = Enlisted();
  const std::lock_guard lock(registrations.running);
  if (registrationsRun.load(std::memory_order_acquire)) {
    return;
  }
  isRegistering = true;
  Registry& types = Types();
  types.byId.reserve(registrations.pending.size());
  types.byQualifiedName.reserve(registrations.pending.size());
  try {
    // One that fails is tried again at the next use, to fail there the same way.
    while (registrations.done < registrations.pending.size()) {
      registrations.pending[registrations.done]();
      ++registrations.done;
    }
  } catch (...) {
    isRegistering = false;
    throw;
  }
  isRegistering = false;
  registrationsRun.store(true, std::memory_order_release);
}

}  // namespace detail

TypesRegisteredAhead::TypesRegisteredAhead()
    : _thread([] {
        try {
          detail::RunRegistrations();
        } catch (const std::exception&) {
          // The thread that uses the types first runs the failing registration again, and learns why.
        }
      }) {}

TypesRegisteredAhead::~TypesRegisteredAhead() {
  _thread.join();
}

std::string SimpleName(const std::type_info& id) {
  const std::unique_ptr<char, decltype(&std::free)> text(abi::__cxa_demangle(id.name(), nullptr, nullptr, nullptr),
                                                         &std::free);
  const std::string name = ReplaceAll(text ? text.get() : id.name(), "hg::", "");
  if (name.starts_with("std::__cxx11::basic_string<")) {
    return "string";
  }
  const std::size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

void FieldRef::Require(const std::type_info& type) const {
  if (!_field) {
    Fail("There is no such field.");
  }
  if (_field->type->id != type) {
    Fail("The field \"{}\" is a {}, not a {}.", _field->name, _field->type->name(), SimpleName(type));
  }
}

void FieldRef::Read(ValueRef value, Reader& reader) const {
  if (!_field->get) {
    // A data member, as nearly every saved field is.
    _field->type->read(static_cast<std::byte*>(_object) + _field->offset, value, reader);
    return;
  }
  ChangeValue(*_field, _object, [&](void* target) { _field->type->read(target, value, reader); });
}

const TypeInfo* TypeInfo::Find(std::string_view name) {
  detail::AwaitRegistrations();
  name = name.substr(0, name.rfind(", "));
  const Registry& types = Types();
  if (const auto found = types.byQualifiedName.find(name); found != types.byQualifiedName.end()) {
    return found->second;
  }
  // A simple name serves only while one type has it.
  return types.byName.count(name) == 1 ? types.byName.find(name)->second : nullptr;
}

const TypeInfo* TypeInfo::Find(const std::type_info& id) {
  detail::AwaitRegistrations();
  const auto found = Types().byId.find(id);
  return found == Types().byId.end() ? nullptr : found->second;
}

std::vector<const TypeInfo*> TypeInfo::All() {
  detail::AwaitRegistrations();
  std::vector<const TypeInfo*> all;
  for (const auto& [name, type] : Types().byName) {
    all.push_back(type);
  }
  return all;
}

void TypeInfo::Identify(const std::type_info& id) {
  _id = &id;
  Rename("", SimpleName(id));
}

void TypeInfo::Rename(std::string space, std::string name) {
  _namespace = std::move(space);
  _name = std::move(name);
  _qualifiedName = _namespace.empty() ? _name : _namespace + "." + _name;
  _tag = _qualifiedName + ", Homegrown";
}

void TypeInfo::Register() {
  Registry& types = Types();
  if (!types.byId.emplace(*_id, this).second) {
    return;
  }
  if (!types.byQualifiedName.emplace(_qualifiedName, this).second) {
    Fail("Two types are registered as \"{}\".", _qualifiedName);
  }
  types.byName.emplace(_name, this);
}

void TypeInfo::AddFormerName(const std::string& name) const {
  Registry& types = Types();
  if (!types.byQualifiedName.emplace(types.formerNames.emplace_back(name), this).second) {
    Fail("Two types are registered as \"{}\".", name);
  }
}

bool TypeInfo::IsA(const TypeInfo& other) const {
  return this == &other ||
         std::ranges::any_of(_bases, [&other](const BaseLink& base) { return base.type->IsA(other); });
}

std::shared_ptr<void> TypeInfo::Create() const {
  if (!_create) {
    Fail("A {} cannot be created by name: it is abstract or has no default constructor.", _name);
  }
  return _create();
}

void* TypeInfo::Cast(void* object, const TypeInfo& target) const {
  if (this == &target || !object) {
    return object;
  }
  for (const BaseLink& base : _bases) {
    if (base.type->IsA(target)) {
      return base.type->Cast(base.cast(object), target);
    }
  }
  return target.FromObject(ToObject(object));
}

template <class Visit>
void TypeInfo::WalkBasesFirst(void* object, const Visit& visit) const {
  for (const BaseLink& base : _bases) {
    base.type->WalkBasesFirst(base.cast(object), visit);
  }
  visit(*this, object);
}

FieldRef TypeInfo::FindField(void* object, std::string_view name) const {
  if (const auto field = std::ranges::find(_fields, name, &FieldInfo::name); field != _fields.end()) {
    return {&*field, object};
  }
  for (const BaseLink& base : _bases) {
    if (const FieldRef field = base.type->FindField(base.cast(object), name)) {
      return field;
    }
  }
  return {};
}

MethodRef TypeInfo::FindMethod(void* object, std::string_view name) const {
  MethodRef found;
  WalkBasesFirst(object, [&](const TypeInfo& type, void* part) {
    if (const auto method = std::ranges::find(type._methods, name, &MethodInfo::name); method != type._methods.end()) {
      found = {&*method, part};
    }
  });
  return found;
}

void TypeInfo::ForEachField(void* object, const std::function<void(FieldRef)>& visit) const {
  WalkBasesFirst(object, [&visit](const TypeInfo& type, void* part) {
    for (const FieldInfo& field : type._fields) {
      visit({&field, part});
    }
  });
}

const std::string& TypeInfo::ShorthandName() const {
  for (const BaseLink& base : _bases) {
    if (_shorthand.empty() && !base.type->ShorthandName().empty()) {
      return base.type->ShorthandName();
    }
  }
  return _shorthand;
}

// Finds the fields of one object by the names of the members read into it, in a table of the names of the fields of
// its type and its bases that the type's first read makes. A save writes the fields in their order and leaves out
// the zeros, so the next member is first looked for among the few fields after the one found last. A type whose
// hierarchy repeats a name, or is too deep, is searched as FindField does it.
class TypeInfo::FieldCursor {
 public:
  static constexpr std::size_t kMostParts = 8;
  static constexpr std::ptrdiff_t kLookAhead = 4;

  // What the first read of a type finds out about it, kept as long as the types are.
  struct Index {
    struct Slot {
      const FieldInfo* field = nullptr;
      // The field's name, type and place, reached without a detour through the field.
      std::string_view name;
      const ValueType* type = nullptr;
      std::ptrdiff_t offset = 0;
      // A saved data member without bounds, as nearly every saved field is, which is read where it lies.
      bool inPlace = false;
      // The type or base that holds it, counted as WalkBasesFirst visits them.
      std::uint8_t part = 0;
      // Its place in `ordered`.
      std::uint32_t order = 0;
    };

    Index(const TypeInfo& type, void* object);
    bool IsUsable() const { return !slots.empty(); }
    const Slot* Lookup(std::string_view name) const;

    // Open addressing, at most half full; empty when the type is searched the slow way.
    std::vector<Slot> slots;
    // The fields as a save writes them, bases first.
    std::vector<Slot> ordered;
    // The type and each of its bases, counted as WalkBasesFirst visits them; 0 when the type is searched the slow way.
    std::size_t parts = 0;
    // Whether the type or a base has hooks around a read; most have none.
    bool beforeRead = false;
    bool afterRead = false;
  };

  static const Index& IndexOf(const TypeInfo& type, void* object);

  FieldCursor(const TypeInfo& type, void* object) : _type(type), _object(object), _index(IndexOf(type, object)) {
    if (_index.parts == 1) {
      _parts[0] = object;
    } else if (_index.IsUsable()) {
      type.WalkBasesFirst(object, [this](const TypeInfo&, void* address) { _parts[_partCount++] = address; });
    }
  }

  const Index& TypeIndex() const { return _index; }

  FieldRef Find(std::string_view name) {
    if (!_index.IsUsable()) {
      return _type.FindField(_object, name);
    }
    const Index::Slot* slot = FindSlot(name);
    return slot ? RefOf(*slot) : FieldRef();
  }

  // Null when there is no such field, or when the type is searched the slow way. The field after the one found last
  // is asked here, as most members of a save are; the rest are looked for elsewhere.
  const Index::Slot* FindSlot(std::string_view name) {
    if (_next != _end && SameShortText(_next->name, name)) {
      return _next++;
    }
    return FindSlotFurther(name);
  }

  FieldRef RefOf(const Index::Slot& slot) const { return {slot.field, _parts[slot.part]}; }
  void* AddressOf(const Index::Slot& slot) const { return static_cast<std::byte*>(_parts[slot.part]) + slot.offset; }

 private:
  static std::size_t Hash(std::string_view name) {
    const std::size_t ends =
        name.empty() ? 0 : static_cast<unsigned char>(name.front()) * 31u + static_cast<unsigned char>(name.back());
    return name.size() * 0x9E3779B1u ^ ends;
  }

  // After a zero that the save left out, or out of order.
  const Index::Slot* FindSlotFurther(std::string_view name);

  const TypeInfo& _type;
  void* _object;
  const Index& _index;
  std::array<void*, kMostParts> _parts{};
  std::size_t _partCount = 0;
  // Where in the fields' order the next member is looked for first, and the end of that order.
  const Index::Slot* _next = _index.ordered.data();
  const Index::Slot* _end = _next + _index.ordered.size();
};

// The index as the type keeps it.
struct TypeInfo::ReadIndex : FieldCursor::Index {
  using Index::Index;
};

const TypeInfo::FieldCursor::Index& TypeInfo::FieldCursor::IndexOf(const TypeInfo& type, void* object) {
  if (!type._readIndex) {
    static std::vector<std::unique_ptr<const ReadIndex>> indexes;
    type._readIndex = indexes.emplace_back(std::make_unique<const ReadIndex>(type, object)).get();
  }
  return *type._readIndex;
}

TypeInfo::FieldCursor::Index::Index(const TypeInfo& type, void* object) {
  std::size_t walked = 0;
  std::vector<Slot> fields;
  type.WalkBasesFirst(object, [&](const TypeInfo& part, void*) {
    for (const FieldInfo& field : part._fields) {
      fields.push_back({.field = &field,
                        .name = field.name,
                        .type = field.type,
                        .offset = field.offset,
                        .inPlace = !field.get && field.saved && !field.within && !field.longest,
                        .part = static_cast<std::uint8_t>(walked),
                        .order = static_cast<std::uint32_t>(fields.size())});
    }
    beforeRead = beforeRead || part._beforeRead;
    afterRead = afterRead || part._afterRead || part._afterContentRead;
    ++walked;
  });
  type._uniqueFieldNames = true;
  std::size_t size = 8;
  while (size < 2 * fields.size()) {
    size *= 2;
  }
  slots.resize(size);
  for (const Slot& field : fields) {
    if (Lookup(field.field->name)) {
      type._uniqueFieldNames = false;
      break;
    }
    std::size_t at = Hash(field.field->name) & (size - 1);
    while (slots[at].field) {
      at = (at + 1) & (size - 1);
    }
    slots[at] = field;
  }
  if (!*type._uniqueFieldNames || walked > kMostParts) {
    slots.clear();
  } else {
    ordered = std::move(fields);
    parts = walked;
  }
}

const TypeInfo::FieldCursor::Index::Slot* TypeInfo::FieldCursor::FindSlotFurther(std::string_view name) {
  if (!_index.IsUsable()) {
    return nullptr;
  }
  const Index::Slot* slot = nullptr;
  const Index::Slot* const end = _next + std::min(kLookAhead, _end - _next);
  for (const Index::Slot* ahead = _next; ahead < end && !slot; ++ahead) {
    if (SameShortText(ahead->name, name)) {
      slot = ahead;
    }
  }
  slot = slot ? slot : _index.Lookup(name);
  if (slot) {
    _next = _index.ordered.data() + slot->order + 1;
  }
  return slot;
}

const TypeInfo::FieldCursor::Index::Slot* TypeInfo::FieldCursor::Index::Lookup(std::string_view name) const {
  const std::size_t mask = slots.size() - 1;
  for (std::size_t at = Hash(name) & mask; slots[at].field; at = (at + 1) & mask) {
    if (SameShortText(slots[at].name, name)) {
      return &slots[at];
    }
  }
  return nullptr;
}

void TypeInfo::ReadMembers(FieldCursor& fields, void* object, ValueRef value, Reader& reader) const {
  if (value.IsNull()) {
    return;
  }
  if (reader.IsContent() && !value.IsMap() && !ShorthandName().empty()) {
    FindField(object, ShorthandName()).Read(value, reader);
    return;
  }
  for (const auto [name, member] : value.Members()) {
    if (name == "$type") {
      continue;
    }
    const FieldCursor::Index::Slot* slot = fields.FindSlot(name);
    if (slot && slot->inPlace) {
      reader.InMember(name, [&] { slot->type->read(fields.AddressOf(*slot), member, reader); });
      continue;
    }
    const FieldRef field = slot ? fields.RefOf(*slot) : fields.Find(name);
    if (field && (field.Info().saved || reader.IsContent())) {
      reader.InMember(name, [&] {
        if (field.Info().within || field.Info().longest) {
          CheckBounds(field.Info(), member);
        }
        field.Read(member, reader);
      });
    } else if (reader.IsContent()) {
      std::vector<std::string> known;
      ForEachField(object, [&known](FieldRef other) { known.push_back(other.Info().name); });
      member.Fail(fmt::format("{} has no field \"{}\" (it has: {})", _name, name, Join(known, ", ")));
    }
  }
}

void TypeInfo::CheckBounds(const FieldInfo& field, ValueRef value) {
  // The bounds of a list or a map hold for each of its numbers; a saved list comes wrapped in a map with its type.
  if (field.within && value.IsList()) {
    for (const ValueRef item : value.Items()) {
      CheckBounds(field, item);
    }
    return;
  }
  if (field.within && value.IsMap()) {
    for (const auto [name, member] : value.Members()) {
      if (name != "$type") {
        CheckBounds(field, member);
      }
    }
    return;
  }
  if (field.within && !value.IsNull()) {
    const double number = value.AsNumber();
    const auto [least, most] = *field.within;
    if (!(number >= least && number <= most)) {
      value.Fail(fmt::format("{} lies outside {}..{}", number, least, most));
    }
  }
  if (field.longest && value.IsText() && value.AsText().size() > *field.longest) {
    value.Fail(fmt::format("a text of {} bytes is longer than the {} allowed", value.AsText().size(), *field.longest));
  }
}

void TypeInfo::Read(void* object, ValueRef value, Reader& reader) const {
  FieldCursor fields(*this, object);
  const FieldCursor::Index& index = fields.TypeIndex();
  std::optional<Value> edited;
  if (index.beforeRead) {
    WalkBasesFirst(object, [&](const TypeInfo& type, void* part) {
      if (type._beforeRead) {
        type._beforeRead(part, edited ? *edited : edited.emplace(value.Copy()));
      }
    });
  }
  ReadMembers(fields, object, edited ? ValueRef(*edited) : value, reader);
  if (index.afterRead) {
    WalkBasesFirst(object, [&](const TypeInfo& type, void* part) {
      if (type._afterRead) {
        type._afterRead(part);
      }
      if (type._afterContentRead && reader.IsContent()) {
        type._afterContentRead(part, value);
      }
    });
  }
}

// Saves leave out every zero, which reads back as the constructor's value. A field that keeps its zero is left out
// only when a reader would get the same zero from the constructor.
bool TypeInfo::IsLeftOut(const FieldInfo& field, const void* value) const {
  if (!field.type->isZero(value)) {
    return false;
  }
  if (!field.zeroKept) {
    return true;
  }
  std::call_once(_bornZeroFound, [this] {
    if (const std::shared_ptr<void> fresh = CanCreate() ? Create() : nullptr) {
      WalkBasesFirst(fresh.get(), [this](const TypeInfo& type, void* part) {
        for (const FieldInfo& other : type._fields) {
          WithValue(other, part, [&](const void* born) {
            if (other.type->isZero(born)) {
              _bornZero.push_back(&other);
            }
          });
        }
      });
    }
  });
  return std::ranges::find(_bornZero, &field) != _bornZero.end();
}

void TypeInfo::Write(const void* object, Writer& writer) const {
  writer.BeginMap(_tag);
  WalkBasesFirst(const_cast<void*>(object), [](const TypeInfo& type, void* part) {
    if (type._beforeWrite) {
      type._beforeWrite(part);
    }
  });
  const bool outerAsNames = writer.enumsAsNames;
  WalkBasesFirst(const_cast<void*>(object), [&](const TypeInfo& type, void* part) {
    for (const FieldInfo& field : type._fields) {
      if (!field.saved) {
        continue;
      }
      WithValue(field, part, [&](const void* value) {
        if (!writer.IsTagged() || !IsLeftOut(field, value)) {
          writer.PlainKey(field.name);
          writer.enumsAsNames = field.writtenAsName;
          field.type->write(value, writer);
        }
      });
    }
  });
  writer.enumsAsNames = outerAsNames;
  writer.EndMap();
}

void TypeInfo::Copy(void* target, const void* source, Copier& copier) const {
  WalkBasesFirst(target, [&](const TypeInfo& type, void* part) {
    const void* sourcePart = Cast(const_cast<void*>(source), type);
    for (const FieldInfo& field : type._fields) {
      WithValue(field, sourcePart, [&](const void* from) {
        ChangeValue(field, part, [&](void* to) {
          if (field.sharedOnCopy) {
            field.type->share(to, from);
          } else {
            field.type->copy(to, from, copier);
          }
        });
      });
    }
  });
  WalkBasesFirst(target, [](const TypeInfo& type, void* part) {
    if (type._afterRead) {
      type._afterRead(part);
    }
  });
}

bool TypeInfo::IsZero(const void* object) const {
  bool zero = true;
  WalkBasesFirst(const_cast<void*>(object), [&](const TypeInfo& type, void* part) {
    // A property's value is made to be looked at, which is not needed once one field is not zero.
    for (auto field = type._fields.begin(); zero && field != type._fields.end(); ++field) {
      WithValue(*field, part, [&](const void* value) { zero = field->type->isZero(value); });
    }
  });
  return zero;
}

}  // namespace hg

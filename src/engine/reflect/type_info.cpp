#include "engine/reflect/type_info.h"

#include <cxxabi.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <set>
#include <typeindex>
#include <unordered_map>

#include "engine/base/error.h"
#include "engine/base/text.h"
#include "engine/reflect/archive.h"

namespace hg {
namespace {

// Filled before main and never changed after, so it does not belong to a context.
struct Registry {
  std::multimap<std::string, const TypeInfo*, std::less<>> byName;
  std::unordered_map<std::string_view, const TypeInfo*> byQualifiedName;
  std::unordered_map<std::type_index, const TypeInfo*> byId;
};

Registry& Types() {
  static Registry registry;
  return registry;
}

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
  ChangeValue(*_field, _object, [&](void* target) { _field->type->read(target, value, reader); });
}

const TypeInfo* TypeInfo::Find(std::string_view name) {
  name = name.substr(0, name.rfind(", "));
  const Registry& types = Types();
  if (const auto found = types.byQualifiedName.find(name); found != types.byQualifiedName.end()) {
    return found->second;
  }
  // A simple name serves only while one type has it.
  return types.byName.count(name) == 1 ? types.byName.find(name)->second : nullptr;
}

const TypeInfo* TypeInfo::Find(const std::type_info& id) {
  const auto found = Types().byId.find(id);
  return found == Types().byId.end() ? nullptr : found->second;
}

std::vector<const TypeInfo*> TypeInfo::All() {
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

// Saves write the fields in the order in which ForEachField visits them, leaving out zeros, so the next member read
// is looked for from the field after the one found last. A type whose hierarchy repeats a name, or is too deep, is
// searched as FindField does it.
class TypeInfo::FieldCursor {
 public:
  FieldCursor(const TypeInfo& type, void* object) : _type(type), _object(object) {
    if (!type._uniqueFieldNames) {
      std::set<std::string_view> names;
      std::size_t count = 0;
      type.ForEachField(object, [&](FieldRef field) {
        names.insert(field.Info().name);
        ++count;
      });
      type._uniqueFieldNames = names.size() == count;
    }
    _ordered = *type._uniqueFieldNames;
    type.WalkBasesFirst(object, [this](const TypeInfo& part, void* address) {
      _ordered = _ordered && _partCount < _parts.size();
      if (_ordered) {
        _parts[_partCount++] = {&part, address};
      }
    });
  }

  FieldRef Find(std::string_view name) {
    if (!_ordered) {
      return _type.FindField(_object, name);
    }
    for (std::size_t tried = 0, part = _part, field = _field; tried <= _partCount; ++part, field = 0) {
      if (part == _partCount) {
        part = 0;
      }
      const std::vector<FieldInfo>& fields = _parts[part].first->_fields;
      // The part the search began in is looked at twice: from the cursor on, and at last up to it.
      for (; field < fields.size(); ++field) {
        if (fields[field].name == name) {
          _part = part;
          _field = field + 1;
          return {&fields[field], _parts[part].second};
        }
      }
      ++tried;
    }
    return {};
  }

 private:
  const TypeInfo& _type;
  void* _object;
  bool _ordered = false;
  std::array<std::pair<const TypeInfo*, void*>, 8> _parts{};
  std::size_t _partCount = 0;
  std::size_t _part = 0;
  std::size_t _field = 0;
};

void TypeInfo::ReadMembers(void* object, ValueRef value, Reader& reader) const {
  if (value.IsNull()) {
    return;
  }
  if (reader.IsContent() && !value.IsMap() && !ShorthandName().empty()) {
    FindField(object, ShorthandName()).Read(value, reader);
    return;
  }
  FieldCursor fields(*this, object);
  for (const auto [name, member] : value.Members()) {
    if (name == "$type") {
      continue;
    }
    const FieldRef field = fields.Find(name);
    if (field && (field.Info().saved || reader.IsContent())) {
      reader.InMember(name, [&] {
        CheckBounds(field.Info(), member);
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
  std::optional<Value> edited;
  WalkBasesFirst(object, [&](const TypeInfo& type, void* part) {
    if (type._beforeRead) {
      type._beforeRead(part, edited ? *edited : edited.emplace(value.Copy()));
    }
  });
  ReadMembers(object, edited ? ValueRef(*edited) : value, reader);
  WalkBasesFirst(object, [&](const TypeInfo& type, void* part) {
    if (type._afterRead) {
      type._afterRead(part);
    }
    if (type._afterContentRead && reader.IsContent()) {
      type._afterContentRead(part, value);
    }
  });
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
  if (!_bornZero) {
    _bornZero.emplace();
    if (const std::shared_ptr<void> fresh = CanCreate() ? Create() : nullptr) {
      WalkBasesFirst(fresh.get(), [this](const TypeInfo& type, void* part) {
        for (const FieldInfo& other : type._fields) {
          WithValue(other, part, [&](const void* born) {
            if (other.type->isZero(born)) {
              _bornZero->push_back(&other);
            }
          });
        }
      });
    }
  }
  return std::ranges::find(*_bornZero, &field) != _bornZero->end();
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
          writer.Key(field.name);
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
    for (const FieldInfo& field : type._fields) {
      WithValue(field, part, [&](const void* value) { zero = zero && field.type->isZero(value); });
    }
  });
  return zero;
}

}  // namespace hg

/*
 * Translates between parsed Values and C++ values, one Codec per type, with Read filling an
 * existing target and Write sending text to a Writer. Vectors, rectangles and colours share two
 * helpers that walk consecutive floats. The functions in detail serve enums, lists, map keys and
 * objects whose class is chosen by the data: ReadNew asks Untag for the type, checks it, then
 * creates and fills the object, and WriteInstance leaves the tag that lets it do so. Bad input
 * ends in ValueRef::Fail, which does not return, so code after it may rely on the check.
 */
#include "engine/reflect/codec.h"

#include <algorithm>
#include <cmath>

#include "engine/base/text.h"
#include "engine/reflect/color_names.h"

namespace hg {
namespace {

// Null until SetColorNames installs a lookup, so callers test it before the call.
ColorNames& KnownColorNames() {
  static ColorNames names = nullptr;
  return names;
}

template <class T>
T Required(std::optional<T> parsed, ValueRef value, std::string_view what) {
  if (!parsed) {
    value.Fail(fmt::format("\"{:.60}\" is not {}", value.AsText(), what));
  }
  return *parsed;
}

// NaN and the infinities travel as text, but nothing read may be one.
float FiniteFloat(ValueRef value) {
  const float number = value.AsFloat();
  if (!std::isfinite(number)) {
    value.Fail(fmt::format("{} is not a number that a float can hold", value.AsNumber()));
  }
  return number;
}

// Reads [a, b, ...], one number for all components, or a map with a member for each.
void ReadComponents(float* components, std::initializer_list<const char*> names, ValueRef value) {
  // The targets must be adjacent floats in the order of the names. A list has to match their
  // number exactly, whereas a map may leave some out.
  if (value.IsList()) {
    const ValueRef::ItemRange items = value.Items();
    if (items.size() != names.size()) {
      value.Fail(fmt::format("expected {} numbers, found {}", names.size(), items.size()));
    }
    for (const ValueRef item : items) {
      *components++ = FiniteFloat(item);
    }
    return;
  }
  for (const char* name : names) {
    // A value that is no map serves for every component: 2 read into three gives (2, 2, 2). In a
    // map a missing member leaves its component alone, so {"y": 5} read into (1, 2, 3) gives (1,
    // 5, 3).
    const std::optional<ValueRef> component = value.IsMap() ? value.Find(name) : value;
    if (component) {
      *components = FiniteFloat(*component);
    }
    // Moves on even when the member was missing, or later values would land in the wrong
    // component.
    ++components;
  }
}

void WriteComponents(const float* components, std::initializer_list<const char*> names, std::string_view tag,
                     Writer& writer) {
  writer.BeginMap(tag);
  for (const char* name : names) {
    writer.PlainKey(name);
    writer.Number(*components++);
  }
  writer.EndMap();
}

// The type that a value asks for, and the part of the value that holds its fields.
struct Tagged {
  const TypeInfo* type;
  ValueRef fields;
};

const TypeInfo& RegisteredType(std::string_view name, ValueRef where) {
  const TypeInfo* type = TypeInfo::Find(name);
  if (!type) {
    where.Fail(fmt::format("there is no type \"{:.80}\"", name));
  }
  return *type;
}

// Only picks the type; that it fits the declared one is for ReadNew to check, before it creates
// anything.
Tagged Untag(const TypeInfo& declared, ValueRef value, const Reader& reader) {
  if (const std::optional<ValueRef> tag = value.Find("$type")) {
    // The declared type is recognised by its tag or its name first, which spares a registry
    // lookup. The fields are the whole map, "$type" included.
    const bool isDeclared = SameShortText(tag->AsText(), declared.Tag()) || tag->AsText() == declared.Name();
    return {isDeclared ? &declared : &RegisteredType(tag->AsText(), *tag), value};
  }
  // Content may also name a type by a bare text, which brings no fields, or by a map with one
  // member, whose key is the type and whose value holds the fields.
  const bool namesAType = value.IsText() || (value.IsMap() && value.Members().size() == 1);
  if (reader.IsContent() && namesAType) {
    const std::string_view name = value.IsText() ? value.AsText() : value.Members()[0].first;
    const ValueRef fields = value.IsText() ? ValueRef() : value.Members()[0].second;
    // If the declared type can be created, the lone key may just as well be one of its fields, so
    // an unknown name is no error and the value is read as the declared type. If it cannot, the
    // name has to be a type, and an unknown one fails here.
    const TypeInfo* named = declared.CanCreate() ? TypeInfo::Find(name) : &RegisteredType(name, value);
    // An unrelated type is passed on when the declared one cannot be created, so that ReadNew
    // reports the mismatch.
    if (named && (named->IsA(declared) || !declared.CanCreate())) {
      return {named, fields};
    }
  }
  return {&declared, value};
}

}  // namespace

void Codec<bool>::Read(bool& target, ValueRef value, Reader&) {
  target = value.AsBool();
}
void Codec<bool>::Write(const bool& source, Writer& writer) {
  writer.Bool(source);
}

void Codec<float>::Read(float& target, ValueRef value, Reader&) {
  target = FiniteFloat(value);
}
void Codec<float>::Write(const float& source, Writer& writer) {
  writer.Number(source);
}

void Codec<double>::Read(double& target, ValueRef value, Reader&) {
  target = value.AsNumber();
  if (!std::isfinite(target)) {
    value.Fail(fmt::format("{} is not a finite number", target));
  }
}
void Codec<double>::Write(const double& source, Writer& writer) {
  writer.Number(source);
}

void Codec<std::string>::Read(std::string& target, ValueRef value, Reader&) {
  // Null and an empty text both read as empty, and are written back as an empty text.
  if (value.IsNull()) {
    target.clear();
  } else {
    target = value.AsText();
  }
}
void Codec<std::string>::Write(const std::string& source, Writer& writer) {
  writer.Text(source);
}

void Codec<DateTime>::Read(DateTime& target, ValueRef value, Reader&) {
  target = Required(DateTime::Parse(value.AsText()), value, "a date");
}
void Codec<DateTime>::Write(const DateTime& source, Writer& writer) {
  writer.Text(source.ToIso());
}

void Codec<TimeSpan>::Read(TimeSpan& target, ValueRef value, Reader&) {
  target = Required(TimeSpan::Parse(value.AsText()), value, "a time span");
}
void Codec<TimeSpan>::Write(const TimeSpan& source, Writer& writer) {
  writer.Text(source.ToString());
}

void Codec<Guid>::Read(Guid& target, ValueRef value, Reader&) {
  target = Required(Guid::Parse(value.AsText()), value, "a GUID");
}
void Codec<Guid>::Write(const Guid& source, Writer& writer) {
  writer.Text(source.ToString());
}

void Codec<Vec2>::Read(Vec2& target, ValueRef value, Reader&) {
  ReadComponents(&target.x, {"x", "y"}, value);
}
void Codec<Vec2>::Write(const Vec2& source, Writer& writer) {
  WriteComponents(&source.x, {"x", "y"}, "Vec2", writer);
}

void Codec<Vec3>::Read(Vec3& target, ValueRef value, Reader&) {
  ReadComponents(&target.x, {"x", "y", "z"}, value);
}
void Codec<Vec3>::Write(const Vec3& source, Writer& writer) {
  WriteComponents(&source.x, {"x", "y", "z"}, "Vec3", writer);
}

void Codec<Vec4>::Read(Vec4& target, ValueRef value, Reader&) {
  ReadComponents(&target.x, {"x", "y", "z", "w"}, value);
}
void Codec<Vec4>::Write(const Vec4& source, Writer& writer) {
  WriteComponents(&source.x, {"x", "y", "z", "w"}, "Vec4", writer);
}

void Codec<Vec2i>::Read(Vec2i& target, ValueRef value, Reader& reader) {
  // Starts from the present value, so that a member missing from a map keeps it. Fractions are
  // accepted and rounded: 2.6 becomes 3.
  Vec2 exact(target);
  Codec<Vec2>::Read(exact, value, reader);
  target = {RoundToInt(exact.x), RoundToInt(exact.y)};
}
void Codec<Vec2i>::Write(const Vec2i& source, Writer& writer) {
  Codec<Vec2>::Write(Vec2(source), writer);
}

void Codec<Quat>::Read(Quat& target, ValueRef value, Reader& reader) {
  Vec4 parts(0);
  // The presence of "w" decides the meaning of x, y and z: parts of a quaternion with it, Euler
  // angles without. Either way, missing members count as 0 rather than keeping the target's
  // rotation.
  if (value.Find("w")) {
    Codec<Vec4>::Read(parts, value, reader);
    // This constructor takes w first, unlike Vec4.
    target = Quat(parts.w, parts.x, parts.y, parts.z);
  } else {
    ReadComponents(&parts.x, {"x", "y", "z"}, value);
    target = Euler(Vec3(parts));
  }
}
void Codec<Quat>::Write(const Quat& source, Writer& writer) {
  // Copied into a Vec4 so that the floats lie in the order of the names, whatever the layout of
  // Quat.
  const Vec4 parts(source.x, source.y, source.z, source.w);
  WriteComponents(&parts.x, {"x", "y", "z", "w"}, "Quat", writer);
}

void Codec<Rect>::Read(Rect& target, ValueRef value, Reader&) {
  ReadComponents(&target.x, {"x", "y", "width", "height"}, value);
}
void Codec<Rect>::Write(const Rect& source, Writer& writer) {
  WriteComponents(&source.x, {"x", "y", "width", "height"}, "Rect", writer);
}

void SetColorNames(ColorNames names) {
  KnownColorNames() = names;
}

void Codec<Color>::Read(Color& target, ValueRef value, Reader& reader) {
  if (value.IsText()) {
    // Names are looked up only in content, and only once a lookup is installed. A text that it
    // does not know still goes to Color::Parse.
    const bool mayBeNamed = reader.IsContent() && !value.AsText().starts_with('#') && KnownColorNames();
    const std::optional<Color> named = mayBeNamed ? KnownColorNames()(value.AsText()) : std::nullopt;
    target = Required(named ? named : Color::Parse(value.AsText()), value, "a colour");
  } else if (value.IsList() && value.Items().size() == 3) {
    // Three numbers mean an opaque colour. A map without "a" keeps the target's alpha instead, and
    // a single number sets alpha along with the rest.
    target.a = 1;
    ReadComponents(&target.r, {"r", "g", "b"}, value);
  } else {
    ReadComponents(&target.r, {"r", "g", "b", "a"}, value);
  }
}
void Codec<Color>::Write(const Color& source, Writer& writer) {
  WriteComponents(&source.r, {"r", "g", "b", "a"}, "Color", writer);
}

void Codec<Value>::Read(Value& target, ValueRef value, Reader&) {
  target = value.Copy();
}
void Codec<Value>::Write(const Value& source, Writer& writer) {
  writer.Tree(source);
}

void Codec<TypePointer>::Read(TypePointer& target, ValueRef value, Reader&) {
  target = value.IsNull() ? nullptr : &RegisteredType(value.AsText(), value);
}
void Codec<TypePointer>::Write(const TypePointer& source, Writer& writer) {
  writer.Tree(source ? Value(source->Tag()) : Value());
}

namespace detail {

void FailOutside(ValueRef value, std::int64_t integer, std::int64_t min, std::int64_t max) {
  value.Fail(fmt::format("{} lies outside {}..{}", integer, min, max));
}

std::int64_t ReadEnum(ValueRef value, const EnumInfo* names) {
  // A list combines flags: entries worth 1 and 4 give 5, and an empty list gives 0.
  if (value.IsList()) {
    std::int64_t flags = 0;
    for (const ValueRef flag : value.Items()) {
      flags |= ReadEnum(flag, names);
    }
    return flags;
  }
  if (!names || value.IsNumber()) {
    return value.AsInteger();
  }
  const std::optional<std::int64_t> named = names->Parse(value.AsText());
  // A name wins over a number spelled as text.
  const std::optional<std::int64_t> parsed = named ? named : ParseInteger(value.AsText());
  if (!parsed) {
    // Gathered only on failure, to show the writer of the data which names would do.
    std::vector<std::string> known;
    for (const EnumInfo::Entry& entry : names->Entries()) {
      known.push_back(entry.name);
    }
    value.Fail(fmt::format("\"{:.60}\" is not a {} ({})", value.AsText(), names->Name(), Join(known, ", ")));
  }
  return *parsed;
}

ValueRef::ItemRange ListItems(ValueRef value) {
  if (value.IsNull()) {
    return {};
  }
  // The tagged style wraps a list in a map, next to its "$type"; see Writer::BeginList. Both
  // shapes are read.
  const std::optional<ValueRef> wrapped = value.IsMap() ? value.Find("$values") : std::nullopt;
  return wrapped ? wrapped->Items() : value.Items();
}

Value KeyAsValue(const MemberRef& member) {
  Value key = Value::Plain(std::string(member.first));
  // Takes the member's location, so that a complaint about the key can point into the source.
  key.SetLocation(member.second.Location());
  return key;
}

std::optional<int> IntegerKey(std::string_view text) {
  // A few digits, as a save writes its keys, are read on the spot; more than nine might not fit.
  constexpr std::size_t kSafeDigits = 9;
  if (!text.empty() && text.size() <= kSafeDigits &&
      std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) {
    int number = 0;
    for (const char digit : text) {
      // "42" goes from 0 to 4 to 4 * 10 + 2 = 42.
      number = number * 10 + (digit - '0');
    }
    return number;
  }
  // Signs, longer texts and anything that is not a digit come here. The 64-bit result shows
  // whether an int can hold it: 2147483648 is parsed but refused.
  const std::optional<std::int64_t> number = ParseInteger(text);
  if (!number || *number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max()) {
    return std::nullopt;
  }
  return static_cast<int>(*number);
}

std::string KeyText(std::string json) {
  // A key written as a JSON string is parsed to shed its quotes and escapes; other JSON, such as
  // 42, already is the key's text.
  return json.starts_with('"') ? ParseJson(json).AsText() : json;
}

Created ReadNew(const TypeInfo& declared, ValueRef value, Reader& reader) {
  if (value.IsNull()) {
    return {};
  }
  const auto [type, fields] = Untag(declared, value, reader);
  // Checked before anything is constructed: a hostile file must not be able to create whatever it names.
  if (!type->IsA(declared)) {
    value.Fail(fmt::format("a {} is not registered as a {}", type->Name(), declared.Name()));
  }
  // Reached, for one, when the declared type is only a base and the data names no other.
  if (!type->CanCreate()) {
    value.Fail(fmt::format("a {} cannot be created; name one of its kinds", type->Name()));
  }
  std::shared_ptr<void> object = type->Create();
  type->Read(object.get(), fields, reader);
  // The object seen as the declared type, which may lie at another address than the whole. It has
  // to be found before the move below empties `object`.
  void* part = type->Cast(object.get(), declared);
  // Moved rather than shared, which would count the object's owners up and down again.
  return {std::move(object), part};
}

// Creates the source's own type, not the declared one, so a derived object is copied whole. The
// source must have a type, as it is used unchecked.
Created CopyNew(const TypeInfo& declared, Instance source, Copier& copier) {
  const std::shared_ptr<void> object = source.type->Create();
  source.type->Copy(object.get(), source.object, copier);
  void* part = source.type->Cast(object.get(), declared);
  if (!part) {
    Fail("A {} is not registered as a {}.", source.type->Name(), declared.Name());
  }
  return {object, part};
}

void WriteInstance(const TypeInfo& declared, Instance source, Writer& writer) {
  // Read back, the null gives an empty Created.
  if (!source.type) {
    writer.Null();
    return;
  }
  // Refuse to write what could not be read back.
  if (!source.type->IsA(declared)) {
    Fail("A {} is not registered as a {}.", source.type->Name(), declared.Name());
  }
  // The plain style leaves "$type" out unless asked, and without it a reader would create the
  // declared type.
  if (source.type != &declared) {
    writer.TagNextMap();
  }
  source.type->Write(source.object, writer);
}

Instance RequireRegistered(Instance instance, const std::type_info& id, const TypeInfo& declared) {
  // An instance without type information passes only if its class is exactly the declared one; a
  // derived class would otherwise be handled as its base and lose its own fields.
  if (!instance.type && id != declared.Id()) {
    Fail("The class {} is not registered.", SimpleName(id));
  }
  return {instance.type ? instance.type : &declared, instance.object};
}

}  // namespace detail
}  // namespace hg

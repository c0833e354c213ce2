/*
 * Reads and writes GUIDs, type references, dates and colours for both content and saves. Each
 * value describes its fields to the reflection system, and its codec uses that description or
 * handles the text itself. Several codecs ask the reader whether it is reading content: there a
 * bad value is an error, while in a save it falls back to something usable so that the rest still
 * loads.
 */
#include "game/core/helpers/serializable_values.h"

#include <bit>
#include <charconv>

#include "engine/reflect/type.h"

namespace hg {
namespace {

using GuidParts = std::array<std::uint32_t, 4>;
// The bit casts between bytes and parts would give other numbers on a big-endian machine, and
// saved GUIDs would change their meaning.
static_assert(std::endian::native == std::endian::little, "A GUID's parts are its bytes read as little-endian numbers");

constexpr size_t kDigitsPerPart = 8;

SerializableGuid FromParts(const GuidParts& parts) {
  return {parts[0], parts[1], parts[2], parts[3]};
}

}  // namespace

void SerializableGuid::Describe(Type<SerializableGuid>& type) {
  type.Namespace("SerializationSystem.Serializables")
      .Field("Part1", &SerializableGuid::Part1)
      .Field("Part2", &SerializableGuid::Part2)
      .Field("Part3", &SerializableGuid::Part3)
      .Field("Part4", &SerializableGuid::Part4);
}
HG_REGISTER(SerializableGuid)

SerializableGuid::SerializableGuid(const Guid& guid)
    : SerializableGuid(FromParts(std::bit_cast<GuidParts>(guid.bytes))) {}

// Each run of eight digits fills one part, so a text that begins "0000000100000002" gives Part1 =
// 1 and Part2 = 2.
SerializableGuid SerializableGuid::FromHexString(std::string_view text) {
  GuidParts parts{};
  if (text.size() != parts.size() * kDigitsPerPart) {
    return {};
  }
  for (size_t i = 0; i < parts.size(); ++i) {
    const std::string_view digits = text.substr(i * kDigitsPerPart, kDigitsPerPart);
    const char* end = digits.data() + digits.size();
    // Parsing stops at the first character that is no digit, so stopping short of the end shows a
    // bad one. Eight digits cannot overflow 32 bits.
    if (std::from_chars(digits.data(), end, parts[i], 16).ptr != end) {
      Fail("\"{}\" is not hexadecimal.", digits);
    }
  }
  return FromParts(parts);
}

Guid SerializableGuid::ToGuid() const {
  return {std::bit_cast<decltype(Guid::bytes)>(GuidParts{Part1, Part2, Part3, Part4})};
}

std::string SerializableGuid::ToHexString() const {
  // Padding each part to eight digits keeps the text at 32 characters, which FromHexString needs
  // to read it back. Bytes 01 00 00 00 appear as 00000001.
  return fmt::format("{:08X}{:08X}{:08X}{:08X}", Part1, Part2, Part3, Part4);
}

void Codec<SerializableGuid>::Read(SerializableGuid& target, ValueRef value, Reader& reader) {
  if (!value.IsText()) {
    TypeOf<SerializableGuid>().Read(&target, value, reader);
    return;
  }
  const std::string_view text = value.AsText();
  // Parsed even when the result goes unused, since this is what rejects a malformed text at its
  // place in the file.
  const std::optional<Guid> guid = Guid::Parse(text);
  if (!guid) {
    value.Fail("expected a GUID");
  }
  // Digits without dashes are the parts in order, as ToHexString writes them; the standard form
  // orders its digits differently and goes through Guid.
  target = text.find('-') == std::string::npos ? SerializableGuid::FromHexString(text) : SerializableGuid(*guid);
}

void Codec<SerializableGuid>::Write(const SerializableGuid& source, Writer& writer) {
  TypeOf<SerializableGuid>().Write(&source, writer);
}

void SerializableType::Describe(Type<SerializableType>& type) {
  type.Field("assemblyQualifiedName", &SerializableType::_assemblyQualifiedName).Shorthand();
}
HG_REGISTER(SerializableType)

void SerializableType::SetType(const TypeInfo* type) {
  _type = type;
  // A null type leaves the name alone, which lets an unknown name from a save be written back
  // unchanged.
  if (type) {
    _assemblyQualifiedName = type->Tag();
  }
}

void Codec<SerializableType>::Read(SerializableType& target, ValueRef value, Reader& reader) {
  TypeOf<SerializableType>().Read(&target, value, reader);
  // The lookup needs the name that was just read, so the fields come first. A type that is found
  // replaces that name with its own tag.
  target.SetType(TypeInfo::Find(target._assemblyQualifiedName));
  // An explicit null is allowed in content as a reference to no type.
  if (!target && reader.IsContent() && !value.IsNull()) {
    value.Fail(fmt::format("there is no type \"{}\"", target._assemblyQualifiedName));
  }
}

void Codec<SerializableType>::Write(const SerializableType& source, Writer& writer) {
  TypeOf<SerializableType>().Write(&source, writer);
}

void UDateTime::Describe(Type<UDateTime>& type) {
  type.Property(
          "DateTime", [](const UDateTime& held) { return DateTime(held); },
          [](UDateTime& held, DateTime time) { held = time; })
      .Shorthand();
}
HG_REGISTER(UDateTime)

void Codec<UDateTime>::Read(UDateTime& target, ValueRef value, Reader& reader) {
  TypeOf<UDateTime>().Read(&target, value, reader);
}

void Codec<UDateTime>::Write(const UDateTime& source, Writer& writer) {
  TypeOf<UDateTime>().Write(&source, writer);
}

void Codec<HexColor>::Read(HexColor& target, ValueRef value, Reader& reader) {
  if (reader.IsContent()) {
    Codec<Color>::Read(target, value, reader);
  } else {
    // In a save, anything that is not a readable colour becomes clear instead of failing the load.
    target = value.IsText() ? Color::Parse(value.AsText()).value_or(Color::Clear()) : Color::Clear();
  }
}

void Codec<std::vector<HexColor>>::Read(std::vector<HexColor>& target, ValueRef value, Reader& reader) {
  if (reader.IsContent()) {
    ListCodec::Read(target, value, reader);
    return;
  }
  // Only null empties the list; otherwise the colours read are added after those it already holds.
  if (value.IsNull()) {
    target.clear();
  }
  const ValueRef::ItemRange items = detail::ListItems(value);
  target.reserve(target.size() + items.size());
  for (const ValueRef written : items) {
    // The entries ["FF0000", 5] leave one colour, so positions in the list can differ from those
    // in the save.
    if (const std::optional<Color> color = written.IsText() ? Color::Parse(written.AsText()) : std::nullopt) {
      target.emplace_back(*color);
    }
  }
}

void Codec<HexColor>::Write(const HexColor& source, Writer& writer) {
  // The digits are built in this local buffer, so no view of them may outlive the call.
  char room[8];
  writer.PlainText(source.HexDigits(room));
}

}  // namespace hg

#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/guid.h"
#include "engine/reflect/codec.h"

namespace hg {

// A GUID that saves hold as four numbers. Content writes it as 32 hexadecimal digits or in the standard form.
struct SerializableGuid {
  static void Describe(Type<SerializableGuid>& type);

  SerializableGuid() = default;
  SerializableGuid(std::uint32_t part1, std::uint32_t part2, std::uint32_t part3, std::uint32_t part4)
      : Part1(part1), Part2(part2), Part3(part3), Part4(part4) {}
  explicit SerializableGuid(const Guid& guid);

  static SerializableGuid NewGuid() { return SerializableGuid(Guid::New()); }
  // Empty unless the text has 32 characters; an Error when those are not hexadecimal.
  static SerializableGuid FromHexString(std::string_view text);

  Guid ToGuid() const;
  // The four parts in order, which is not the digit order of ToString.
  std::string ToHexString() const;
  std::string ToString() const { return ToGuid().ToString(); }
  bool IsEmpty() const { return *this == SerializableGuid(); }
  auto operator<=>(const SerializableGuid&) const = default;

  std::uint32_t Part1 = 0;
  std::uint32_t Part2 = 0;
  std::uint32_t Part3 = 0;
  std::uint32_t Part4 = 0;
};
HG_DECLARE_CODEC(SerializableGuid);

// A reference to a registered type; content writes its name. A saved name that is no longer known gives no type,
// and is saved again as it was.
class SerializableType {
 public:
  static void Describe(Type<SerializableType>& type);

  SerializableType() = default;
  SerializableType(const TypeInfo& type) { SetType(&type); }
  SerializableType(const TypeInfo* type) { SetType(type); }

  // Null when there is none.
  const TypeInfo* GetType() const { return _type; }
  void SetType(const TypeInfo* type);
  // The simple name; empty when there is no type.
  std::string Name() const { return _type ? _type->Name() : std::string(); }
  explicit operator bool() const { return _type != nullptr; }
  bool operator==(const SerializableType&) const = default;

 private:
  friend struct Codec<SerializableType>;

  const TypeInfo* _type = nullptr;
  std::string _assemblyQualifiedName;
};
HG_DECLARE_CODEC(SerializableType);

// A date that content writes as text and saves hold as {"DateTime": ...}. It starts at the Unix epoch.
struct UDateTime : DateTime {
  static void Describe(Type<UDateTime>& type);

  UDateTime() : DateTime(FromUnixSeconds(0).AsUtc()) {}
  UDateTime(DateTime time) : DateTime(time) {}
};
HG_DECLARE_CODEC(UDateTime);

// A colour that is saved as "RRGGBB", without its alpha.
struct HexColor : Color {
  HexColor(Color color = Clear()) : Color(color) {}
};
HG_DECLARE_CODEC(HexColor);

// A list of colours skips the entries that are no colour, so that a damaged team colour drops out of the list
// instead of reading as a clear one.
template <>
struct Codec<std::vector<HexColor>> : detail::ListCodec<std::vector<HexColor>, HexColor> {
  static void Read(std::vector<HexColor>& target, ValueRef value, Reader& reader);
};

}  // namespace hg

template <>
struct std::hash<hg::SerializableGuid> {
  std::size_t operator()(const hg::SerializableGuid& guid) const noexcept { return hash<hg::Guid>()(guid.ToGuid()); }
};

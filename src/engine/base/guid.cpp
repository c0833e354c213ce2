#include "engine/base/guid.h"

#include <charconv>

#include "engine/base/context.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/base/time.h"

namespace hg {
namespace {

// The byte that each pair of digits in the text stands for.
constexpr std::array<std::size_t, 16> kTextOrder = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};

// The wall clock is mixed in so that a career continued with the same seed does not repeat its ids.
struct GuidSource {
  Random random{~App().Options().seed ^ static_cast<std::uint64_t>(Time::UtcNow().Ticks())};
};

}  // namespace

Guid Guid::New() {
  Guid guid;
  for (std::uint8_t& byte : guid.bytes) {
    byte = static_cast<std::uint8_t>(Use<GuidSource>().random.Next());
  }
  // The marks of a random (version 4) id.
  guid.bytes[7] = (guid.bytes[7] & 0x0F) | 0x40;
  guid.bytes[8] = (guid.bytes[8] & 0x3F) | 0x80;
  return guid;
}

std::optional<Guid> Guid::Parse(std::string_view text) {
  const std::string digits = ReplaceAll(text, "-", "");
  if (digits.size() != 32) {
    return std::nullopt;
  }
  Guid guid;
  for (std::size_t i = 0; i < kTextOrder.size(); ++i) {
    const char* first = digits.data() + 2 * i;
    if (std::from_chars(first, first + 2, guid.bytes[kTextOrder[i]], 16).ptr != first + 2) {
      return std::nullopt;
    }
  }
  return guid;
}

std::string Guid::ToString() const {
  std::string text;
  for (std::size_t i = 0; i < kTextOrder.size(); ++i) {
    const bool startsGroup = i == 4 || i == 6 || i == 8 || i == 10;
    text += fmt::format("{}{:02x}", startsGroup ? "-" : "", bytes[kTextOrder[i]]);
  }
  return text;
}

}  // namespace hg

std::size_t std::hash<hg::Guid>::operator()(const hg::Guid& guid) const noexcept {
  return std::hash<std::string_view>()({reinterpret_cast<const char*>(guid.bytes.data()), guid.bytes.size()});
}

/*
 * Makes the identifiers sent to services: an MD5 digest in hexadecimal, and a random install id
 * that is read from the preferences and drawn anew when the stored text is not well formed.
 */
#include "engine/net/device_identity.h"

#include <fmt/format.h>
#include <md5.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <random>

#include "engine/assets/preferences.h"
#include "engine/base/context.h"

namespace hg {
namespace {

constexpr std::string_view kInstallIdKey = "InstallId";
constexpr std::size_t kInstallIdDigits = 12;

bool IsInstallId(std::string_view text) {
  // The digit test comes first, so toupper only sees plain ASCII; it then turns away lower-case a
  // to f.
  return text.size() == kInstallIdDigits && std::ranges::all_of(text, [](char c) {
           return std::isxdigit(static_cast<unsigned char>(c)) != 0 && std::toupper(c) == c;
         });
}

}  // namespace

std::string Md5Hex(std::string_view text) {
  MD5_CTX context;
  MD5Init(&context);
  MD5Update(&context, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  std::array<std::uint8_t, MD5_DIGEST_LENGTH> digest{};
  MD5Final(digest.data(), &context);
  // The format applies to each byte, and its padding keeps the length at 32: byte 10 gives "0A",
  // not "A".
  return fmt::format("{:02X}", fmt::join(digest, ""));
}

std::string InstallId() {
  Preferences& preferences = Use<Preferences>();
  std::string id = preferences.GetString(kInstallIdKey);
  // A missing or damaged entry fails the test alike and is overwritten, so later calls return the
  // same new id.
  if (!IsInstallId(id)) {
    // Not the game's seeded chance, which is the same on every machine that plays the same seed.
    std::random_device device;
    std::uniform_int_distribution<int> digit(0, 15);
    id.clear();
    while (id.size() < kInstallIdDigits) {
      id += "0123456789ABCDEF"[digit(device)];
    }
    preferences.SetString(kInstallIdKey, id);
  }
  return id;
}

}  // namespace hg

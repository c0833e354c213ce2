#include "engine/net/device_identity.h"

#include <fmt/format.h>
#include <md5.h>

#include <array>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>

namespace hg {
namespace {

// The kernel reports wired and wireless interfaces under the same link type.
constexpr std::string_view kEthernetLinkType = "1";

std::string FirstWordOf(const std::filesystem::path& file) {
  std::string word;
  std::ifstream(file) >> word;
  return word;
}

}  // namespace

std::string Md5Hex(std::string_view text) {
  MD5_CTX context;
  MD5Init(&context);
  MD5Update(&context, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  std::array<std::uint8_t, MD5_DIGEST_LENGTH> digest{};
  MD5Final(digest.data(), &context);
  return fmt::format("{:02X}", fmt::join(digest, ""));
}

std::string HardwareAddress(const std::filesystem::path& interfaceFolder) {
  std::map<int, std::string> addressByIndex;
  std::error_code unreadable;
  for (const auto& entry : std::filesystem::directory_iterator(interfaceFolder, unreadable)) {
    if (FirstWordOf(entry.path() / "operstate") == "up" && FirstWordOf(entry.path() / "type") == kEthernetLinkType) {
      const int index = std::atoi(FirstWordOf(entry.path() / "ifindex").c_str());
      addressByIndex[index] = FirstWordOf(entry.path() / "address");
    }
  }
  std::string digits;
  if (!addressByIndex.empty()) {
    for (const unsigned char character : addressByIndex.begin()->second) {
      if (std::isxdigit(character) != 0) {
        digits += static_cast<char>(std::toupper(character));
      }
    }
  }
  return digits;
}

}  // namespace hg

#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace hg {

// The MD5 digest of `text` as 32 upper-case hexadecimal digits. For protocols that ask for it; it
// protects nothing.
std::string Md5Hex(std::string_view text);

// The hardware address of the first Ethernet or wireless interface that is up, as upper-case
// hexadecimal digits without separators. Empty when there is none.
std::string HardwareAddress(const std::filesystem::path& interfaceFolder = "/sys/class/net");

}  // namespace hg

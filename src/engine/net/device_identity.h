#pragma once

#include <string>
#include <string_view>

namespace hg {

// The MD5 digest of `text` as 32 upper-case hexadecimal digits. For protocols that ask for it; it
// protects nothing.
std::string Md5Hex(std::string_view text);

// Twelve upper-case hexadecimal digits drawn at random the first time they are asked for and kept in the
// preferences: who is asking, told to services without saying anything about the machine.
std::string InstallId();

}  // namespace hg

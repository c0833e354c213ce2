#pragma once

#include <string>
#include <string_view>

// Bytes made smaller, and bytes as text. Unpacking damaged input throws an Error.
namespace hg {

std::string Gzip(std::string_view bytes);
std::string Gunzip(std::string_view packed);

// The standard alphabet, with padding.
std::string EncodeBase64(std::string_view bytes);
std::string DecodeBase64(std::string_view text);

}  // namespace hg

#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace hg {

// Throws an Error that names the file.
std::string ReadFile(const std::filesystem::path& path);

// Writes a temporary file, flushes it to disk and renames it into place, creating missing folders. With `backup`,
// the previous file is kept under that name. Whenever the process dies or the disk fills, `path` holds the old or
// the new text, whole. Throws an Error that names the file.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view text,
                         const std::filesystem::path& backup = {});

}  // namespace hg

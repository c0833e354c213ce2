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

// The two halves of WriteFileAtomically, for files that belong together: stage them all, then commit them all, and a
// full disk changes none of them. A file that is not committed is thrown away.
class StagedFile {
 public:
  StagedFile(std::filesystem::path path, std::string_view text);
  StagedFile(const StagedFile&) = delete;
  StagedFile& operator=(const StagedFile&) = delete;
  ~StagedFile() { Discard(); }

  void Commit(const std::filesystem::path& backup = {}) const;

 private:
  void Discard() const;

  std::filesystem::path _path;
};

}  // namespace hg

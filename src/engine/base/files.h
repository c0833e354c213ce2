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

// Where SetAside puts a file first: "name.json.corrupt".
std::filesystem::path SetAsidePathOf(std::filesystem::path path);
// Renames a damaged file out of the way of later writes, adding ".corrupt" as often as it takes not to replace one set
// aside before. Nothing happens when there is no file. Throws an Error when it cannot be moved.
void SetAside(const std::filesystem::path& path);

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

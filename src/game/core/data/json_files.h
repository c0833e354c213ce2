#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Tools for JSON text outside the save roots. Nothing in the game needs them at present; plain conversion and copies
// are the engine's ToJson, FromJson and Clone.
namespace hg {

// The text files of one folder that share an extension. A missing file is an Error.
class DataService {
 public:
  DataService(std::filesystem::path folder, std::string extension)
      : _folder(std::move(folder)), _extension(std::move(extension)) {}

  // An Error when the file exists and may not be overwritten.
  void Write(const std::string& fileName, std::string_view data, bool overwrite) const;
  std::string Read(const std::string& fileName) const;
  void Delete(const std::string& fileName) const;
  bool Exist(const std::string& fileName) const { return std::filesystem::exists(PathOf(fileName)); }

  std::vector<std::filesystem::path> GetFiles() const;
  bool HasFile() const { return !GetFiles().empty(); }
  void Clear() const;

 private:
  std::filesystem::path PathOf(const std::string& fileName) const { return _folder / (fileName + _extension); }
  std::filesystem::path ExistingPathOf(const std::string& fileName) const;

  std::filesystem::path _folder;
  std::string _extension;
};

// A JSON file of the content, by its asset path. A missing one is logged.
std::optional<std::string> LoadJson(const std::string& relativePath);

// Gzip, as Base64. Damaged input is an Error.
namespace JsonCompressor {
std::string Compress(std::string_view json);
std::string Decompress(std::string_view base64);
}  // namespace JsonCompressor

// Rewrites a general root of version 0, whose stats said "BaseValue", as version 1. A failure is logged and leaves the
// text alone.
void UpdateVersion(std::string& jsonText);

}  // namespace hg

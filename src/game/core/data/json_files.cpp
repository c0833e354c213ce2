/*
 * Handles text files and JSON that lie outside the save roots. DataService builds a path from its
 * folder, a name and its extension, and checks that the file exists before it reads or deletes.
 * The free functions load a content file, pack and unpack text, and rename an old field of the
 * stats.
 */
#include "game/core/data/json_files.h"

#include "engine/assets/assets.h"
#include "engine/base/files.h"
#include "engine/base/packing.h"

namespace hg {

namespace fs = std::filesystem;

void DataService::Write(const std::string& fileName, std::string_view data, bool overwrite) const {
  if (!overwrite && Exist(fileName)) {
    Fail("File already exist");
  }
  WriteFileAtomically(PathOf(fileName), data);
}

std::string DataService::Read(const std::string& fileName) const {
  return ReadFile(ExistingPathOf(fileName));
}

void DataService::Delete(const std::string& fileName) const {
  fs::remove(ExistingPathOf(fileName));
}

std::vector<fs::path> DataService::GetFiles() const {
  std::vector<fs::path> files;
  std::error_code noFolder;
  std::error_code unreadable;
  // A folder that cannot be opened gives an empty list, not an Error.
  for (const fs::directory_entry& entry : fs::directory_iterator(_folder, noFolder)) {
    if (entry.is_regular_file(unreadable) && entry.path().string().ends_with(_extension)) {
      // These are full paths with the extension, not names for Read, which would add the extension
      // again.
      files.push_back(entry.path());
    }
  }
  return files;
}

void DataService::Clear() const {
  // The listing is complete before the first removal, so the folder does not change while it is
  // walked.
  for (const fs::path& file : GetFiles()) {
    fs::remove(file);
  }
}

fs::path DataService::ExistingPathOf(const std::string& fileName) const {
  if (!Exist(fileName)) {
    Fail("File not found");
  }
  return PathOf(fileName);
}

std::optional<std::string> LoadJson(const std::string& relativePath) {
  if (const std::shared_ptr<TextAsset> asset = Load<TextAsset>(relativePath)) {
    return asset->text;
  }
  LogError("Error loading JSON from path: {} - there is no such file", relativePath);
  return std::nullopt;
}

std::string JsonCompressor::Compress(std::string_view json) {
  return EncodeBase64(Gzip(json));
}

std::string JsonCompressor::Decompress(std::string_view base64) {
  return Gunzip(DecodeBase64(base64));
}

void UpdateVersion(std::string& jsonText) {
  try {
    Value root = ParseJson(jsonText);
    if (!root.Find("Version")) {
      Fail("Version field is missing in the JSON.");
    }
    Value* stats = &root;
    for (const char* step : {"_datas", "PlayerStats", "Stats"}) {
      // Once a step is missing, stats stays null and no stat is touched, but the text is still
      // rewritten with indents.
      stats = stats ? stats->Find(step) : nullptr;
    }
    if (stats && stats->IsList()) {
      for (Value& stat : stats->Items()) {
        if (const Value* base = stat.Find("BaseValue")) {
          // A stat with BaseValue 5 ends with Value 5. The copy comes before the removal because
          // base points into stat.
          stat["Value"] = Value(*base);
          stat.Remove("BaseValue");
        }
      }
    }
    jsonText = WriteJson(root, /*indented=*/true);
  } catch (const Error& failure) {
    LogError("Error during version update: {}", failure.what());
  }
}

}  // namespace hg

#pragma once

#include <filesystem>
#include <string_view>

#include "engine/render/texture.h"

namespace hg {

// Decodes a PNG, JPEG or SVG file's bytes. Throws an Error when they are none of these.
Bitmap DecodePicture(std::string_view bytes);

// Keeps the decoded pixels of the pictures that content ships in the user's cache folder, named by the file's bytes,
// so that a large picture is decoded once rather than at every start. A cache that cannot be read or written only
// costs the time to decode again.
class DecodedPictureCache {
 public:
  DecodedPictureCache();
  explicit DecodedPictureCache(std::filesystem::path folder) : _folder(std::move(folder)) {}

  // As DecodePicture.
  Bitmap Decode(std::string_view bytes) const;

 private:
  std::filesystem::path _folder;
};

// Throws an Error that names the file.
void SavePng(const Bitmap& picture, const std::filesystem::path& path);

}  // namespace hg

#pragma once

#include <filesystem>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/texture.h"

namespace hg {

// Decodes a PNG, JPEG or SVG file's bytes. Throws an Error when they are none of these, or when the library of picture
// formats is missing.
Bitmap DecodePicture(std::string_view bytes);

// Opens that library on a thread of its own, for the first picture that the cache does not hold to find it open.
void OpenPictureLibraryAhead();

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

// Decodes content's pictures on threads of their own from when they are named, so that the first frame's largest
// pictures are decoded while the window opens. A picture loaded from such a file takes its pixels from here, once.
// The decodings touch nothing of a context; their end is waited for when this goes.
class PicturesDecodedAhead {
 public:
  // A file by its folder, path and extension, "art/menus/backdrop.svg", from the last content folder that has it, as
  // the assets would take it. A file that no folder has is left to its load.
  void Decode(const std::string& name);
  // The pixels decoded ahead from the file of that name, once they are; none for a file not named, or taken before.
  // What the decoding threw is thrown here.
  std::optional<Bitmap> Take(const std::string& name);

 private:
  std::map<std::string, std::future<Bitmap>, std::less<>> _decodings;
};

// Throws an Error that names the file.
void SavePng(const Bitmap& picture, const std::filesystem::path& path);

}  // namespace hg

#pragma once

#include <filesystem>
#include <string_view>

#include "engine/render/texture.h"

namespace hg {

// Decodes a PNG, JPEG or SVG file's bytes. Throws an Error when they are none of these.
Bitmap DecodePicture(std::string_view bytes);

// Throws an Error that names the file.
void SavePng(const Bitmap& picture, const std::filesystem::path& path);

}  // namespace hg

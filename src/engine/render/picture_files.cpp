#include "engine/render/picture_files.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/base/error.h"

namespace hg {
namespace {

using OwnedSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// SDL's rows run from the top.
std::uint8_t* RowFromBottom(const SDL_Surface& surface, int y) {
  return static_cast<std::uint8_t*>(surface.pixels) + std::ptrdiff_t{surface.pitch} * (surface.h - 1 - y);
}

}  // namespace

Bitmap DecodePicture(std::string_view bytes) {
  const OwnedSurface decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1),
                             SDL_FreeSurface);
  const OwnedSurface rgba(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                          SDL_FreeSurface);
  if (!rgba) {
    Fail("Not a picture: {}", SDL_GetError());
  }
  Bitmap picture(rgba->w, rgba->h);
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(picture.Row(y), RowFromBottom(*rgba, y), std::size_t{4} * rgba->w);
  }
  return picture;
}

void SavePng(const Bitmap& picture, const std::filesystem::path& path) {
  const OwnedSurface surface(
      SDL_CreateRGBSurfaceWithFormat(0, picture.Width(), picture.Height(), 32, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  for (int y = 0; surface && y < picture.Height(); ++y) {
    std::memcpy(RowFromBottom(*surface, y), picture.Row(y), std::size_t{4} * picture.Width());
  }
  if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    Fail("Could not write {}: {}", path.string(), SDL_GetError());
  }
}

}  // namespace hg

#include "engine/render/picture_files.h"

#include <SDL.h>
#include <SDL_image.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <future>

#include "engine/base/context.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/render/mipmaps.h"

namespace hg {
namespace {

// The library of picture formats, which the program does not load as it starts: it brings the decoders of many formats,
// which would all be mapped before the first line of the game runs. It is opened ahead on a thread of its own, or by
// the first picture that the cache does not hold, and never closed.
struct PictureLibrary {
  void* library = dlopen("libSDL2_image-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
  std::string problem = library ? "" : dlerror();
  decltype(IMG_Load_RW)* load = Find<decltype(IMG_Load_RW)>("IMG_Load_RW");
  decltype(IMG_SavePNG)* savePng = Find<decltype(IMG_SavePNG)>("IMG_SavePNG");

  template <typename Function>
  Function* Find(const char* name) {
    Function* function = library ? reinterpret_cast<Function*>(dlsym(library, name)) : nullptr;
    if (library && !function) {
      problem = fmt::format("the picture library has no {}", name);
    }
    return function;
  }
};

const PictureLibrary& OpenedPictureLibrary() {
  static const PictureLibrary opened;
  return opened;
}

// Throws an Error when the library is missing, which the picture's user logs.
const PictureLibrary& OpenPictureLibrary() {
  const PictureLibrary& opened = OpenedPictureLibrary();
  if (!opened.problem.empty()) {
    Fail("Pictures cannot be decoded or written: {}", opened.problem);
  }
  return opened;
}

using OwnedSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// SDL's rows run from the top.
std::uint8_t* RowFromBottom(const SDL_Surface& surface, int y) {
  return static_cast<std::uint8_t*>(surface.pixels) + std::ptrdiff_t{surface.pitch} * (surface.h - 1 - y);
}

// The file starts with these bytes, the key of the file decoded, the key of the pixels and their size; the pixels
// follow. The pixels' key is taken from the file's on, so that no pixels pass for another file's.
constexpr std::string_view kMagic = "HGPIXEL3";

struct Header {
  std::uint64_t key = 0;
  std::uint64_t pixelsKey = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
};

std::size_t ByteCount(const Bitmap& picture) {
  return std::size_t{4} * picture.Width() * picture.Height();
}

std::uint64_t PixelsKey(const Bitmap& picture, std::uint64_t key) {
  return ContentKey(fmt::format("{:016x}", key), ContentKey(picture));
}

// Empty for a missing, torn, damaged or other file.
Bitmap ReadPixels(const std::filesystem::path& path, std::uint64_t key) {
  CacheFileReader file(path);
  const std::optional<Header> header = CacheFileHeader<Header>::Read(file, kMagic);
  if (!header || header->key != key || header->width <= 0 || header->height <= 0) {
    return {};
  }
  // The size is checked before anything is made of it.
  const std::size_t pixelBytes = std::size_t{4} * header->width * header->height;
  if (file.Left() != pixelBytes) {
    return {};
  }
  Bitmap picture(header->width, header->height);
  if (!file.Read({reinterpret_cast<char*>(picture.Row(0)), pixelBytes}) ||
      PixelsKey(picture, key) != header->pixelsKey) {
    return {};
  }
  return picture;
}

void WritePixels(const std::filesystem::path& path, const Bitmap& picture, std::uint64_t key) {
  const CacheFileHeader<Header> header(
      kMagic, {.key = key, .pixelsKey = PixelsKey(picture, key), .width = picture.Width(), .height = picture.Height()});
  const std::array<std::string_view, 2> parts = {
      header.Bytes(), std::string_view(reinterpret_cast<const char*>(picture.Row(0)), ByteCount(picture))};
  WriteCacheFile(path, parts);
}

// SDL keeps the last error of a thread that it did not start until it is told to let it go.
Bitmap DecodeOnAThreadOfItsOwn(const DecodedPictureCache& cache, const std::filesystem::path& file) {
  try {
    Bitmap picture = cache.Decode(ReadFile(file));
    SDL_TLSCleanup();
    return picture;
  } catch (...) {
    SDL_TLSCleanup();
    throw;
  }
}

}  // namespace

void OpenPictureLibraryAhead() {
  static const std::future<void> opening = std::async(std::launch::async, [] { OpenedPictureLibrary(); });
}

DecodedPictureCache::DecodedPictureCache() : DecodedPictureCache(UserCacheFolder() / "pictures") {}

Bitmap DecodedPictureCache::Decode(std::string_view bytes) const {
  // A small PNG or JPEG file decodes quicker than another file opens. A drawing's file is small whatever the size it
  // is painted at, so only the pixels tell whether it is worth keeping: content has hundreds of small drawings, whose
  // pixels would take much of the disk for little time, and some of 256 by 256 and more, which take milliseconds to
  // paint and a tenth of one to read back.
  constexpr std::size_t kSmallFile = 32 * 1024;
  constexpr std::size_t kWorthKeeping = 256 * 1024;
  const bool isPhoto = bytes.starts_with("\x89PNG") || bytes.starts_with("\xFF\xD8");
  if (isPhoto && bytes.size() < kSmallFile) {
    return DecodePicture(bytes);
  }
  const std::uint64_t key = ContentKey(bytes, bytes.size());
  const std::filesystem::path path = _folder / fmt::format("{:016x}.pixels", key);
  Bitmap picture = ReadPixels(path, key);
  if (picture.IsEmpty()) {
    picture = DecodePicture(bytes);
    if (ByteCount(picture) >= kWorthKeeping) {
      WritePixels(path, picture, key);
    }
  }
  return picture;
}

void PicturesDecodedAhead::Decode(const std::string& name) {
  const std::vector<std::filesystem::path>& folders = App().Options().contentFolders;
  const auto last = std::find_if(folders.rbegin(), folders.rend(), [&](const std::filesystem::path& folder) {
    std::error_code absent;
    return std::filesystem::is_regular_file(folder / name, absent);
  });
  if (last != folders.rend()) {
    _decodings[name] =
        std::async(std::launch::async, DecodeOnAThreadOfItsOwn, Use<DecodedPictureCache>(), *last / name);
  }
}

std::optional<Bitmap> PicturesDecodedAhead::Take(const std::string& name) {
  const auto found = _decodings.find(name);
  if (found == _decodings.end()) {
    return std::nullopt;
  }
  std::future<Bitmap> decoding = std::move(found->second);
  _decodings.erase(found);
  return decoding.get();
}

Bitmap DecodePicture(std::string_view bytes) {
  const PictureLibrary& library = OpenPictureLibrary();
  const OwnedSurface decoded(library.load(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1),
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
  const PictureLibrary& library = OpenPictureLibrary();
  const OwnedSurface surface(
      SDL_CreateRGBSurfaceWithFormat(0, picture.Width(), picture.Height(), 32, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  for (int y = 0; surface && y < picture.Height(); ++y) {
    std::memcpy(RowFromBottom(*surface, y), picture.Row(y), std::size_t{4} * picture.Width());
  }
  if (!surface || library.savePng(surface.get(), path.c_str()) != 0) {
    Fail("Could not write {}: {}", path.string(), SDL_GetError());
  }
}

}  // namespace hg

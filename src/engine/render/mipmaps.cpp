#include "engine/render/mipmaps.h"

#include <array>
#include <bit>
#include <cstring>
#include <string_view>

#include "engine/base/files.h"

namespace hg {
namespace {

namespace fs = std::filesystem;

// The file starts with these bytes, the key of the picture, the key of the copies' pixels, the size and the number of
// copies; the copies' pixels follow. The copies' key is taken from the picture's on, so that no copies pass for another
// picture's.
constexpr std::string_view kMagic = "HGMIPS3\n";

struct Header {
  std::uint64_t key = 0;
  std::uint64_t copiesKey = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t count = 0;
};

// Averages rows [rows.first, rows.end) of `half` from the picture of `height` rows whose rows from `first` on
// `picture` holds. A side of one pixel, or the last of an odd side, is read again rather than past the edge.
void HalveRows(const Bitmap& picture, int first, int height, Bitmap& half, RowSpan rows) {
  const int lastX = picture.Width() - 1;
  const int lastY = height - 1;
  for (int y = rows.first; y < rows.end; ++y) {
    const std::uint8_t* below = picture.Row(std::min(2 * y, lastY) - first);
    const std::uint8_t* above = picture.Row(std::min(2 * y + 1, lastY) - first);
    std::uint8_t* out = half.Row(y);
    const int channels = picture.BytesPerPixel();
    for (int x = 0; x < half.Width(); ++x) {
      const int left = channels * std::min(2 * x, lastX);
      const int right = channels * std::min(2 * x + 1, lastX);
      for (int channel = 0; channel < channels; ++channel) {
        const int sum = below[left + channel] + below[right + channel] + above[left + channel] + above[right + channel];
        out[channels * x + channel] = static_cast<std::uint8_t>((sum + 2) / 4);
      }
    }
  }
}

Bitmap Halved(const Bitmap& picture) {
  Bitmap half(std::max(picture.Width() / 2, 1), std::max(picture.Height() / 2, 1), picture.Format());
  HalveRows(picture, 0, picture.Height(), half, {0, half.Height()});
  return half;
}

// The rows of the halved copy that read any of `rows`.
RowSpan HalvedSpan(RowSpan rows, int halfHeight) {
  return {std::min(rows.first / 2, halfHeight), std::min((rows.end + 1) / 2, halfHeight)};
}

std::size_t ByteCount(const Bitmap& picture) {
  return static_cast<std::size_t>(picture.BytesPerPixel()) * picture.Width() * picture.Height();
}

std::uint64_t KeyOfCopies(const std::vector<Bitmap>& copies, std::uint64_t pictureKey) {
  std::uint64_t key = ContentKey(fmt::format("{:016x}", pictureKey), copies.size());
  for (const Bitmap& copy : copies) {
    key = ContentKey({reinterpret_cast<const char*>(copy.Row(0)), ByteCount(copy)}, key);
  }
  return key;
}

// Nothing for a missing, torn, damaged or other file.
std::vector<Bitmap> Read(const fs::path& path, const Bitmap& picture, std::uint64_t key) {
  CacheFileReader file(path);
  const std::optional<Header> header = CacheFileHeader<Header>::Read(file, kMagic);
  if (!header || header->key != key || header->width != picture.Width() || header->height != picture.Height()) {
    return {};
  }
  std::vector<Bitmap> copies;
  int width = picture.Width();
  int height = picture.Height();
  while (width > 1 || height > 1) {
    width = std::max(width / 2, 1);
    height = std::max(height / 2, 1);
    Bitmap& copy = copies.emplace_back(width, height, picture.Format());
    if (!file.Read({reinterpret_cast<char*>(copy.Row(0)), ByteCount(copy)})) {
      return {};
    }
  }
  const bool isWhole = std::ssize(copies) == header->count && file.Left() == 0;
  return isWhole && KeyOfCopies(copies, key) == header->copiesKey ? copies : std::vector<Bitmap>{};
}

// A torn file reads as too short, and the copies are made again.
void Write(const fs::path& path, const std::vector<Bitmap>& copies, const Bitmap& picture, std::uint64_t key) {
  const CacheFileHeader<Header> header(kMagic, {.key = key,
                                                .copiesKey = KeyOfCopies(copies, key),
                                                .width = picture.Width(),
                                                .height = picture.Height(),
                                                .count = static_cast<std::int32_t>(copies.size())});
  std::vector<std::string_view> parts = {header.Bytes()};
  for (const Bitmap& copy : copies) {
    parts.emplace_back(reinterpret_cast<const char*>(copy.Row(0)), ByteCount(copy));
  }
  WriteCacheFile(path, parts);
}

}  // namespace

std::vector<Bitmap> HalvedCopies(const Bitmap& picture) {
  std::vector<Bitmap> copies;
  for (const Bitmap* last = &picture; !last->IsEmpty() && (last->Width() > 1 || last->Height() > 1);
       last = &copies.back()) {
    copies.push_back(Halved(*last));
  }
  return copies;
}

RowSpan HalvingRows(RowSpan changed, int height) {
  if (changed.IsEmpty()) {
    return changed;
  }
  // The last row of an odd height is averaged with itself, and a height of one gives its row twice.
  return {changed.first & ~1, std::min((changed.end + 1) & ~1, height)};
}

std::vector<RowSpan> UpdateHalvedCopies(const Bitmap& pixels, RowSpan rows, int height, std::vector<Bitmap>& copies) {
  std::vector<RowSpan> changed;
  const Bitmap* source = &pixels;
  int first = HalvingRows(rows, height).first;
  for (Bitmap& copy : copies) {
    rows = HalvedSpan(rows, copy.Height());
    if (rows.IsEmpty()) {
      break;
    }
    HalveRows(*source, first, height, copy, rows);
    changed.push_back(rows);
    source = &copy;
    first = 0;
    height = copy.Height();
  }
  changed.resize(copies.size());
  return changed;
}

std::uint64_t ContentKey(std::string_view bytes, std::uint64_t seed) {
  constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15;
  std::uint64_t key = seed * kMultiplier;
  std::size_t at = 0;
  for (; at + 8 <= bytes.size(); at += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes.data() + at, 8);
    key = (std::rotl(key, 23) ^ word) * kMultiplier;
  }
  for (; at < bytes.size(); ++at) {
    key = (std::rotl(key, 8) ^ static_cast<std::uint8_t>(bytes[at])) * kMultiplier;
  }
  return key ^ (key >> 29);
}

std::uint64_t ContentKey(const Bitmap& picture) {
  const std::string_view pixels(reinterpret_cast<const char*>(picture.Row(0)), ByteCount(picture));
  return ContentKey(pixels, std::uint64_t(picture.Width()) << 32 | std::uint32_t(picture.Height()));
}

MipmapCache::MipmapCache() : MipmapCache(UserCacheFolder() / "mipmaps") {}

std::vector<Bitmap> MipmapCache::CopiesOf(const Bitmap& picture) const {
  // Below this many bytes, halving is quicker than opening a file.
  constexpr std::size_t kWorthKeeping = 64 * 1024;
  if (ByteCount(picture) < kWorthKeeping) {
    return HalvedCopies(picture);
  }
  const std::uint64_t key = ContentKey(picture);
  const fs::path path = _folder / fmt::format("{:016x}.mips", key);
  std::vector<Bitmap> copies = Read(path, picture, key);
  if (copies.empty()) {
    copies = HalvedCopies(picture);
    Write(path, copies, picture, key);
  }
  return copies;
}

}  // namespace hg

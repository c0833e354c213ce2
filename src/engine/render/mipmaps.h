#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/render/texture.h"

namespace hg {

// The smaller copies of a picture that trilinear filtering reads: each averages two by two pixels of the one before,
// down to one pixel. The picture's colours should be premultiplied by alpha, or the averages give edges a dark fringe.
std::vector<Bitmap> HalvedCopies(const Bitmap& picture);

// The rows of a picture of `height` rows that the copies of its `changed` rows are made from: the pairs of rows
// that are averaged together.
RowSpan HalvingRows(RowSpan changed, int height);

// Makes again the rows of `copies`, the halved copies of a picture of `height` rows, that the picture's rows `rows`
// changed. Those rows, premultiplied, are `pixels`, which must hold the whole of HalvingRows(rows, height). Gives
// the rows that changed in each copy.
std::vector<RowSpan> UpdateHalvedCopies(const Bitmap& pixels, RowSpan rows, int height, std::vector<Bitmap>& copies);

// 64 bits that tell one run of bytes from another, starting from `seed`.
std::uint64_t ContentKey(std::string_view bytes, std::uint64_t seed = 0);
// The same of a picture's size and pixels.
std::uint64_t ContentKey(const Bitmap& picture);

// Keeps the halved copies of the pictures that content ships, in the user's cache folder and named by the picture's
// contents, so that the game makes them once rather than at every start. A cache that cannot be read or written only
// costs the time to make them again.
class MipmapCache {
 public:
  MipmapCache();
  explicit MipmapCache(std::filesystem::path folder) : _folder(std::move(folder)) {}

  std::vector<Bitmap> CopiesOf(const Bitmap& picture) const;

 private:
  std::filesystem::path _folder;
};

}  // namespace hg

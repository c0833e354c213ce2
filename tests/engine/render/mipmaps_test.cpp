/*
 * Checks the chain of halved copies that a picture is drawn from at smaller sizes. Halving the
 * whole picture is first tested against sizes and bytes worked out by hand, and then serves as the
 * measure for the two quicker ways: making again just the rows that a change touches, and reading
 * the copies back from a cache on disk. Both must give the same bytes as halving does.
 */
#include "engine/render/mipmaps.h"

#include <gtest/gtest.h>

#include "engine/base/files.h"
#include "engine/base/sandbox.h"

namespace hg {
namespace {

namespace fs = std::filesystem;

// Big enough to be kept on disk; every pixel differs from its neighbours.
Bitmap Gradient(int width, int height, float blue) {
  Bitmap picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Blue is the same for the whole picture, so two gradients of one size differ by that
      // argument alone and must still get separate cache entries.
      picture.SetPixel(x, y, {float(x) / float(width), float(y) / float(height), blue, 1});
    }
  }
  return picture;
}

std::vector<Vec2i> SizesOf(const std::vector<Bitmap>& copies) {
  std::vector<Vec2i> sizes;
  for (const Bitmap& copy : copies) {
    sizes.emplace_back(copy.Width(), copy.Height());
  }
  return sizes;
}

TEST(MipmapsTest, EachCopyHalvesTheOneBeforeDownToOnePixel) {
  // Each side is halved and rounded down but stays at least 1, so 5x3 gives 2x1 and then 1x1. A
  // single pixel has nothing below it and gives an empty list.
  const struct {
    Vec2i size;
    std::vector<Vec2i> copies;
  } cases[] = {
      {{4, 4}, {{2, 2}, {1, 1}}},
      {{5, 3}, {{2, 1}, {1, 1}}},
      {{1, 8}, {{1, 4}, {1, 2}, {1, 1}}},
      {{1, 1}, {}},
  };
  for (const auto& [size, copies] : cases) {
    EXPECT_EQ(SizesOf(HalvedCopies(Bitmap(size.x, size.y, Color::White()))), copies) << size.x << "x" << size.y;
  }

  Bitmap picture(2, 2);
  picture.SetPixel(0, 0, {1, 0, 0, 1});
  picture.SetPixel(1, 0, {0, 1, 0, 1});
  picture.SetPixel(0, 1, {0, 0, 1, 1});
  picture.SetPixel(1, 1, {1, 1, 1, 0});
  const std::vector<Bitmap> copies = HalvedCopies(picture);
  const std::uint8_t* average = copies.at(0).Row(0);
  // Each channel is averaged by itself: two of four reds are full, 510 / 4 = 127.5, rounded to
  // 128, and three of four alphas, 765 / 4 = 191.25, give 191. The transparent white pixel counts
  // in full; colours weighted by alpha would give 85 instead.
  EXPECT_EQ(std::vector<int>(average, average + 4), (std::vector<int>{128, 128, 128, 191}));

  // Coverage halves its one byte alone.
  Bitmap coverage(2, 2, PixelFormat::Coverage);
  coverage.SetPixel(0, 0, Color::White());
  coverage.SetPixel(1, 1, Color::White().WithAlpha(0.5f));
  const std::vector<Bitmap> halved = HalvedCopies(coverage);
  ASSERT_EQ(halved.size(), 1u);
  EXPECT_EQ(halved[0].Format(), PixelFormat::Coverage);
  // One full and one half pixel over four: (255 + 128) / 4 = 95.75, rounded to 96.
  EXPECT_EQ(int(halved[0].Row(0)[0]), 96);
  EXPECT_EQ(halved[0].GetPixel(0, 0), Color::White().WithAlpha(96 / 255.0f));
}

// The sizes are compared first, so memcmp does not run past the smaller picture. It reads the rows
// as one block of four bytes a pixel, which does not suit a Coverage bitmap with its one byte.
bool SamePixels(const Bitmap& a, const Bitmap& b) {
  return a.Width() == b.Width() && a.Height() == b.Height() &&
         std::memcmp(a.Row(0), b.Row(0), std::size_t{4} * a.Width() * a.Height()) == 0;
}

// As the atlas of glyphs does: a change to a few rows makes again only the copies' rows that read them, and the
// copies come out as halving the whole changed picture gives.
TEST(MipmapsTest, ACopyOfChangedRowsIsMadeAgainAsHalvingTheWholeGives) {
  const struct {
    Vec2i size;
    RowSpan changed;
  } cases[] = {
      {{16, 16}, {5, 6}},    // one odd row
      {{16, 16}, {4, 9}},    // from an even row to an odd end
      {{13, 11}, {10, 11}},  // the last row of an odd height, which no copy reads
      {{9, 7}, {0, 7}},      // all of it
      {{6, 1}, {0, 1}},      // one row, read twice
  };
  for (const auto& [size, changed] : cases) {
    Bitmap picture = Gradient(size.x, size.y, 0);
    std::vector<Bitmap> copies = HalvedCopies(picture);
    for (int y = changed.first; y < changed.end; ++y) {
      for (int x = 0; x < size.x; ++x) {
        // Green steps through 0, 0.5 and 1, so neighbours differ within the changed rows too and a
        // pixel averaged from the wrong column shows up.
        picture.SetPixel(x, y, {1, float(x % 3) / 2, 0.5f, 1});
      }
    }
    // Widens the change to the rows that halving must read. A change to row 5 alone also needs row
    // 4, since the two are averaged together.
    const RowSpan read = HalvingRows(changed, size.y);
    ASSERT_LE(read.first, changed.first);
    Bitmap rows(size.x, read.Count());
    // Row 0 of the small picture is row read.first of the whole one; the update gets these rows
    // and never sees the rest of the picture.
    std::memcpy(rows.Row(0), picture.Row(read.first), std::size_t{4} * size.x * read.Count());

    // Rewrites the stale rows inside copies and returns, for each copy, the span it made again.
    const std::vector<RowSpan> spans = UpdateHalvedCopies(rows, changed, size.y, copies);
    const std::vector<Bitmap> expected = HalvedCopies(picture);
    ASSERT_EQ(spans.size(), expected.size());
    for (std::size_t level = 0; level < expected.size(); ++level) {
      EXPECT_TRUE(SamePixels(copies[level], expected[level])) << size.x << "x" << size.y << " level " << level + 1;
      // A change halves with each level but may straddle a row at either end, hence the 2. Five
      // changed rows allow 7 in the first copy and 4 in the second.
      EXPECT_LE(spans[level].Count(), (changed.Count() >> level) + 2) << "only the rows that read the change";
    }
  }
}

TEST(MipmapsTest, TheCacheGivesWhatHalvingGivesAndMendsADamagedFile) {
  const Sandbox sandbox;
  const MipmapCache cache(sandbox.Folder() / "mipmaps");
  const Bitmap first = Gradient(256, 128, 0);
  const Bitmap second = Gradient(256, 128, 1);
  const auto sameAsHalving = [](const std::vector<Bitmap>& copies, const Bitmap& picture) {
    const std::vector<Bitmap> expected = HalvedCopies(picture);
    return copies.size() == expected.size() && std::ranges::equal(copies, expected, SamePixels);
  };

  EXPECT_TRUE(sameAsHalving(cache.CopiesOf(first), first));
  EXPECT_TRUE(sameAsHalving(cache.CopiesOf(second), second));
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(sandbox.Folder() / "mipmaps")) {
    files.push_back(entry.path());
  }
  ASSERT_EQ(files.size(), 2u) << "one file for each picture";
  EXPECT_TRUE(sameAsHalving(cache.CopiesOf(first), first)) << "read back";

  const std::string kept = ReadFile(files[0]);
  std::string damaged = kept;
  // Flips a single bit in the middle, which leaves the file's length and its beginning intact, so
  // neither of these can give the damage away.
  damaged[damaged.size() / 2] = static_cast<char>(damaged[damaged.size() / 2] ^ 0x01);
  for (const std::string& damage : {damaged, kept.substr(0, kept.size() / 2)}) {
    // A directory is listed in no set order, so files[0] may belong to either picture. Writing the
    // damage over both makes sure that the entry of each is hit.
    for (const fs::path& file : files) {
      WriteFileAtomically(file, damage);
    }
    EXPECT_TRUE(sameAsHalving(cache.CopiesOf(first), first)) << "made again from a damaged or torn file";
    EXPECT_TRUE(sameAsHalving(cache.CopiesOf(first), first)) << "and written whole again";
    EXPECT_TRUE(sameAsHalving(cache.CopiesOf(second), second));
  }
  EXPECT_NE(ContentKey(first), ContentKey(second));
}

}  // namespace
}  // namespace hg

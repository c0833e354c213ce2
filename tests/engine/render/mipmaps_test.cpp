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
  EXPECT_EQ(std::vector<int>(average, average + 4), (std::vector<int>{128, 128, 128, 191}));
}

TEST(MipmapsTest, TheCacheGivesWhatHalvingGivesAndMendsADamagedFile) {
  const Sandbox sandbox;
  const MipmapCache cache(sandbox.Folder() / "mipmaps");
  const Bitmap first = Gradient(256, 128, 0);
  const Bitmap second = Gradient(256, 128, 1);
  const auto sameAsHalving = [](const std::vector<Bitmap>& copies, const Bitmap& picture) {
    const std::vector<Bitmap> expected = HalvedCopies(picture);
    return copies.size() == expected.size() &&
           std::ranges::equal(copies, expected, [](const Bitmap& a, const Bitmap& b) {
             return a.Width() == b.Width() && a.Height() == b.Height() &&
                    std::memcmp(a.Row(0), b.Row(0), std::size_t{4} * a.Width() * a.Height()) == 0;
           });
  };

  EXPECT_TRUE(sameAsHalving(cache.CopiesOf(first), first));
  EXPECT_TRUE(sameAsHalving(cache.CopiesOf(second), second));
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(sandbox.Folder() / "mipmaps")) {
    files.push_back(entry.path());
  }
  ASSERT_EQ(files.size(), 2u) << "one file for each picture";
  EXPECT_TRUE(sameAsHalving(cache.CopiesOf(first), first)) << "read back";

  for (const fs::path& file : files) {
    const std::string bytes = ReadFile(file);
    WriteFileAtomically(file, bytes.substr(0, bytes.size() / 2));
  }
  EXPECT_TRUE(sameAsHalving(cache.CopiesOf(first), first)) << "made again from a torn file";
  EXPECT_TRUE(sameAsHalving(cache.CopiesOf(first), first)) << "and written whole again";
  EXPECT_NE(ContentKey(first), ContentKey(second));
}

}  // namespace
}  // namespace hg

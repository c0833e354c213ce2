#include "engine/render/picture_files.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/assets/assets.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/sandbox.h"
#include "engine/render/sprite.h"
#include "support/engine_test.h"

namespace hg {
namespace {

namespace fs = std::filesystem;

// A small file painted at a size worth keeping.
constexpr std::string_view kDrawing = R"(<svg xmlns="http://www.w3.org/2000/svg" width="1024" height="512">
  <rect width="1024" height="512" fill="#204080"/><circle cx="64" cy="64" r="40" fill="#F0C020"/>
</svg>)";

bool SamePixels(const Bitmap& a, const Bitmap& b) {
  return a.Width() == b.Width() && a.Height() == b.Height() &&
         std::memcmp(a.Row(0), b.Row(0), std::size_t{4} * a.Width() * a.Height()) == 0;
}

std::vector<fs::path> FilesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  if (fs::exists(folder)) {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
      files.push_back(entry.path());
    }
  }
  return files;
}

TEST(PictureFilesTest, TheCacheDecodesOnceAndMendsADamagedFile) {
  const Sandbox sandbox;
  const fs::path folder = sandbox.Folder() / "pictures";
  const DecodedPictureCache cache(folder);
  const Bitmap decoded = DecodePicture(kDrawing);

  EXPECT_TRUE(SamePixels(cache.Decode(kDrawing), decoded));
  const std::vector<fs::path> files = FilesIn(folder);
  ASSERT_EQ(files.size(), 1u);

  // The kept pixels are what a later start gets, not a second decoding.
  std::string kept = ReadFile(files[0]);
  kept.back() = static_cast<char>(kept.back() ^ 0xFF);
  WriteFileAtomically(files[0], kept);
  EXPECT_FALSE(SamePixels(cache.Decode(kDrawing), decoded)) << "read back";

  WriteFileAtomically(files[0], kept.substr(0, kept.size() / 2));
  EXPECT_TRUE(SamePixels(cache.Decode(kDrawing), decoded)) << "decoded again from a torn file";
  EXPECT_TRUE(SamePixels(cache.Decode(kDrawing), decoded)) << "and written whole again";
  EXPECT_EQ(ReadFile(files[0]).size(), kept.size());
}

TEST(PictureFilesTest, TheCacheKeepsNoSmallPictureAndStillRefusesABrokenFile) {
  const Sandbox sandbox;
  const fs::path folder = sandbox.Folder() / "pictures";
  const DecodedPictureCache cache(folder);
  SavePng(Bitmap(8, 8, Color::White()), sandbox.Folder() / "small.png");
  const std::string small = ReadFile(sandbox.Folder() / "small.png");

  EXPECT_TRUE(SamePixels(cache.Decode(small), DecodePicture(small)));
  EXPECT_THROW(cache.Decode(std::string(40 * 1024, 'x')), Error);
  EXPECT_TRUE(FilesIn(folder).empty());
}

using PicturesDecodedAheadTest = EngineTest;

// Laid over the shipped content, the file of the later folder is the one decoded ahead.
TEST_F(PicturesDecodedAheadTest, ASpriteTakesWhatWasDecodedAheadOnceAndABrokenFileFailsAsItsLoadWould) {
  WriteContent("art/menus/night_ground.svg", kDrawing);
  WriteContent("art/broken.svg", "not a picture");
  PicturesDecodedAhead& ahead = Use<PicturesDecodedAhead>();
  for (const std::string name : {"art/menus/night_ground.svg", "art/broken.svg", "art/absent.svg"}) {
    ahead.Decode(name);
  }
  EXPECT_TRUE(SamePixels(Load<Sprite>("menus/night_ground")->texture->Pixels(), DecodePicture(kDrawing)));
  EXPECT_FALSE(ahead.Take("art/menus/night_ground.svg")) << "taken by the sprite";
  EXPECT_EQ(Load<Sprite>("broken")->texture->Width(), 1);
  EXPECT_TRUE(TakeError("art/broken.svg"));
  EXPECT_FALSE(ahead.Take("art/absent.svg"));
}

}  // namespace
}  // namespace hg

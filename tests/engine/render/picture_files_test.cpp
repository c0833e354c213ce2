/*
 * Checks the caches that spare the game from decoding pictures again, and the decoding ahead that
 * hands a picture to its sprite. In the cache tests a direct decode or halving gives the expected
 * pixels, the cache is asked for the same, and then its entry on disk is damaged, replaced or
 * spliced. The answer must stay right and the entry must be written again exactly as it was. The
 * last tests cover what is not worth keeping and how a sprite picks up a picture that was decoded
 * before its load.
 */
#include "engine/render/picture_files.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <functional>

#include "engine/assets/assets.h"
#include "engine/assets/yaml_cache.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/sandbox.h"
#include "engine/render/mipmaps.h"
#include "engine/render/sprite.h"
#include "support/engine_test.h"

namespace hg {
namespace {

namespace fs = std::filesystem;

// A small file painted at a size worth keeping.
constexpr std::string_view kDrawing = R"(<svg xmlns="http://www.w3.org/2000/svg" width="1024" height="512">
  <rect width="1024" height="512" fill="#204080"/><circle cx="64" cy="64" r="40" fill="#F0C020"/>
</svg>)";

// The size check comes first and guards the memcmp, which takes both bitmaps as unbroken blocks of
// four bytes a pixel.
bool SamePixels(const Bitmap& a, const Bitmap& b) {
  return a.Width() == b.Width() && a.Height() == b.Height() &&
         std::memcmp(a.Row(0), b.Row(0), std::size_t{4} * a.Width() * a.Height()) == 0;
}

// A missing folder counts as empty, since directory_iterator would throw for it and a cache that
// has kept nothing need not have made its folder.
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

  // The kept pixels are what a later start gets, not a second decoding, which would write the file again.
  const std::optional<FileStamp> written = StampOf(files[0]);
  EXPECT_TRUE(SamePixels(cache.Decode(kDrawing), decoded));
  EXPECT_EQ(StampOf(files[0]), written) << "read back";

  const std::string kept = ReadFile(files[0]);
  std::string damaged = kept;
  // The last byte is changed, so a check that stopped short of the file's end would miss it. The
  // other damage, a file cut in half, stands for a write that was torn.
  damaged.back() = static_cast<char>(damaged.back() ^ 0xFF);
  for (const std::string& damage : {damaged, kept.substr(0, kept.size() / 2)}) {
    WriteFileAtomically(files[0], damage);
    EXPECT_TRUE(SamePixels(cache.Decode(kDrawing), decoded)) << "decoded again from a damaged or torn file";
    // Equal bytes mean that an entry depends on nothing but its picture. Comparing inside
    // EXPECT_TRUE also keeps a failure from printing the whole file.
    EXPECT_TRUE(ReadFile(files[0]) == kept) << "and written whole again";
  }
}

// Whatever lies in a cache's folder under an entry's name, the worst it does is to be passed over and made again.
TEST(PictureFilesTest, EveryCachePassesOverAnEntryThatIsNoFileWithoutWaitingAndWritesItAgain) {
  const Sandbox sandbox;
  const YamlCache trees(sandbox.Folder() / "parsed");
  const DecodedPictureCache pictures(sandbox.Folder() / "pictures");
  const MipmapCache mipmaps(sandbox.Folder() / "mipmaps");
  const std::string_view text = "apple: {price: 2}\nlist: [1, 2]\n";
  const Bitmap decoded = DecodePicture(kDrawing);
  // Each isRight asks its cache for an answer and compares it with the work done afresh. The first
  // call also fills the folder, so it must run before the entries are listed.
  const struct {
    const char* name;
    fs::path folder;
    std::function<bool()> isRight;
  } caches[] = {
      {"trees", sandbox.Folder() / "parsed",
       [&] { return WriteJson(trees.Parse(text, "fruit.yaml").root) == WriteJson(ParseYaml(text, "fruit.yaml")); }},
      {"pictures", sandbox.Folder() / "pictures", [&] { return SamePixels(pictures.Decode(kDrawing), decoded); }},
      {"halved copies", sandbox.Folder() / "mipmaps",
       [&] { return std::ranges::equal(mipmaps.CopiesOf(decoded), HalvedCopies(decoded), SamePixels); }},
  };
  // Opening a FIFO for reading blocks until someone opens it for writing, which nobody does here.
  // A folder with something in it cannot be replaced by renaming a file over it, nor deleted by a
  // plain remove, so writing the entry again takes more than the usual steps.
  const std::pair<const char*, std::function<void(const fs::path&)>> replacements[] = {
      {"a FIFO", [](const fs::path& entry) { ASSERT_EQ(mkfifo(entry.c_str(), 0600), 0); }},
      {"a folder", [](const fs::path& entry) { fs::create_directories(entry / "inside"); }},
  };
  for (const auto& [name, folder, isRight] : caches) {
    ASSERT_TRUE(isRight()) << name;
    std::vector<fs::path> entries;
    // The search goes through subfolders as well, so it does not depend on how a cache lays out
    // its entries.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
      if (entry.is_regular_file()) {
        entries.push_back(entry.path());
      }
    }
    ASSERT_EQ(entries.size(), 1u) << name;
    const std::string kept = ReadFile(entries[0]);
    for (const auto& [replacement, replace] : replacements) {
      // By the second round the cache has put a regular file back, so a plain remove is enough
      // here.
      fs::remove(entries[0]);
      replace(entries[0]);
      EXPECT_TRUE(RunsWithoutWaitingOn(entries[0], [&] { EXPECT_TRUE(isRight()) << name << ", " << replacement; }))
          << name << ", " << replacement;
      // The kind is checked before ReadFile, which would otherwise open a FIFO that was left in
      // place. symlink_status does not follow links, so a link to a good file does not pass as an
      // entry written again.
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(entries[0])) && ReadFile(entries[0]) == kept)
          << name << ", " << replacement << ": written again";
    }
  }
}

// An entry made by hand from two the game wrote: one picture's key, and after it another picture of the same size, with
// its sum and pixels. The pixels are never taken for the first picture's, which is made again and written in their
// place.
TEST(PictureFilesTest, PixelsSplicedUnderAnotherPicturesKeyAreNeverRead) {
  const Sandbox sandbox;
  std::string other(kDrawing);
  // The new colour has as many characters as the old one, and width and height stay the same, so
  // the two entries differ in key, sum and pixels but not in size.
  other.replace(other.find("#204080"), 7, "#802040");
  const Bitmap decoded = DecodePicture(kDrawing);
  const Bitmap otherDecoded = DecodePicture(other);
  const struct {
    const char* name;
    std::function<bool(const fs::path& folder, std::string_view picture, const Bitmap& pixels)> isRight;
  } caches[] = {
      {"pictures",
       [](const fs::path& folder, std::string_view picture, const Bitmap& pixels) {
         // A new cache is made for each call, so nothing held in memory can answer and the pixels
         // must come from the folder or be made again.
         return SamePixels(DecodedPictureCache(folder).Decode(picture), pixels);
       }},
      {"halved copies",
       [](const fs::path& folder, std::string_view, const Bitmap& pixels) {
         return std::ranges::equal(MipmapCache(folder).CopiesOf(pixels), HalvedCopies(pixels), SamePixels);
       }},
  };
  // The kind's eight bytes and the key of what was decoded or halved.
  constexpr std::size_t kKeyEnd = 16;
  for (const auto& [name, isRight] : caches) {
    // Each picture gets a folder of its own, so the single file in it is known to be its entry.
    const fs::path own = sandbox.Folder() / name / "own";
    const fs::path donor = sandbox.Folder() / name / "donor";
    ASSERT_TRUE(isRight(own, kDrawing, decoded) && isRight(donor, other, otherDecoded)) << name;
    const fs::path entry = FilesIn(own).at(0);
    const std::string kept = ReadFile(entry);
    // The entry starts with the right key and goes on with a sum that fits the pixels after it. A
    // check of the key alone, or of the sum against the pixels alone, would accept it; the two
    // have to be tied together.
    WriteFileAtomically(entry, kept.substr(0, kKeyEnd) + ReadFile(FilesIn(donor).at(0)).substr(kKeyEnd));
    EXPECT_TRUE(isRight(own, kDrawing, decoded)) << name;
    EXPECT_TRUE(ReadFile(entry) == kept) << name << ": written again as its own";
  }
}

TEST(PictureFilesTest, TheCacheKeepsNoSmallPictureAndStillRefusesABrokenFile) {
  const Sandbox sandbox;
  const fs::path folder = sandbox.Folder() / "pictures";
  const DecodedPictureCache cache(folder);
  SavePng(Bitmap(8, 8, Color::White()), sandbox.Folder() / "small.png");
  const std::string small = ReadFile(sandbox.Folder() / "small.png");

  EXPECT_TRUE(SamePixels(cache.Decode(small), DecodePicture(small)));
  // This text is far longer than the small picture but is no picture at all: the cache must pass
  // the decoder's error on and leave nothing behind for it.
  EXPECT_THROW(cache.Decode(std::string(40 * 1024, 'x')), Error);
  EXPECT_TRUE(FilesIn(folder).empty());
}

using PicturesDecodedAheadTest = EngineTest;

// Laid over the shipped content, the file of the later folder is the one decoded ahead.
TEST_F(PicturesDecodedAheadTest, ASpriteTakesWhatWasDecodedAheadOnceAndABrokenFileFailsAsItsLoadWould) {
  WriteContent("art/menus/night_ground.svg", kDrawing);
  WriteContent("art/broken.svg", "not a picture");
  PicturesDecodedAhead& ahead = Use<PicturesDecodedAhead>();
  // The broken and the absent file are asked for as well. Decoding ahead must not fail on them
  // here, since their errors belong to the load that needs them.
  for (const std::string name : {"art/menus/night_ground.svg", "art/broken.svg", "art/absent.svg"}) {
    ahead.Decode(name);
  }
  EXPECT_TRUE(SamePixels(Load<Sprite>("menus/night_ground")->texture->Pixels(), DecodePicture(kDrawing)));
  // Taking a picture hands it over, so a second request finds nothing.
  EXPECT_FALSE(ahead.Take("art/menus/night_ground.svg")) << "taken by the sprite";
  // A broken picture does not stop the load: the sprite gets a texture one pixel wide, and the
  // error is left to be taken by the file's name.
  EXPECT_EQ(Load<Sprite>("broken")->texture->Width(), 1);
  EXPECT_TRUE(TakeError("art/broken.svg"));
  EXPECT_FALSE(ahead.Take("art/absent.svg"));
}

}  // namespace
}  // namespace hg

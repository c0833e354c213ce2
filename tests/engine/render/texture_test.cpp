/*
 * Checks that a texture made from a paint callback can drop its bitmap and paint it again, and
 * that it tells which rows were edited. The callbacks count their own runs, so a test tells a kept
 * bitmap from a repainted one by that count.
 */
#include "engine/render/texture.h"

#include <gtest/gtest.h>

#include "engine/render/sprite.h"

namespace hg {
namespace {

TEST(TextureTest, OnlyARepaintablePictureLetsGoOfItsPixelsAndOnlyUntilTheyAreAskedForAgain) {
  int paints = 0;
  const auto paint = [&paints] {
    ++paints;
    return Bitmap(4, 2, Color::White());
  };
  Texture texture(paint);
  texture.repaintable = true;
  EXPECT_EQ(texture.Pixels().Width(), 4);
  // Drops the bitmap of the first paint. The size is still answered from what was kept, so the
  // count stays at 1 until Pixels() is called.
  texture.ReleasePixels();
  EXPECT_EQ(texture.Width(), 4);
  EXPECT_EQ(texture.Height(), 2);
  EXPECT_EQ(paints, 1) << "the size is kept";

  EXPECT_EQ(texture.Pixels().GetPixel(3, 1), Color::White());
  EXPECT_EQ(paints, 2);
  texture.ReleasePixels();
  EXPECT_FALSE(texture.Pixels().IsEmpty());
  EXPECT_EQ(paints, 2) << "pixels asked for again are kept";

  Texture kept(paint);
  kept.Pixels();
  kept.ReleasePixels();
  Texture edited(paint);
  edited.repaintable = true;
  edited.Edit().SetPixel(0, 0, Color::Black());
  edited.ReleasePixels();
  EXPECT_EQ(kept.Pixels().Width(), 4);
  EXPECT_EQ(edited.Pixels().GetPixel(0, 0), Color::Black());
  // One paint more for each of the two: kept is not repaintable, and edited holds a black pixel
  // that a repaint would lose.
  EXPECT_EQ(paints, 4);
}

TEST(TextureTest, ALayerPaintedForAComposedPictureAloneLetsGoOfItsPixelsOnceItIsIn) {
  int paints = 0;
  auto layer = std::make_shared<Texture>([&paints] {
    ++paints;
    return Bitmap(2, 2, Color::White());
  });
  layer->repaintable = true;
  const auto composed = Sprite::Compose({4, 4}, {SpriteLayer{.sprite = std::make_shared<Sprite>(layer)}});
  EXPECT_EQ(composed->texture->Pixels().GetPixel(1, 1), Color::White());
  EXPECT_EQ(layer->Width(), 2);
  layer->Pixels();
  EXPECT_EQ(paints, 2) << "painted again when it is asked for";
}

TEST(TextureTest, TheDeviceTakesTheRowsChangedSinceItLastLooked) {
  Texture texture(Bitmap(2, 10));
  // The two spans merge into one, 2 up to but not including 8. Taking it clears it, so the second
  // take is empty.
  texture.Edit({6, 8});
  texture.Edit({2, 3});
  const RowSpan both = texture.TakeChangedRows();
  EXPECT_EQ(both.first, 2);
  EXPECT_EQ(both.end, 8) << "and the rows between";
  EXPECT_TRUE(texture.TakeChangedRows().IsEmpty());

  texture.Edit({8, 40});
  EXPECT_EQ(texture.TakeChangedRows().end, 10) << "within the picture";
  texture.Edit();
  const RowSpan all = texture.TakeChangedRows();
  EXPECT_EQ(all.first, 0);
  EXPECT_EQ(all.end, 10);
  EXPECT_EQ(texture.Revision(), 4);
}

}  // namespace
}  // namespace hg

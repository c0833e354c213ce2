/*
 * Draws small scenes through OpenGL and checks single pixels of the result. A test spawns objects
 * from text or adds canvases by subscribing to CollectingCanvases, then captures the screen or
 * runs a SceneRenderer of its own, which lets it compare a renderer that has drawn before with a
 * fresh one. Some tests count how often a picture's paint function runs, to learn when its pixels
 * are sent to the device. Others damage the files kept between starts, take the video driver away
 * or name pictures that cannot be loaded, and check the recovery or the message.
 */
#include "engine/backends/window.h"

#include "engine/backends/gl_renderer.h"

#include "engine/backends/gl_resources.h"

#include <SDL2/SDL.h>
#include <sys/stat.h>

#include "engine/assets/start_record.h"
#include "engine/base/files.h"
#include "engine/render/camera.h"
#include "engine/render/picture_files.h"
#include "engine/render/render_scene.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/warm_up.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"

namespace hg {
namespace {

class WindowTest : public EngineTest {
 protected:
  WindowTest() {
    // Set before the window is first used. The pixel positions in the tests count on these 128 by
    // 128 pixels.
    Use<Screen>().SetSize({128, 128});
    Use<Window>();
  }

  // The distance over red, green, blue and alpha together, so a wrong alpha counts as well. Opaque
  // black and opaque white are about 1.73 apart.
  static float Difference(Color a, Color b) { return glm::length((a - b).ToVec4()); }
};

TEST_F(WindowTest, TheSunLightsTheGroundExceptBehindABox) {
  // Seen from above with a half-height of 4, the 128 pixels span 8 units, or 16 pixels a unit. The
  // light slants down at 45 degrees towards +x, so a box 2 units up throws its shadow 2 units
  // along, to pixel 64 + 32 = 96, while pixel 32 is open ground.
  Spawn("{position: [0, 10, 0], rotation: [90, 0, 0], Camera: {orthographic: true, orthographicSize: 4}}");
  Spawn("{rotation: [45, 90, 0], Light: {shadowRadius: 8}}");
  Spawn(
      R"(MeshRenderer: {mesh: {shapes: [{shape: Plane, size: 20, color: "#808080"}, {at: [0, 2, 0], color: "#FF0000"}]}})");

  for (int level = 0; level < GraphicsSettings::kLevels; ++level) {
    Use<GraphicsSettings>().SetQualityLevel(level);
    const Bitmap picture = Use<Screen>().Capture();
    EXPECT_GT(picture.GetPixel(64, 64).r, 0.9f);
    EXPECT_LT(picture.GetPixel(64, 64).g, 0.05f);
    EXPECT_LT(picture.GetPixel(96, 64).g, picture.GetPixel(32, 64).g - 0.1f) << level;
  }
}

TEST_F(WindowTest, ACanvasShowsWhatACameraDrewIntoATexture) {
  const auto portrait =
      Spawn(R"(Camera: {targetSize: [16, 16], clear: SolidColor, backgroundColor: "#00FF00"})")->GetComponent<Camera>();
  // The quad covers 64 by 64 pixels from the origin. Its corner radius equals its half-size of 32,
  // which leaves a circle: (3, 3) is about 41 from the middle and falls outside it, and (32, 96)
  // lies beyond the quad.
  const auto corner = [](Vec2 share) {
    return FlatVertex{
        .position = share * 64.0f, .uv = share, .box = {(share - 0.5f) * 64.0f, Vec2(32), 32}, .paint = Paint::Picture};
  };
  DrawList list;
  list.AddQuad(portrait->targetTexture, std::array{corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
  // The draw holds the address of the list and not a copy, so the list has to outlive the
  // captures.
  Use<RenderScene>().CollectingCanvases.Subscribe(&App(),
                                                  [&](std::vector<CanvasDraw>& all) { all.push_back({&list}); });

  // The picture goes into a PNG file and back, so the checks below cover saving and reading too.
  SavePng(Use<Screen>().Capture(), DataFolder() / "shot.png");
  const Bitmap picture = DecodePicture(ReadFile(DataFolder() / "shot.png"));
  EXPECT_LT(Difference(picture.GetPixel(32, 32), {0, 1, 0, 1}), 0.01f);
  EXPECT_LT(Difference(picture.GetPixel(3, 3), Color::Black()), 0.01f) << "the rounded corner";
  EXPECT_LT(Difference(picture.GetPixel(32, 96), Color::Black()), 0.01f);
}

TEST_F(WindowTest, AnOverlayCameraDrawsOverNearerThingsAndABlurSpreadsIt) {
  // The black quad at z 2 stands in front of the one at z 9, but the overlay camera clears the
  // depth and draws on top. With a half-height of 2 there are 32 pixels a unit, so its quad of
  // size 2 spans pixels 32 to 96: 34 is inside, 29 outside.
  Spawn(R"(
Camera: {clear: SolidColor, cullingMask: Default, stack: [Overlay]}
children:
  - {name: Overlay, Camera: {clear: Depth, cullingMask: Phone, orthographic: true, orthographicSize: 2}}
  - {position: [0, 0, 2], MeshRenderer: {mesh: {shapes: [{shape: Quad, size: 9, color: "#000000"}]}}}
  - {layer: Phone, position: [0, 0, 9], MeshRenderer: {mesh: {shapes: [{shape: Quad, size: 2, glow: 1}]}}}
)");
  const Bitmap sharp = Use<Screen>().Capture();
  EXPECT_EQ(sharp.GetPixel(34, 64).r, 1);
  EXPECT_EQ(sharp.GetPixel(29, 64).r, 0);

  DrawList glass;
  glass.BlurBackdrop();
  // A white square on a screen of the camera's own, which the glass blurs with the world; drawn before the glass, a
  // clear quad makes it blur the whole picture rather than the world drawn smaller.
  const auto quad = [](Rect area, Color color) {
    std::array<FlatVertex, 4> corners;
    const std::array shares{Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)};
    for (std::size_t i = 0; i < corners.size(); ++i) {
      corners[i] = {.position = area.Min() + area.Size() * shares[i], .color = color};
    }
    return corners;
  };
  DrawList square;
  square.AddQuad(nullptr, quad(Rect::At(Vec2(80, 16), Vec2(16)), Color::White()));
  DrawList nothing;
  nothing.AddQuad(nullptr, quad(Rect::At(Vec2(0), Vec2(128)), Color::Clear()));
  // Read again whenever canvases are collected, so one subscription serves both captures.
  bool isBlurredWhole = false;
  Use<RenderScene>().CollectingCanvases.Subscribe(&App(), [&](auto& all) {
    // The sort orders put the clear quad before the glass, so it is already there when the glass
    // takes its backdrop.
    all.push_back({.list = &glass, .sortOrder = 2});
    all.push_back({.list = &square, .space = CanvasSpace::Camera});
    if (isBlurredWhole) {
      all.push_back({.list = &nothing, .sortOrder = 1});
    }
  });
  const Bitmap small = Use<Screen>().Capture();
  isBlurredWhole = true;
  const Bitmap whole = Use<Screen>().Capture();
  for (const Bitmap* picture : {&small, &whole}) {
    // Pixel 29 was black in the sharp picture and now takes light from the quad's edge, 3 pixels
    // away. The square's middle is (88, 24) in the list's units and is read at row 128 - 24 = 104.
    EXPECT_NEAR(picture->GetPixel(29, 64).r, 0.4f, 0.2f);
    EXPECT_NEAR(picture->GetPixel(88, 104).g, 0.1f, 0.05f) << "the square, spread";
  }
  // The cheaper blur has to pass for the full one over the whole screen, so the two are compared
  // at each fourth pixel both ways.
  for (int y = 0; y < 128; y += 4) {
    for (int x = 0; x < 128; x += 4) {
      ASSERT_LT(Difference(small.GetPixel(x, y), whole.GetPixel(x, y)), 0.06f) << x << ", " << y;
    }
  }
}

// The still box's shadow is painted once, the skinned figure's again as it moves: both stand as a fresh drawing has
// them.
TEST_F(WindowTest, TheShadowOfAFigureThatMovesIsRedrawnOverThoseThatStandStill) {
  Spawn("{position: [0, 10, 0], rotation: [90, 0, 0], Camera: {orthographic: true, orthographicSize: 4}}");
  Spawn("{rotation: [45, 90, 0], Light: {shadowRadius: 8}}");
  Spawn(R"(MeshRenderer: {mesh: {shapes: [{shape: Plane, size: 20, color: "#808080"}, {at: [0, 2, 0]}]}})");
  const auto crate = Spawn("{position: [0, 0, 3], MeshRenderer: {mesh: {shapes: [{at: [0, 1, 0]}]}}}");
  const auto figure = Spawn(R"(
children:
  - {name: Arm, position: [-2, 0, 0]}
  - {name: Body, SkinnedMeshRenderer: {mesh: {shapes: [{at: [0, 2, -3], bone: Arm}]}}}
)");
  // One renderer draws all the pictures under test, so the shadows it keeps from one to the next
  // are put to use. A fresh renderer has kept nothing, and its picture is the one to match.
  gl::SceneRenderer renderer;
  const Bitmap before = renderer.DrawScreen().Read();
  figure->Find("Arm")->SetLocalPosition({2, 0, 0});
  const Bitmap after = renderer.DrawScreen().Read();
  const auto isAsFresh = [](const Bitmap& picture) {
    const Bitmap fresh = gl::SceneRenderer().DrawScreen().Read();
    for (int y = 0; y < 128; y += 2) {
      for (int x = 0; x < 128; x += 2) {
        if (Difference(picture.GetPixel(x, y), fresh.GetPixel(x, y)) > 0.01f) {
          return false;
        }
      }
    }
    return true;
  };
  EXPECT_TRUE(isAsFresh(after));
  // A crate that is pushed along moves too, and stands still again.
  for (const float x : {1.0f, 2.0f, 2.0f}) {
    // The second 2 is a frame in which the crate stays where it was, after two in which it moved.
    crate->SetLocalPosition({x, 0, 3});
    EXPECT_TRUE(isAsFresh(renderer.DrawScreen().Read())) << x;
  }
  // Without this count, a figure that is not drawn at all would pass the comparisons above, as
  // both renderers would leave it out.
  int changed = 0;
  for (int y = 0; y < 128; y += 2) {
    for (int x = 0; x < 128; x += 2) {
      changed += Difference(after.GetPixel(x, y), before.GetPixel(x, y)) > 0.1f ? 1 : 0;
    }
  }
  EXPECT_GT(changed, 20) << "the figure and its shadow moved";
  for (const Bitmap* picture : {&before, &after}) {
    EXPECT_LT(picture->GetPixel(96, 64).g, picture->GetPixel(32, 64).g - 0.1f) << "the shadow behind the still box";
  }
}

// The phone's camera stands at the eye: its picture and the eye's are drawn with one shadow map.
TEST_F(WindowTest, TwoCamerasThatShareTheirShadowsEachShowThem) {
  const auto eye =
      Spawn("{position: [0, 10, 0], rotation: [90, 0, 0], Camera: {orthographic: true, orthographicSize: 4}}");
  Spawn("{rotation: [45, 90, 0], Light: {}}");
  Spawn(
      R"(MeshRenderer: {mesh: {shapes: [{shape: Plane, size: 20, color: "#808080"}, {at: [0, 2, 0], color: "#FF0000"}]}})");
  // A skinned figure, whose shadows are painted over a copy of the still ones.
  Spawn(R"(
children:
  - {name: Arm, position: [-2, 0, 0]}
  - {name: Body, SkinnedMeshRenderer: {mesh: {shapes: [{at: [0, 2, -3], bone: Arm}]}}}
)");
  // Taken while the eye is the only camera, as the measure for the two pictures that follow.
  const Bitmap alone = Use<Screen>().Capture();
  // It has the eye as its parent, no position of its own, and the same half-height and picture
  // size, so its picture should equal the screen's.
  const auto lens = Spawn(R"(Camera: {targetSize: [128, 128], orthographic: true, orthographicSize: 4})", eye.Get());
  gl::SceneRenderer renderer;
  const Bitmap shown = renderer.DrawScreen().Read();
  const Bitmap photo = renderer.DrawToTexture(*lens->GetComponent<Camera>()).Read();
  // The first three points are the box's shadow, open ground and the box itself. Row 16 is 48
  // pixels, or 3 units, off the middle, as far as the skinned box's z of -3.
  for (const Vec2i& at : {Vec2i(96, 64), Vec2i(32, 64), Vec2i(64, 64), Vec2i(96, 16), Vec2i(32, 16)}) {
    EXPECT_LT(Difference(shown.GetPixel(at.x, at.y), alone.GetPixel(at.x, at.y)), 0.01f) << at.x;
    EXPECT_LT(Difference(photo.GetPixel(at.x, at.y), alone.GetPixel(at.x, at.y)), 0.01f) << at.x;
  }
  EXPECT_LT(shown.GetPixel(96, 64).g, shown.GetPixel(32, 64).g - 0.1f) << "the shadow behind the box";
}

// A backdrop, drawn first, takes the plainest program unless something clips it; a label over it looks the same.
TEST_F(WindowTest, ABackdropDrawnByABatchOfItsOwnLooksAsItDoesWithTheWholeProgram) {
  // The colours change along both axes and the right half is half see-through, so a picture that
  // is shifted, flipped or blended wrongly fails the comparison.
  Bitmap pixels(16, 16);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      pixels.SetPixel(x, y, Color(x / 15.0f, y / 15.0f, 0.5f, x < 8 ? 1.0f : 0.5f));
    }
  }
  const auto picture = std::make_shared<Texture>(std::move(pixels));
  picture->filterMode = FilterMode::Bilinear;
  // A shade runs across a shaded quad's corners, half see-through.
  const auto quad = [](Rect area, Paint paint, bool isShaded, RoundedBox box = {}) {
    std::array<FlatVertex, 4> corners;
    const std::array shares{Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)};
    for (std::size_t i = 0; i < corners.size(); ++i) {
      const Color shade = isShaded ? Color(shares[i].x, shares[i].y, 0.5f, 0.5f) : Color::White();
      corners[i] = {.position = area.Min() + area.Size() * shares[i], .uv = shares[i], .color = shade, .paint = paint};
      corners[i].box = box;
    }
    return corners;
  };
  // The subscription ends with the Scope when the call returns, so each capture shows its own list
  // alone.
  const auto capture = [](const DrawList& list) {
    Scope drawing;
    Use<RenderScene>().CollectingCanvases.Subscribe(&drawing, [&](auto& all) { all.push_back({&list}); });
    return Use<Screen>().Capture();
  };
  // One round has a picture as backdrop, the other a shaded fill, since a batch can be plain in
  // either way.
  for (const bool isPicture : {true, false}) {
    const auto screenful = [&](std::optional<Rect> clip) {
      DrawList list;
      list.SetClip(clip);
      list.AddQuad(isPicture ? picture : nullptr,
                   quad(Rect::At(Vec2(0), Vec2(128)), isPicture ? Paint::Picture : Paint::Solid, !isPicture));
      list.AddQuad(nullptr,
                   quad(Rect::At(Vec2(32), Vec2(64)), Paint::Solid, false, {.halfSize = Vec2(32), .radius = 12}));
      return list;
    };
    const DrawList plain = screenful(std::nullopt);
    // The clip runs from -1 to 129, past the screen on all sides. It cuts nothing away but keeps
    // the backdrop from counting as plain, so this list gives the picture that the plain one has
    // to match.
    const DrawList clipped = screenful(Rect::At(Vec2(-1), Vec2(130)));
    ASSERT_EQ(plain.Batches().size(), 2u);
    EXPECT_TRUE(plain.Batches()[0].isPlainPicture || plain.Batches()[0].isPlainFill);
    EXPECT_FALSE(plain.Batches()[1].isPlainPicture || plain.Batches()[1].isPlainFill) << "a rounded box is cut";
    ASSERT_EQ(clipped.Batches().size(), 2u);

    const Bitmap expected = capture(clipped);
    const Bitmap actual = capture(plain);
    for (int y = 0; y < 128; y += 3) {
      for (int x = 0; x < 128; x += 3) {
        ASSERT_LT(Difference(actual.GetPixel(x, y), expected.GetPixel(x, y)), 0.01f) << x << ", " << y;
      }
    }
    // Two blank pictures would be equal as well; this makes sure that the backdrop was drawn.
    EXPECT_GT(Difference(actual.GetPixel(10, 10), actual.GetPixel(118, 118)), 0.3f) << "the backdrop runs across";
    EXPECT_LT(Difference(actual.GetPixel(64, 64), Color::White()), 0.01f) << "the box over the backdrop";
  }
}

// The screen on top is marked opaque but lets half through, so that what is drawn beneath it shows.
TEST_F(WindowTest, AnOpaqueScreenHidesTheScreensBeneathItAndAWorldWithNothingInIt) {
  const auto quad = [](Color color) {
    std::array<FlatVertex, 4> corners;
    const std::array shares{Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)};
    for (std::size_t i = 0; i < corners.size(); ++i) {
      corners[i] = {.position = shares[i] * 128.0f, .color = color};
    }
    return corners;
  };
  DrawList beneath;
  beneath.AddQuad(nullptr, quad({1, 0, 0, 1}));
  DrawList above;
  above.AddQuad(nullptr, quad({1, 1, 1, 0.5f}));
  bool isOpaque = false;
  // The flag is read whenever canvases are collected, so changing it later takes effect at the
  // next capture.
  Use<RenderScene>().CollectingCanvases.Subscribe(&App(), [&](std::vector<CanvasDraw>& all) {
    all.push_back({.list = &above, .sortOrder = 2, .isOpaque = isOpaque});
    all.push_back({.list = &beneath, .space = CanvasSpace::Camera, .sortOrder = 1});
  });
  Spawn(R"(Camera: {clear: SolidColor, backgroundColor: "#00FF00"})");
  const auto shown = [] { return Use<Screen>().Capture().GetPixel(64, 64); };
  // Half white over red: 0.5 + 0.5 = 1 in red, and 0.5 + 0 in green and blue.
  EXPECT_LT(Difference(shown(), {1, 0.5f, 0.5f, 1}), 0.02f);

  isOpaque = true;
  // With nothing drawn beneath it, half white lies on black and gives 0.5 in each colour.
  EXPECT_LT(Difference(shown(), {0.5f, 0.5f, 0.5f, 1}), 0.02f) << "neither the red screen nor the sky";
  // The quad is behind the camera, which looks along +z, so it is not seen itself; it only puts
  // something into the world. That brings the green background back: 0.5 + 0.5 = 1 in green, and
  // 0.5 in red and blue.
  Spawn("{position: [0, 0, -50], MeshRenderer: {mesh: {shapes: [{shape: Quad, size: 1}]}}}");
  EXPECT_LT(Difference(shown(), {0.5f, 1, 0.5f, 1}), 0.02f) << "a world being readied is drawn, the screen still not";
}

// The window gets the screen alone; the world is drawn only to ready it, and its shadows stand whole once the screen
// goes.
TEST_F(WindowTest, BeneathAnOpaqueScreenTheWorldIsReadiedForTheFrameThatShowsIt) {
  Spawn("{position: [0, 10, 0], rotation: [90, 0, 0], Camera: {orthographic: true, orthographicSize: 4}}");
  Spawn("{rotation: [45, 90, 0], Light: {shadowRadius: 8}}");
  Spawn(
      R"(MeshRenderer: {mesh: {shapes: [{shape: Plane, size: 20, color: "#808080"}, {at: [0, 2, 0], color: "#FF0000"}]}})");
  std::array<FlatVertex, 4> corners;
  const std::array shares{Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)};
  for (std::size_t i = 0; i < corners.size(); ++i) {
    corners[i] = {.position = shares[i] * 128.0f, .color = {0, 0, 1, 1}};
  }
  DrawList loading;
  loading.AddQuad(nullptr, corners);
  bool isLoading = true;
  Use<RenderScene>().CollectingCanvases.Subscribe(&App(), [&](std::vector<CanvasDraw>& all) {
    if (isLoading) {
      all.push_back({.list = &loading, .isOpaque = true});
    }
  });

  gl::SceneRenderer renderer;
  renderer.Present();
  std::array<std::uint8_t, 4> shown{};
  // Framebuffer 0 is the window. It is bound here because drawing may leave another one bound, and
  // glReadPixels reads from whichever is.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glReadPixels(64, 64, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, shown.data());
  // The middle of the world holds the red box, so full blue with no red means that only the
  // loading screen got through.
  EXPECT_EQ(shown[2], 255);
  EXPECT_EQ(shown[0], 0);

  isLoading = false;
  // The same renderer draws its first picture without the loading screen. A shadow left half done
  // while the screen was up would show here.
  const Bitmap picture = renderer.DrawScreen().Read();
  EXPECT_LT(picture.GetPixel(96, 64).g, picture.GetPixel(32, 64).g - 0.1f) << "the shadow behind the box";
  renderer.Present();
  Bitmap window(128, 128);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // One read fills the bitmap from its first row on, which counts on rows that follow each other
  // without gaps, at four bytes a pixel.
  glReadPixels(0, 0, 128, 128, GL_RGBA, GL_UNSIGNED_BYTE, window.Row(0));
  // The colours have to be equal without tolerance; alpha is left out of the comparison.
  for (const Vec2i& at : {Vec2i(96, 64), Vec2i(32, 64), Vec2i(5, 120)}) {
    EXPECT_EQ(Vec3(window.GetPixel(at.x, at.y).ToVec4()), Vec3(picture.GetPixel(at.x, at.y).ToVec4()))
        << "the window shows the camera's picture pixel for pixel";
  }
}

// What the first place of a start drew is readied at the next start, before any place is built.
TEST_F(WindowTest, TheSurfacesOfThePlaceFirstShownAreKeptForTheNextStartAndADamagedRecordIsMadeAgain) {
  Spawn("{position: [0, 10, 0], rotation: [90, 0, 0], Camera: {orthographic: true, orthographicSize: 4}}");
  Spawn("{rotation: [45, 90, 0], Light: {shadowRadius: 8}}");
  Spawn(R"(MeshRenderer: {mesh: {shapes: [{shape: Plane, size: 20, color: "#808080"}]}})");
  DrawList loading;
  std::array<FlatVertex, 4> corners{};
  // All four corners are at zero, so this screen paints nothing. It matters only because its draw
  // is marked opaque.
  loading.AddQuad(nullptr, corners);
  bool isLoading = true;
  Use<RenderScene>().CollectingCanvases.Subscribe(&App(), [&](std::vector<CanvasDraw>& all) {
    if (isLoading) {
      all.push_back({.list = &loading, .isOpaque = true});
    }
  });
  const std::filesystem::path record = StartNotesFolder() / "first_place.draws";
  // A start: the device readied, the place built beneath the loading screen, and shown.
  const auto start = [&] {
    isLoading = true;
    // Made anew for each start, so that nothing a renderer kept from the one before can help.
    gl::SceneRenderer renderer;
    Use<WarmUp>().ReadyTheDevice();
    renderer.DrawAhead();
    renderer.Present();
    isLoading = false;
    renderer.Present();
    // The stamp tells a file that was written again from one left alone, even where the contents
    // are equal. It is empty if there is no file.
    return StampOf(record);
  };
  const std::optional<FileStamp> first = start();
  ASSERT_TRUE(first);
  const std::string kept = ReadFile(record);
  EXPECT_EQ(start(), first) << "the same place is not written again";

  // One copy lacks just its last byte; the other has the right length but none of the contents.
  for (const std::string& damage : {kept.substr(0, kept.size() - 1), std::string(kept.size(), 'x')}) {
    WriteFileAtomically(record, damage);
    start();
    EXPECT_EQ(ReadFile(record), kept);
  }
  std::filesystem::remove(record);
  // Opening a FIFO to read it waits until someone writes to it, so a start that simply opened the
  // record would hang. The start has to go on without it and leave an ordinary file in its place.
  ASSERT_EQ(mkfifo(record.c_str(), 0600), 0);
  EXPECT_TRUE(RunsWithoutWaitingOn(record, start)) << "a FIFO in its place";
  EXPECT_EQ(ReadFile(record), kept);
}

TEST_F(WindowTest, ACanvasDrawnAheadPaintsItsPicturesOutOfSightOnceTheGameHasTimeToSpare) {
  Spawn("Camera: {clear: SolidColor}");
  int paints = 0;
  // The texture gets a function instead of pixels. The counter in it shows when the pixels are
  // asked for, and how often.
  const auto picture = std::make_shared<Sprite>(std::make_shared<Texture>([&paints] {
    ++paints;
    return Bitmap(4, 4, Color::White());
  }));
  const auto card = [&](const char* name) {
    // Doubled braces are how fmt writes single ones.
    const Handle<GameObject> canvas = Spawn(fmt::format(
        "{{name: {}, Canvas: {{}}, children: [{{name: Card, active: false, Rect: fill, Image: {{}}}}]}}", name));
    const Handle<GameObject> shown = canvas->FindDescendant("Card");
    shown->GetComponent<Image>()->SetSprite(picture);
    // The card stays inactive and is only handed over to be drawn ahead.
    canvas->GetComponent<Canvas>()->DrawAhead({shown});
    return shown;
  };
  const Handle<GameObject> gone = card("Gone");
  const Handle<GameObject> kept = card("Kept");
  // The whole canvas goes while its request to be drawn still waits, so the request has to be
  // dropped and not followed to a dead object.
  Destroy(gone->Parent());
  Frames(3);
  EXPECT_EQ(paints, 0) << "a place that loads has no time to spare";

  Use<WarmUp>().Resume();
  Frames();
  EXPECT_EQ(paints, 0) << "the picture that cameras draw on is made first";
  Frames();
  EXPECT_EQ(paints, 1);
  EXPECT_EQ(Use<WarmUp>().Count(), 0u) << "the canvas that went is not drawn";
  EXPECT_FALSE(kept->IsActiveSelf());
  EXPECT_EQ(Use<Screen>().Capture().GetPixel(64, 64), Color::Black());
  kept->SetActive(true);
  EXPECT_EQ(Use<Screen>().Capture().GetPixel(64, 64), Color::White());
  // Still one: the card now on show uses the picture that was readied while it was hidden.
  EXPECT_EQ(paints, 1);

  // A screen's pictures alone, without the screen.
  const auto icon = std::make_shared<Texture>([&paints] {
    ++paints;
    return Bitmap(4, 4);
  });
  // The null entry is passed over, and the icon raises the count from 1 to 2.
  Use<WarmUp>().AddPictures(kept->Life(), {icon, nullptr});
  Frames();
  EXPECT_EQ(paints, 2);
}

TEST_F(WindowTest, WhatASceneBuiltAheadShowsIsSentToTheDeviceInTheTimeThatFramesHaveToSpare) {
  int paints = 0;
  const auto painted = [&paints] {
    return std::make_shared<Texture>([&paints] {
      ++paints;
      return Bitmap(4, 4, Color::White());
    });
  };
  const std::shared_ptr<Texture> shared = painted();
  const Handle<GameObject> place = Spawn(R"(
children:
  - {name: Floor, MeshRenderer: {mesh: {shapes: [{shape: Plane, size: 2}]}}}
  - {name: Wall, MeshRenderer: {mesh: {shapes: [{shape: Quad, size: 2}]}}}
  - {name: Hidden, active: false, MeshRenderer: {mesh: {shapes: [{shape: Quad, size: 2}]}}}
)");
  // The floor has the picture in a material of its own and the wall in its properties, so both
  // have to be looked through. The hidden object gets a separate picture, which would bring the
  // count to 2 if it were sent.
  place->Find("Floor")->GetComponent<MeshRenderer>()->OwnMaterial().SetTexture("_BaseMap", shared);
  place->Find("Wall")->GetComponent<MeshRenderer>()->Properties().SetTexture("_BaseMap", shared);
  place->Find("Hidden")->GetComponent<MeshRenderer>()->OwnMaterial().SetTexture("_BaseMap", painted());
  gl::SceneRenderer renderer;
  renderer.ReadyAhead({place});
  renderer.ReadySomeAhead(std::chrono::milliseconds(0));
  EXPECT_EQ(paints, 0) << "a frame with no time to spare sends nothing";
  renderer.ReadySomeAhead(std::chrono::seconds(1));
  EXPECT_EQ(paints, 1) << "a picture shown twice is sent once, and a hidden one not at all";

  // Once a scene comes to life, its first frame sends what it still needs.
  const Handle<GameObject> later = Spawn("{MeshRenderer: {mesh: {shapes: [{shape: Quad, size: 2}]}}}");
  later->GetComponent<MeshRenderer>()->OwnMaterial().SetTexture("_BaseMap", painted());
  renderer.ReadyAhead({later});
  // Stopping drops what still waits, so even a whole second to spare sends nothing more.
  renderer.StopReadyingAhead();
  renderer.ReadySomeAhead(std::chrono::seconds(1));
  EXPECT_EQ(paints, 1);
}

TEST_F(WindowTest, AProgramIsLinkedFromItsFileOnceCompiledAndADamagedFileIsCompiledAgain) {
  const std::filesystem::path folder = DataFolder() / "programs";
  const gl::ProgramCache cache(folder);
  const std::string switches = "#define TEXTURED\n";
  const auto fileCount = [&] { return std::distance(std::filesystem::directory_iterator(folder), {}); };
  gl::Program compiled(FlatShader(), switches, cache);
  ASSERT_EQ(fileCount(), 1);
  const std::filesystem::path file = std::filesystem::directory_iterator(folder)->path();
  const std::string binary = ReadFile(file);

  // Tries the file alone, without the compiling that gl::Program falls back on, so that a refused
  // file is seen to be refused. The program made for the try is deleted whether it linked or not.
  const auto linksFromFile = [&] {
    const GLuint program = glCreateProgram();
    const bool linked = cache.Load(program, cache.KeyOf(FlatShader(), switches));
    glDeleteProgram(program);
    return linked;
  };
  EXPECT_TRUE(linksFromFile());
  std::string flipped = binary;
  // A single bit changes in the middle while the length stays right, which a check of the size or
  // of the first bytes would miss.
  flipped[flipped.size() / 2] ^= 1;
  for (const std::string& damage : {binary.substr(0, binary.size() / 2), std::string(binary.size(), 'x'), flipped}) {
    WriteFileAtomically(file, damage);
    EXPECT_FALSE(linksFromFile());
    gl::Program again(FlatShader(), switches, cache);
    EXPECT_EQ(ReadFile(file), binary) << "compiled again and kept";
  }
  std::filesystem::remove(file);
  // Reading a FIFO that nobody writes to would block. The cache has to treat it as one more
  // damaged file and put a regular one in its place.
  ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
  EXPECT_TRUE(RunsWithoutWaitingOn(file, [&] { gl::Program again(FlatShader(), switches, cache); })) << "a FIFO";
  EXPECT_EQ(ReadFile(file), binary) << "compiled again and kept";
  // Other switches give another key, so this program gets a file of its own beside the first.
  gl::Program other(FlatShader(), "", cache);
  EXPECT_EQ(fileCount(), 2);
}

TEST_F(WindowTest, APictureThatOnlyTheDeviceKeepsShowsEveryPatchLaidOnItAndIsClearElsewhere) {
  // 64 texels are drawn over 128 pixels, so a texel is 2 pixels wide: the first patch of 8 texels
  // covers pixels 0 to 16.
  const auto page = Texture::DeviceKept({64, 64}, PixelFormat::Coverage);
  const auto corner = [](Vec2 share) {
    return FlatVertex{.position = share * 128.0f, .uv = share, .paint = Paint::Picture};
  };
  DrawList list;
  list.AddQuad(page, std::array{corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
  Use<RenderScene>().CollectingCanvases.Subscribe(&App(), [&](auto& all) { all.push_back({&list}); });
  const auto square = [](Color color) {
    Bitmap pixels(8, 8, PixelFormat::Coverage);
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) {
        pixels.SetPixel(x, y, color);
      }
    }
    return pixels;
  };
  page->Lay({{0, 0}, square(Color::White())});
  EXPECT_EQ(Use<Screen>().Capture().GetPixel(8, 8), Color::White());
  // Laid after the device has the page: only the patch is sent.
  page->Lay({{32, 16}, square(Color::White().WithAlpha(0.5f))});
  const Bitmap picture = Use<Screen>().Capture();
  EXPECT_EQ(picture.GetPixel(8, 8), Color::White());
  EXPECT_NEAR(picture.GetPixel(72, 40).r, 0.5f, 0.01f);
  EXPECT_EQ(picture.GetPixel(40, 72), Color::Black()) << "clear where nothing was laid";
  // 60 + 8 = 68 runs past the page's width of 64, which has to be an error and not a patch cut
  // short.
  EXPECT_NE(FailureOf([&] { page->Lay({{60, 0}, square(Color::White())}); }), "");
}

TEST_F(WindowTest, WithoutAGraphicsDriverTheGameSaysWhatItNeeds) {
  // A player's window, which never settles for the off-screen driver.
  options.headless = false;
  Restart();
  // The override priority wins over a driver named in the environment. SDL has no driver of this
  // name, so video cannot start.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "none_here", SDL_HINT_OVERRIDE);
  const std::string failure = FailureOf([] { Use<Window>(); });
  // Reset at once, so that later tests in the same process can open their windows.
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  // The middle is the video library's own words.
  EXPECT_TRUE(failure.starts_with("Cannot draw: none_here")) << failure;
  EXPECT_TRUE(failure.ends_with("The game needs a display and a graphics driver with OpenGL ES 3.0.")) << failure;
}

TEST_F(WindowTest, TheTextureLimitDrawsMipmappedPicturesFromTheirSmallerCopiesAtTheNextFrame) {
  // Red and blue in a checker: its one-pixel copy is their mixture.
  Bitmap checker(2, 2);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 2; ++x) {
      checker.SetPixel(x, y, (x + y) % 2 == 0 ? Color(1, 0, 0, 1) : Color(0, 0, 1, 1));
    }
  }
  const auto picture = std::make_shared<Texture>(std::move(checker));
  picture->filterMode = FilterMode::Trilinear;
  const auto corner = [](Vec2 share) {
    return FlatVertex{.position = share * 128.0f, .uv = share, .paint = Paint::Picture};
  };
  DrawList list;
  list.AddQuad(picture, std::array{corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
  Use<RenderScene>().CollectingCanvases.Subscribe(&App(), [&](auto& all) { all.push_back({&list}); });
  // Each texel covers 64 pixels, so (16, 16) lies in the outer half of the first, red one, away
  // from its blue neighbours.
  const auto shown = [] { return Use<Screen>().Capture().GetPixel(16, 16); };
  EXPECT_GT(shown().r, 0.9f);
  // A picture of 2 by 2 has a single smaller copy, so a limit of 5 has to stop at that one. Two
  // red and two blue texels average to 0.5 of each colour.
  for (const int limit : {1, 5}) {
    Use<GraphicsSettings>().textureMipmapLimit = limit;
    EXPECT_NEAR(shown().r, 0.5f, 0.05f) << limit;
    EXPECT_NEAR(shown().b, 0.5f, 0.05f) << limit;
  }
  // The limit can be taken back: the same texture shows its full size again.
  Use<GraphicsSettings>().textureMipmapLimit = 0;
  EXPECT_GT(shown().r, 0.9f);
}

TEST_F(WindowTest, AMissingOrBrokenPictureIsLoggedOnceAndDrawnAsNothing) {
  WriteContent("art/broken.png", "not a picture");
  Spawn("Camera: {clear: SolidColor}");
  // One file exists but cannot be decoded, the other is not there at all.
  for (const char* const sprite : {"broken", "nowhere"}) {
    const std::string picture = fmt::format("{{position: [0, 0, 1], SpriteRenderer: {{sprite: {}, size: 5}}}}", sprite);
    // The same object is spawned twice. The first has to log the name of its picture, the second
    // has to stay silent although the picture still cannot be loaded.
    Spawn(picture);
    EXPECT_EQ(Use<Screen>().Capture().GetPixel(64, 64), Color::Black()) << sprite;
    EXPECT_TRUE(TakeError(sprite)) << sprite;
    Spawn(picture);
    Use<Screen>().Capture();
    EXPECT_FALSE(TakeError(sprite)) << sprite;
  }
}

}  // namespace
}  // namespace hg

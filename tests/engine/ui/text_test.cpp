/*
 * Checks the way from marked-up text to drawn glyphs. ParseMarkup yields styled spans, ShapeText
 * turns them into glyphs, BreakLines and Truncate arrange those in lines, and a GlyphAtlas
 * rasterizes glyphs onto texture pages. Find packs a glyph that is not there yet, PageOf gives the
 * page in use, and TakePatches hands over the pending pieces, which tests count to see whether
 * anything was rasterized. One test also follows glyphs noted in one start into the next.
 */
#include "engine/assets/assets.h"
#include "engine/assets/start_record.h"
#include "engine/assets/start_up_reads.h"
#include "engine/base/files.h"
#include "engine/render/sprite.h"
#include "engine/ui/text/glyph_atlas.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/theme.h"
#include "support/engine_test.h"

namespace hg {
namespace {

using TextTest = EngineTest;

TEST_F(TextTest, MarkupIsForgiving) {
  // Known tags vanish even when unclosed, closed twice or given a bad value, while unknown tags, a
  // lone "<" and a tag cut off at the end stay as text. A line break becomes a newline, and a
  // sprite reads as its name attribute.
  const std::pair<const char*, const char*> cases[] = {
      {"<b>a<br>b", "a\nb"},
      {"<color=yellow>a</color=yellow></b></color>b", "ab"},
      {"1 < 2 <b>> 0", "1 < 2 > 0"},
      {"<unknown>a<", "<unknown>a<"},
      {"<size=>a<color=nothing>b<sprite", "ab<sprite"},
      {R"(Press <sprite="KeyBoard" name="Left Shift">)", "Press Left Shift"},
  };
  for (const auto& [markup, plain] : cases) {
    EXPECT_EQ(StripMarkup(markup), plain);
  }
}

TEST_F(TextTest, ClosingATagRestoresTheStyleOutsideIt) {
  const std::vector<TextSpan> spans = ParseMarkup("<color=gold>a<color=#FF0000><size=80%>b</size></color>c</color>d");
  // The spans are a, b, c and d; the two closing tags in a row between b and c leave no empty
  // span.
  ASSERT_EQ(spans.size(), 4u);
  EXPECT_EQ(spans[1].color, (Color{1, 0, 0, 1}));
  EXPECT_FLOAT_EQ(spans[1].scale, 0.8f);
  EXPECT_EQ(spans[2].color, ThemeColor("gold"));
  EXPECT_FLOAT_EQ(spans[2].scale, 1);
  // Outside all tags a span has no colour at all, rather than a default one.
  EXPECT_FALSE(spans[3].color);
}

TEST_F(TextTest, LinesBreakBetweenWordsAndAreCutWithAnEllipsis) {
  const ShapedText text = ShapeText(ParseMarkup("aaaa aaaa aaaa"), FontFace::Regular, {});
  const float whole = BreakLines(text, {}).size.x;
  // Two of the three words take about two thirds of the whole width, so 0.8 holds two and leaves
  // the third, four glyphs, for the second line. One word takes nearly a third, so 0.2 below
  // cannot hold even that and splits it.
  TextLayout layout = BreakLines(text, {.wrapWidth = whole * 0.8f});
  ASSERT_EQ(layout.lines.size(), 2u);
  EXPECT_EQ(layout.lines[1].glyphs.size(), 4u);
  EXPECT_FALSE(layout.splitsAWord);
  EXPECT_TRUE(BreakLines(text, {.wrapWidth = whole * 0.2f}).splitsAWord);

  // The height admits the first line alone, and half the width is too narrow for its two words, so
  // this line is cut as well and ends in the ellipsis.
  Truncate(layout, text, {whole * 0.5f, layout.lines[0].bottom});
  ASSERT_EQ(layout.lines.size(), 1u);
  EXPECT_LE(layout.size.x, whole * 0.5f);
  EXPECT_EQ(layout.lines[0].glyphs.back().shape.id.index, text.ellipsis.id.index);
}

TEST_F(TextTest, IconsAndFlagsLoadAsSpritesByName) {
  const std::shared_ptr<Sprite> flag = Load<Sprite>("emoji:🇹🇷");
  ASSERT_TRUE(flag);
  // The point lies on the flag's red cloth; on white, red and blue would be equal and the check
  // would fail.
  const Color cloth = flag->texture->Pixels().Sample({0.85f, 0.5f});
  EXPECT_GT(cloth.r, 2 * cloth.b);
  EXPECT_TRUE(Load<Sprite>("icon:sports_soccer"));
  EXPECT_FALSE(Load<Sprite>("icon:no_such_icon"));
  EXPECT_FALSE(Load<Sprite>("emoji:ab"));
}

// In the world, letters and icons keep a byte a pixel and emoji keep their colours, on a page of their own; on the
// screen both share one page.
TEST_F(TextTest, LettersArePackedAsCoverageAndEmojiInColour) {
  GlyphAtlas atlas(FilterMode::Trilinear, PixelFormat::Coverage);
  const std::vector<ShapedGlyph> glyphs = Use<FontLibrary>().Shape(U"A⚽", FontFace::Bold);
  ASSERT_EQ(glyphs.size(), 2u);
  const GlyphId letter = glyphs[0].id;
  const GlyphId emoji = glyphs[1].id;
  ASSERT_EQ(emoji.face, FontFace::Emoji);

  const GlyphAtlas::Entry drawn = atlas.Find(letter, {.em = 32});
  const std::shared_ptr<Texture> letters = atlas.PageOf(letter);
  EXPECT_EQ(letters->Pixels().Format(), PixelFormat::Coverage);
  const Vec2 middle = drawn.uv.Min() + drawn.uv.Size() / 2.0f;
  // A coverage page reads back as white with the ink in alpha, so alpha is set to 1 before the
  // colours are compared.
  const Color inked =
      letters->Pixels().GetPixel(int(middle.x * float(letters->Width())), int(middle.y * float(letters->Height())));
  EXPECT_EQ(inked.WithAlpha(1), Color::White());

  atlas.Find(emoji, {.em = 32});
  const std::shared_ptr<Texture> colours = atlas.PageOf(emoji);
  EXPECT_NE(colours, letters);
  EXPECT_EQ(colours->Pixels().Format(), PixelFormat::Rgba);
  EXPECT_EQ(atlas.Find(letter, {.em = 32}).uv.Min(), drawn.uv.Min()) << "found again, not packed twice";
  EXPECT_EQ(atlas.PageOf(letter), letters);

  GlyphAtlas screen(FilterMode::Bilinear, PixelFormat::Rgba);
  screen.Find(letter, {.em = 32});
  screen.Find(emoji, {.em = 32});
  EXPECT_EQ(screen.PageOf(letter), screen.PageOf(emoji));
  EXPECT_EQ(screen.PageOf(letter)->Format(), PixelFormat::Rgba);
  EXPECT_TRUE(screen.PageOf(letter)->Pixels().IsEmpty()) << "only the graphics device keeps a page of screen text";
  // One patch waits for each of the two glyphs packed.
  EXPECT_EQ(screen.PageOf(letter)->TakePatches().size(), 2u);
}

// What a start's first place drew of letters is rasterized ahead by the next; a damaged note asks for nothing.
TEST_F(TextTest, TheLettersThatAStartDrewAfterItsRestTheNextRasterizesAhead) {
  const GlyphId letter = Use<FontLibrary>().Shape(U"Q", FontFace::Bold)[0].id;
  Use<StartUpReads>().BeginNoting();
  Use<GlyphAtlases>().screen.Find(letter, {.em = 20, .shift = 0.25f});
  Use<StartUpReads>().Keep();

  Restart();
  // Nothing is on the page right after the restart, so what appears below can only come from
  // LoadKept.
  ASSERT_FALSE(Use<GlyphAtlases>().screen.PageOf(letter));
  Await(Use<StartUpReads>().LoadKept({}));
  ASSERT_TRUE(Use<GlyphAtlases>().screen.PageOf(letter));
  // Taking the patches also empties the list, which lets the check after the next Find tell a
  // found glyph from a new one. That Find needs the same em and shift to ask for the same entry.
  EXPECT_EQ(Use<GlyphAtlases>().screen.PageOf(letter)->TakePatches().size(), 1u);
  Use<StartUpReads>().BeginNoting();
  Use<GlyphAtlases>().screen.Find(letter, {.em = 20, .shift = 0.25f});
  EXPECT_TRUE(Use<GlyphAtlases>().screen.PageOf(letter)->TakePatches().empty()) << "found, not rasterized again";
  // A letter that was found ready must be noted as well, or it would be missing from every second
  // start.
  Use<StartUpReads>().Keep();
  Restart();
  Await(Use<StartUpReads>().LoadKept({}));
  EXPECT_TRUE(Use<GlyphAtlases>().screen.PageOf(letter)) << "found again after a start that had it ahead";

  // Each line spoils one thing: the number 100000 where the others have 20, the number 99 where
  // they have 3, and an atlas named "corner". None of them may bring in a page.
  WriteFileAtomically(StartNotesFolder() / "first_place.reads",
                      "glyph\tscreen 3 40 100000 0 0\nglyph\tscreen 99 40 20 0 0\nglyph\tcorner 3 40 20 0 0\n");
  Restart();
  Await(Use<StartUpReads>().LoadKept({}));
  EXPECT_FALSE(Use<GlyphAtlases>().screen.PageOf(letter));
}

// The screen's letters start on half a square page; a full page is followed by one twice as large, its shorter side
// doubled, and a letter packed after it lies on the new one.
TEST_F(TextTest, AFullPageOfScreenTextIsFollowedByALargerOne) {
  GlyphAtlas screen(FilterMode::Bilinear, PixelFormat::Rgba);
  const GlyphId letter = Use<FontLibrary>().Shape(U"W", FontFace::Bold)[0].id;
  screen.Find(letter, {.em = 100});
  // Holding the pointer keeps the first page alive, so a new page cannot turn up at its address
  // and pass for it.
  const std::shared_ptr<Texture> first = screen.PageOf(letter);
  EXPECT_EQ(Vec2i(first->Width(), first->Height()), Vec2i(1024, 512));
  float em = 100;
  // Each new em is a further entry, so the page fills up step by step. The limit ends the loop if
  // no second page ever comes, and the ASSERT_NE below then fails.
  while (screen.PageOf(letter) == first && em < 1000) {
    em += 1;
    screen.Find(letter, {.em = em});
  }
  const std::shared_ptr<Texture> second = screen.PageOf(letter);
  ASSERT_NE(second, first);
  EXPECT_EQ(Vec2i(second->Width(), second->Height()), Vec2i(1024, 1024));
  EXPECT_EQ(second->TakePatches().size(), 1u) << "the letter that did not fit is laid on the new page";
}

}  // namespace
}  // namespace hg

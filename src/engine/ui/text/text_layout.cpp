/*
 * Turns styled spans into glyphs, and the glyphs into lines with positions. ShapeText asks the
 * font library for glyphs whose advances are in ems, and BreakLines multiplies them by a font size
 * while it looks for places to wrap. Truncate then cuts a finished layout down to a box, using the
 * ellipsis that shaping stored. Laid-out glyphs name their run by index, so a layout has to be
 * read beside the ShapedText it was made from.
 */
#include "engine/ui/text/text_layout.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/base/text.h"
#include "engine/render/sprite.h"
#include "engine/ui/theme.h"

namespace hg {
namespace {

using Kind = ShapedText::Kind;

constexpr float kCapitalCentre = 0.364f;  // Half the height of a capital, in ems: lines are centred on it.
constexpr float kKeyCapScale = 0.72f;
constexpr float kPictureAdvance = 1.15f;
constexpr float kSlack = 0.01f;  // Keeps text that was measured to fit from wrapping on a rounding error.

// Italic has a single heavy face, so an italic span over a Bold or Black base gets BoldItalic. A
// bold span over Black stays Black, since Bold would make it lighter.
FontFace FaceOf(const TextSpan& span, FontFace base) {
  const bool bold = span.bold || base == FontFace::Bold || base == FontFace::Black;
  if (span.italic) {
    return bold ? FontFace::BoldItalic : FontFace::Italic;
  }
  if (span.bold) {
    return base == FontFace::Black ? FontFace::Black : FontFace::Bold;
  }
  return base;
}

Kind KindOf(char32_t character) {
  switch (character) {
    case U'\n':
      return Kind::LineBreak;
    case U' ':
      return Kind::Space;
    case U'-':
    case U'/':
      return Kind::Hyphen;
    default:
      return Kind::Ink;
  }
}

// The shaper numbers characters within `text`, so the kind is looked up before the number is
// shifted to count over all spans: after a span of 5 characters, character 2 of the next becomes
// 7. Tabs and returns are replaced one for one to keep those numbers true. A run must have been
// pushed already, as the glyphs are tied to the last one.
void AppendLetters(ShapedText& shaped, std::u32string text, FontFace face) {
  std::ranges::replace(text, U'\t', U' ');
  std::ranges::replace(text, U'\r', U' ');
  for (ShapedGlyph glyph : Use<FontLibrary>().Shape(text, face)) {
    const Kind kind = KindOf(text[glyph.character]);
    glyph.character += shaped.characterCount;
    shaped.glyphs.push_back({glyph, static_cast<uint32_t>(shaped.runs.size() - 1), kind});
  }
  shaped.characterCount += static_cast<int>(text.size());
}

// An index past the end of the list gives an empty name, which AppendSprite takes as no picture.
// Without an index, sheet "a" and name "b" give "a/b", and either one alone stands without the
// slash.
std::string PictureName(const SpriteTag& tag, std::span<const std::string> numbered) {
  if (tag.index) {
    return static_cast<size_t>(*tag.index) < numbered.size() ? numbered[*tag.index] : std::string();
  }
  return tag.sheet.empty() || tag.name.empty() ? tag.sheet + tag.name : tag.sheet + "/" + tag.name;
}

void AppendSprite(ShapedText& shaped, const SpriteTag& tag, std::span<const std::string> numbered) {
  ShapedText::Run& run = shaped.runs.back();
  if (tag.sheet == Theme::Current().keyCapSheet) {
    run.isKeyCap = true;
    run.scale *= kKeyCapScale;
    // KindOf counts a no-break space as Ink, so the padding offers no place to wrap and still adds
    // to the width at the end of a line.
    AppendLetters(shaped, U"\u00A0\u00A0" + DecodeUtf8(tag.name) + U"\u00A0\u00A0", FontFace::Bold);
    return;
  }
  const std::string name = PictureName(tag, numbered);
  ShapedGlyph glyph{.id = {}, .character = 0, .advance = kPictureAdvance, .offset = Vec2(0)};
  if (const std::optional<ShapedGlyph> symbol = Use<FontLibrary>().FindSymbol(name)) {
    // The middle of an icon is 0.5 em above the baseline, so it is shifted by 0.364 - 0.5 = -0.136
    // em to meet the middle of the capitals.
    glyph = *symbol;
    // Icons stand on the baseline and are a whole em high.
    glyph.offset.y = glyph.id.face == FontFace::Icons ? kCapitalCentre - 0.5f : 0;
  } else if (run.picture = name.empty() ? nullptr : Load<Sprite>(name); !run.picture) {
    // The run stays in the list without a glyph, and no character is counted for it.
    return;
  }
  glyph.character = shaped.characterCount++;
  shaped.glyphs.push_back({glyph, static_cast<uint32_t>(shaped.runs.size() - 1), Kind::Ink});
}

class LineBreaker {
 public:
  LineBreaker(const ShapedText& text, const LineOptions& options) : _text(text), _options(options) {}

  // The loop runs once even for no glyphs, so a layout has at least one line; Truncate relies on
  // that. FindLineEnd returns more than `begin` while glyphs remain, which is what ends the loop.
  TextLayout Break() && {
    const size_t count = _text.glyphs.size();
    size_t begin = 0;
    do {
      const size_t end = FindLineEnd(begin);
      AddLine(begin, end);
      begin = end;
    } while (begin < count);
    // A final line break opens one more, empty line: "a\n" makes two lines.
    if (count > 0 && _text.glyphs.back().kind == Kind::LineBreak) {
      AddLine(count, count);
    }
    return std::move(_layout);
  }

 private:
  float SizeOf(const ShapedText::Glyph& glyph) const {
    const ShapedText::Run& run = _text.runs[glyph.run];
    return run.fontSize.value_or(_options.fontSize) * run.scale;
  }

  float AdvanceOf(const ShapedText::Glyph& glyph) const {
    return (glyph.shape.advance + _options.letterSpacing) * SizeOf(glyph);
  }

  // Takes glyphs until one passes the wrap width, then goes back to the last place to break. With
  // advances of 10 and a width of 35, "ab cd" reaches 40 at the "c" and breaks at index 3, after
  // the space. Spaces may hang over the edge, and the first glyph is kept however wide, so each
  // line makes progress.
  size_t FindLineEnd(size_t begin) {
    float width = 0;
    size_t lastBreak = begin;
    for (size_t i = begin; i < _text.glyphs.size(); ++i) {
      const ShapedText::Glyph& glyph = _text.glyphs[i];
      if (glyph.kind == Kind::LineBreak) {
        return i + 1;
      }
      width += AdvanceOf(glyph);
      if (glyph.kind != Kind::Space && width > _options.wrapWidth + kSlack && i > begin) {
        _layout.splitsAWord |= lastBreak == begin;
        return lastBreak > begin ? lastBreak : i;
      }
      // A hyphen or slash allows a break only after Ink, so "and/or" may part after the slash
      // while "-5" stays whole.
      const bool endsWordPart = glyph.kind == Kind::Hyphen && i > begin && _text.glyphs[i - 1].kind == Kind::Ink;
      if (glyph.kind == Kind::Space || endsWordPart) {
        lastBreak = i + 1;
      }
    }
    return _text.glyphs.size();
  }

  void AddLine(size_t begin, size_t end) {
    TextLayout::Line line;
    float pen = 0;
    float tallest = 0;
    for (size_t i = begin; i < end; ++i) {
      const ShapedText::Glyph& glyph = _text.glyphs[i];
      if (glyph.kind == Kind::LineBreak) {
        continue;
      }
      line.glyphs.push_back({glyph.shape, glyph.run, pen, SizeOf(glyph)});
      pen += AdvanceOf(glyph);
      // The pen moves over spaces but the width stops at the last other glyph, so trailing spaces
      // do not count: "ab " at 10 each leaves the pen at 30 and the width at 20.
      line.width = glyph.kind == Kind::Space ? line.width : pen;
      tallest = std::max(tallest, _text.runs[glyph.run].isKeyCap ? _options.fontSize : SizeOf(glyph));
    }
    tallest = tallest > 0 ? tallest : _options.fontSize;
    // Puts the middle of the capitals at half the line's height. At size 24 and line height 1.25
    // the first baseline is 24 * (0.625 + 0.364) = 23.74, and 0.364 * 24 = 8.74 above it is 15,
    // half of 30.
    line.baseline = _layout.size.y + tallest * (_options.lineHeight / 2 + kCapitalCentre);
    line.bottom = _layout.size.y + tallest * _options.lineHeight;
    for (TextLayout::Glyph& glyph : line.glyphs) {
      if (_text.runs[glyph.run].isKeyCap) {
        // Raises the smaller key letters to the line's centre. The offset is in ems of the glyph's
        // own size: 17.28 in a line of 24 gives 0.364 * (24 / 17.28 - 1), about 0.14.
        glyph.shape.offset.y += kCapitalCentre * (tallest / glyph.size - 1);
      }
    }
    _layout.size = {std::max(_layout.size.x, line.width), line.bottom};
    _layout.lines.push_back(std::move(line));
  }

  const ShapedText& _text;
  const LineOptions& _options;
  TextLayout _layout;
};

// Tries the mark at the end of the text, then in place of each glyph from the back, until it fits.
// With four glyphs of 10, an ellipsis of 10 and a width of 35, it would end at 50, 40, then 30, so
// two glyphs stay. One glyph is kept even if the mark then sticks out. The mark takes over the run
// and size of the glyph it was copied from.
void EndWithEllipsis(TextLayout::Line& line, const ShapedGlyph& ellipsis, float width) {
  if (line.glyphs.empty()) {
    return;
  }
  const auto room = [&](const TextLayout::Glyph& glyph) { return glyph.x + ellipsis.advance * glyph.size; };
  TextLayout::Glyph mark = line.glyphs.back();
  mark.x = line.width;
  while (room(mark) > width && line.glyphs.size() > 1) {
    mark = line.glyphs.back();
    line.glyphs.pop_back();
  }
  mark.shape = {ellipsis.id, mark.shape.character, ellipsis.advance, Vec2(0)};
  line.width = room(mark);
  line.glyphs.push_back(mark);
}

}  // namespace

ShapedText ShapeText(const std::vector<TextSpan>& spans, FontFace face, std::span<const std::string> numberedSprites) {
  ShapedText shaped;
  for (const TextSpan& span : spans) {
    shaped.runs.push_back({span.color, span.scale, span.fontSize, false, nullptr});
    if (span.sprite) {
      AppendSprite(shaped, *span.sprite, numberedSprites);
    } else {
      AppendLetters(shaped, span.text, FaceOf(span, face));
    }
  }
  if (const auto ellipsis = Use<FontLibrary>().Shape(U"…", face); !ellipsis.empty()) {
    shaped.ellipsis = ellipsis.front();
  }
  return shaped;
}

TextLayout BreakLines(const ShapedText& text, const LineOptions& options) {
  return LineBreaker(text, options).Break();
}

void Truncate(TextLayout& layout, const ShapedText& text, Vec2 box) {
  const size_t lineCount = layout.lines.size();
  while (layout.lines.size() > 1 && layout.lines.back().bottom > box.y + kSlack) {
    layout.lines.pop_back();
  }
  layout.size = {0, layout.lines.back().bottom};
  for (TextLayout::Line& line : layout.lines) {
    // The last line left gets the mark whenever lines below it were dropped, even if it is narrow
    // enough itself.
    const bool isCut = &line == &layout.lines.back() && layout.lines.size() < lineCount;
    if (isCut || line.width > box.x + kSlack) {
      EndWithEllipsis(line, text.ellipsis, box.x);
    }
    layout.size.x = std::max(layout.size.x, line.width);
  }
}

}  // namespace hg

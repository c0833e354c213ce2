/*
 * Shapes a string or a translated term, breaks it into lines that fit a rectangle, and paints
 * them. The work is done on demand in stages: GetText fetches the translation, Shaped builds the
 * cache, and Fitted adds the layout for one box size, which Paint and CharacterX share. Setters
 * that affect the shape or the size call Invalidate, which throws the cache away, while colour,
 * alignment and the typewriter limit only repaint. LinePainter draws one finished line at a time.
 */
#include "engine/ui/text.h"

#include "engine/base/context.h"
#include "engine/reflect/type.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/painter.h"
#include "engine/ui/text/text_layout.h"

namespace hg {

HG_ENUM(TextOverflow, Shrink, Ellipsis, Visible)

namespace {

constexpr float kDefaultSize = 28;
constexpr float kSmallestShare = 0.6f;
constexpr float kShrinkStep = 0.94f;
constexpr float kSpareLeading = 0.25f;  // In ems: a box may cut into the blank above and below the letters.
// Lets a box of exactly the preferred width hold its text despite rounding. PreferredHeight and
// Fitted must both add it, or they would break lines at different places.
constexpr float kSlack = 0.5f;

// In ems of the letters on the key.
constexpr float kKeyCapDepth = 0.44f;
constexpr float kKeyCapHeight = 1.6f;
// In ems.
constexpr Rect kInlinePicture{0.025f, -0.186f, 1.1f, 1.1f};

// Draws lines of text into a rectangle.
class LinePainter {
 public:
  // Keeps references, so the shaped text and the style must outlive it. The cast turns a limit of
  // -1 into the largest unsigned number, which shows every character.
  LinePainter(Painter& painter, const ShapedText& text, const TextStyle& style, int visibleCharacters)
      : _painter(painter),
        _text(text),
        _style(style),
        _color(style.color.value_or(Color::White())),
        _visible(static_cast<uint32_t>(visibleCharacters)) {}

  void Paint(const TextLayout::Line& line, Vec2 origin) {
    // Key caps lie under the letters, and the whole line's outlines are drawn before its letters,
    // so that no outline covers the letter next to it.
    PaintKeyCaps(line, origin);
    if (const float outline = _style.outline.value_or(0); outline > 0) {
      const Color color = Faded(_style.outlineColor.value_or(Color::Black()));
      for (const TextLayout::Glyph& glyph : line.glyphs) {
        const ShapedText::Run& run = _text.runs[glyph.run];
        if (IsShown(glyph) && !run.picture && !run.isKeyCap && glyph.shape.id.face != FontFace::Emoji) {
          _painter.Glyph(glyph.shape.id, PenOf(glyph, origin), glyph.size, color, outline);
        }
      }
    }
    for (const TextLayout::Glyph& glyph : line.glyphs) {
      if (IsShown(glyph)) {
        PaintGlyph(glyph, PenOf(glyph, origin));
      }
    }
  }

 private:
  bool IsShown(const TextLayout::Glyph& glyph) const { return glyph.shape.character < _visible; }
  // Takes over the text's alpha, so that outlines, pictures and key caps fade together with the
  // letters.
  Color Faded(Color color) const { return color.WithAlpha(color.a * _color.a); }

  static Vec2 PenOf(const TextLayout::Glyph& glyph, Vec2 origin) {
    return origin + Vec2(glyph.x, 0) + glyph.shape.offset * glyph.size;
  }

  void PaintGlyph(const TextLayout::Glyph& glyph, Vec2 pen) {
    const ShapedText::Run& run = _text.runs[glyph.run];
    if (run.picture) {
      const Rect area = Rect::At(pen + kInlinePicture.Min() * glyph.size, kInlinePicture.Size() * glyph.size);
      _painter.Picture(run.picture->texture, area, run.picture->uv, Faded(Color::White()));
      return;
    }
    // A colour from the markup beats the style's, but key caps and emoji replace both below.
    Color color = run.color ? Faded(*run.color) : _color;
    if (run.isKeyCap) {
      color = Faded(Theme::Current().keyCapText);
    } else if (glyph.shape.id.face == FontFace::Emoji) {
      color = Faded(Color::White());
    }
    _painter.Glyph(glyph.shape.id, pen, glyph.size, color);
  }

  void PaintKeyCaps(const TextLayout::Line& line, Vec2 origin) {
    for (auto first = line.glyphs.begin(); first != line.glyphs.end();) {
      const auto end = std::find_if(first, line.glyphs.end(), [first](const auto& g) { return g.run != first->run; });
      // One box spans all of a run's glyphs on this line, and it appears whole as soon as the
      // first of them is shown.
      if (_text.runs[first->run].isKeyCap && IsShown(*first)) {
        const TextLayout::Glyph& last = *(end - 1);
        // With letters of size 20 the box begins 8.8 below the pen and is 32 high.
        const Vec2 corner = PenOf(*first, origin) - Vec2(0, kKeyCapDepth * first->size);
        const Vec2 size(last.x + last.shape.advance * last.size - first->x, kKeyCapHeight * first->size);
        const BoxStyle& cap = Theme::Current().keyCap;
        _painter.Box(Rect::At(corner, size),
                     {.color = Faded(cap.color.value_or(Color::White())), .radius = cap.radius.value_or(0)});
      }
      first = end;
    }
  }

  Painter& _painter;
  const ShapedText& _text;
  const TextStyle& _style;
  Color _color;
  uint32_t _visible;
};

}  // namespace

struct Text::Cache {
  ShapedText shaped;
  LineOptions options;
  Vec2 naturalSize{0};
  Vec2 wrappedSize{-1};  // The width last asked about, and the height it takes.
  // Empty until the first fit, so that even a box of size zero gets a layout.
  std::optional<Vec2> box;
  TextLayout fitted;
};

void Text::Describe(Type<Text>& type) {
  type.Field("text", &Text::_text).Field("term", &Text::_term).Shorthand().Field("style", &Text::_styleName);
  DescribeMember(type, "font", &Text::_style, &TextStyle::font);
  DescribeMember(type, "size", &Text::_style, &TextStyle::size);
  DescribeMember(type, "color", &Text::_style, &TextStyle::color);
  DescribeMember(type, "uppercase", &Text::_style, &TextStyle::uppercase);
  DescribeMember(type, "letterSpacing", &Text::_style, &TextStyle::letterSpacing);
  DescribeMember(type, "lineHeight", &Text::_style, &TextStyle::lineHeight);
  DescribeMember(type, "outline", &Text::_style, &TextStyle::outline);
  DescribeMember(type, "outlineColor", &Text::_style, &TextStyle::outlineColor);
  type.Field("align", &Text::_alignment).Field("overflow", &Text::_overflow).Field("minSize", &Text::_minSize);
  type.Field("wrap", &Text::_wraps).Field("richText", &Text::_richText).Field("sprites", &Text::_sprites);
  type.Method("SetText", &Text::SetText).Method("SetTerm", &Text::SetTerm).Method("SetStyle", &Text::SetStyle);
  type.AfterRead([](Text& text) { text.Style(); });
}
HG_REGISTER(Text, Graphic)

Text::Text() = default;
// Defined here because the cache's type is incomplete in the header, and the unique_ptr needs it
// complete to delete it.
Text::~Text() = default;

const std::string& Text::GetText() const {
  // Translated at the first reading and kept until Invalidate, which a change of language calls.
  if (!_isTranslated && !_term.IsEmpty()) {
    _text = _term.Text();
    _isTranslated = true;
  }
  return _text;
}

void Text::SetText(std::string text) {
  // Setting the same plain text again costs nothing. A term is dropped even if its translation
  // equals the new text, or the text would go on following the language.
  if (!_term.IsEmpty() || text != _text) {
    _term = {};
    _text = std::move(text);
    Invalidate();
  }
}

void Text::SetTerm(std::string term) {
  _term = {std::move(term)};
  _text.clear();
  Invalidate();
}

std::string Text::VisibleText() const {
  const std::string plain = _richText ? StripMarkup(GetText()) : GetText();
  return Style().uppercase.value_or(false) ? ToUpper(plain) : plain;
}

TextStyle Text::Style() const {
  return _style.Over(Theme::Current().FindText(_styleName));
}

Color Text::GetColor() const {
  return _style.color ? *_style.color : Style().color.value_or(Color::White());
}

void Text::SetOutlineColor(Color color) {
  _style.outlineColor = color;
  Invalidate();
}

void Text::SetOutline(float width) {
  if (_style.outline != width) {
    _style.outline = width;
    Invalidate();
  }
}

void Text::SetColor(Color color) {
  if (_style.color != color) {
    _style.color = color;
    // Colour is not part of the cache but read anew by Paint, so the layout stays.
    MarkPaintDirty();
  }
}

float Text::FontSize() const {
  return Style().size.value_or(kDefaultSize);
}

void Text::SetFontSize(float size) {
  _style.size = size;
  Invalidate();
}

void Text::SetFont(FontFace font) {
  _style.font = font;
  Invalidate();
}

void Text::SetStyle(std::string style) {
  _styleName = std::move(style);
  _style.color.reset();
  Invalidate();
}

void Text::SetAlignment(Alignment alignment) {
  _alignment = alignment;
  MarkPaintDirty();
}

void Text::SetRichText(bool richText) {
  _richText = richText;
  Invalidate();
}

int Text::CharacterCount() const {
  return Shaped().shaped.characterCount;
}

void Text::SetMaxVisibleCharacters(int count) {
  _maxVisibleCharacters = count;
  MarkPaintDirty();
}

float Text::CharacterX(int character) {
  const Rect area = GetRect().LocalRect();
  const TextLayout::Line& line = Fitted(area.Size()).fitted.lines.front();
  float x = 0;
  for (const TextLayout::Glyph& glyph : line.glyphs) {
    // Keeps the end of the last glyph before the character. With glyphs 10 wide, character 2 gives
    // 20, and a number past the end gives the end of the last glyph.
    if (static_cast<int>(glyph.shape.character) < character) {
      x = glyph.x + glyph.shape.advance * glyph.size;
    }
  }
  return area.x + (area.width - line.width) * AlignmentPoint(_alignment).x + x;
}

void Text::OnEnable() {
  Graphic::OnEnable();
  // The flag keeps a text that is enabled again from subscribing twice.
  if (!std::exchange(_followsLanguage, true)) {
    Use<Localization>().LanguageChanged.Subscribe(this, &Text::Invalidate);
  }
}

void Text::Invalidate() {
  _isTranslated = false;
  // References got from Shaped or Fitted are invalid from here on.
  _cache.reset();
  MarkLayoutDirty();
}

Text::Cache& Text::Shaped() const {
  if (_cache) {
    return *_cache;
  }
  const TextStyle style = Style();
  // Plain text becomes a single span, so that both kinds take the same way from here.
  std::vector<TextSpan> spans(1);
  if (_richText) {
    spans = ParseMarkup(GetText());
  } else {
    spans.front().text = DecodeUtf8(GetText());
  }
  // Done after the markup is parsed, so that tags are not changed along with the letters.
  if (style.uppercase.value_or(false)) {
    for (TextSpan& span : spans) {
      span.text = DecodeUtf8(ToUpper(EncodeUtf8(span.text)));
    }
  }

  auto cache = std::make_unique<Cache>();
  cache->shaped = ShapeText(spans, style.font.value_or(FontFace::Regular),
                            _sprites.empty() ? Theme::Current().inlineSprites : _sprites);
  cache->options.fontSize = FontSize();
  cache->options.lineHeight = style.lineHeight.value_or(cache->options.lineHeight);
  cache->options.letterSpacing = style.letterSpacing.value_or(0);
  cache->naturalSize = BreakLines(cache->shaped, cache->options).size;
  _cache = std::move(cache);
  return *_cache;
}

Text::Cache& Text::Fitted(Vec2 box) const {
  Cache& cache = Shaped();
  if (cache.box == box) {
    return cache;
  }
  cache.box = box;
  LineOptions options = cache.options;
  options.wrapWidth = _wraps ? box.x + kSlack : kUnbounded;
  // Without a minimum of its own, text of size 28 shrinks to 16.8 at the least.
  const float smallest = _minSize > 0 ? _minSize : options.fontSize * kSmallestShare;
  while (true) {
    cache.fitted = BreakLines(cache.shaped, options);
    const Vec2 room = box + Vec2(kSlack, kSpareLeading * options.fontSize);
    // A broken word counts as not fitting, so the text shrinks first and splits a word only when
    // it can shrink no more.
    const bool fits = cache.fitted.size.x <= room.x && cache.fitted.size.y <= room.y && !cache.fitted.splitsAWord;
    if (fits || _overflow == TextOverflow::Visible) {
      return cache;
    }
    if (_overflow == TextOverflow::Ellipsis || options.fontSize <= smallest) {
      Truncate(cache.fitted, cache.shaped, room);
      return cache;
    }
    // Rounding down makes each step smaller, so the loop ends. From 28 it tries 26, 24, 22, 20, 18
    // and then 16.8, where the text is cut if it still does not fit.
    options.fontSize = std::max(smallest, std::floor(options.fontSize * kShrinkStep));
  }
}

float Text::PreferredWidth() {
  return Shaped().naturalSize.x;
}

float Text::PreferredHeight(float width) {
  Cache& cache = Shaped();
  // A width of zero or less gets the height without wrapping, as does a width that holds the
  // longest line.
  if (!_wraps || width + kSlack >= cache.naturalSize.x || width <= 0) {
    return cache.naturalSize.y;
  }
  // Measured at the full font size. Shrinking happens only in Fitted, so the height asked for is
  // the one that needs none.
  if (cache.wrappedSize.x != width) {
    LineOptions options = cache.options;
    options.wrapWidth = width + kSlack;
    cache.wrappedSize = {width, BreakLines(cache.shaped, options).size.y};
  }
  return cache.wrappedSize.y;
}

void Text::Paint(Painter& painter, const Rect& area) {
  const Cache& cache = Fitted(area.Size());
  const TextStyle style = Style();
  const Vec2 lean = AlignmentPoint(_alignment);
  // The y axis points up, and baselines are measured down from this top. In an area from 0 to 100,
  // text 40 high with a lean of 0.5 starts at 70.
  const float top = area.Max().y - (area.height - cache.fitted.size.y) * (1 - lean.y);
  LinePainter lines(painter, cache.shaped, style, _maxVisibleCharacters);
  for (const TextLayout::Line& line : cache.fitted.lines) {
    lines.Paint(line, {area.x + (area.width - line.width) * lean.x, top - line.baseline});
  }
}

}  // namespace hg

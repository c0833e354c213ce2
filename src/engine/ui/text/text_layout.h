#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/ui/text/font_library.h"
#include "engine/ui/text/markup.h"

namespace hg {

class Sprite;

// Text turned into glyphs once; it can then be broken into lines at any size and width cheaply.
struct ShapedText {
  struct Run {
    std::optional<Color> color;
    float scale = 1;
    std::optional<float> fontSize;
    bool isKeyCap = false;  // Drawn on a little key.
    std::shared_ptr<Sprite> picture;
  };
  enum class Kind : uint8_t { Ink, Space, Hyphen, LineBreak };
  struct Glyph {
    ShapedGlyph shape;
    uint32_t run = 0;
    Kind kind = Kind::Ink;
  };

  std::vector<Run> runs;
  std::vector<Glyph> glyphs;
  ShapedGlyph ellipsis;
  int characterCount = 0;
};

// `numberedSprites` are the pictures that <sprite=N> stands for.
ShapedText ShapeText(const std::vector<TextSpan>& spans, FontFace face, std::span<const std::string> numberedSprites);

inline constexpr float kUnbounded = std::numeric_limits<float>::infinity();

struct LineOptions {
  float fontSize = 24;
  float lineHeight = 1.25f;  // In ems.
  float letterSpacing = 0;   // In ems.
  float wrapWidth = kUnbounded;
};

// Lines run downwards from the origin at the block's top left corner.
struct TextLayout {
  struct Glyph {
    ShapedGlyph shape;
    uint32_t run = 0;
    float x = 0;
    float size = 0;
  };
  struct Line {
    std::vector<Glyph> glyphs;
    float width = 0;
    float baseline = 0;
    float bottom = 0;
  };

  std::vector<Line> lines;
  Vec2 size{0};
  bool splitsAWord = false;
};

TextLayout BreakLines(const ShapedText& text, const LineOptions& options);

// Drops what does not fit in `box` and marks the cut with an ellipsis. The first line is always kept.
void Truncate(TextLayout& layout, const ShapedText& text, Vec2 box);

}  // namespace hg

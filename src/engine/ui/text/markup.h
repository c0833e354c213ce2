#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace hg {

// What a <sprite> tag asks for: <sprite=0>, <sprite="icon:bolt"> or <sprite="KeyBoard" name="E">.
struct SpriteTag {
  std::string sheet;
  std::string name;
  std::optional<int> index;
};

// A stretch of text in one style, or one inline picture.
struct TextSpan {
  std::u32string text;
  bool bold = false;
  bool italic = false;
  std::optional<Color> color;
  float scale = 1;                // From <size=80%>.
  std::optional<float> fontSize;  // From <size=24>.
  std::optional<SpriteTag> sprite;
};

// Reads <b>, <i>, <color=...>, <size=...>, <br> and <sprite ...>. Tags may stay open, a closing tag may carry a value
// or close nothing, and whatever is not a tag stays in the text.
std::vector<TextSpan> ParseMarkup(std::string_view markup);

// The characters a reader sees. A named picture reads as its name, so that a key prompt stays legible.
std::string StripMarkup(std::string_view markup);

}  // namespace hg

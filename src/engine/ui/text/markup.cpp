/*
 * Splits marked-up text into spans of one style each, or of one picture. The reader keeps the
 * current style in two depth counters and two stacks; a tag that changes the style closes the open
 * span, and the next text opens a new one from the state at that moment. StripMarkup runs the same
 * parse and keeps only what can be read.
 */
#include "engine/ui/text/markup.h"

#include <algorithm>
#include <charconv>

#include "engine/base/text.h"
#include "engine/ui/theme.h"

namespace hg {
namespace {

// Takes a value, quoted or bare, off the front of `rest`.
std::string_view TakeValue(std::string_view& rest) {
  const bool quoted = rest.starts_with('"');
  rest.remove_prefix(quoted ? 1 : 0);
  const size_t length = std::min(rest.find(quoted ? '"' : ' '), rest.size());
  const std::string_view value = rest.substr(0, length);
  // Drops the closing quote or the space as well: `"KeyBoard" name="E"` gives KeyBoard and leaves
  // ` name="E"`. A missing end takes all that is left.
  rest.remove_prefix(std::min(length + 1, rest.size()));
  return value;
}

// The number must fill the text: "24px", an empty string and a value too large for an int all give
// nothing.
std::optional<int> WholeNumber(std::string_view text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc{} && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

SpriteTag ReadSprite(std::string_view value, std::string_view attributes) {
  SpriteTag tag{.sheet = {}, .name = {}, .index = WholeNumber(value)};
  if (!tag.index) {
    tag.sheet = value;
  }
  constexpr std::string_view kName = "name=";
  if (const size_t at = attributes.find(kName); at != std::string_view::npos) {
    attributes.remove_prefix(at + kName.size());
    tag.name = TakeValue(attributes);
  }
  return tag;
}

class MarkupReader {
 public:
  // Moves the spans out, so a reader serves for one text and is called as a temporary.
  std::vector<TextSpan> Read(std::string_view markup) && {
    while (!markup.empty()) {
      const size_t close = markup.front() == '<' ? markup.find('>') : std::string_view::npos;
      if (close != std::string_view::npos && ApplyTag(markup.substr(1, close - 1))) {
        markup.remove_prefix(close + 1);
        continue;
      }
      // Searching from the second character takes a '<' that opens no tag as text and keeps the
      // loop moving: "<3 <b>" yields the text "<3 " and then the tag.
      const size_t length = std::min(markup.find('<', 1), markup.size());
      Current().text += DecodeUtf8(markup.substr(0, length));
      markup.remove_prefix(length);
    }
    return std::move(_spans);
  }

 private:
  struct Size {
    float scale = 1;
    std::optional<float> fontSize;
  };

  bool ApplyTag(std::string_view tag) {
    const bool closing = tag.starts_with('/');
    tag.remove_prefix(closing ? 1 : 0);
    // Stopping at a slash as well makes "br", "br/" and "br /" the same tag.
    const std::string_view name = tag.substr(0, tag.find_first_of("= /"));
    tag.remove_prefix(name.size());
    std::string_view value;
    if (tag.starts_with('=')) {
      tag.remove_prefix(1);
      value = TakeValue(tag);
    }

    if (name == "br") {
      // Leaves the span open, as a line break changes no style.
      Current().text += U'\n';
      return true;
    }
    if (name == "b" || name == "i") {
      int& depth = name == "b" ? _bold : _italic;
      // Counts nesting, so text stays bold until the last of several <b> is closed; a stray
      // closing tag does nothing.
      depth = std::max(0, depth + (closing ? -1 : 1));
    } else if (name == "color") {
      // An unknown colour is pushed as no colour, so that its closing tag removes this entry and
      // not the one around it.
      PushOrPop(_colors, closing, closing ? std::nullopt : FindThemeColor(value));
    } else if (name == "size") {
      PushOrPop(_sizes, closing, ReadSize(value));
    } else if (name == "sprite") {
      // Closed here and again below, so a picture never shares a span with text.
      _spanIsOpen = false;
      Current().sprite = ReadSprite(value, tag);
    } else {
      // Nothing has been changed by now, so Read can still take the tag as text.
      return false;
    }
    _spanIsOpen = false;
    return true;
  }

  // "80%" gives scale 0.8 and "24" a font size of 24. An unusable value gives the normal size. A
  // nested size replaces the outer one rather than multiplying it.
  static Size ReadSize(std::string_view value) {
    const bool percent = value.ends_with('%');
    const std::optional<int> number = WholeNumber(value.substr(0, value.size() - (percent ? 1 : 0)));
    if (!number || *number <= 0) {
      return {};
    }
    const float amount = static_cast<float>(*number);
    return percent ? Size{amount / 100, std::nullopt} : Size{1, amount};
  }

  // The bottom entry is never popped, so Current can read the back of a stack at any time. T is
  // deduced from the stack alone, which lets a caller pass nullopt.
  template <typename T>
  static void PushOrPop(std::vector<T>& stack, bool pop, const std::type_identity_t<T>& value) {
    if (!pop) {
      stack.push_back(value);
    } else if (stack.size() > 1) {
      stack.pop_back();
    }
  }

  TextSpan& Current() {
    if (!_spanIsOpen) {
      _spans.push_back({{}, _bold > 0, _italic > 0, _colors.back(), _sizes.back().scale, _sizes.back().fontSize, {}});
      _spanIsOpen = true;
    }
    return _spans.back();
  }

  std::vector<TextSpan> _spans;
  bool _spanIsOpen = false;
  int _bold = 0;
  int _italic = 0;
  std::vector<std::optional<Color>> _colors{std::nullopt};
  std::vector<Size> _sizes{Size{1, std::nullopt}};
};

}  // namespace

std::vector<TextSpan> ParseMarkup(std::string_view markup) {
  return MarkupReader().Read(markup);
}

std::string StripMarkup(std::string_view markup) {
  std::string text;
  for (const TextSpan& span : ParseMarkup(markup)) {
    // A picture without a name adds nothing.
    text += span.sprite ? span.sprite->name : EncodeUtf8(span.text);
  }
  return text;
}

}  // namespace hg

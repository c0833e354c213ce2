/*
 * Loads the palette and the theme and answers lookups of styles and colours by name. Each of the
 * two assets is held by a small struct that loads it on construction. The palette lookup is handed
 * over at startup as the source of colour names, and FindThemeColor asks it too. Styles are found
 * by name in the theme's maps, and Over lays one style on another member by member.
 */
#include "engine/ui/theme.h"

#include "engine/assets/assets.h"
#include "engine/reflect/color_names.h"

namespace hg {
namespace {

// Kept apart from the theme because the theme's own colours are given by name.
struct ThemePalette : Asset {
  static void Describe(Type<ThemePalette>& type) { type.Field("colors", &ThemePalette::colors); }

  // The transparent comparison lets FindInPalette search by string_view without building a string.
  std::map<std::string, Color, std::less<>> colors;
};
HG_REGISTER(ThemePalette, Asset)

struct LoadedPalette {
  std::shared_ptr<ThemePalette> palette = LoadRequired<ThemePalette>("UI/Palette");
};

struct LoadedTheme {
  std::shared_ptr<Theme> theme = LoadRequired<Theme>("UI/Theme");
};

std::optional<Color> FindInPalette(std::string_view name) {
  const auto& colors = Use<LoadedPalette>().palette->colors;
  const auto found = colors.find(name);
  return found == colors.end() ? std::nullopt : std::optional(found->second);
}
// This lookup can run while the theme is still being read, so it must use the palette alone and
// not Theme::Current().
HG_AT_STARTUP(SetColorNames(FindInPalette))

template <class T>
std::optional<T> FirstOf(const std::optional<T>& above, const std::optional<T>& below) {
  // What counts is whether a value is set, not what it is: a shadow of 0 over one of 8 gives 0,
  // and `false` overrides `true`.
  return above ? above : below;
}

// The result refers to the map's entry or to a static, so it outlives the call. The static has no
// member set, so laying it over or under another style changes nothing.
template <class Style>
const Style& FindStyle(const std::map<std::string, Style>& styles, const std::string& name) {
  static const Style kPlain;
  if (const auto found = styles.find(name); found != styles.end()) {
    return found->second;
  }
  if (!name.empty()) {
    LogError("The theme has no style \"{}\".", name);
  }
  return kPlain;
}

}  // namespace

void TextStyle::Describe(Type<TextStyle>& type) {
  type.Field("font", &TextStyle::font).Field("size", &TextStyle::size).Field("color", &TextStyle::color);
  type.Field("uppercase", &TextStyle::uppercase).Field("letterSpacing", &TextStyle::letterSpacing);
  type.Field("lineHeight", &TextStyle::lineHeight).Field("outline", &TextStyle::outline);
  type.Field("outlineColor", &TextStyle::outlineColor);
}

// The result is filled by position, so this order must match the members of the struct. Letter
// spacing, line height and outline share a type, and swapping them would still compile.
TextStyle TextStyle::Over(const TextStyle& below) const {
  return {FirstOf(font, below.font),
          FirstOf(size, below.size),
          FirstOf(color, below.color),
          FirstOf(uppercase, below.uppercase),
          FirstOf(letterSpacing, below.letterSpacing),
          FirstOf(lineHeight, below.lineHeight),
          FirstOf(outline, below.outline),
          FirstOf(outlineColor, below.outlineColor)};
}

void BoxStyle::Describe(Type<BoxStyle>& type) {
  type.Field("color", &BoxStyle::color).Field("bottomColor", &BoxStyle::bottomColor).Field("radius", &BoxStyle::radius);
  type.Field("border", &BoxStyle::border).Field("borderColor", &BoxStyle::borderColor);
  type.Field("shadow", &BoxStyle::shadow);
}

// Over a box from red to blue, a style that sets only `color` to green gives plain green, while
// one that sets only `bottomColor` keeps the red top. The order must follow the members here too.
BoxStyle BoxStyle::Over(const BoxStyle& below) const {
  // A new colour replaces a whole gradient, not just its top.
  return {FirstOf(color, below.color),
          color ? bottomColor : FirstOf(bottomColor, below.bottomColor),
          FirstOf(radius, below.radius),
          FirstOf(border, below.border),
          FirstOf(borderColor, below.borderColor),
          FirstOf(shadow, below.shadow)};
}

void Theme::Describe(Type<Theme>& type) {
  type.Field("texts", &Theme::texts).Field("boxes", &Theme::boxes).Field("inlineSprites", &Theme::inlineSprites);
  type.Field("keyCapSheet", &Theme::keyCapSheet).Field("keyCap", &Theme::keyCap);
  type.Field("keyCapText", &Theme::keyCapText).Field("focusRing", &Theme::focusRing);
  type.Field("focusRingEdge", &Theme::focusRingEdge);
  type.Field("scrollIndicator", &Theme::scrollIndicator).Field("shadowColor", &Theme::shadowColor);
  type.Field("hoverWash", &Theme::hoverWash).Field("pressWash", &Theme::pressWash);
  type.Field("disabledWash", &Theme::disabledWash);
}
HG_REGISTER(Theme, Asset)

const Theme& Theme::Current() {
  return *Use<LoadedTheme>().theme;
}

const TextStyle& Theme::FindText(const std::string& name) const {
  return FindStyle(texts, name);
}

const BoxStyle& Theme::FindBox(const std::string& name) const {
  return FindStyle(boxes, name);
}

// The palette is asked first, so an entry there wins over whatever Color::Parse would make of the
// same text.
std::optional<Color> FindThemeColor(std::string_view name) {
  const std::optional<Color> named = FindInPalette(name);
  return named ? named : Color::Parse(name);
}

Color ThemeColor(std::string_view name) {
  if (const std::optional<Color> color = FindThemeColor(name)) {
    return *color;
  }
  LogError("The theme has no colour \"{}\".", name);
  return {1, 0, 1, 1};
}

}  // namespace hg

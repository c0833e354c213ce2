#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/math.h"
#include "engine/ui/text/font_library.h"

namespace hg {

// Each member that is set overrides the style below it: a component's own over the one it names in the theme.
struct TextStyle {
  static void Describe(Type<TextStyle>& type);
  TextStyle Over(const TextStyle& below) const;

  std::optional<FontFace> font;
  std::optional<float> size;
  std::optional<Color> color;
  std::optional<bool> uppercase;
  std::optional<float> letterSpacing;  // In ems.
  std::optional<float> lineHeight;     // In ems.
  std::optional<float> outline;
  std::optional<Color> outlineColor;
};

struct BoxStyle {
  static void Describe(Type<BoxStyle>& type);
  BoxStyle Over(const BoxStyle& below) const;

  std::optional<Color> color;
  std::optional<Color> bottomColor;  // Makes a gradient from `color` at the top.
  std::optional<float> radius;
  std::optional<float> border;
  std::optional<Color> borderColor;
  std::optional<float> shadow;  // How far the drop shadow spreads.
};

// Lists a member of a component's own style as a field of the component.
template <class Owner, class Style, class Member>
void DescribeMember(Type<Owner>& type, std::string name, Style Owner::* style, Member Style::* member) {
  type.Property(
      std::move(name), [=](const Owner& owner) { return owner.*style.*member; },
      [=](Owner& owner, const Member& value) { owner.*style.*member = value; });
}

// The look of every screen, read from the resource "UI/Theme".
struct Theme : Asset {
  static void Describe(Type<Theme>& type);
  static const Theme& Current();

  // An unknown name is logged and has no effect; so has an empty one, silently.
  const TextStyle& FindText(const std::string& name) const;
  const BoxStyle& FindBox(const std::string& name) const;

  std::map<std::string, TextStyle> texts;
  std::map<std::string, BoxStyle> boxes;
  std::vector<std::string> inlineSprites;  // What <sprite=N> stands for.
  std::string keyCapSheet;                 // Sprites of this sheet are drawn as keys bearing their name.
  BoxStyle keyCap;
  Color keyCapText{0, 0, 0, 1};
  BoxStyle focusRing;
  // Drawn beneath the focus ring and wider by its border on each side, so that the ring shows on light screens too.
  BoxStyle focusRingEdge;
  BoxStyle scrollIndicator;
  Color shadowColor{0, 0, 0, 0.4f};
  // Mixed into a control's colours by as much as their alpha.
  Color hoverWash = Color::Clear();
  Color pressWash = Color::Clear();
  Color disabledWash = Color::Clear();
};

// A colour of the theme's palette by name ("accent"), or "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> FindThemeColor(std::string_view name);
// As above, but an unknown name is logged and comes out magenta.
Color ThemeColor(std::string_view name);

}  // namespace hg

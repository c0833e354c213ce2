#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/localization/localization.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/theme.h"

namespace hg {

// What a text does when its rectangle is too small.
enum class TextOverflow : uint8_t {
  Shrink,    // Gets smaller, down to `minSize`, and is then cut with an ellipsis.
  Ellipsis,  // Is cut at once.
  Visible,   // Runs over the edge.
};

// Shaped, wrapped text with markup (see text/markup.h).
class Text : public Graphic, public ILayoutContent {
 public:
  static void Describe(Type<Text>& type);
  Text();
  ~Text() override;

  const std::string& GetText() const;
  // Shows the text as it is, and forgets the term.
  void SetText(std::string text);
  // Shows the term's translation and follows the language from then on.
  void SetTerm(std::string term);
  // What a reader sees: without markup, in the style's case.
  std::string VisibleText() const;

  Color GetColor() const override;
  void SetColor(Color color) override;
  void SetOutlineColor(Color color);
  // In pixels; 0 draws none.
  void SetOutline(float width);
  float FontSize() const;
  void SetFontSize(float size);
  void SetFont(FontFace font);
  // Takes a text style of the theme, dropping any colour set before.
  void SetStyle(std::string style);
  void SetAlignment(Alignment alignment);
  void SetRichText(bool richText);

  // For typewriter effects. The layout is that of the whole text; a negative limit shows all of it.
  int CharacterCount() const;
  int MaxVisibleCharacters() const { return _maxVisibleCharacters; }
  void SetMaxVisibleCharacters(int count);

  // The local x at which a character of the first line begins; past the end, where the line ends.
  float CharacterX(int character);

  void Paint(Painter& painter, const Rect& area) override;
  bool IsSurface() const override { return false; }
  float PreferredWidth() override;
  float PreferredHeight(float width) override;

 protected:
  void OnEnable() override;

 private:
  struct Cache;

  TextStyle Style() const;
  Cache& Shaped() const;
  Cache& Fitted(Vec2 box) const;
  void Invalidate();

  mutable std::string _text;
  Term _term;
  std::string _styleName = "body";
  TextStyle _style;
  Alignment _alignment = Alignment::Left;
  TextOverflow _overflow = TextOverflow::Shrink;
  float _minSize = 0;  // Zero: six tenths of the size.
  bool _wraps = true;
  bool _richText = true;
  std::vector<std::string> _sprites;  // Overrides the theme's <sprite=N> pictures.
  int _maxVisibleCharacters = -1;
  mutable bool _isTranslated = false;
  bool _followsLanguage = false;
  mutable std::unique_ptr<Cache> _cache;
};

}  // namespace hg

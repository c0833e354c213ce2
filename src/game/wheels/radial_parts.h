#pragma once

#include "engine/tween/tween.h"
#include "game/wheels/selection.h"

// The button and the cursor of a selection wheel.
namespace hg {

class Image;
class Text;

// Shows a choice's icon, name, info and price, and pays before it confirms.
class RadialButton final : public SelectionUIVisual {
 public:
  static void Describe(Type<RadialButton>& type);

  // False without a choice.
  bool Unlocked() const;
  Color CurrentColor() const;

  void Init(Selection& selection) override;
  void Highlight() override;
  void Unhighlight() override;
  void Select() override;
  void Deselect() override;
  void ConfirmSelection() override;

  // For a highlight agent to wire.
  void ActivateHighlightAgent() { SetColor(Colors().SelectedColor); }
  void DeactivateHighlightAgent() { SetColor(Colors().UnhighlightedColor); }

 private:
  struct ButtonColors {
    static void Describe(Type<ButtonColors>& type);

    Color UnhighlightedColor = Color::White();
    Color HighlightedColor = Color::White();
    Color SelectedColor = Color::White();
  };

  // As the choice stood when the wheel was made: a colour asks nothing of its lock, which may speak up when asked.
  const ButtonColors& Colors() const { return _looksUnlocked ? _unlockedColors : _lockedColors; }
  void SetColor(Color color);
  // Null unless there is something to pay.
  const PriceBlock* Price() const;

  Handle<Image> _image;
  Handle<Text> _nameText;
  Handle<Text> _infoText;
  Handle<GameObject> _priceBlockParent;
  Handle<Text> _priceText;
  Handle<Image> _priceImage;
  ButtonColors _lockedColors;
  ButtonColors _unlockedColors;
  bool _looksUnlocked = false;
};

// The slice that marks where the player points.
class RadialCursor final : public Component {
 public:
  static void Describe(Type<RadialCursor>& type);

  void SetFillAmount(float amount);
  // At once; the others fade.
  void SetColorClicked() { FadeTo(&CursorColorOptions::ClickedColor, 0); }
  void SetColorUnlocked() { FadeTo(&CursorColorOptions::UnlockedColor, _changeDuration); }
  void SetColorLocked() { FadeTo(&CursorColorOptions::LockedColor, _changeDuration); }
  void SetColorClear() { FadeTo(&CursorColorOptions::ClearColor, _changeDuration); }

 private:
  struct CursorColorOptions {
    static void Describe(Type<CursorColorOptions>& type);

    Color ClickedColor{1, 0, 0, 1};
    Color UnlockedColor{0, 1, 0, 1};
    Color LockedColor{0.5f, 0.5f, 0.5f, 1};
    Color ClearColor = Color::Clear();
  };

  void FadeTo(Color CursorColorOptions::* option, float seconds);

  Handle<Image> _outline;
  Handle<Image> _cursor;
  float _changeDuration = 0.3f;
  CursorColorOptions _cursorColors;
  CursorColorOptions _outlineColors;
  Tween _fade;
};

void ShowCannotPayToast();

}  // namespace hg

/*
 * Checks the colour picker inside its own panel, which is activated and stepped once before a test
 * touches it. Tests read pixels from its two textures, commit hex text or pick points on the
 * square, then compare hue, saturation and value or the text written back.
 */
#include "game/character_panel/customize/color_picker.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "support/career_test.h"

namespace hg {
namespace {

class ColorPickerTest : public CareerTest {
 protected:
  void SetUp() override {
    CareerTest::SetUp();
    _panel = Instantiate("screens/color_picker_panel");
    _panel->SetActive(true);
    Step();
    _picker = _panel->GetComponentInChildren<ColorPicker>();
    _hex = _panel->FindDescendant("Hex")->GetComponent<InputField>();
  }
  static void Step() { App().Step(1.0f / 60); }
  // Sets the text without notifying and then calls the handler directly, so the picker reads the
  // text at exactly this point.
  void Commit(const std::string& text) {
    _hex->SetTextWithoutNotify(text);
    _picker->OnTextInput();
  }
  // Bitmap rows are counted from the top, so the row is flipped: with a height of 16, yFromBottom
  // 0 reads row 15.
  static Color Pixel(const std::shared_ptr<Texture>& texture, int x, int yFromBottom) {
    return texture->Pixels().GetPixel(x, texture->Height() - 1 - yFromBottom);
  }

  Handle<GameObject> _panel;
  Handle<ColorPicker> _picker;
  Handle<InputField> _hex;
};

TEST_F(ColorPickerTest, TheStripAndTheSquareStepInSixteenthsFromRedAndBlack) {
  EXPECT_EQ(Pixel(_picker->HueTexture(), 0, 0).ToHex(), "FF0000");
  // The bottom row has value 0, which is black at any saturation.
  for (int x = 0; x < 16; ++x) {
    EXPECT_EQ(Pixel(_picker->SVTexture(), x, 0).ToHex(), "000000") << x;
  }
  // The last pixel stands for 15/16, not 1, so the texture itself stops short of full saturation
  // and value.
  EXPECT_EQ(Pixel(_picker->SVTexture(), 15, 15).ToHex(), Color::FromHSV(0, 15.0f / 16, 15.0f / 16).ToHex());
}

TEST_F(ColorPickerTest, SixDigitsSetTheColourAndAreWrittenBackWhileFewerChangeNothing) {
  Commit("FF0000");
  EXPECT_FLOAT_EQ(_picker->Hue(), 0);
  EXPECT_FLOAT_EQ(_picker->Saturation(), 1);
  EXPECT_FLOAT_EQ(_picker->Value(), 1);
  EXPECT_EQ(_hex->GetText(), "FF0000");
  Commit("00FF0");
  EXPECT_EQ(_picker->CurrentColor().ToHex(), "FF0000");
  // A text that is no colour keeps the colour and is written over.
  Commit("XYZXYZ");
  EXPECT_EQ(_hex->GetText(), "FF0000");
  Commit("1D4ED8");
  EXPECT_EQ(_picker->CurrentColor().ToHex(), "1D4ED8");
}

TEST_F(ColorPickerTest, ADragPastTheSquareKeepsTheMarkerOnItsEdge) {
  const Handle<ColorPickerImageController> square = _panel->GetComponentInChildren<ColorPickerImageController>();
  RectTransform& rect = RectOf(square->Owner());
  // One whole size from the local origin is on or beyond the far corner wherever the pivot lies
  // within the square, so both values must stop at 1.
  square->PickAt(rect.LocalToScreen(rect.Size()));
  EXPECT_FLOAT_EQ(_picker->Saturation(), 1);
  EXPECT_FLOAT_EQ(_picker->Value(), 1);
  square->PickAt(rect.LocalToScreen(-rect.Size()));
  EXPECT_FLOAT_EQ(_picker->Saturation(), 0);
  EXPECT_FLOAT_EQ(_picker->Value(), 0);
}

}  // namespace
}  // namespace hg

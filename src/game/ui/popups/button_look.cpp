/*
 * Puts a box style and a text style on a button and its label.
 */
#include "game/ui/popups/button_look.h"

#include "engine/reflect/type.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace hg {

void ButtonLook::Describe(Type<ButtonLook>& type) {
  type.Field("box", &ButtonLook::box).Field("text", &ButtonLook::text);
}

void ButtonLook::ApplyTo(Selectable& button, Text& label) const {
  // Without a box the text style is skipped too, even if one is set.
  if (box.empty()) {
    return;
  }
  // A button without an image still gets its label styled.
  if (Image* image = button.GetImage()) {
    image->SetStyle(box);
  }
  label.SetStyle(text);
}

}  // namespace hg

#pragma once

#include <string>

#include "engine/reflect/type_info.h"

namespace hg {

class Selectable;
class Text;

// How a button looks: a box style and a text style of the theme. A look with no box leaves the button as it is.
struct ButtonLook {
  static void Describe(Type<ButtonLook>& type);

  void ApplyTo(Selectable& button, Text& label) const;

  std::string box;
  std::string text;
};

}  // namespace hg

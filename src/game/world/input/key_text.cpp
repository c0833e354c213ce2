/*
 * Expands key pictures and numbered arguments in a display text. The pictures always show the
 * keyboard binding, whichever device is in use.
 */
#include "game/world/input/key_text.h"

#include "engine/base/text.h"
#include "game/core/helpers/text_format.h"
#include "game/core/services.h"
#include "game/world/input/input_manager.h"

namespace hg {

namespace {

// Empty for anything but the "Map.Action" of a bound action.
std::string KeyPicture(std::string_view section) {
  const std::vector<std::string> names = Split(section, '.');
  if (names.size() < 2) {
    return {};
  }
  const std::string key = Service<IInputManager>()->GetBinding(names[0], names[1], InputScheme::KeyboardMouse);
  return key.empty() ? key : fmt::format(R"(<sprite="KeyBoard" name="{}">)", ToCamelCase(key));
}

}  // namespace

std::string CustomFormat(std::string_view source, const std::vector<std::string>& args) {
  std::string text;
  while (true) {
    const size_t open = source.find('|');
    // In "a|UI.Exit|b" the bars are at 1 and 9, so the section is the 7 characters from 2, and "b"
    // remains for the next round. A bar without a partner stays in the text.
    const size_t close = open == std::string_view::npos ? open : source.find('|', open + 1);
    if (close == std::string_view::npos) {
      break;
    }
    text += source.substr(0, open);
    text += KeyPicture(source.substr(open + 1, close - open - 1));
    source.remove_prefix(close + 1);
  }
  text += source;
  // Arguments go in last, so a bar inside one is never read as a picture.
  return FormatList(text, args);
}

}  // namespace hg

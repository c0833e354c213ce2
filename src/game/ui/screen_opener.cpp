// Opening screens by their id from content. Content alone refers to this.

#include "engine/reflect/type.h"
#include "game/ui/ui_manager.h"

namespace hg {
namespace {

// A button's onClick or a quick-menu entry's onUse can call these:
//   ScreenOpener: {screen: TimeSkipUIPanel}
//   RadialMenuItemRegistrar: {nameKey: Wait, icon: "icon:schedule", onUse: Open}
class ScreenOpener final : public Component {
 public:
  static void Describe(Type<ScreenOpener>& type) {
    type.Field("screen", &ScreenOpener::_screen).Shorthand();
    type.Method("Open", &ScreenOpener::Open)
        .Method("Close", &ScreenOpener::Close)
        .Method("Toggle", &ScreenOpener::Toggle);
  }

  void Open() const { UI().OpenUI(_screen); }
  void Close() const { UI().CloseUI(_screen); }
  void Toggle() const {
    const Handle<IUIElement> screen = UI().GetElement(_screen);
    if (screen && screen->IsVisible()) {
      screen->Hide();
    } else if (screen) {
      screen->Show();
    }
  }

 private:
  std::string _screen;
};
HG_REGISTER(ScreenOpener, Component)

}  // namespace
}  // namespace hg

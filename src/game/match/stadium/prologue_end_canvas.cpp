/*
 * Shows the closing screen, whose button leads back to the main menu, and offers stopping the game
 * clock as a method that can be called by name through reflection.
 */
#include "engine/reflect/type.h"
#include "engine/scene/component.h"
#include "engine/ui/selectable.h"
#include "game/core/game_flow.h"
#include "game/core/time/game_clock.h"

namespace hg {

// The last screen of a career that an injury has ended.
class PrologueEndCanvas final : public Component {
 public:
  static void Describe(Type<PrologueEndCanvas>& type) {
    type.Field("returnHomeButton", &PrologueEndCanvas::_returnHomeButton);
    type.Method("Stoptime", &PrologueEndCanvas::Stoptime);
  }

  void Stoptime() { GameClock()->StopTime(); }

 private:
  void OnCreate() override { _returnHomeButton->Clicked.Subscribe(this, &PrologueEndCanvas::OnReturnClicked); }

  void OnReturnClicked() {
    // Dropping the subscriptions first means a second click cannot ask for the exit again.
    _returnHomeButton->Clicked.Clear();
    Service<IGamePlayFlowManager>()->ExitToMainMenu();
  }

  Handle<Button> _returnHomeButton;
};
HG_REGISTER(PrologueEndCanvas, Component)

}  // namespace hg

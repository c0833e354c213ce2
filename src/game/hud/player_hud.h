#pragma once

#include <memory>
#include <string>

#include "engine/tween/tween.h"
#include "game/core/time/game_clock.h"
#include "game/ui/ui_element.h"
#include "game/world/player/player_hud_interface.h"

namespace hg {

class CanvasGroup;
class Image;
class PlayerHUDFloatStatText;
class Sprite;
class Text;

// The clock, the date and the player's nine counters: the template "hud/player_hud". It follows the stats while
// hidden too.
class PlayerHUDCanvas final : public UIElement, public IPlayerHUD, public ITimeSubscriber {
 public:
  static void Describe(Type<PlayerHUDCanvas>& type);
  PlayerHUDCanvas();

  // Fills the counters and registers with the UI manager, once.
  void Initialize() override;
  void Show() override;
  void Hide() override;
  // Fades the content out and leaves the object active.
  void HideCanvasGroupWithoutInput();
  // How strongly the content shows as it fades in or out: 1 once it is in, and while the HUD is hidden.
  float ContentAlpha() const;
  void DestroyUI() override {}
  void UpdateTime(DateTime time) override;

  // Lends the money and diamond updates to a screen's own counters, until it gives them back.
  void SetMoneyDiamondForShop(PlayerHUDFloatStatText* money, PlayerHUDFloatStatText* diamond);
  void SetMoneyDiamondForPlayerHud(PlayerHUDFloatStatText* money, PlayerHUDFloatStatText* diamond);

  void MovementObjectsActivate(bool active) override;
  void LendWallet(GameObject& money, GameObject& diamond) override;
  void TakeBackWallet(GameObject& money) override;
  void CloseSettingsButton(bool closed);

  static float CalculateFootballLevel();
  static float CalculateFitnessLevel();

 private:
  using Counter = Handle<PlayerHUDFloatStatText>;
  enum class Update { Fill, Animate };

  void OnDisable() override { _fade.Kill(); }

  void ShowClock();
  void ShowStats(Update update);
  void ShowWallet(Update update);

  Handle<CanvasGroup> _content;
  Handle<Text> _calendarText;
  Handle<Text> _timeText;
  Handle<Image> _dayNightIcon;
  std::shared_ptr<Sprite> _daySprite;
  std::shared_ptr<Sprite> _nightSprite;
  Counter _energy;
  Counter _hunger;
  Counter _mood;
  Counter _toilet;
  Counter _fame;
  Counter _matchCondition;
  Counter _money;
  Counter _diamond;
  Counter _ticket;
  Handle<GameObject> _sideBar;
  Handle<GameObject> _mobileParent;

  Counter _borrowedMoney;
  Counter _borrowedDiamond;
  Tween _fade;
  bool _isInitialized = false;
};

// On a canvas that stands beside the HUD, such as the reminders or the notifications' bell: it fades in and out with
// the HUD's content, so that it does not stand at full strength over a HUD that is still faint. Without a HUD it
// shows whole.
class FadesWithHud final : public Component {
 private:
  void OnLateUpdate() override;

  Handle<PlayerHUDCanvas> _hud;
  Handle<CanvasGroup> _group;
};

// On a screen that hides the HUD, beside its own counters for the money and the diamonds: while they are in sight the
// HUD shows its wallet on them, so that what the screen takes or pays is seen over it rather than dimmed behind it.
class WalletLender final : public Component {
 public:
  static void Describe(Type<WalletLender>& type);

 private:
  void OnEnable() override;
  void OnDisable() override;

  Handle<GameObject> _money;
  Handle<GameObject> _diamond;
};

}  // namespace hg

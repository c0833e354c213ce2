// Stations that run their workers round a wait or behind a check.
#include "engine/assets/assets.h"
#include "engine/base/time.h"
#include "game/core/notifications.h"
#include "game/core/time/calendar.h"
#include "game/core/time/game_clock.h"
#include "game/player/effects/effect.h"
#include "game/player/player_system.h"
#include "game/ui/popups/floating_text_canvas.h"
#include "game/ui/ui_element.h"
#include "game/ui/ui_manager.h"
#include "game/world/interaction/interaction.h"
#include "game/world/interaction/station_conditions.h"
#include "game/world/player/player_controller.h"

namespace hg {
namespace {

// The station opens and closes the curtain by this id, and the curtain registers itself under it.
// Both must use the same constant, or the station would ask for a screen that is not there.
constexpr const char* kCutSceneUI = "CutSceneUI";

}  // namespace

// Runs its enter workers, which take control and give it back, unless the calendar leaves no time for that.
class AnimationStations final : public InteractionActionAbstract {
 public:
  static void Describe(Type<AnimationStations>& type) {
    using Self = AnimationStations;
    type.Field("hasTimeCheck", &Self::_hasTimeCheck).Field("onBeforeCheckWorkers", &Self::_onBeforeCheckWorkers);
    type.Field("minutes", &Self::_minutes).Field("hours", &Self::_hours).Field("days", &Self::_days);
    type.Field("months", &Self::_months).Field("years", &Self::_years);
  }

  void Interact(IPlayerController* player) override {
    // These run before the calendar is asked, so they also run on a visit that is then refused.
    // Work that belongs only to an accepted visit goes into the enter workers.
    RunWorkers(_onBeforeCheckWorkers, player, this);
    // Without the flag the calendar is not asked at all, and the five duration fields have no
    // effect.
    if (_hasTimeCheck && IsTimeReserved()) {
      ExitStation();
      constexpr const char* kNoTime = "You have no time.";
      Service<INotificationManager>()->Send(
          {.Title = kNoTime, .Description = kNoTime, .Type = NotificationType::Warning, .IsSave = true});
      return;
    }
    CallEnterWorkers(player);
  }

 private:
  bool IsTimeReserved() const {
    const DateTime now = GameTime();
    // Small units are added first, and the order can change the result. From 31 January 23:30, an
    // hour leads to 1 February 00:30 and a month more to 1 March 00:30; adding the month first
    // would have to start from a 31 February that does not exist.
    const DateTime end = now.AddMinutes(_minutes).AddHours(_hours).AddDays(_days).AddMonths(_months).AddYears(_years);
    return Service<ICalendarManager>()->CheckReserved(now, end).IsReserved;
  }

  bool _hasTimeCheck = false;
  int _minutes = 0;
  int _hours = 0;
  int _days = 0;
  int _months = 0;
  int _years = 0;
  StateWorkers _onBeforeCheckWorkers;
};
HG_REGISTER(AnimationStations, InteractionActionAbstract)

// Holds the player for a moment between its enter and its exit workers, if its conditions pass.
class EmptyAbstructStation final : public InteractionActionAbstract {
 public:
  static void Describe(Type<EmptyAbstructStation>& type) {
    type.Field("waitTime", &EmptyAbstructStation::_waitTime);
    type.Field("allWorkConditions", &EmptyAbstructStation::_allWorkConditions);
  }

  void Interact(IPlayerController* player) override {
    _player = player;
    // A wait left over from an earlier visit would otherwise run its exit workers and release the
    // player in the middle of this one.
    StopAllRoutines();
    for (const std::shared_ptr<IStationCondition>& condition : _allWorkConditions) {
      // Conditions are tested in list order, and the first that fails supplies the toast. A
      // refused visit runs neither enter nor exit workers; an empty list refuses nobody.
      if (!condition->CheckCondition()) {
        ShowToast(condition->FailDescription().Text());
        Leave();
        return;
      }
    }
    CallEnterWorkers(player);
    _player->StartInteraction();
    // Started last, so that even a wait of 0 cannot call the exit workers before the enter workers
    // have been called.
    RunRoutine(Finish());
  }

 private:
  Task<> Finish() {
    co_await Delay(_waitTime);
    RunExitWorkers(_player);
    Leave();
  }

  void Leave() {
    ExitStation();
    _player->EndInteraction();
  }

  float _waitTime = 0;
  std::vector<std::shared_ptr<IStationCondition>> _allWorkConditions;
};
HG_REGISTER(EmptyAbstructStation, InteractionActionAbstract)

// Holds the player until something, usually the exit key, closes it.
class FastTimeStation final : public InteractionActionAbstract {
 public:
  static void Describe(Type<FastTimeStation>& type) { type.Field("enterTime", &FastTimeStation::_enterTime); }

  void Interact(IPlayerController* player) override {
    _player = player;
    _player->StartInteraction();
    // The state is set before the enter workers are called, because ExitStation ignores calls in
    // the Off state and one of those workers may ask to leave at once.
    _state = FastTimeState::WaitingOpening;
    _changeStateTime = Time::Now() + _enterTime;
    CallEnterWorkers(player);
  }

  // Leaving takes two steps. This one runs the exit workers, and the next update does the base
  // exit and releases the player. The state changes before the workers run, so a second call, even
  // from one of them, finds WaitingClosing and does nothing. Leaving is also possible while the
  // station is still opening.
  void ExitStation() override {
    if (_state == FastTimeState::WaitingOpening || _state == FastTimeState::Working) {
      _state = FastTimeState::WaitingClosing;
      RunExitWorkers(_player);
    }
  }

  // ExitStation runs the exit workers itself.
  void CallExitWorkers(IPlayerController* /*player*/) override { ExitStation(); }

 private:
  enum class FastTimeState { Off, WaitingOpening, Working, WaitingClosing };

  void OnUpdate() override {
    // With the default of 0.5, a visit begun at 10.0 counts as Working from the first update at or
    // after 10.5.
    if (_state == FastTimeState::WaitingOpening && Time::Now() >= _changeStateTime) {
      _state = FastTimeState::Working;
    } else if (_state == FastTimeState::WaitingClosing) {
      _state = FastTimeState::Off;
      // The base version is named outright: the override above would see Off and do nothing.
      InteractionActionAbstract::ExitStation();
      _player->EndInteraction();
    }
  }

  float _enterTime = 0.5f;
  FastTimeState _state = FastTimeState::Off;
  double _changeStateTime = 0;
};
HG_REGISTER(FastTimeStation, InteractionActionAbstract)

// Draws a curtain over what the player does there.
class SceneCutStation : public InteractionActionAbstract {
 public:
  static void Describe(Type<SceneCutStation>& type) { type.Field("waitTime", &SceneCutStation::_waitTime); }

  void Interact(IPlayerController* player) override {
    _player = player;
    // The wait of an earlier visit must not end this one, so it is dropped before the curtain
    // opens again.
    StopAllRoutines();
    RunRoutine(Finish());
    _player->StartInteraction();
    UI().OpenUI(kCutSceneUI);
    CallEnterWorkers(player);
    _player->GetPlayer().HidePlayerHUD();
  }

 protected:
  // A derived station can replace what follows the wait. All of it happens behind the curtain,
  // since the guard in Finish closes that only after this call has returned. The HUD comes back
  // last, after the exit workers have been called.
  virtual void WaitComplete() {
    _player->EndInteraction();
    ExitStation();
    RunExitWorkers(_player);
    _player->GetPlayer().ShowPlayerHUD();
  }

 private:
  Task<> Finish() {
    // The curtain outlives the scene, so it must also go when the scene does first.
    const ScopeExit closeCurtain(&App(), [] {
      // The guard can also run while the application is being torn down, and then the UI is left
      // alone.
      if (!App().IsShuttingDown()) {
        UI().CloseUI(kCutSceneUI);
      }
    });
    co_await DelayFixed(_waitTime);
    WaitComplete();
  }

  float _waitTime = 2;
};
HG_REGISTER(SceneCutStation, InteractionActionAbstract)

// The curtain. Its animation player starts over whenever it is shown.
class CutSceneUI final : public UIElement {
 public:
  CutSceneUI() : UIElement(kCutSceneUI, UIType::Popup) {}

  void Show() override { Owner().SetActive(true); }
  void Hide() override { Owner().SetActive(false); }
};
HG_REGISTER(CutSceneUI, UIElement)

// A panel that only its own scene shows and hides; the UI manager does not know it.
class CoffeeMachineUI final : public Component {
 public:
  static void Describe(Type<CoffeeMachineUI>& type) {
    type.Method("Show", &CoffeeMachineUI::Show).Method("Hide", &CoffeeMachineUI::Hide);
    type.Method("DestroyUI", &CoffeeMachineUI::DestroyUI);
  }

  std::string_view UIID() const { return "CoffeeMachineUI"; }
  UIType GetUIType() const { return UIType::Panel; }
  void Show() { Owner().SetActive(true); }
  void Hide() { Owner().SetActive(false); }
  bool IsVisible() const { return Owner().IsActiveSelf(); }
  // The whole owning object goes, and this component with it, so the panel must not be used
  // afterwards.
  void DestroyUI() { Destroy(&Owner()); }
};
HG_REGISTER(CoffeeMachineUI, Component)

class TooFamousProvider final : public InteractionActionAbstract {
 public:
  static void Describe(Type<TooFamousProvider>& type) { type.Field("effect", &TooFamousProvider::_effect); }

  void Interact(IPlayerController* /*player*/) override {
    if (_effect) {
      // The player gets a copy, which keeps the configured effect as a template for the next
      // visit. Without an effect the toast still shows and the station still exits.
      PlayerEffectController().AddEffect(_effect->Copy());
    }
    ShowToast(Translate("UI/Effect/Description/TooFamous"));
    ExitStation();
  }

 private:
  std::shared_ptr<EffectBase> _effect;
};
HG_REGISTER(TooFamousProvider, InteractionActionAbstract)

}  // namespace hg

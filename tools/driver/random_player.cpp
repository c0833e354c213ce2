// A player who has no idea what he is doing: any key, click or drag, on any screen.

#include <algorithm>

#include "driver/player_steps.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/base/time.h"
#include "engine/input/input_devices.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/core/runtime/pause_service.h"
#include "game/core/scenes/scene_loading.h"
#include "game/core/time/game_clock.h"
#include "game/town/map/house_rental.h"
#include "game/ui/ui_element.h"
#include "game/world/interaction/interactable.h"

namespace hg {
namespace {

// Screens that lead to nothing new, nor back to the flat or the map, for this long count as a trap.
constexpr double kStuckSeconds = 600;
// After this long he stops avoiding the ways out.
constexpr double kPatienceSeconds = 200;
// Journeys and fades stop the clock for a moment, but not for this many of his moves.
constexpr int kStandstillMoves = 12;

// With even odds he would delete his career within minutes and spend the hour in the wizard.
float AppealOf(const Selectable& control) {
  static constexpr std::pair<std::string_view, float> kAppeals[] = {
      {"delete", 0.002f}, {"mainmenu", 0.01f}, {"newgame", 0.02f}, {"exit", 0.02f}, {"less", 0.1f},
      {"back", 0.2f},     {"continue", 4},     {"next", 4},        {"confirm", 2},  {"more", 2}};
  const Text* label = control.Label();
  const std::string name = ReplaceAll(ToLower(control.Owner().Name() + (label ? label->VisibleText() : "")), " ", "");
  for (const auto& [word, appeal] : kAppeals) {
    if (ContainsText(name, word)) {
      return appeal;
    }
  }
  return 1;
}

class RandomPlayer {
 public:
  // His chance is his own, so that the game's does not depend on how he decides.
  explicit RandomPlayer(Driver& driver) : _driver(driver), _random(App().Options().seed * 7919 + Time::FrameCount()) {}

  void Act(bool isImpatient) {
    _isImpatient = isImpatient;
    static constexpr std::pair<int, void (RandomPlayer::*)()> kHabits[] = {
        {30, &RandomPlayer::ClickAControl}, {7, &RandomPlayer::ClickAnywhere}, {20, &RandomPlayer::PressAnyButton},
        {5, &RandomPlayer::PressEscape},    {5, &RandomPlayer::Walk},          {4, &RandomPlayer::Look},
        {8, &RandomPlayer::Drag},           {4, &RandomPlayer::Swipe},         {4, &RandomPlayer::PushAStick},
        {8, &RandomPlayer::UseSomething},   {3, &RandomPlayer::TypeALetter},   {2, &RandomPlayer::Scroll}};
    int roll = _random.Range(0, 100);
    for (const auto& [percent, habit] : kHabits) {
      roll -= percent;
      if (roll < 0) {
        (this->*habit)();
        break;
      }
    }
    _driver.Frames(_random.Range(1, 30));
  }

 private:
  static void Post(InputEvent event) { Use<InputDevices>().Post(std::move(event)); }

  Vec2 AnyPoint() { return Vec2{_random.Value(), _random.Value()} * Use<Screen>().Size(); }

  void Hold(Key key, int frames) {
    Post(input_event::Button{key, true});
    _driver.Frames(frames);
    Post(input_event::Button{key, false});
    _driver.Frames(1);
  }

  void ClickAt(Vec2 point) {
    Post(input_event::MouseAt{point});
    _driver.Frames(1);
    Hold(Key::MouseLeft, 2);
  }

  void ClickAControl() {
    Vec2 chosen = AnyPoint();
    float totalAppeal = 0.1f;
    for (const Handle<Selectable>& control : Use<Scenes>().FindComponents<Selectable>()) {
      const Vec2 point = RectOf(control->Owner()).ScreenRect().Center();
      const GameObject* hit = control->IsInteractable() ? Use<UiInput>().Raycast(point) : nullptr;
      if (hit && hit->IsChildOf(control->Owner())) {
        const float appeal = _isImpatient ? 1 : AppealOf(*control);
        totalAppeal += appeal;
        chosen = _random.Value() * totalAppeal < appeal ? point : chosen;
      }
    }
    // As a walking player does, he holds Alt to get the pointer back.
    Post(input_event::Button{Key::LeftAlt, _random.Range(0, 2) == 0});
    ClickAt(chosen);
    Post(input_event::Button{Key::LeftAlt, false});
  }

  void ClickAnywhere() { ClickAt(AnyPoint()); }
  void PressAnyButton() {
    Hold(static_cast<Key>(_random.Range(0, static_cast<int>(Key::Count))), _random.Range(1, 20));
  }
  void PressEscape() { Hold(Key::Escape, 2); }
  void Walk() { Hold(Key::W, _random.Range(10, 60)); }
  void Scroll() { Post(input_event::Scroll{{0, _random.Range(-3.0f, 3.0f)}}); }
  void TypeALetter() { Post(input_event::Text{std::string(1, static_cast<char>(_random.Range(' ', '~' + 1)))}); }

  void Look() {
    const Vec2 step{_random.Range(-40.0f, 40.0f), _random.Range(-8.0f, 8.0f)};
    for (int frame = 0; frame < 10; ++frame) {
      Post(input_event::MouseMoved{step});
      _driver.Frames(1);
    }
  }

  void Stroke(void (*touch)(Vec2 position, bool down)) {
    constexpr int kFrames = 20;
    const Vec2 from = AnyPoint();
    const Vec2 to = AnyPoint();
    for (int frame = 0; frame <= kFrames; ++frame) {
      touch(Lerp(from, to, static_cast<float>(frame) / kFrames), frame < kFrames);
      _driver.Frames(1);
    }
  }

  void Drag() {
    Stroke([](Vec2 position, bool down) {
      Post(input_event::MouseAt{position});
      Post(input_event::Button{Key::MouseLeft, down});
    });
  }

  void Swipe() {
    Stroke([](Vec2 position, bool down) { Post(input_event::Finger{0, position, down}); });
  }

  void PushAStick() {
    const Stick stick = _random.Range(0, 2) == 0 ? Stick::Left : Stick::Right;
    Post(input_event::StickAt{stick, _random.InsideUnitCircle()});
    _driver.Frames(_random.Range(5, 40));
    Post(input_event::StickAt{stick, {}});
  }

  // Left to chance alone he would seldom find the door, or hit a place on the map.
  void UseSomething() {
    auto things = Use<Scenes>().FindComponents<InteracableBase>();
    auto places = Use<Scenes>().FindComponents<IColliderPointerListener>();
    _random.Shuffle(things);
    _random.Shuffle(places);
    if (!things.empty() && HasControl() && TryApproach(_driver, things.front())) {
      Hold(Key::MouseLeft, 2);
    } else if (const Handle<Camera> camera = Camera::Main(); camera && !places.empty() && places.front()) {
      ClickAt(camera->WorldToScreenPoint(places.front().As<Component>()->Owner().Position()));
    }
  }

  Driver& _driver;
  Random _random;
  bool _isImpatient = false;
};

// What is on screen, as far as it tells whether the player is getting anywhere.
// Names count once, or a growing list of notifications would pass for progress.
std::set<std::string> Situation() {
  std::set<std::string> names{Use<Scenes>().Active().Name()};
  for (const Handle<Selectable>& control : Use<Scenes>().FindComponents<Selectable>()) {
    names.insert(control->Owner().Name());
  }
  return names;
}

// A house's offer on the map holds the game as a screen does, without being one.
bool IsAHouseOffered() {
  return std::ranges::any_of(Use<Scenes>().FindComponents<HouseInfoPopUp>(),
                             [](const Handle<HouseInfoPopUp>& offer) { return offer->IsOpen(); });
}

// In the flat or on the map, with no screen in the way.
bool IsAtLeisure() {
  const auto input = FindService<IInputManager>();
  const Vec2 centre = Use<Screen>().Size() / 2.0f;
  return HasControl() ||
         (input && input->GetCurrentInputActionMapGroup() == ActionMapGroups::kMapGroup &&
          Use<Scenes>().Find(SceneIDs::kMapScene) && !Use<UiInput>().Raycast(centre) && !IsAHouseOffered());
}

// Fails the run when the player is trapped, or when a screen that has gone has left the world standing still.
class Watchdog final : public Object {
 public:
  Watchdog() {
    Use<Scenes>().SceneLoaded.Subscribe(this, [this] { _seenSinceLeisure.clear(); });
  }

  double SecondsWithoutProgress() const { return Time::UnscaledNow() - _lastProgress; }

  void Check() {
    const bool isAtLeisure = IsAtLeisure();
    if (isAtLeisure) {
      _seenSinceLeisure.clear();
    }
    const std::size_t seenBefore = _seenSinceLeisure.size();
    _seenSinceLeisure.merge(Situation());
    if (_seenSinceLeisure.size() > seenBefore) {
      _lastProgress = Time::UnscaledNow();
    } else if (SecondsWithoutProgress() > kStuckSeconds) {
      Fail("Nothing new has happened for {} seconds.", kStuckSeconds);
    }

    const bool standsStill =
        isAtLeisure && (GameClock()->IsTimePaused() || PauseService::IsPaused() || Time::Scale() != 1);
    _checksStandingStill = standsStill ? _checksStandingStill + 1 : 0;
    if (_checksStandingStill > kStandstillMoves) {
      Fail("The world stands still with no screen open: clock paused {}, game paused {}, time scale {}.",
           GameClock()->IsTimePaused(), PauseService::IsPaused(), Time::Scale());
    }
  }

 private:
  std::set<std::string> _seenSinceLeisure;
  double _lastProgress = Time::UnscaledNow();
  int _checksStandingStill = 0;
};

void NoteWhereabouts(std::map<std::string, int>& visited) {
  ++visited[Use<Scenes>().Active().Name()];
  for (const Handle<IUIElement>& screen : Use<Scenes>().FindComponents<IUIElement>()) {
    if (screen->IsVisible()) {
      ++visited[std::string(screen->UIID())];
    }
  }
}

// wander SECONDS
void Wander(Driver& driver, const ScriptLine& line) {
  RandomPlayer player(driver);
  Watchdog watchdog;
  std::map<std::string, int> visited;
  Use<InputDevices>().Post(input_event::GamepadPlugged{true});
  for (const double end = Time::UnscaledNow() + line.Number(0); Time::UnscaledNow() < end;) {
    player.Act(watchdog.SecondsWithoutProgress() > kPatienceSeconds);
    watchdog.Check();
    NoteWhereabouts(visited);
  }
  for (const auto& [place, moves] : visited) {
    LogInfo("Wandered: {} moves at {}", moves, place);
  }
}

}  // namespace

HG_AT_STARTUP(Steps::Add("wander", Wander))

}  // namespace hg

// A player who has no idea what he is doing: any key, click or drag, on any screen.

#include "driver/steps.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/input/input_devices.h"
#include "engine/scene/scenes.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "game/core/data/data_manager.h"
#include "game/core/time/game_clock.h"

namespace hg {
namespace {

// A screen that stays the same for this long, with the clock stopped, counts as one that cannot be left.
constexpr double kStuckSeconds = 600;

class RandomPlayer {
 public:
  // His chance is his own, so that the game's does not depend on how he decides.
  explicit RandomPlayer(Driver& driver) : _driver(driver), _random(App().Options().seed + 1) {}

  void Act() {
    static constexpr std::pair<int, void (RandomPlayer::*)()> kHabits[] = {
        {35, &RandomPlayer::ClickAControl}, {10, &RandomPlayer::ClickAnywhere}, {20, &RandomPlayer::PressAnyButton},
        {10, &RandomPlayer::Walk},          {8, &RandomPlayer::Look},           {10, &RandomPlayer::Drag},
        {4, &RandomPlayer::TypeALetter},    {3, &RandomPlayer::Scroll}};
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

  Vec2 AnyPoint() { return Vec2{_random.Value(), _random.Value()} * Vec2(App().Options().screenWidth, App().Options().screenHeight); }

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
    std::vector<Vec2> points;
    for (const Handle<Selectable>& control : Use<Scenes>().FindComponents<Selectable>()) {
      const Vec2 point = RectOf(control->Owner()).ScreenRect().Center();
      const GameObject* hit = control->IsInteractable() ? Use<UiInput>().Raycast(point) : nullptr;
      if (hit && hit->IsChildOf(control->Owner())) {
        points.push_back(point);
      }
    }
    _random.Shuffle(points);
    // As a walking player does, he holds Alt to get the pointer back.
    Post(input_event::Button{Key::LeftAlt, _random.Range(0, 2) == 0});
    ClickAt(points.empty() ? AnyPoint() : points.front());
    Post(input_event::Button{Key::LeftAlt, false});
  }

  void ClickAnywhere() { ClickAt(AnyPoint()); }
  void PressAnyButton() { Hold(static_cast<Key>(_random.Range(0, static_cast<int>(Key::Count))), _random.Range(1, 20)); }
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

  void Drag() {
    constexpr int kFrames = 20;
    const Vec2 from = AnyPoint();
    const Vec2 to = AnyPoint();
    for (int frame = 0; frame <= kFrames; ++frame) {
      Post(input_event::MouseAt{Lerp(from, to, static_cast<float>(frame) / kFrames)});
      Post(input_event::Button{Key::MouseLeft, frame < kFrames});
      _driver.Frames(1);
    }
  }

  Driver& _driver;
  Random _random;
};

// What is on screen, as far as it tells whether the player is getting anywhere.
std::string Situation() {
  const auto data = FindService<IDataManager>();
  std::string situation = data && data->CurrentProfile() ? GameTime().ToIso() : "";
  for (const Handle<Selectable>& control : Use<Scenes>().FindComponents<Selectable>()) {
    situation += control->Owner().Name();
  }
  return situation;
}

// wander SECONDS
void Wander(Driver& driver, const ScriptLine& line) {
  RandomPlayer player(driver);
  Use<InputDevices>().Post(input_event::GamepadPlugged{true});
  std::set<std::string> seen;
  double lastProgress = Time::UnscaledNow();
  for (const double end = lastProgress + line.Number(0); Time::UnscaledNow() < end;) {
    player.Act();
    if (seen.insert(Situation()).second) {
      lastProgress = Time::UnscaledNow();
    } else if (Time::UnscaledNow() - lastProgress > kStuckSeconds) {
      Fail("Nothing new has happened for {} seconds.", kStuckSeconds);
    }
  }
}

}  // namespace

HG_AT_STARTUP(Steps::Add("wander", Wander))

}  // namespace hg

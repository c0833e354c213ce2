// Steps and probes that read the screen and point at it.

#include "engine/base/text.h"
#include "engine/input/input_devices.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider_pointer.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/navigation.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/scenes/loading_screen.h"
#include "game/ui/ui_element.h"
#include "game/wheels/radial_selection.h"
#include "steps.h"

namespace hg {
namespace {

constexpr float kFaintest = 0.05f;
constexpr float kPatienceSeconds = 2;  // For a target to fade or slide in.

// An object that the player can see, or could by scrolling.
struct Sight {
  GameObject* object;
  std::string text;
  Selectable* control;
};

// In painting order.
void AddSights(Canvas& canvas, std::vector<Sight>& sights) {
  for (const Canvas::Node& node : canvas.Nodes()) {
    if (node.opacity < kFaintest || !ToLocalPlane(node.toCanvas, Vec2(0))) {
      continue;
    }
    const Handle<Text> text = node.object->GetComponent<Text>();
    const bool isLegible = text && text->IsActiveAndEnabled() && text->Alpha() >= kFaintest;
    sights.push_back({node.object, isLegible ? ReplaceAll(text->VisibleText(), "\n", " ") : "", node.selectable});
  }
}

bool CoversTheScreen(const Canvas::Node& node) {
  constexpr float kWholeScreen = 0.9f;
  const Vec2 screen = Use<Screen>().Size();
  const Rect covered = RectOf(*node.object).ScreenRect();
  return covered.width * covered.height >= kWholeScreen * screen.x * screen.y;
}

// A plain box of colour over the whole screen, as a fade to black is at its darkest.
bool HidesTheScreen(Canvas& canvas) {
  constexpr float kOpaque = 0.99f;
  return std::ranges::any_of(canvas.Nodes(), [](const Canvas::Node& node) {
    const auto isOpaqueBox = [&node](const Graphic* graphic) {
      const auto* box = dynamic_cast<const Image*>(graphic);
      return box && !box->GetSprite() && box->Alpha() * node.opacity >= kOpaque;
    };
    return node.object->IsActiveInHierarchy() && std::ranges::any_of(node.graphics, isOpaqueBox) &&
           CoversTheScreen(node);
  });
}

// In drawing order. Nothing behind the loading screen, or behind a fade at its darkest, can be seen.
std::vector<Handle<Canvas>> SeenCanvases() {
  std::vector<Handle<Canvas>> canvases = Use<Canvases>().InDrawOrder();
  if (const GameObject* loading = LoadingSceneManager::ShownCanvas()) {
    const auto shown =
        std::ranges::find(canvases, loading, [](const Handle<Canvas>& canvas) { return &canvas->Owner(); });
    canvases.erase(canvases.begin(), shown == canvases.end() ? canvases.begin() : shown);
  }
  const auto cover = std::ranges::find_if(canvases.rbegin(), canvases.rend(),
                                          [](const Handle<Canvas>& canvas) { return HidesTheScreen(*canvas); });
  if (cover != canvases.rend()) {
    canvases.erase(canvases.begin(), std::prev(cover.base()));
  }
  return canvases;
}

// The topmost first.
std::vector<Sight> Sights() {
  std::vector<Sight> sights;
  for (const Handle<Canvas>& canvas : SeenCanvases()) {
    AddSights(*canvas, sights);
  }
  std::ranges::reverse(sights);
  return sights;
}

// A screen that takes over stops the pointer everywhere, as a modal's backdrop or a wheel's blocker does.
bool StopsThePointer(const Canvas::Node& node) {
  const auto catches = [](const Graphic* graphic) { return graphic->CatchesPointer(); };
  return node.catchesPointer && std::ranges::any_of(node.graphics, catches) && CoversTheScreen(node);
}

// What the screen on top shows: the topmost canvas with a control in sight or that stops the pointer everywhere.
// Toasts, prompts and the world's labels are neither.
std::vector<Sight> TopScreenSights() {
  const std::vector<Handle<Canvas>> canvases = SeenCanvases();
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    std::vector<Sight> sights;
    AddSights(**canvas, sights);
    const auto& nodes = (*canvas)->Nodes();
    const bool takesOver = std::ranges::any_of(nodes, [](const Canvas::Node& node) {
      return node.opacity >= kFaintest && node.object->IsActiveInHierarchy() && StopsThePointer(node);
    });
    if (takesOver || std::ranges::any_of(sights, &Sight::control)) {
      return sights;
    }
  }
  return {};
}

bool Reads(const std::string& text, const std::string& wanted) {
  return ContainsText(ToLower(text), ToLower(wanted));
}

// A whole text is preferred to an object's path, and that to a part of a text.
std::vector<GameObject*> Targets(const std::string& wanted) {
  std::array<std::vector<GameObject*>, 3> ranked;
  for (const Sight& sight : Sights()) {
    if (EqualsIgnoreCase(sight.text, wanted)) {
      ranked[0].push_back(sight.object);
    } else if (("/" + sight.object->Path()).ends_with("/" + wanted)) {
      ranked[1].push_back(sight.object);
    } else if (Reads(sight.text, wanted)) {
      ranked[2].push_back(sight.object);
    }
  }
  const auto best = std::ranges::find_if(ranked, [](const auto& targets) { return !targets.empty(); });
  return best == ranked.end() ? std::vector<GameObject*>() : *best;
}

// Where to point at the target, if nothing covers it; `obstacle` says otherwise what is in the way.
std::optional<Vec2> Approach(GameObject& target, std::string& obstacle) {
  RectTransform& rect = RectOf(target);
  ScrollTo(rect);
  const Vec2 point = rect.ScreenRect().Center();
  const GameObject* hit = Use<UiInput>().Raycast(point);
  const Handle<Selectable> control = target.GetComponentInParent<Selectable>();
  const auto handler = target.GetComponentInParent<IPressHandler>().As<Component>();
  if (!hit) {
    obstacle = "nothing there catches the pointer";
  } else if (!hit->IsChildOf(handler ? handler->Owner() : target) && !target.IsChildOf(*hit)) {
    obstacle = fmt::format("it is covered by {}", hit->Path());
  } else if (control && !control->IsInteractable()) {
    obstacle = "it is disabled";
  } else {
    return point;
  }
  return std::nullopt;
}

// A slice of an open wheel is pointed at along its direction from the wheel's middle, which its label marks.
const RadialSelection* WheelOf(const GameObject& target) {
  const Handle<RadialSelection> wheel = target.GetComponentInParent<RadialSelection>();
  return wheel && wheel->MenuOpened() ? wheel.Get() : nullptr;
}

// A thing in the world that takes the pointer, named by the end of its path, and where it shows on screen.
std::optional<Vec2> WorldPlace(const std::string& wanted, std::string& obstacle) {
  const Handle<Camera> camera = Camera::Main();
  for (const Handle<Collider>& collider : Use<Scenes>().FindComponents<Collider>()) {
    GameObject& object = collider->Owner();
    if (!collider->IsActiveAndEnabled() || !object.GetComponent<IColliderPointerListener>() || !camera ||
        !("/" + object.Path()).ends_with("/" + wanted)) {
      continue;
    }
    const Vec3 place = camera->WorldToScreenPoint(collider->WorldCenter());
    const Handle<GameObject> hit = Use<ColliderPointer>().ObjectUnder(Vec2(place));
    if (place.z <= 0 || !hit) {
      obstacle = "it is not in view";
    } else if (hit != &object) {
      obstacle = fmt::format("{} stands in front of it", hit->Path());
    } else if (const GameObject* cover = Use<UiInput>().Raycast(Vec2(place))) {
      obstacle = fmt::format("it is covered by {}", cover->Path());
    } else {
      return Vec2(place);
    }
  }
  return std::nullopt;
}

// It waits for the target to come to rest, and its screen to have been in sight long enough to take a press, as a
// player would.
Vec2 Locate(Driver& driver, const ScriptLine& line) {
  if (line.IsNumber(0) && line.words.size() > 1) {
    return line.ScreenPoint(0);
  }
  std::string obstacle = "it is not on screen";
  std::optional<Vec2> place;
  const auto isAtRest = [&] {
    const std::optional<Vec2> before = std::exchange(place, std::nullopt);
    std::vector<GameObject*> targets = Targets(line.Word(0));
    std::ranges::stable_partition(
        targets, [](GameObject* target) { return static_cast<bool>(target->GetComponentInParent<IPressHandler>()); });
    bool takesPresses = true;
    for (auto target = targets.begin(); target != targets.end() && !place; ++target) {
      place = WheelOf(**target) ? RectOf(**target).ScreenRect().Center() : Approach(**target, obstacle);
      takesPresses = !place || Use<UiInput>().TakesPresses(**target);
    }
    if (!place) {
      std::string hidden;
      place = WorldPlace(line.Word(0), targets.empty() ? obstacle : hidden);
    }
    return place && before && glm::distance(*place, *before) < 1 && takesPresses;
  };
  if (!driver.WaitUntil(isAtRest, kPatienceSeconds) && !place) {
    Fail("Cannot point at \"{}\": {}.", line.Word(0), obstacle);
  }
  return *place;
}

void Hover(Driver& driver, const ScriptLine& line) {
  Use<InputDevices>().Post(input_event::MouseAt{Locate(driver, line)});
  driver.Frames(2);
}

void Click(Driver& driver, const ScriptLine& line) {
  InputDevices& devices = Use<InputDevices>();
  const Vec2 place = Locate(driver, line);
  const auto set = [&](Key key, bool down) {
    devices.Post(input_event::Button{key, down});
    driver.Frames(2);
  };
  // A walking player holds Alt to get the pointer back.
  const bool isCaptured = devices.IsPointerCaptured();
  if (isCaptured) {
    set(Key::LeftAlt, true);
  }
  devices.Post(input_event::MouseAt{place});
  driver.Frames(1);
  set(Key::MouseLeft, true);
  set(Key::MouseLeft, false);
  if (isCaptured) {
    set(Key::LeftAlt, false);
  }
}

// A finger's short press on the target, as on a touchscreen.
void Tap(Driver& driver, const ScriptLine& line) {
  InputDevices& devices = Use<InputDevices>();
  const Vec2 place = Locate(driver, line);
  for (const bool down : {true, false}) {
    devices.Post(input_event::Finger{0, place, down});
    driver.Frames(2);
  }
}

// The first d-pad press on the shortest way from the focus to the goal.
std::optional<MoveDirection> FirstMove(Selectable& focus, const Selectable& goal) {
  std::vector<std::pair<Selectable*, std::optional<MoveDirection>>> reached{{&focus, std::nullopt}};
  for (size_t i = 0; i < reached.size(); ++i) {
    const auto [from, firstMove] = reached[i];
    if (from == &goal) {
      return firstMove;
    }
    for (const MoveDirection move :
         {MoveDirection::Up, MoveDirection::Down, MoveDirection::Left, MoveDirection::Right}) {
      // Sideways presses change a slider's value instead.
      Selectable* next = dynamic_cast<Slider*>(from) && VectorOf(move).x != 0 ? nullptr : FindNeighbour(*from, move);
      if (next && std::ranges::count(reached, next, [](const auto& entry) { return entry.first; }) == 0) {
        reached.emplace_back(next, firstMove.value_or(move));
      }
    }
  }
  return std::nullopt;
}

void TapPad(Driver& driver, Key key) {
  for (const bool down : {true, false}) {
    Use<InputDevices>().Post(input_event::Button{key, down});
    driver.Frames(2);
  }
}

// Pushes the stick towards a wheel's slice and presses the south button, as a player with a gamepad picks it.
bool ChooseOnWheel(Driver& driver, const std::string& wanted) {
  constexpr float kPushSeconds = 0.3f;
  for (GameObject* target : Targets(wanted)) {
    if (const RadialSelection* wheel = WheelOf(*target)) {
      InputDevices& devices = Use<InputDevices>();
      if (!devices.HasGamepad()) {
        devices.Post(input_event::GamepadPlugged{true});
        driver.Frames(3);
      }
      const Vec2 way = RectOf(*target).ScreenRect().Center() - RectOf(wheel->Owner()).ScreenPosition();
      devices.Post(input_event::StickAt{Stick::Left, glm::normalize(way)});
      driver.Wait(kPushSeconds);
      devices.Post(input_event::StickAt{Stick::Left, {}});
      driver.Frames(2);
      TapPad(driver, Key::PadSouth);
      return true;
    }
  }
  return false;
}

// Walks the focus to a control with the d-pad and presses it with the south button; a wheel's slice it picks with the
// stick.
void Choose(Driver& driver, const ScriptLine& line) {
  constexpr int kMostMoves = 40;
  constexpr std::array kPad{Key::PadLeft, Key::PadUp, Key::PadRight, Key::PadDown};
  const auto tap = [&driver](Key key) { TapPad(driver, key); };
  if (ChooseOnWheel(driver, line.Word(0))) {
    return;
  }
  Handle<Selectable> goal;
  const auto findGoal = [&] {
    for (const GameObject* target : Targets(line.Word(0))) {
      if (const auto control = target->GetComponentInParent<Selectable>(); control && IsReachable(*control)) {
        goal = control;
        return true;
      }
    }
    return false;
  };
  if (!driver.WaitUntil(findGoal, kPatienceSeconds)) {
    Fail("There is no control \"{}\" to choose.", line.Word(0));
  }
  UiInput& ui = Use<UiInput>();
  for (int moves = 0; ui.Focused() != goal || !ui.IsFocusVisible(); ++moves) {
    const bool hasFocus = ui.Focused() && ui.IsFocusVisible();
    const std::optional<MoveDirection> move = hasFocus ? FirstMove(*ui.Focused(), *goal) : MoveDirection::Down;
    if (!move || moves == kMostMoves) {
      Fail("A gamepad cannot reach \"{}\".", line.Word(0));
    }
    tap(kPad[static_cast<size_t>(*move)]);
  }
  tap(Key::PadSouth);
}

// `remember NAME "text or object path"`: keeps the text of what is shown there, found as `click` finds its target.
// `remember NAME SUBJECT "X"` keeps a fact of the career instead.
void RememberText(Driver&, const ScriptLine& line) {
  if (line.words.size() > 2) {
    const auto fact = Steps::All().facts.find(line.Word(1));
    if (fact == Steps::All().facts.end()) {
      Fail("\"{}\" is not something that can be remembered.", line.Word(1));
    }
    Remember(line.Word(0), fact->second(line.Word(2)));
    LogInfo("Remembered {}: {}", line.Word(0), Recall("{" + line.Word(0) + "}"));
    return;
  }
  const std::vector<GameObject*> targets = Targets(Recall(line.Word(1)));
  if (targets.empty()) {
    Fail("Nothing shown is \"{}\".", line.Word(1));
  }
  const std::vector<Sight> sights = Sights();
  const auto seen = std::ranges::find_if(sights, [&](const Sight& sight) { return sight.object == targets.front(); });
  Remember(line.Word(0), seen->text);
  LogInfo("Remembered {}: {}", line.Word(0), seen->text);
}

bool IsTextShown(const std::string& wanted) {
  return std::ranges::any_of(Sights(), [&wanted](const Sight& sight) { return Reads(sight.text, wanted); });
}

bool IsTextOnTop(const std::string& wanted) {
  return std::ranges::any_of(TopScreenSights(), [&wanted](const Sight& sight) { return Reads(sight.text, wanted); });
}

std::string DescribeControl(const Selectable& control) {
  const Text* label = control.Label();
  return fmt::format("{}{}{}{}", control.Owner().Path(), label ? " \"" + label->VisibleText() + "\"" : "",
                     control.IsInteractable() ? "" : " (disabled)", control.IsSelected() ? " (focused)" : "");
}

bool HasFocus(const std::string& wanted) {
  const Selectable* focused = Use<UiInput>().Focused();
  return focused &&
         (focused->Owner().Name() == wanted || (focused->Label() && Reads(focused->Label()->VisibleText(), wanted)));
}

std::vector<std::string> VisibleElements() {
  std::vector<std::string> ids;
  for (const Handle<IUIElement>& element : Use<Scenes>().FindComponents<IUIElement>()) {
    if (element->IsVisible()) {
      ids.emplace_back(element->UIID());
    }
  }
  return ids;
}

bool IsElementVisible(const std::string& id) {
  return std::ranges::count(VisibleElements(), id) > 0;
}

std::string ListTexts() {
  std::vector<std::string> texts;
  for (const Sight& sight : Sights()) {
    if (!sight.text.empty()) {
      texts.insert(texts.begin(), "\"" + sight.text + "\"");
    }
  }
  return Join(texts, " ");
}

std::string ListControls() {
  std::string list;
  for (const Sight& sight : Sights()) {
    if (sight.control) {
      list.insert(0, "\n  " + DescribeControl(*sight.control));
    }
  }
  return list;
}

HG_AT_STARTUP(Steps::Add("click", Click))
HG_AT_STARTUP(Steps::Add("tap", Tap))
HG_AT_STARTUP(Steps::Add("choose", Choose))
HG_AT_STARTUP(Steps::Add("hover", Hover))
HG_AT_STARTUP(Steps::Add("remember", RememberText))
HG_AT_STARTUP(Steps::AddProbe("text", IsTextShown))
HG_AT_STARTUP(Steps::AddProbe("text on top", IsTextOnTop))
HG_AT_STARTUP(Steps::AddProbe("focus", HasFocus))
HG_AT_STARTUP(Steps::AddProbe("ui", IsElementVisible))
HG_AT_STARTUP(Steps::AddReport("screens", [] { return Join(VisibleElements(), ", "); }))
HG_AT_STARTUP(Steps::AddReport("texts", ListTexts))
HG_AT_STARTUP(Steps::AddReport("controls", ListControls))

}  // namespace
}  // namespace hg

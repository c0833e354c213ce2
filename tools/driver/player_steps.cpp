// Steps that walk the player about, and what can be expected of him and of the sounds he causes.

#include "player_steps.h"

#include <optional>
#include <set>

#include "engine/assets/assets.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_engine.h"
#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/input/input_devices.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "game/world/camera/camera_manager.h"
#include "game/world/interaction/interaction_system.h"
#include "game/world/player/player_controller.h"

namespace hg {
namespace {

// How far the mouse moves for each degree of miss: 10 degrees sideways makes 25 pixels in one
// nudge.
constexpr float kPixelsPerDegree = 2.5f;
constexpr float kWalkingSeconds = 20;
// A call may take the player out of his walk for a while; he walks on after it.
constexpr float kInterruptionSeconds = 15;
// Used for the height at which he looks while walking and for the eyes from which FindWayTo tests
// a spot.
constexpr float kEyeHeight = 1.66f;

// What `mark` remembers.
class Mark final : public Object {
 public:
  Mark() {
    // Hearing begins when this object is first used, so a sound started before that is not in the
    // set. A clip that plays twice is kept once.
    Use<AudioEngine>().ClipStarted.Subscribe(this, [this](const AudioClip& clip) { sounds.insert(clip.AssetPath()); });
  }

  // Until `mark` has run with a player present, "moved" and "turned" compare with these starting
  // values.
  Vec3 position{0};
  Vec3 view{0, 0, 1};
  std::set<std::string> sounds;
};

Handle<PlayerController> FindPlayer() {
  return Use<Scenes>().FindComponent<PlayerController>();
}

InteracableBase* Target() {
  const auto scan = Use<Scenes>().FindComponent<InteractionSystem>();
  return scan ? scan->Focused() : nullptr;
}

// Drops the height, so that distances and directions are compared along the ground only.
Vec3 Flat(Vec3 vector) {
  return ProjectOnPlane(vector, kUp);
}

// Nudges the mouse towards a point, and answers by how many degrees the view still misses it sideways.
float SteerTowards(Vec3 point) {
  const GameObject& camera = MainCamera().CameraObject();
  const Vec3 wanted = ToEuler(LookRotation(point - camera.Position()));
  // The sideways miss is measured on the player's own object and the tilt on the camera. The tilt
  // changes sign because its angle grows downwards while the mouse counts upwards. The player is
  // used here without a test, so callers make sure that he exists.
  const Vec2 miss{DeltaAngle(FindPlayer()->Owner().EulerAngles().y, wanted.y),
                  -DeltaAngle(camera.EulerAngles().x, wanted.x)};
  // The tilt gets only 0.3 of the sideways strength: 10 degrees make 7.5 pixels instead of 25.
  Use<InputDevices>().Post(input_event::MouseMoved{miss * Vec2(1, 0.3f) * kPixelsPerDegree});
  return std::abs(miss.x);
}

bool WalkAlong(Driver& driver, const std::vector<Vec3>& corners) {
  const auto holdForward = [](bool down) { Use<InputDevices>().Post(input_event::Button{Key::W, down}); };
  auto corner = corners.begin();
  // The condition does the walking itself: each time it is asked, it passes corners, steers, and
  // presses or releases the forward key.
  driver.WaitUntil(
      [&] {
        // Ends the wait at once when the player has gone. Corners are still left then, so the walk
        // counts as failed.
        if (!FindPlayer()) {
          return true;
        }
        // Lets go of the key while something else has control. The corner is kept, and the walk
        // goes on from there.
        if (!HasControl()) {
          holdForward(false);
          return false;
        }
        // A loop and not a single test, since several corners can lie within 15 cm of him, such as
        // one where he already stands.
        while (corner != corners.end() && glm::length(Flat(*corner - FindPlayer()->Owner().Position())) < 0.15f) {
          ++corner;
        }
        if (corner != corners.end()) {
          // He walks only when the view is less than 15 degrees off; otherwise he turns on the
          // spot, which keeps him from cutting wide around corners. Aiming at eye height above the
          // corner keeps the view about level.
          holdForward(SteerTowards(*corner + kUp * kEyeHeight) < 15);
        }
        return corner == corners.end();
      },
      kWalkingSeconds + kInterruptionSeconds);
  // Whatever ended the wait, the key must not stay down for the next step.
  holdForward(false);
  return corner == corners.end();
}

float LengthOf(const std::vector<Vec3>& corners) {
  float length = 0;
  for (std::size_t index = 1; index < corners.size(); ++index) {
    length += glm::distance(corners[index - 1], corners[index]);
  }
  return length;
}

// Whether the scan, hitting this collider, finds the interactable: its own, or the one that it stands for.
bool StandsFor(const Collider& hit, const InteracableBase& wanted) {
  const Handle<InteractionBridge> bridge = hit.GetComponent<InteractionBridge>();
  return hit.GetComponent<InteracableBase>().Get() == &wanted || (bridge && bridge->GetInteractionBase() == &wanted);
}

// The shortest way to a place from which the collider is in plain view and within reach.
std::vector<Vec3> FindWayTo(const Collider& collider, const InteracableBase& wanted) {
  const float reach = wanted.InteractionDistance();
  const Vec3 start = FindPlayer()->Owner().Position();
  const Vec3 centre = collider.WorldCenter();
  std::vector<Vec3> best;
  // Tries 18 directions around the object, 20 degrees apart.
  for (int degrees = 0; degrees < 360; degrees += 20) {
    const Vec3 side = AngleAxis(static_cast<float>(degrees), kUp) * kForward;
    // The point 10 m out is only a way to ask for the collider's edge on that side. For a box 1 m
    // wide at the origin the edge is at 0.5 m, and the spot to stand on is 0.9 m further, at 1.4
    // m. That spot is then moved to walkable ground, at most 0.4 m away.
    const Vec3 edge = collider.ClosestPoint(centre + side * 10.0f);
    const auto spot = Navigation::SamplePosition(Flat(edge + side * 0.9f) + kUp * start.y, 0.4f);
    std::vector<Vec3> way;
    if (!spot || !Navigation::CalculatePath(start, *spot, way)) {
      continue;
    }
    const Vec3 eyes = *spot + kUp * kEyeHeight;
    // The ray is 0.3 m shorter than the reach, because WalkAlong may stop up to 15 cm from the
    // spot. The player's own layer is left out, or he could block the view from a place where he
    // already stands.
    const auto hit = Physics::Raycast({eyes, Normalized(centre - eyes)}, reach - 0.3f, ~LayerMask::Of({"Player"}));
    // The test for an empty `best` has to come first: its length is 0, and no way would be
    // shorter.
    if (hit && StandsFor(*hit->collider, wanted) && (best.empty() || LengthOf(way) < LengthOf(best))) {
      best = way;
    }
  }
  return best;
}

void Approach(Driver& driver, const ScriptLine& line) {
  if (!driver.WaitUntil(HasControl, kWalkingSeconds)) {
    Fail("The player is not free to walk.");
  }
  Handle<InteracableBase> wanted;
  for (const Handle<InteracableBase>& candidate : Use<Scenes>().FindComponents<InteracableBase>()) {
    // The first match wins. The slashes make whole names match: "door" finds "Hall/door" but not
    // "Hall/trapdoor".
    wanted = !wanted && ("/" + candidate->Owner().Path()).ends_with("/" + line.Word(0)) ? candidate : wanted;
  }
  if (!wanted) {
    Fail("There is nothing to use called \"{}\".", line.Word(0));
  }
  if (!TryApproach(driver, wanted)) {
    Fail("The player cannot get to \"{}\".", line.Word(0));
  }
}

// Turns the view with the captured mouse until it looks across the ground at the object, within a few degrees.
void Face(Driver& driver, const ScriptLine& line) {
  Handle<GameObject> wanted;
  // The assignment is meant: the object may still be about to appear, so the search is repeated
  // for up to 10 seconds.
  driver.WaitUntil([&] { return bool(wanted = Use<Scenes>().FindObject(line.Word(0))); }, 10);
  if (!wanted) {
    Fail("There is nothing called \"{}\" to face.", line.Word(0));
  }
  const auto miss = [&wanted] {
    const GameObject& camera = MainCamera().CameraObject();
    return DeltaAngle(camera.EulerAngles().y, ToEuler(LookRotation(Flat(wanted->Position() - camera.Position()))).y);
  };
  const bool faced = driver.WaitUntil(
      [&] {
        // An object that goes away during the turn ends the step without a failure, and miss() is
        // not asked about it any more.
        if (!wanted) {
          return true;
        }
        const float degrees = miss();
        // Four pixels a degree, at most 90 at a time: a miss of 10 degrees sends 40, and one of
        // 22.5 or more sends 90.
        Use<InputDevices>().Post(input_event::MouseMoved{Vec2(std::clamp(degrees * 4, -90.0f, 90.0f), 0)});
        return std::abs(degrees) < 3;
      },
      5);
  if (!faced) {
    Fail("The view did not come round to \"{}\".", line.Word(0));
  }
}

void SetMark(Driver& /*driver*/, const ScriptLine& /*line*/) {
  Mark& mark = Use<Mark>();
  // The sounds are forgotten even when there is no player; position and view then keep their old
  // values.
  mark.sounds.clear();
  if (const Handle<PlayerController> player = FindPlayer()) {
    mark.position = player->Owner().Position();
    mark.view = MainCamera().CameraObject().Forward();
  }
}

bool IsPlayer(const std::string& state) {
  const Handle<PlayerController> player = FindPlayer();
  const std::vector<std::string> words = SplitWords(state);
  // Without a player no state holds, and a misspelt one is not reported either.
  if (!player) {
    return false;
  }
  if (state == "free") {
    return HasControl();
  }
  if (state == "moved") {
    return glm::distance(player->Owner().Position(), Use<Mark>().position) > 0.3f;
  }
  if (state == "turned") {
    return Angle(MainCamera().CameraObject().Forward(), Use<Mark>().view) > 10;
  }
  if (words.size() != 3 || words[0] != "near") {
    Fail("A player can be free, moved, turned or \"near X Z\".");
  }
  const Vec3 place(ParseNumber(words[1]).value_or(0), 0, ParseNumber(words[2]).value_or(0));
  // Height does not count: "near 3 -2" holds for a player at 3.3, 1, -2, who is 0.3 m away.
  return glm::length(Flat(player->Owner().Position() - place)) < 0.5f;
}

// A name, or the end of a path such as "card_keeper/Locked".
bool IsObjectActive(const std::string& name) {
  if (name.find('/') == std::string::npos) {
    return bool(Use<Scenes>().FindObject(name));
  }
  bool found = false;
  Use<Scenes>().Visit(
      [&](GameObject& object) {
        const std::string path = object.Path();
        // The match must begin the path or follow a slash, so "keeper/Locked" does not find
        // "card_keeper/Locked". Comparing the sizes first keeps the index from running below zero.
        found = found ||
                (path.ends_with(name) && (path.size() == name.size() || path[path.size() - name.size() - 1] == '/'));
      },
      Search::ActiveOnly);
  return found;
}

// "A B N": A stands less than N metres behind B, along B's forward; a place past B counts as less.
bool IsBehind(const std::string& wanted) {
  const std::vector<std::string> words = SplitWords(wanted);
  const std::optional<double> metres = words.size() == 3 ? ParseNumber(words[2]) : std::nullopt;
  if (!metres) {
    Fail("Behind wants two objects and metres: \"Player Line 1\".");
  }
  const Handle<GameObject> one = Use<Scenes>().FindObject(words[0]);
  const Handle<GameObject> other = Use<Scenes>().FindObject(words[1]);
  // With B at the origin facing +Z and A at Z -0.8, the product is 0.8, which is less than an N of
  // 1. When either object is missing, the answer is false.
  return one && other &&
         glm::dot(other->Position() - one->Position(), Flat(other->Forward())) < static_cast<float>(*metres);
}

bool IsTarget(const std::string& name) {
  return Target() && Target()->Owner().Name() == name;
}

bool HasSounded(const std::string& name) {
  // Any part of the asset's path will do, and the sounds go back to the last `mark`, or to the
  // launch.
  return std::ranges::any_of(Use<Mark>().sounds, [&name](const std::string& path) { return ContainsText(path, name); });
}

void ExportSound(Driver& /*driver*/, const ScriptLine& line) {
  WriteFileAtomically(line.Word(1), EncodeWav(LoadRequired<AudioClip>(line.Word(0))->Render()));
}

std::string DescribePlayer() {
  const auto input = FindService<IInputManager>();
  std::string text = "input group " + (input ? input->GetCurrentInputActionMapGroup() : "");
  if (const Handle<PlayerController> player = FindPlayer()) {
    const Vec3 position = player->Owner().Position();
    text += fmt::format("; at {:.2f} {:.2f} {:.2f}, facing {:.0f}, {}, looking at {}", position.x, position.y,
                        position.z, player->Owner().EulerAngles().y, HasControl() ? "free" : "busy",
                        Target() ? Target()->Owner().Name() : "nothing");
  }
  return text;
}

HG_AT_STARTUP(Steps::Add("approach", Approach))
HG_AT_STARTUP(Steps::Add("face", Face))
HG_AT_STARTUP(Steps::Add("mark", SetMark))
HG_AT_STARTUP(Steps::Add("export-sound", ExportSound))
HG_AT_STARTUP(Steps::AddProbe("player", IsPlayer))
HG_AT_STARTUP(Steps::AddProbe("target", IsTarget))
HG_AT_STARTUP(Steps::AddProbe("object", IsObjectActive))
HG_AT_STARTUP(Steps::AddProbe("behind", IsBehind))
HG_AT_STARTUP(Steps::AddProbe("sound", HasSounded))
HG_AT_STARTUP(Steps::AddReport("player", DescribePlayer))

}  // namespace

void ListenFromLaunch() {
  // The first use constructs the Mark, and its constructor subscribes to the sounds.
  Use<Mark>();
}

bool HasControl() {
  const Handle<PlayerController> player = FindPlayer();
  return player && player->HasWorldInput() && !player->IsInteracting() && player->GetCameraSystem().Enabled();
}

bool TryApproach(Driver& driver, Handle<InteracableBase> wanted) {
  const Handle<Collider> collider = wanted->Owner().GetComponentInChildren<Collider>();
  if (!collider) {
    return false;
  }
  // After play by touch, it takes a key press to capture the mouse again.
  Use<InputDevices>().Post(input_event::Button{Key::RightShift, true});
  Use<InputDevices>().Post(input_event::Button{Key::RightShift, false});

  // The surface is there only while the way is worked out. `way` holds plain points, so it can be
  // destroyed before the walk begins. Things that move afterwards are not taken into account.
  const Handle<GameObject> surface = GameObject::Create("Walkable");
  surface->AddComponent<NavMeshSurface>();
  const std::vector<Vec3> way = FindWayTo(*collider, *wanted);
  Destroy(surface);
  if (way.empty() || !WalkAlong(driver, way)) {
    return false;
  }
  int steered = 0;
  driver.WaitUntil(
      [&] {
        // Sixty nudges are enough to settle the view. Only those made with control are counted, so
        // an interruption does not use them up.
        if (!collider || steered == 60) {
          return true;
        }
        if (HasControl()) {
          SteerTowards(collider->WorldCenter());
          ++steered;
        }
        return false;
      },
      1 + kInterruptionSeconds);
  // Arriving is not enough: the game's own scan must have picked this object. It may have gone in
  // the meantime, and an empty handle must not pass for a match with an empty focus.
  return wanted && Target() == wanted;
}

}  // namespace hg

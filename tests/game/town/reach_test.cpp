#include "engine/input/input_devices.h"
#include "game/world/camera/camera_manager.h"
#include "game/world/interaction/interactable.h"
#include "game/world/interaction/interaction_system.h"
#include "game/world/player/player_camera.h"
#include "game/world/player/player_controller.h"
#include "town_test.h"

namespace hg {
namespace {

class ReachTest : public TownTest {
 protected:
  static PlayerController& Player() { return PlayerSystem().GetPlayerController()->GetPlayer(); }

  // Stands him `metres` from the thing, on the side towards `from`, with his eyes on it, `lift` above its origin.
  void StandBefore(const GameObject& thing, Vec3 from, float metres, float lift = 0) {
    const Vec3 target = thing.Position();
    Vec3 away = from - target;
    away.y = 0;
    Vec3 spot = target + glm::normalize(away) * metres;
    spot.y = Player().Owner().Position().y;
    Player().Owner().SetPosition(spot);
    Frames(2);
    Player().GetCameraSystem().TurnEyesTo(target + kUp * lift);
    Wait(1);
  }

  static GameObject* Focused() {
    const InteracableBase* focused = Use<Scenes>().FindComponent<InteractionSystem>()->Focused();
    return focused ? &focused->Owner() : nullptr;
  }
};

// Each answers from where a person would stand to use it, and not from much further.
TEST_F(ReachTest, ThingsAnswerFromWhereAPersonStands) {
  struct Case {
    const char* scene;
    const char* thing;
    Vec3 from;
    float metres;
    bool answers;
  };
  const Case cases[] = {
      {"HomeScene", "TV", {0, 0, 1.6f}, 4.0f, true},
      {"HomeScene", "TV", {0, 0, 1.6f}, 7.5f, false},
      {"Bar Game Scene", "Darts", {-4, 0, 50}, 3.5f, true},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(fmt::format("{} from {} m", each.thing, each.metres));
    GoTo(each.scene);
    const Handle<InteracableBase> thing = Find<InteracableBase>(each.thing);
    ASSERT_TRUE(thing);
    StandBefore(thing->Owner(), each.from, each.metres);
    EXPECT_EQ(Focused() == &thing->Owner(), each.answers) << (Focused() ? Focused()->Path() : "nothing in focus");
  }
}

// Walking into each of the bar's crowd, from the side and at his head, he is stopped a step short: his eyes stay out
// of every head in the room.
TEST_F(ReachTest, WalkingIntoPeopleKeepsTheEyesOutOfTheirHeads) {
  GoTo("Bar Game Scene");
  std::vector<Handle<GameObject>> heads;
  for (const Handle<InteracableBase>& person : Use<Scenes>().FindComponents<InteracableBase>()) {
    if (const Handle<GameObject> head = person->Owner().FindDescendant("Head")) {
      heads.push_back(head);
    }
  }
  ASSERT_GT(heads.size(), 10u);
  // The middle of a head lies a little above its bone.
  const auto nearestHead = [&heads] {
    float nearest = 10;
    for (const Handle<GameObject>& head : heads) {
      nearest = std::min(nearest, glm::distance(MainCamera().CameraObject().Position(), head->Position() + kUp * 0.1f));
    }
    return nearest;
  };
  float nearest = 10;
  for (const Handle<GameObject>& head : heads) {
    StandBefore(*head, head->Position() + Vec3(1.3f, 0, -1.7f), 1.5f);
    Use<InputDevices>().Post(input_event::Button{Key::W, true});
    for (int frame = 0; frame < 60; ++frame) {
      Frames();
      nearest = std::min(nearest, nearestHead());
    }
    Use<InputDevices>().Post(input_event::Button{Key::W, false});
    Frames(3);
  }
  EXPECT_GT(nearest, 0.4f);
}

}  // namespace
}  // namespace hg

#include "engine/input/input_devices.h"
#include "game/people/npc_model.h"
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

// Walking or running into each of a place's people, from every side, he is stopped a step short: his eyes stay out
// of every head in the room.
TEST_F(ReachTest, WalkingIntoPeopleKeepsTheEyesOutOfTheirHeads) {
  for (const char* place : {"Bar Game Scene", "GymScene", "TrainingArea", "HomeScene"}) {
    SCOPED_TRACE(place);
    GoTo(place);
    std::vector<Handle<NPCModelController>> people = Use<Scenes>().FindComponents<NPCModelController>();
    ASSERT_FALSE(people.empty());
    // The middle of a head lies a little above its bone.
    const auto nearestHead = [&people](std::string& whose) {
      float nearest = 10;
      for (const Handle<NPCModelController>& person : people) {
        const Vec3 head = person->Owner().FindDescendant("Head")->Position() + kUp * 0.1f;
        const float distance = glm::distance(MainCamera().CameraObject().Position(), head);
        if (distance < nearest) {
          nearest = distance;
          whose = person->Owner().Path();
        }
      }
      return nearest;
    };
    const Vec3 start = Player().Owner().Position();
    float nearest = 10;
    std::string into;
    for (const Handle<NPCModelController>& person : people) {
      const GameObject& head = *person->Owner().FindDescendant("Head");
      for (int side = 0; side < 8; ++side) {
        const float angle = static_cast<float>(side) * kPi / 4;
        StandBefore(head, head.Position() + Vec3(std::sin(angle), 0, std::cos(angle)), 1.5f);
        Use<InputDevices>().Post(input_event::Button{Key::LeftShift, side % 2 == 1});
        Use<InputDevices>().Post(input_event::Button{Key::W, true});
        // A side that stands him outside the walls is no way to walk in.
        for (int frame = 0; frame < 60 && Player().Owner().Position().y > start.y - 0.3f; ++frame) {
          Frames();
          std::string whose;
          if (const float distance = nearestHead(whose); distance < nearest) {
            nearest = distance;
            into = whose;
          }
        }
        Use<InputDevices>().Post(input_event::Button{Key::W, false});
        Use<InputDevices>().Post(input_event::Button{Key::LeftShift, false});
        Player().Owner().SetPosition(start);
        Frames(3);
      }
    }
    EXPECT_GT(nearest, 0.4f) << into;
  }
}

}  // namespace
}  // namespace hg

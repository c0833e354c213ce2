#include "engine/input/input_devices.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "game/drills/training_area.h"
#include "game/gym/minigame_station.h"
#include "game/people/npc_controller.h"
#include "game/people/npc_model.h"
#include "game/shops/home_decoration.h"
#include "game/shops/item_placement.h"
#include "game/town/collectables/collectables.h"
#include "game/town/food/food_stations.h"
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

  // Stands him at `spot` and looks at each point in turn; true when the thing answers at every one of them.
  bool AnswersAt(Vec3 spot, const InteracableBase& thing, const std::vector<Vec3>& aims) {
    spot.y = _floor;
    Player().Owner().SetPosition(spot);
    Frames(2);
    for (const Vec3& aim : aims) {
      Player().GetCameraSystem().TurnEyesTo(aim);
      Wait(0.5f);
      if (Focused() != &thing.Owner()) {
        return false;
      }
    }
    return true;
  }

  // The spots `metres` out from each side of the thing's edge, or of `around` when given, that he can walk to from
  // where he came in.
  std::vector<Vec3> SpotsAround(const InteracableBase& thing, float metres, std::optional<Vec3> around = {}) const {
    const Handle<Collider> body = thing.Owner().GetComponent<Collider>();
    std::vector<Vec3> spots;
    for (int degrees = 0; degrees < 360; degrees += 30) {
      const Vec3 side = AngleAxis(static_cast<float>(degrees), kUp) * kForward;
      Vec3 wanted = (around ? *around : body->ClosestPoint(body->WorldCenter() + side * 10.0f)) + side * metres;
      wanted.y = _floor;
      const std::optional<Vec3> spot = Navigation::SamplePosition(wanted, 0.2f);
      std::vector<Vec3> way;
      if (spot && Navigation::CalculatePath(_start, *spot, way)) {
        spots.push_back(*spot);
      }
    }
    return spots;
  }

  // The place's usable things, with the colliders they answer through.
  static std::vector<Handle<InteracableBase>> UsableThings() {
    std::vector<Handle<InteracableBase>> things;
    for (const Handle<InteracableBase>& thing : Use<Scenes>().FindComponents<InteracableBase>()) {
      if (thing->Owner().Tag() == InteracableBase::kTag && thing->Owner().GetComponent<Collider>()) {
        things.push_back(thing);
      }
    }
    return things;
  }

  static std::vector<Vec3> Centres(const InteracableBase& thing) {
    std::vector<Vec3> centres;
    for (const Handle<Collider>& part : thing.Owner().GetComponents<Collider>()) {
      centres.push_back(part->WorldCenter());
    }
    return centres;
  }

  // Enters the place and lays out where he can walk, round its people as they stand.
  void Enter(const char* place) {
    GoTo(place);
    _start = Player().Owner().Position();
    _floor = _start.y;
    _walkable = GameObject::Create("Walkable");
    _walkable->AddComponent<NavMeshSurface>();
  }

  void Leave() {
    Destroy(_walkable);
    Player().Owner().SetPosition(_start);
    Frames(2);
  }

  static constexpr std::array kPlaces = {"HomeScene", "LoftScene",      "StudioScene", "GarageScene", "ShopScene",
                                         "CafeScene", "Bar Game Scene", "GymScene",    "CasinoScene", "TrainingArea"};
  // Arm's length and a step, from the thing's edge to where he stands.
  static constexpr float kStep = 1.3f;

  Vec3 _start{0};
  float _floor = 0;
  Handle<GameObject> _walkable;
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

// Every usable thing of every place answers, on each of its parts, from a spot a step from one of its sides that he
// can walk to from the door, round the people standing in the room.
TEST_F(ReachTest, EverythingAnswersFromAStepAwayOnTheWayIn) {
  for (const char* place : kPlaces) {
    SCOPED_TRACE(place);
    Enter(place);
    for (const Handle<InteracableBase>& thing : UsableThings()) {
      const std::vector<Vec3> spots = SpotsAround(*thing, kStep);
      const bool answers =
          std::ranges::any_of(spots, [&](Vec3 spot) { return AnswersAt(spot, *thing, Centres(*thing)); });
      EXPECT_TRUE(answers) << thing->Owner().Path() << " from " << spots.size() << " spots he can reach";
    }
    Leave();
  }
}

// A counter answers from a step or two before it, wherever on it he looks: its front and stripe, its till and the
// goods on the shelf behind it.
TEST_F(ReachTest, ShopCountersAnswerOnEveryPartFromBeforeThem) {
  Enter("ShopScene");
  for (const auto& [name, shelved] :
       {std::pair("Clothes", true), {"Food", true}, {"Boots", false}, {"Furniture", false}}) {
    const Handle<InteracableBase> counter = Find<InteracableBase>(name);
    ASSERT_TRUE(counter);
    const GameObject& at = counter->Owner();
    // The customer's side is towards the counter's -z.
    std::vector<Vec3> aims = {at.TransformPoint({0, 0.75f, -0.4f}), at.TransformPoint({0.6f, 1.2f, 0.05f}),
                              at.TransformPoint({-0.7f, 0.98f, 0})};
    if (shelved) {
      aims.push_back(at.TransformPoint({0, 1.5f, 0.5f}));
    }
    for (const float metres : {1.0f, 2.0f}) {
      SCOPED_TRACE(fmt::format("{} from {} m", name, metres));
      EXPECT_TRUE(AnswersAt(at.TransformPoint({0, 0, -0.4f - metres}), *counter, aims));
    }
  }
  Leave();
}

// The café's counter takes an order from a step or two before it, wherever on it he looks: its front, its top, the
// cakes in their case and the coffee machine.
TEST_F(ReachTest, TheCafesCounterAnswersOnEveryPartFromBeforeIt) {
  Enter("CafeScene");
  const Handle<InteracableBase> counter = Find<InteracableBase>("OrderCounter");
  ASSERT_TRUE(counter);
  // The counter's front stands at z = 1.95, its top at 1 m.
  const std::vector<Vec3> aims = {
      {-1.0f, 0.5f, 2.0f}, {0.4f, 0.25f, 2.0f}, {0, 1.0f, 2.0f}, {-1.3f, 1.2f, 2.35f}, {0.9f, 1.35f, 2.2f}};
  for (const float metres : {1.0f, 2.0f}) {
    SCOPED_TRACE(fmt::format("from {} m", metres));
    EXPECT_TRUE(AnswersAt({-0.5f, 0, 1.95f - metres}, *counter, aims));
  }
  Leave();
}

// The café's shelf gives out a ready order to a person standing back from the counter.
TEST_F(ReachTest, TheCafesPickupAnswersFromBeforeTheCounter) {
  Enter("CafeScene");
  const Handle<OrderReciveStation> pickup = Find<OrderReciveStation>("Pickup");
  ASSERT_TRUE(pickup);
  Order order;
  order.ui.orderName = "cafe_sandwich";
  order.PreparingTime = 0;
  pickup->OpenStation(order);
  Wait(1);
  const Handle<InteracableBase> shelf = pickup->Owner().GetComponent<InteracableBase>();
  const Vec3 tray = pickup->Owner().FindDescendant("Tray")->Position();
  for (const float metres : {1.0f, 2.0f}) {
    SCOPED_TRACE(fmt::format("from {} m", metres));
    // The counter's front lies 0.4 m before the shelf.
    EXPECT_TRUE(AnswersAt(tray - kForward * (0.4f + metres), *shelf, {tray, Centres(*shelf)[0]}));
  }
  Leave();
}

// Looking into a home's bathroom from its doorway, or from a step inside, with his eyes level and turned towards the
// toilet, the toilet answers: it does not stand below where he looks.
TEST_F(ReachTest, TheToiletAnswersToAPersonLookingIntoTheBathroom) {
  struct Case {
    const char* home;
    Vec3 doorway;  // Just outside the bathroom's door, which opens to the west.
  };
  const Case cases[] = {
      {"HomeScene", {1.8f, 0, -1.85f}}, {"LoftScene", {2.8f, 0, -2.35f}}, {"StudioScene", {0.8f, 0, -1.35f}}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.home);
    Enter(each.home);
    const Handle<InteracableBase> toilet = Find<InteracableBase>("Toilet");
    ASSERT_TRUE(toilet);
    for (const float inside : {0.0f, 0.6f}) {
      SCOPED_TRACE(fmt::format("{} m inside", inside));
      Vec3 spot = each.doorway + Vec3(inside, 0, 0);
      spot.y = _floor;
      Player().Owner().SetPosition(spot);
      Frames(2);
      const Vec3 bowl = toilet->Owner().Position();
      const float eyes = MainCamera().CameraObject().Position().y;
      EXPECT_TRUE(AnswersAt(spot, *toilet, {{bowl.x, eyes, bowl.z}}))
          << (Focused() ? Focused()->Path() : "nothing in focus");
    }
    Leave();
  }
}

// Each collectable card answers from a step before its picture.
TEST_F(ReachTest, CardsAnswerFromAStepBeforeTheirPicture) {
  for (const char* place : kPlaces) {
    SCOPED_TRACE(place);
    Enter(place);
    for (const Handle<CollectableInteractable>& card : Use<Scenes>().FindComponents<CollectableInteractable>()) {
      const Handle<InteracableBase> thing = card->Owner().GetComponent<InteracableBase>();
      Vec3 face = -card->Owner().Forward();
      face.y = 0;
      EXPECT_TRUE(
          AnswersAt(card->Owner().Position() + glm::normalize(face) * kStep, *thing, {card->Owner().Position()}))
          << card->Owner().Path();
    }
    Leave();
  }
}

// Decorating, each slot's marker answers from 3 m off, on a side he can walk to.
TEST_F(ReachTest, DecorationMarkersAnswerFromAcrossTheRoom) {
  for (const char* place : {"HomeScene", "LoftScene", "StudioScene"}) {
    SCOPED_TRACE(place);
    Enter(place);
    const Handle<EditComponent> decor = Use<Scenes>().FindComponent<EditComponent>();
    ASSERT_TRUE(decor);
    decor->ToggleEditMode();
    Wait(1);
    for (const Handle<ItemPlacementComponent>& slot : Use<Scenes>().FindComponents<ItemPlacementComponent>()) {
      const Handle<InteracableBase> thing = slot->Owner().GetComponent<InteracableBase>();
      // An empty slot shows its marker; a furnished one, the furniture in its box.
      const Handle<GameObject> marker = slot->Owner().FindDescendant("EditFX");
      const Handle<Collider> box = slot->Owner().GetComponent<Collider>();
      const Vec3 middle = marker->IsActiveInHierarchy() ? marker->Position() : box->WorldCenter();
      const std::vector<Vec3> spots = SpotsAround(*thing, 3, middle);
      const bool answers = std::ranges::any_of(spots, [&](Vec3 spot) {
        const Vec3 eyes = spot + kUp * 1.6f;
        return AnswersAt(spot, *thing, {marker->IsActiveInHierarchy() ? middle + kUp * 0.3f : box->ClosestPoint(eyes)});
      });
      EXPECT_TRUE(answers) << slot->Owner().Path() << " from " << spots.size() << " spots";
    }
    decor->ToggleEditMode();
    Leave();
  }
}

// Walking straight at the dartboard from the door, from the tables, or along the counter from its middle, no one stops
// him short of the throwing line, and there the board answers.
TEST_F(ReachTest, WalkingAtTheDartboardReachesTheThrowingLine) {
  Enter("Bar Game Scene");
  const Handle<InteracableBase> board = Find<InteracableBase>("Darts");
  ASSERT_TRUE(board);
  const Vec3 centre = board->Owner().Position();
  for (const Vec3& from : {_start, centre + Vec3(1.0f, 0, -4.5f), centre + Vec3(4.5f, 0, -1.6f)}) {
    SCOPED_TRACE(fmt::format("from {} {}", from.x, from.z));
    Vec3 spot = from;
    spot.y = _floor;
    Player().Owner().SetPosition(spot);
    Frames(2);
    Player().GetCameraSystem().TurnEyesTo(centre);
    Wait(0.5f);
    Use<InputDevices>().Post(input_event::Button{Key::W, true});
    RunUntil(
        [&] {
          Vec3 left = centre - Player().Owner().Position();
          left.y = 0;
          return glm::length(left) < 2.6f;
        },
        5);
    Use<InputDevices>().Post(input_event::Button{Key::W, false});
    Player().GetCameraSystem().TurnEyesTo(centre);
    Wait(0.5f);
    Vec3 left = centre - Player().Owner().Position();
    left.y = 0;
    EXPECT_LT(glm::length(left), 2.6f);
    EXPECT_EQ(Focused(), &board->Owner()) << (Focused() ? Focused()->Path() : "nothing in focus");
  }
  Leave();
}

// Walking from the door onto a gym machine's ring starts the machine, as a drill's pad opens its levels, and no one
// stands within a step of a ring.
TEST_F(ReachTest, WalkingOntoAGymMachinesRingStartsIt) {
  Enter("GymScene");
  const Handle<MinigameManager> gym = Use<Scenes>().FindComponent<MinigameManager>();
  ASSERT_TRUE(gym);
  ASSERT_EQ(gym->Stations().size(), 3u);
  const std::vector<Handle<NPCModelController>> people = Use<Scenes>().FindComponents<NPCModelController>();
  for (const Handle<MinigameStation>& station : gym->Stations()) {
    SCOPED_TRACE(station->Owner().Path());
    const Handle<TriggerZone> ring = station->Owner().GetComponentInChildren<TriggerZone>();
    ASSERT_TRUE(ring);
    const Vec3 middle = ring->Owner().Position();
    for (const Handle<NPCModelController>& person : people) {
      Vec3 apart = person->Owner().Position() - middle;
      apart.y = 0;
      EXPECT_GT(glm::length(apart), 1.5f) << person->Owner().Path();
    }
    Player().Owner().SetPosition(_start);
    Frames(2);
    Player().GetCameraSystem().TurnEyesTo(middle);
    Wait(0.5f);
    Use<InputDevices>().Post(input_event::Button{Key::W, true});
    RunUntil([&] { return gym->ActiveMinigame() == station.Get(); }, 8);
    Use<InputDevices>().Post(input_event::Button{Key::W, false});
    EXPECT_EQ(gym->ActiveMinigame(), station.Get());
    station->ExitStation();
    Wait(1);
  }
  Leave();
}

// The neighbour drops in by the sofa: a step from it, and away from where he comes in by the door and from the bed
// where he wakes.
TEST_F(ReachTest, TheNeighbourWaitsByTheSofaOutOfTheWay) {
  Enter("HomeScene");
  const Handle<NPCController> visit = Find<NPCController>("neighbour");
  ASSERT_TRUE(visit && visit->Owner().IsActiveInHierarchy());
  const Vec3 her = visit->Owner().Position();
  const auto apart = [&her](Vec3 point) {
    Vec3 between = point - her;
    between.y = 0;
    return glm::length(between);
  };
  const Handle<Collider> sofa = Find<InteracableBase>("Sofa")->Owner().GetComponent<Collider>();
  const Handle<Collider> bed = Find<InteracableBase>("Bed")->Owner().GetComponent<Collider>();
  EXPECT_LT(apart(sofa->ClosestPoint(her)), 0.6f);
  EXPECT_GT(apart(bed->ClosestPoint(her)), 2.5f);
  EXPECT_GT(apart(_start), 2.5f);
  Leave();
}

// Walking or running at a home's windows from the door, from across the room and from round its people, straight on
// or at a slant that slides him along the sill, the bookcase, the furniture or someone standing there, his eyes stop a
// good step from the glass and from the curtains at either side of it, a metre and 90 cm, rather than with the whole
// view out or a curtain filling the screen.
TEST_F(ReachTest, WalkingAtTheWindowsKeepsTheEyesAStepFromGlassAndCurtains) {
  struct Home {
    const char* name;
    std::vector<float> windows;  // The middle of each window, along x.
    float glass;                 // Where the windows stand, along z.
    float across;                // How far to either side of the middle the walks set out.
    std::vector<Vec3> from;      // Spots before the windows to set out from as well.
  };
  const Home homes[] = {
      {"HomeScene", {-2.1f, 2.1f}, 3.5f, 4.2f, {{1.5f, 0, 2.3f}, {-2.5f, 0, 2.3f}, {0, 0, 2.3f}, {0.7f, 0, 2.3f}}},
      {"LoftScene", {-3.5f, 0, 3.5f}, 4.0f, 5.2f, {{-3.5f, 0, 2.8f}, {2.9f, 0, 2.8f}, {1.75f, 0, 2.8f}}},
      {"StudioScene", {0}, 3.0f, 3.2f, {{-0.3f, 0, 1.8f}}},
  };
  // Each window's curtains hang from 1.15 to 1.53 m to either side of its middle, 5 to 16 cm inside the glass.
  const auto fromCurtains = [](const Home& home, Vec3 eyes) {
    float nearest = 10;
    for (const float middle : home.windows) {
      for (const float side : {-1.0f, 1.0f}) {
        const float inner = middle + side * 1.15f;
        const float outer = middle + side * 1.53f;
        const float x = std::max({std::min(inner, outer) - eyes.x, 0.0f, eyes.x - std::max(inner, outer)});
        const float z = std::max({home.glass - 0.16f - eyes.z, 0.0f, eyes.z - (home.glass - 0.05f)});
        nearest = std::min(nearest, std::hypot(x, z));
      }
    }
    return nearest;
  };
  const auto fromGlass = [](const Home& home, Vec3 eyes) {
    float nearest = 10;
    for (const float middle : home.windows) {
      if (std::abs(eyes.x - middle) < 1.2f) {
        nearest = std::min(nearest, home.glass - eyes.z);
      }
    }
    return nearest;
  };
  // Long frames, as on a slow machine, take him no further.
  for (const float frame : {1.0f / 60, 0.1f, 0.25f}) {
    for (const Home& home : homes) {
      frameSeconds = frame;
      SCOPED_TRACE(fmt::format("{} frame {}", home.name, frame));
      Enter(home.name);
      std::vector<Vec3> spots = home.from;
      spots.push_back(_start);
      for (float x = -home.across; x <= home.across; x += 0.4f) {
        spots.emplace_back(x, 0, home.glass - 1.4f);
        spots.emplace_back(x, 0, home.glass - 2.4f);
      }
      for (const Handle<NPCModelController>& person : Use<Scenes>().FindComponents<NPCModelController>()) {
        for (int side = 0; side < 8; ++side) {
          const float angle = static_cast<float>(side) * kPi / 4;
          spots.push_back(person->Owner().Position() + Vec3(std::sin(angle), 0, std::cos(angle)) * 0.9f);
        }
      }
      float curtains = 10;
      float glass = 10;
      std::string nearCurtains;
      std::string nearGlass;
      for (Vec3 spot : spots) {
        spot.y = _floor;
        const std::optional<Vec3> standing = Navigation::SamplePosition(spot, 0.2f);
        std::vector<Vec3> way;
        if (!standing || !Navigation::CalculatePath(_start, *standing, way)) {
          continue;
        }
        for (int heading = -80; heading <= 80; heading += 20) {
          Player().Owner().SetPosition(*standing);
          Frames(2);
          const float angle = glm::radians(static_cast<float>(heading));
          Player().GetCameraSystem().TurnEyesTo(*standing + Vec3(std::sin(angle) * 5, 1.5f, std::cos(angle) * 5));
          Wait(0.1f);
          Use<InputDevices>().Post(input_event::Button{Key::LeftShift, heading % 40 == 0});
          Use<InputDevices>().Post(input_event::Button{Key::W, true});
          for (int step = 0; step < RoundToInt(1.5f / frameSeconds); ++step) {
            Frames();
            const Vec3 eyes = MainCamera().CameraObject().Position();
            const auto where = [&] {
              return fmt::format("setting out from {:.2f} {:.2f} at {} degrees, the eyes at {:.2f} {:.2f}", standing->x,
                                 standing->z, heading, eyes.x, eyes.z);
            };
            if (fromCurtains(home, eyes) < curtains) {
              curtains = fromCurtains(home, eyes);
              nearCurtains = where();
            }
            if (fromGlass(home, eyes) < glass) {
              glass = fromGlass(home, eyes);
              nearGlass = where();
            }
          }
          Use<InputDevices>().Post(input_event::Button{Key::W, false});
          Use<InputDevices>().Post(input_event::Button{Key::LeftShift, false});
          Frames(3);
        }
      }
      EXPECT_GT(glass, 1.05f) << nearGlass;
      EXPECT_GT(curtains, 0.9f) << nearCurtains;
      Leave();
    }
  }
}

// Walking or running into each of a place's people, from every side that he can stand at, he is stopped a step
// short: his eyes stay half a metre from the middle of every head in the room, out of the face.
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
    // A spot inside someone else is no place to walk in from.
    const float reach = Player().Owner().GetComponent<CharacterController>()->Geometry().radius;
    const auto standsInSomeone = [&people, reach] {
      return std::ranges::any_of(people, [reach](const Handle<NPCModelController>& person) {
        const Collider& column = *person->Owner().FindDescendant("Column")->GetComponent<Collider>();
        Vec3 apart = column.WorldCenter() - Player().Owner().Position();
        apart.y = 0;
        return glm::length(apart) < column.Geometry().radius + reach;
      });
    };
    const Vec3 start = Player().Owner().Position();
    float nearest = 10;
    std::string into;
    for (const Handle<NPCModelController>& person : people) {
      const GameObject& head = *person->Owner().FindDescendant("Head");
      for (int side = 0; side < 8; ++side) {
        const float angle = static_cast<float>(side) * kPi / 4;
        StandBefore(head, head.Position() + Vec3(std::sin(angle), 0, std::cos(angle)), 1.5f);
        if (standsInSomeone()) {
          continue;
        }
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
    EXPECT_GT(nearest, 0.5f) << into;
  }
}

}  // namespace
}  // namespace hg

/*
 * Takes the player through the garage, where he browses his cars in one of two slots and confirms
 * which one stands there. A visit starts with an interaction at the slot and ends with a cancel or
 * with the exit to the map, and the selection has to be shown before it can be browsed. The owned
 * vehicles stat records the slot beside each car, and the tests read it to see that browsing alone
 * changes nothing and that a confirmed car leaves its former slot. The remaining tests cover the
 * camera's orbit and a garage without cars.
 */
#include "game/shops/garage.h"
#include "engine/input/input_devices.h"
#include "game/economy/items/inventory.h"
#include "game/economy/items/vehicle.h"
#include "game/player/equipment.h"
#include "game/town/town_test.h"
#include "game/world/interaction/interactable.h"
#include "game/world/player/player_controller.h"

namespace hg {
namespace {

class GarageTest : public TownTest {
 protected:
  static PlayerController& Player() { return PlayerSystem().GetPlayerController()->GetPlayer(); }
  // Each entry reads as the car's name, an @ and its slot. Nothing after the @ means that the car
  // stands in no slot, as in "vehicle_car_cheap@".
  static std::vector<std::string> Owned() {
    std::vector<std::string> names;
    for (const OwnedVehicleData& car : PlayerStat<OwnedVehiclesStat>().BaseValue()) {
      names.push_back(ItemCatalogue().Get(car.Guid)->Name + "@" + car.SlotId);
    }
    return names;
  }
  // This is the car on view, which while browsing need not be the one confirmed for the slot.
  static std::string Shown(const VehicleSlot& slot) {
    return slot.ShownCar() ? ItemCatalogue().Get(slot.ShownCar()->Guid())->Name : "";
  }
  // The first entry of the vehicle group is the car in use. At least one must be equipped, since
  // at(0) throws on an empty list.
  static std::string Equipped() {
    const auto group = PlayerSystem().EquipmentManager().GetEquipmentGroup<VehicleEquipmentGroup>();
    return ItemCatalogue().Get(group->EquipIdList.at(0))->Name;
  }
  void Enter(const char* bay) {
    Find<InteracableBase>(bay)->InteractObject(0, &Player());
    Wait(1);
  }
};

TEST_F(GarageTest, ANewCareerOwnsTheTwoStartingCarsOnce) {
  // The count is taken before the garage loads, so a second copy of the starting cars added on
  // entry would show up.
  const size_t stashed = PlayerStash().GetStashedItems().size();
  GoTo("GarageScene");
  EXPECT_EQ(Owned(), (std::vector<std::string>{"vehicle_car_cheap@", "vehicle_car_mediocre@"}));
  EXPECT_EQ(PlayerStash().GetStashedItems().size(), stashed) << "the stash had them already";
  PlayerStash().Add("vehicle_car_sport");
  // The purchase reaches the owned list through the stash, without the scene being loaded again.
  EXPECT_EQ(Owned().back(), "vehicle_car_sport@") << "a car bought is his too";
}

TEST_F(GarageTest, BrowsingWrapsAndConfirmingMovesACarFromTheOtherSlot) {
  GoTo("GarageScene");
  const Handle<VehicleSlot> left = Find<VehicleSlot>("Left");
  const Handle<VehicleSlot> right = Find<VehicleSlot>("Right");
  Enter("Left");
  ASSERT_TRUE(left->IsActive() && Player().IsInteracting());
  left->ShowCarSelectionUI();
  left->PreviousVehicle();
  EXPECT_EQ(Shown(*left), "vehicle_car_cheap") << "with no car browsed both start at the first";
  left->PreviousVehicle();
  EXPECT_EQ(Shown(*left), "vehicle_car_mediocre") << "from the first, back to the last";
  left->NextVehicle();
  EXPECT_EQ(Shown(*left), "vehicle_car_cheap");
  left->HideCarSelectionUI();
  EXPECT_EQ(std::pair(Shown(*left), Owned().front()), std::pair(std::string(), std::string("vehicle_car_cheap@")))
      << "going back without confirming changes nothing";
  left->ShowCarSelectionUI();
  // Going back has also cleared the browsing position. From no car, two steps lead to the first
  // and then the second; from the cheap car they would wrap round to the cheap one again.
  left->NextVehicle();
  left->NextVehicle();
  left->ConfirmSelectedCar();
  EXPECT_EQ(Owned(), (std::vector<std::string>{"vehicle_car_cheap@", "vehicle_car_mediocre@garage_left"}));
  EXPECT_EQ(Equipped(), "vehicle_car_mediocre");
  left->Cancel();
  Wait(1);
  EXPECT_FALSE(Player().IsInteracting());
  EXPECT_TRUE(Player().HasWorldInput());

  Enter("Right");
  right->ShowCarSelectionUI();
  right->NextVehicle();
  // The second car can be chosen here although it stands in the left slot. Confirming moves it,
  // which changes its one slot entry and empties the left slot.
  right->NextVehicle();
  right->ConfirmSelectedCar();
  EXPECT_EQ(Owned(), (std::vector<std::string>{"vehicle_car_cheap@", "vehicle_car_mediocre@garage_right"}));
  EXPECT_EQ(Shown(*left), "") << "a car stands in one slot at a time";
  right->ExitToMap();
  Wait(3);
  EXPECT_EQ(Service<IWorldSetupManager>()->CurrMainWorldId(), "MapScene");
}

TEST_F(GarageTest, TheRightStickOrbitsTheCarAtItsRadius) {
  GoTo("GarageScene");
  const Handle<VehicleSlot> left = Find<VehicleSlot>("Left");
  Enter("Left");
  const float before = left->OrbitAngle();
  InputDevices& devices = Use<InputDevices>();
  // The gamepad is plugged in first, so that the stick's movement comes from a connected device.
  devices.Post(input_event::GamepadPlugged{true});
  devices.Post(input_event::StickAt{Stick::Right, {1, 0}});
  Wait(0.5f);
  devices.Post(input_event::StickAt{Stick::Right, {0, 0}});
  const float turned = left->OrbitAngle() - before;
  // A full push for half a second at speed 5 turns the view by 1.25 radians. The tolerance allows
  // for the frames at which the stick's changes take effect.
  EXPECT_NEAR(turned, 0.5f * 5 * 0.5f, 0.2f) << "half a radian a second for each unit of speed";
  Wait(1);
  EXPECT_NEAR(left->OrbitAngle() - before, turned, 1e-4f) << "a centred stick holds the view";
  const Vec3 camera = left->Owner().Find("Camera")->LocalPosition();
  // The height is left out, as the radius of 4 is measured in the horizontal plane.
  EXPECT_NEAR(glm::length(Vec2(camera.x, camera.z)), 4, 0.01f);
  // The orbit angle may grow past a full turn, while atan2 stays between -pi and pi. The remainder
  // brings it into that range: 4 radians become about -2.28.
  EXPECT_NEAR(std::atan2(camera.z, camera.x), std::remainder(before + turned, 2 * glm::pi<float>()), 0.01f);
}

TEST_F(GarageTest, WithoutACarTheSlotRefusesAndGivesEveryShortcutBack) {
  GoTo("GarageScene");
  for (const char* car : {"vehicle_car_cheap", "vehicle_car_mediocre"}) {
    PlayerStash().Remove(car);
  }
  // The owned list is a stat of its own beside the stash, so both are emptied. The slot is then
  // constructed again to start from the empty list.
  PlayerStat<OwnedVehiclesStat>().SetBaseValue({});
  Find<VehicleSlot>("Left")->ConstructSystem();
  Enter("Left");
  EXPECT_FALSE(Find<VehicleSlot>("Left")->IsActive());
  EXPECT_FALSE(Player().IsInteracting());
  EXPECT_TRUE(Player().HasWorldInput());
}

}  // namespace
}  // namespace hg

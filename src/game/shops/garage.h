#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/tween/tween.h"
#include "game/player/stats/stat_kinds.h"
#include "game/world/interaction/interaction.h"
#include "game/world/setup/game_world.h"

namespace hg {

class Vehicle;
class VirtualCamera;

// For the signal bus: a car has just been parked in a slot of the garage.
struct VehiclePlacedInSlotSignal {
  OwnedVehicleData PlacedVehicleData;
};

// The little jump of a car that comes into view in a parking slot.
class VehicleAnimation final : public Component {
 public:
  static void Describe(Type<VehicleAnimation>& type);

  void SlideIn();
  // Gives the car back to its pool.
  void SlideOut();

 private:
  void OnDisable() override;
  void Reset();

  float _scale = 0.1f;
  float _rotation = 10;
  float _animDuration = 0.5f;
  float _originalScale = 1;
  Tween _scaleTween;
  Tween _rotationTween;
};

// A parking slot of the garage: it shows the car parked there, lets the player walk round it with the camera, browse
// his cars of the slot's type, park another and drive out to the map in the one he chose.
class VehicleSlot final : public InteractionActionAbstract, public IWorldSystemToGameWorld {
 public:
  static constexpr const char* kStartingCars[] = {"vehicle_car_cheap", "vehicle_car_mediocre"};

  static void Describe(Type<VehicleSlot>& type);

  using InteractionActionAbstract::Init;
  void Init() override;
  void ConstructSystem() override;
  void DeconstructSystem() override {}
  void Interact(IPlayerController* player) override;

  void ShowCarSelectionUI();
  void NextVehicle();
  void PreviousVehicle();
  void ConfirmSelectedCar();
  void HideCarSelectionUI();
  void ExitToMap();
  void Cancel();

  const std::vector<OwnedVehicleData>& Cars() const { return _vehicles; }
  // The car on show: the browsed one while choosing, else the parked one; null for none.
  Handle<Vehicle> ShownCar() const { return _browsedCar ? _browsedCar : _currentCar; }
  int BrowsedIndex() const { return _browsedIndex; }
  bool IsActive() const { return _isActive; }
  float OrbitAngle() const { return _angle; }

 private:
  void OnUpdate() override;
  void OnDestroy() override;
  void OnVehiclePlaced(const VehiclePlacedInSlotSignal& signal);
  // The cars the player had at his start, given once to a career that owns none.
  static void GrantStartingCars();
  // Cars bought since are his too, parked nowhere yet.
  static void AddBoughtCars();
  void FillSlotList();
  void OnStashChanged();
  Handle<Vehicle> SpawnCar(int index);
  void Browse(int index);
  void EquipCurrentCar() const;
  void PlaceCurrentCar();
  void ShowButtons();

  std::string _slotID;
  std::string _slotType = "car";
  Handle<GameObject> _slotUI;
  Handle<GameObject> _selectionUI;
  Handle<GameObject> _selectionButton;
  Handle<GameObject> _driveOutButton;
  Handle<GameObject> _confirmSelectionButton;
  Handle<VirtualCamera> _vCam;
  float _cameraDistance = 4;
  float _cameraSpeed = 5;

  float _angle = 0;
  Vec3 _cameraStart{0};
  Vec3 _cameraVelocity{0};
  Vec2 _lastPointer{0};
  std::vector<OwnedVehicleData> _vehicles;
  Handle<Vehicle> _currentCar;
  int _currentIndex = 0;
  Handle<Vehicle> _browsedCar;
  int _browsedIndex = -1;
  Handle<VirtualCamera> _cameraBefore;
  bool _isActive = false;
  bool _pressedOnEmptySpace = false;
  bool _isConfirmed = false;
};

}  // namespace hg

/*
 * Runs the garage's parking slots: browsing cars, parking one, turning the camera round it and
 * driving off. The owned cars live in a player stat, and a slot works on a filtered copy in
 * _vehicles, so parking has to change both. ConstructSystem shows the parked car, Interact begins
 * a visit and Cancel undoes it. A browsed car is spawned for show, and the stat learns of it in
 * ConfirmSelectedCar. Slots tell each other of a move through VehiclePlacedInSlotSignal.
 */
#include "game/shops/garage.h"

#include <cmath>

#include "engine/base/time.h"
#include "engine/camera/virtual_camera.h"
#include "engine/scene/object_pool.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/event_system.h"
#include "game/core/runtime/cursor_service.h"
#include "game/core/scenes/scene_loading.h"
#include "game/core/signals.h"
#include "game/economy/items/inventory.h"
#include "game/economy/items/vehicle.h"
#include "game/player/equipment.h"
#include "game/player/player_system.h"
#include "game/player/stats/stat_kinds.h"
#include "game/ui/popups/floating_text_canvas.h"
#include "game/world/camera/camera_manager.h"
#include "game/world/input/inputs.h"
#include "game/world/player/player_controller.h"
#include "game/world/setup/world_setup.h"

namespace hg {
namespace {

constexpr float kCameraSmoothing = 0.1f;
// As the look of first-person play scales the pointer's movement.
constexpr float kPointerToLook = 0.05f;
// A stick held right over turns the view half a radian a second for each unit of the slot's speed.
constexpr float kStickToLook = 0.5f;
constexpr int kPunchVibrato = 10;

OwnedVehiclesStat& OwnedVehicles() {
  return PlayerStat<OwnedVehiclesStat>();
}

}  // namespace

void VehicleAnimation::Describe(Type<VehicleAnimation>& type) {
  using Self = VehicleAnimation;
  type.Field("scale", &Self::_scale).Field("rotation", &Self::_rotation);
  type.Field("animDuration", &Self::_animDuration).Field("originalScale", &Self::_originalScale);
}
HG_REGISTER(VehicleAnimation, Component)

void VehicleAnimation::SlideIn() {
  _scaleTween.Complete();
  Owner().SetActive(true);
  const auto reset = [this] { Reset(); };
  _scaleTween = TweenPunchScale(this, Vec3(_scale), _animDuration, kPunchVibrato, 1).OnComplete(reset).OnKill(reset);
  _rotationTween =
      TweenPunchRotation(this, Vec3(0, 0, _rotation), _animDuration, kPunchVibrato, 1).OnComplete(reset).OnKill(reset);
}

void VehicleAnimation::SlideOut() {
  ObjectPool::Return(&Owner());
}

void VehicleAnimation::Reset() {
  Owner().SetLocalScale(Vec3(_originalScale));
  Owner().SetLocalRotation(Quat(1, 0, 0, 0));
}

// Killing the tweens runs the reset attached in SlideIn, so a car disabled in mid-jump does not
// keep a half-punched scale or rotation for its next use.
void VehicleAnimation::OnDisable() {
  _scaleTween.Kill();
  _rotationTween.Kill();
}

void VehicleSlot::Describe(Type<VehicleSlot>& type) {
  using Self = VehicleSlot;
  type.Field("slotID", &Self::_slotID).Field("slotType", &Self::_slotType);
  type.Field("slotUI", &Self::_slotUI).Field("selectionUI", &Self::_selectionUI);
  type.Field("selectionButton", &Self::_selectionButton).Field("driveOutButton", &Self::_driveOutButton);
  type.Field("confirmSelectionButton", &Self::_confirmSelectionButton).Field("vCam", &Self::_vCam);
  type.Field("cameraDistance", &Self::_cameraDistance).Field("cameraSpeed", &Self::_cameraSpeed);
  type.Method("ShowCarSelectionUI", &Self::ShowCarSelectionUI).Method("NextVehicle", &Self::NextVehicle);
  type.Method("PreviousVehicle", &Self::PreviousVehicle).Method("ConfirmSelectedCar", &Self::ConfirmSelectedCar);
  type.Method("HideCarSelectionUI", &Self::HideCarSelectionUI).Method("ExitToMap", &Self::ExitToMap);
  type.Method("Cancel", &Self::Cancel);
}
HG_REGISTER(VehicleSlot, InteractionActionAbstract, IWorldSystemToGameWorld)

void VehicleSlot::Init() {
  Signals().SubscribeTo<VehiclePlacedInSlotSignal>(this, &VehicleSlot::OnVehiclePlaced);
  _cameraStart = _vCam->Owner().LocalPosition();
  // The starting cars are added before the subscription to the stash below, so adding them does
  // not call this slot's OnStashChanged.
  if (OwnedVehicles().BaseValue().empty()) {
    GrantStartingCars();
  }
  PlayerStash().InventoryChanged.Subscribe(this, &VehicleSlot::OnStashChanged);
}

// New cars go to the end of the stat and FillSlotList keeps its order, so _currentIndex and
// _browsedIndex still mean the same cars afterwards.
void VehicleSlot::OnStashChanged() {
  AddBoughtCars();
  FillSlotList();
}

// Works on a copy and compares by Guid, so a car already recorded is not added twice and keeps its
// SlotId. The stat is written once, and just when the list has grown.
void VehicleSlot::AddBoughtCars() {
  std::vector<OwnedVehicleData> owned = OwnedVehicles().BaseValue();
  const size_t before = owned.size();
  for (const std::shared_ptr<StashItem>& item : PlayerStash().GetStashedItems()) {
    if (item->ItemData()->HasLabel("car") &&
        std::ranges::find(owned, item->Guid(), &OwnedVehicleData::Guid) == owned.end()) {
      owned.push_back({.Guid = item->Guid()});
    }
  }
  if (owned.size() != before) {
    OwnedVehicles().SetBaseValue(std::move(owned));
  }
}

void VehicleSlot::OnDestroy() {
  Signals().UnsubscribeFrom<VehiclePlacedInSlotSignal>(this);
}

void VehicleSlot::GrantStartingCars() {
  // A new career has them in its stash already, and a car does not stack: each is added only when it is missing.
  for (const char* name : kStartingCars) {
    const std::shared_ptr<ItemData> car = ItemCatalogue().Get(name);
    if (car && !PlayerStash().Exists(car->Guid)) {
      PlayerStash().Add(car->Guid);
    }
  }
  AddBoughtCars();
}

void VehicleSlot::ConstructSystem() {
  AddBoughtCars();
  FillSlotList();
  const auto parked = std::ranges::find(_vehicles, _slotID, &OwnedVehicleData::SlotId);
  if (parked != _vehicles.end()) {
    _currentIndex = static_cast<int>(parked - _vehicles.begin());
    _currentCar = SpawnCar(_currentIndex);
  }
}

void VehicleSlot::FillSlotList() {
  _vehicles.clear();
  for (const OwnedVehicleData& owned : OwnedVehicles().BaseValue()) {
    const std::shared_ptr<ItemData> item = ItemCatalogue().Find(owned.Guid);
    // SpawnCar relies on these tests and repeats none of them: the catalogue knows the item, its
    // label fits the slot and its prefab is a Vehicle.
    if (item && item->HasLabel(_slotType) && item->WorldItemPrefab.As<Vehicle>()) {
      _vehicles.push_back(owned);
    }
  }
}

Handle<Vehicle> VehicleSlot::SpawnCar(int index) {
  const std::shared_ptr<ItemData> item = ItemCatalogue().Get(_vehicles.at(static_cast<size_t>(index)).Guid);
  const Handle<Vehicle> car = ObjectPool::Spawn(item->WorldItemPrefab.As<Vehicle>(), &Owner());
  car->Owner().SetLocalPosition(Vec3(0));
  car->Owner().SetLocalRotation(Quat(1, 0, 0, 0));
  car->Owner().SetActive(true);
  return car;
}

void VehicleSlot::Interact(IPlayerController* player) {
  _player = player;
  if (_vehicles.empty()) {
    ShowToast("You don't own any cars yet.");
    // Leaving the station gives back its input group, and with it the player's shortcuts.
    ExitStation();
    return;
  }
  _player->StartInteraction();
  _player->GetPlayer().ChangePlayerAppearance("Full_Off");
  ShowButtons();
  _cameraBefore = Service<ICameraManager>()->CurrentVCam();
  if (_cameraBefore) {
    // The slot's camera goes one below the camera in use, so 10 gives 9, and does not outrank it
    // on activation. SwitchVirtualCamera below makes the change.
    _vCam->SetPriority(_cameraBefore->Priority() - 1);
  }
  _vCam->Owner().SetActive(true);
  const Vec3 local = _vCam->Owner().LocalPosition();
  // The inverse of the cos and sin in OnUpdate, so the orbit begins on the side where the camera
  // stands. At x 0 and z 4 the angle is about 1.57.
  _angle = std::atan2(local.z, local.x);
  Service<ICameraManager>()->SwitchVirtualCamera(_vCam.Get());
  _isActive = true;
  _slotUI->SetActive(true);
  CursorService::FreeCursorRequest(this);
  CursorService::ShowCursorRequest(this);
}

void VehicleSlot::ShowButtons() {
  _driveOutButton->SetActive(_currentCar != nullptr);
  _selectionButton->SetActive(_vehicles.size() != 1);
}

void VehicleSlot::OnUpdate() {
  if (!_isActive) {
    return;
  }
  // The pointer's own press and movement, a finger's as well as the mouse's, or the right stick: the player's look is
  // off while he stands at the slot.
  Inputs& inputs = GetInputs();
  const Vec2 pointer = inputs.UI.Point.ReadVector();
  // A press on a button does not start a turn. Storing the press position makes the first frame of
  // a drag count as no movement.
  if (inputs.UI.Click.WasPressedThisFrame() && !Use<UiInput>().IsPointerOverUI()) {
    _pressedOnEmptySpace = true;
    _lastPointer = pointer;
    CursorService::HideCursorRequest(this);
  }
  float look = inputs.UI.Orbit.ReadVector().x * kStickToLook;
  if (_pressedOnEmptySpace) {
    // exchange returns the last frame's position and stores the new one. From x 100 to 110 look
    // grows by 0.5; at a speed of 5 and a frame of 0.02 seconds the angle grows by 0.05.
    look += (pointer.x - std::exchange(_lastPointer, pointer).x) * kPointerToLook;
  }
  _angle += look * _cameraSpeed * Time::Delta();
  // The camera keeps gliding after the input stops until it stands where the angle says.
  GameObject& camera = _vCam->Owner();
  const Vec3 target(_cameraDistance * std::cos(_angle), camera.LocalPosition().y, _cameraDistance * std::sin(_angle));
  camera.SetLocalPosition(SmoothDamp(camera.LocalPosition(), target, _cameraVelocity, kCameraSmoothing, Time::Delta()));
  if (inputs.UI.Click.WasReleasedThisFrame()) {
    _pressedOnEmptySpace = false;
    CursorService::ShowCursorRequest(this);
  }
}

void VehicleSlot::ShowCarSelectionUI() {
  if (!_currentCar) {
    _confirmSelectionButton->SetActive(false);
  }
  _browsedCar = _currentCar;
  _browsedIndex = _currentCar ? _currentIndex : -1;
  _isConfirmed = false;
  _slotUI->SetActive(false);
  _selectionUI->SetActive(true);
}

void VehicleSlot::Browse(int index) {
  if (_browsedCar) {
    _browsedCar->GetComponent<VehicleAnimation>()->SlideOut();
  }
  // The parked car itself has just gone back to the pool, so its handle must not be kept. The stat
  // and _vehicles still name it, and HideCarSelectionUI brings it back from there.
  if (_browsedCar == _currentCar) {
    _currentCar = nullptr;
  }
  _browsedIndex = index;
  _browsedCar = SpawnCar(index);
  if (const Handle<VehicleAnimation> animation = _browsedCar->GetComponent<VehicleAnimation>()) {
    animation->SlideIn();
  }
  _confirmSelectionButton->SetActive(true);
}

void VehicleSlot::NextVehicle() {
  const int count = static_cast<int>(_vehicles.size());
  Browse(_browsedCar ? (_browsedIndex + 1) % count : 0);
}

void VehicleSlot::PreviousVehicle() {
  const int count = static_cast<int>(_vehicles.size());
  // count is added first because % of a negative number is not positive in C++. Of three cars,
  // index 0 gives (0 - 1 + 3) % 3 = 2.
  Browse(_browsedCar ? (_browsedIndex - 1 + count) % count : 0);
}

void VehicleSlot::ConfirmSelectedCar() {
  if (!_browsedCar) {
    return;
  }
  _isConfirmed = true;
  _currentCar = _browsedCar;
  _currentIndex = _browsedIndex;
  PlaceCurrentCar();
  _browsedCar = nullptr;
  _selectionUI->SetActive(false);
  _slotUI->SetActive(true);
  ShowButtons();
}

void VehicleSlot::HideCarSelectionUI() {
  // True after browsing without a choice. Once a car is confirmed, _browsedCar is null and differs
  // from _currentCar too, so without the flag a second copy of the parked car would be spawned.
  if (!_isConfirmed && _browsedCar != _currentCar) {
    if (_browsedCar) {
      _browsedCar->GetComponent<VehicleAnimation>()->SlideOut();
    }
    const auto parked = std::ranges::find(_vehicles, _slotID, &OwnedVehicleData::SlotId);
    if (parked != _vehicles.end()) {
      _currentIndex = static_cast<int>(parked - _vehicles.begin());
      _currentCar = SpawnCar(_currentIndex);
      _currentCar->GetComponent<VehicleAnimation>()->SlideIn();
    }
  }
  _browsedCar = nullptr;
  _browsedIndex = -1;
  _selectionUI->SetActive(false);
  _slotUI->SetActive(true);
  ShowButtons();
}

// Takes off the first equipped vehicle before adding this one, so the new one replaces it. Callers
// make sure that _currentCar is not null.
void VehicleSlot::EquipCurrentCar() const {
  PlayerEquipmentManager& equipment = PlayerSystem().EquipmentManager();
  if (const auto group = equipment.GetEquipmentGroup<VehicleEquipmentGroup>(); group && !group->EquipIdList.empty()) {
    equipment.RemoveEquipment<VehicleEquipmentGroup>(group->EquipIdList.front());
  }
  equipment.TryAddEquipment<VehicleEquipmentGroup>(_currentCar->Guid());
}

// Parks _currentCar in the stat, then in _vehicles, then tells the other slots. If one car stands
// here and the chosen one in another slot, the first loses its SlotId, and the chosen one's is
// overwritten, which frees the other slot.
void VehicleSlot::PlaceCurrentCar() {
  EquipCurrentCar();
  std::vector<OwnedVehicleData> owned = OwnedVehicles().BaseValue();
  for (OwnedVehicleData& car : owned) {
    if (car.SlotId == _slotID) {
      car.SlotId.clear();
    }
  }
  const auto placed = std::ranges::find(owned, _currentCar->Guid(), &OwnedVehicleData::Guid);
  if (placed == owned.end()) {
    return;
  }
  placed->SlotId = _slotID;
  // Copied while placed still points into owned, whose contents are moved into the stat on the
  // next line.
  const OwnedVehicleData signal = *placed;
  OwnedVehicles().SetBaseValue(std::move(owned));
  for (OwnedVehicleData& car : _vehicles) {
    car.SlotId = car.Guid == signal.Guid ? _slotID : (car.SlotId == _slotID ? "" : car.SlotId);
  }
  Signals().Raise(VehiclePlacedInSlotSignal{signal});
}

void VehicleSlot::OnVehiclePlaced(const VehiclePlacedInSlotSignal& signal) {
  if (signal.PlacedVehicleData.SlotId == _slotID) {
    return;
  }
  for (OwnedVehicleData& car : _vehicles) {
    if (car.Guid == signal.PlacedVehicleData.Guid) {
      car.SlotId = signal.PlacedVehicleData.SlotId;
    }
  }
  // A car stands in one slot at a time, so the one shown here leaves when another slot takes it.
  if (_currentCar && _currentCar->Guid() == signal.PlacedVehicleData.Guid) {
    ObjectPool::Return(&_currentCar->Owner());
    _currentCar = nullptr;
    _currentIndex = 0;
  }
}

void VehicleSlot::ExitToMap() {
  // Equipped again because another slot may have equipped its own car since this one was parked.
  if (_currentCar) {
    EquipCurrentCar();
  }
  Service<IWorldSetupManager>()->LoadSetup(SceneIDs::kMapScene, true).Forget();
}

void VehicleSlot::Cancel() {
  _slotUI->SetActive(false);
  _isActive = false;
  _pressedOnEmptySpace = false;
  if (_cameraBefore) {
    Service<ICameraManager>()->SwitchVirtualCamera(_cameraBefore.Get());
  }
  _vCam->Owner().SetActive(false);
  // Interact takes its first angle from this position, so the next visit starts from the same side
  // as this one.
  _vCam->Owner().SetLocalPosition(_cameraStart);
  CursorService::RemoveLockCursorRequest(this);
  CursorService::RemoveVisibilityCursorRequest(this);
  ExitStation();
  if (_player) {
    _player->OpenSceneFullOnModel();
    _player->EndInteraction();
  }
}

}  // namespace hg

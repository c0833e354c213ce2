/*
 * Moves doors and drawers between check points and makes them usable as stations. Interact starts
 * a ContainerDoor's movement, the station's update drives it through DoorUpdate, and moveEndAction
 * reports the check point reached. DoorStation adds a timed closing and a partner on the other
 * side, while DrawerStations moves all its doors together. Init places the doors and should come
 * before the first interaction.
 */
#include "game/town/stations/door_stations.h"

#include "engine/base/time.h"
#include "engine/reflect/type.h"
#include "game/world/audio/audio_components.h"

namespace hg {

void TransformCheckPoint::Describe(Type<TransformCheckPoint>& type) {
  type.Field("point", &TransformCheckPoint::point).Field("rotation", &TransformCheckPoint::rotation);
}

void ContainerDoor::Describe(Type<ContainerDoor>& type) {
  using Self = ContainerDoor;
  type.Field("door", &Self::_door).Field("moveTime", &Self::_moveTime).Field("rotataionTime", &Self::_rotataionTime);
  type.Field("transformCheckPoints", &Self::_transformCheckPoints)
      .Field("currCheckPointInd", &Self::_currCheckPointInd);
}

const TransformCheckPoint& ContainerDoor::Target() const {
  // The index comes from a described field or from a caller, so it is tested at each use; an empty
  // list fails for every index.
  if (_currCheckPointInd < 0 || _currCheckPointInd >= std::ssize(_transformCheckPoints)) {
    Fail("The door {} has no check point {}.", _door->Path(), _currCheckPointInd);
  }
  return _transformCheckPoints[_currCheckPointInd];
}

// Sets the door on its current check point at once, without a movement or an end event.
void ContainerDoor::Init() const {
  _door->SetLocalPosition(Target().point);
  _door->SetLocalEuler(Target().rotation);
}

void ContainerDoor::StartMovement(int ind) {
  // Must precede the speed, which is measured towards the new target: 90 degrees in 0.5 seconds
  // gives 180 per second. A time of 0 gives speed 0, and DoorUpdate then snaps the door into
  // place.
  _currCheckPointInd = ind;
  _startTime = Time::Now();
  _rotationSpeed = _rotataionTime > 0 ? Angle(_door->LocalRotation(), Euler(Target().rotation)) / _rotataionTime : 0;
  _isMoving = true;
  _isRotating = true;
}

void ContainerDoor::DoorUpdate() {
  const auto elapsed = static_cast<float>(Time::Now() - _startTime);
  if (_isMoving && elapsed < _moveTime) {
    // Starts from the current position, not the original one, so the pace is not even: over 1
    // second from 0 to 1, updates at 0.25 and 0.5 give 0.25 and then 0.625.
    _door->SetLocalPosition(Lerp(_door->LocalPosition(), Target().point, elapsed / _moveTime));
  } else if (std::exchange(_isMoving, false)) {
    moveEndAction.Raise(_currCheckPointInd);
    _door->SetLocalPosition(Target().point);
  }
  if (_isRotating && elapsed < _rotataionTime) {
    _door->SetLocalRotation(
        RotateTowards(_door->LocalRotation(), Euler(Target().rotation), _rotationSpeed * Time::Delta()));
  } else if (std::exchange(_isRotating, false)) {
    moveEndAction.Raise(_currCheckPointInd);
    _door->SetLocalEuler(Target().rotation);
  }
}

void DoorStation::Describe(Type<DoorStation>& type) {
  type.Field("otherSide", &DoorStation::_otherSide).Field("door", &DoorStation::_door);
  type.Field("closeBackTimeDelay", &DoorStation::_closeBackTimeDelay);
  type.Field("audioComponent", &DoorStation::_audioComponent);
}
HG_REGISTER(DoorStation, InteractionActionAbstract)

void DoorStation::Init(StationExit stationExitAction) {
  InteractionActionAbstract::Init(std::move(stationExitAction));
  _door.Init();
  // Keeps a repeated Init from adding a second subscription.
  _door.moveEndAction.Unsubscribe(this);
  _door.moveEndAction.Subscribe(this, &DoorStation::OnMoveEnded);
}

void DoorStation::Interact(IPlayerController* player) {
  // An open partner takes over the interaction, so using this side acts on that door. This station
  // is left before the other one is entered.
  if (_door.IsFree() && _otherSide && _otherSide->IsDoorOn()) {
    ExitStation();
    _otherSide->Interact(player);
    return;
  }
  // While the door is moving, the interaction changes nothing and just leaves the station.
  if (_door.IsFree()) {
    _isDoorOn = !_isDoorOn;
    _door.StartMovement();
    if (_audioComponent) {
      _audioComponent->PlayOpen();
    }
    // The delay runs from the start of the movement, so the time spent opening is part of it.
    _closeTime = Time::Now() + _closeBackTimeDelay;
    CallEnterWorkers(player);
  }
  ExitStation();
}

void DoorStation::OnUpdate() {
  _door.DoorUpdate();
  if (_isDoorOn && Time::Now() >= _closeTime) {
    _isDoorOn = false;
    _door.StartMovement();
    // No player causes the timed closing, so the workers receive null here and have to accept it.
    CallEnterWorkers(nullptr);
  }
}

void DoorStation::OnMoveEnded(int checkPoint) const {
  // Check point 0 is treated as the closed position; arriving elsewhere makes no sound.
  if (checkPoint == 0 && _audioComponent) {
    _audioComponent->PlayClose();
  }
}

void DrawerStations::Describe(Type<DrawerStations>& type) {
  type.Field("doors", &DrawerStations::_doors).Field("audioComponent", &DrawerStations::_audioComponent);
}
HG_REGISTER(DrawerStations, InteractionActionAbstract)

void DrawerStations::Init(StationExit stationExitAction) {
  InteractionActionAbstract::Init(std::move(stationExitAction));
  std::ranges::for_each(_doors, &ContainerDoor::Init);
}

void DrawerStations::Interact(IPlayerController* player) {
  if (_audioComponent && !_doors.empty()) {
    _audioComponent->PlayOpen();
  }
  // One door still moving holds back the others, which keeps them in step. The test also holds for
  // an empty list, so the workers are called even without doors.
  if (std::ranges::all_of(_doors, &ContainerDoor::IsFree)) {
    for (ContainerDoor& door : _doors) {
      door.StartMovement();
    }
    CallEnterWorkers(player);
  }
  ExitStation();
}

void DrawerStations::OnFixedUpdate() {
  std::ranges::for_each(_doors, &ContainerDoor::DoorUpdate);
}

}  // namespace hg

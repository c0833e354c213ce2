#pragma once

#include <vector>

#include "game/world/interaction/interaction.h"

namespace hg {

class DoorAudioComponent;

// A local pose.
struct TransformCheckPoint {
  static void Describe(Type<TransformCheckPoint>& type);

  Vec3 point{0};
  Vec3 rotation{0};
};

// A door or drawer that moves between two check points: 0 is closed and 1 open.
class ContainerDoor {
 public:
  static void Describe(Type<ContainerDoor>& type);

  void Init() const;
  void StartMovement() { StartMovement(_currCheckPointInd == 0 ? 1 : 0); }
  void StartMovement(int ind);
  void DoorUpdate();
  bool IsFree() const { return !_isMoving && !_isRotating; }

  // With the check point reached; once when the move ends and once when the turn does.
  Event<int> moveEndAction;

 private:
  const TransformCheckPoint& Target() const;

  Handle<GameObject> _door;
  float _moveTime = 0;
  float _rotataionTime = 0;
  std::vector<TransformCheckPoint> _transformCheckPoints;
  int _currCheckPointInd = 0;

  bool _isMoving = false;
  bool _isRotating = false;
  double _startTime = 0;
  float _rotationSpeed = 0;
};

// One side of a door that closes again by itself. The interaction ends at once, while the door still moves.
class DoorStation final : public InteractionActionAbstract {
 public:
  static void Describe(Type<DoorStation>& type);

  void Init(StationExit stationExitAction) override;
  void Interact(IPlayerController* player) override;
  bool IsDoorOn() const { return _isDoorOn; }

 private:
  void OnUpdate() override;
  void OnMoveEnded(int checkPoint) const;

  Handle<DoorStation> _otherSide;
  ContainerDoor _door;
  float _closeBackTimeDelay = 0;
  Handle<DoorAudioComponent> _audioComponent;

  bool _isDoorOn = false;
  double _closeTime = 0;
};

// Doors or drawers that open and close together.
class DrawerStations final : public InteractionActionAbstract {
 public:
  static void Describe(Type<DrawerStations>& type);

  void Init(StationExit stationExitAction) override;
  void Interact(IPlayerController* player) override;

 private:
  void OnFixedUpdate() override;

  std::vector<ContainerDoor> _doors;
  Handle<DoorAudioComponent> _audioComponent;
};

}  // namespace hg

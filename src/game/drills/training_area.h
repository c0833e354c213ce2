#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "game/core/helpers/serializable_values.h"
#include "game/core/runtime/pause_service.h"
#include "game/core/time/timers.h"
#include "game/world/input/input_manager.h"

namespace hg {

class IPlayerController;
class InteracableBase;
class Text;
class TrainingData;
class TrainingLevelSelectionPanel;

class ITriggerZoneEnterListener {
 public:
  virtual ~ITriggerZoneEnterListener() = default;
  virtual void OnEnteredZone(GameObject& obj) = 0;
};

class ITriggerZoneExitListener {
 public:
  virtual ~ITriggerZoneExitListener() = default;
  virtual void OnExitedZone(GameObject& obj) = 0;
};

// A place on the ground that reacts to one object of the required type at a time, and rests a moment after it leaves.
// Its listeners are the components of the objects it names.
class TriggerZone final : public Component, public ITriggerListener, public IPausable {
 public:
  static void Describe(Type<TriggerZone>& type);

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void Lock() { _isLocked = true; }
  void Unlock() { _isLocked = false; }
  void Pause() override { _isPaused = true; }
  void Resume() override { _isPaused = false; }
  bool IsOccupied() const { return static_cast<bool>(_interactor); }

 private:
  void OnCreate() override;
  void OnDestroy() override { UnregisterFromPauseService(); }
  void OnUpdate() override;
  // The first component, on the object or below it, of exactly the required type.
  Handle<Component> FindMatch(GameObject& entering) const;

  SerializableType _requiredType;
  std::vector<Handle<GameObject>> _enterListeners;
  std::vector<Handle<GameObject>> _exitListeners;
  float _interactionCooldown = 1;
  CountdownTimer _timer;
  Handle<GameObject> _interactor;
  bool _isLocked = false;
  bool _isPaused = false;
};

// A drill family's station: walking in opens its levels, and the player stands still until the panel closes.
class TrainingSelectionThing final : public Component, public ITriggerZoneEnterListener {
 public:
  static void Describe(Type<TrainingSelectionThing>& type);

  void OnEnteredZone(GameObject& obj) override;

 private:
  void ResetPlayerOnUIClose();

  Handle<TrainingLevelSelectionPanel> _trainingSelectionPanel;
  std::shared_ptr<TrainingData> _trainingData;
  Handle<IPlayerController> _player;
};

// A marked place on the ground at something usable, such as a gym's machine: walking onto it uses the thing as its
// first key would, while the world is his to act in.
class UseOnEnter final : public Component, public ITriggerZoneEnterListener {
 public:
  static void Describe(Type<UseOnEnter>& type);

  void OnEnteredZone(GameObject& obj) override;

 private:
  Handle<InteracableBase> _interactable;
};

// The way out: asks whether to go back to the map.
class ExitToMapThing final : public Component, public ITriggerZoneEnterListener {
 public:
  static void Describe(Type<ExitToMapThing>& type);

  void OnEnteredZone(GameObject& obj) override;

 private:
  void OnDestroy() override { Release(); }
  void ResetPlayerOnUIClose();
  void ExitToMap();
  void Release();

  Handle<IPlayerController> _player;
  InputActivation _input;
};

// Lays out a random path along the generator's children, each point a random step from the one before.
class PathGenerator final : public Component {
 public:
  static void Describe(Type<PathGenerator>& type);

  void GeneratePath() const;

 private:
  Vec3 _minStartPos{0};
  Vec3 _maxStartPos{0};
  Vec3 _minOffset{0};
  Vec3 _maxOffset{0};
};

class PathProvider final : public Component {
 public:
  static void Describe(Type<PathProvider>& type);

  int PointCount() const { return static_cast<int>(_pathPoints.size()); }
  GameObject& GetPathPoint(int index) const { return *_pathPoints.at(static_cast<size_t>(index)); }
  float GetTotalDistance() const;

 private:
  std::vector<Handle<GameObject>> _pathPoints;
};

// A random number between the two ends, both included, given in either order.
float DrawBetween(float one, float other);
// Turns towards a point at the turner's own height.
void FaceLevel(GameObject& turner, Vec3 point);

// The drill's score label, which flashes and swells a moment at every change.
class ScoreText final : public Component {
 public:
  static void Describe(Type<ScoreText>& type);

  void SetText(std::string text);

 private:
  void OnDestroy() override { _animSequence.Kill(); }
  void Rest() const;

  Handle<Text> _text;
  Color _changeColor = Color::White();
  Color _defaultColor = Color::White();
  Tween _animSequence;
};

}  // namespace hg

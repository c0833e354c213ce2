#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/task.h"
#include "engine/physics/collider.h"
#include "game/scenarios/shooting/shootable_item.h"
#include "game/scenarios/shooting/shooting_target.h"
#include "game/ui/ui_manager.h"

namespace hg {

class GoalPostResultText;
class IPlayerController;
class ShootingController;
class Text;
class VirtualCamera;
struct StationExit;

// The board: rings and twelve sectors in the local x-y plane of its centre, sector 0 straight up. Its corners lie
// round the face, ordered so that its plane faces the thrower.
class DartBoard final : public ShootingTarget {
 public:
  static void Describe(Type<DartBoard>& type);

  static constexpr int kSectorValues[] = {20, 5, 15, 10, 20, 5, 15, 10, 20, 5, 15, 10};

  std::vector<Vec3> GetAreaCorners3D() const override;
  float CalculateEarnedPoint(Vec3 position) const override;
  Plane TargetPlane() const override;
  // A dart goes where the line ends on the face of the board.
  std::optional<Vec3> AimedPoint(const Ray& sight) const override;
  void RegisterResult(float score) override;
  // An authoring aid: puts the corners on the board's rim, evenly round it. Nothing in the game calls it.
  void SpreadCorners();

 private:
  Handle<GoalPostResultText> _resultText;
  Handle<GameObject> _centerTransform;
  float _innerBullRadius = 0.02f;
  float _outerBullRadius = 0.05f;
  float _tripleRingInnerRadius = 0.15f;
  float _tripleRingOuterRadius = 0.2f;
  float _doubleRingInnerRadius = 0.25f;
  float _doubleRingOuterRadius = 0.3f;
  float _boardOuterRadius = 0.4f;
};

// One dart: it sticks where it meets the board's plane, or whatever it hits first, and reports once.
class Dart final : public ShootableItem, public ICollisionListener {
 public:
  static void Describe(Type<Dart>& type);

  void ResetSelf() override;
  virtual void OnReachedBehindTargetAreaInside();
  virtual void OnReachedBehindTargetAreaOutside();
  void OnCollisionEnter(const Collision& collision) override;

 protected:
  void OnLateUpdate() override;
  Task<> ShootCo() override;

 private:
  void Stick();
  // Where its line of flight goes through the board's face.
  Vec3 OnTheFace() const;
  void ScoreAt(Vec3 point, float particleOffset);

  Handle<GameObject> _scoreParticlePrefab;
  std::optional<Vec3> _previousPosition;
  bool _isPastGoalLine = false;
  bool _eventCalled = false;
};

// Three darts at the board from a standing spot: the score counts down from 100 and his mood rises when it is over.
class DartGameController final : public Component {
 public:
  static void Describe(Type<DartGameController>& type);

  void Interaction(Handle<IPlayerController> playerToInteraction, StationExit callback);
  void StartGame();
  void ResetGame();
  void FinishGame();
  void OnScored(float points);
  void OnFailed(ScenarioResult result);
  void OnExitPressed();

  float Score() const { return _score; }
  bool IsPlaying() const { return _isPlaying; }

 protected:
  void OnCreate() override;
  // While a stick aims, the waiting dart leans after the aim.
  void OnUpdate() override;

 private:
  Task<> StartMinigame();
  Task<> NextStepLater();
  void ShowScore() const;

  Handle<ShootingController> _shootingController;
  std::vector<Handle<ShootableItem>> _shootableItems;
  Handle<DartBoard> _target;
  int _replayCount = 3;
  float _scoreCeiling = 100;
  float _defaultMoodReward = 5;
  float _winMoodReward = 10;
  Handle<Text> _text;
  Handle<VirtualCamera> _dartCam;

  int _currentSequenceNo = 0;
  std::string _inputKey;
  HudAway _hudAway;
  Handle<VirtualCamera> _originalCam;
  Handle<IPlayerController> _player;
  Vec3 _shootableStartPos{0};
  float _score = 0;
  bool _isPlaying = false;
  // The waits before a throw; leaving the game ends them, so that no throw starts after it.
  Task<> _pendingStep;
};

}  // namespace hg

/*
 * Declares the actors that a timeline player spawns, along with two helper components. They share
 * one life cycle: Initialize receives the player and the actor's own data, and Clear runs before
 * the object returns to the pool. Footballers and keepers build on classes that hold a figure,
 * while the prop and the camera are plain components. The helpers carry signals from the timeline
 * to listeners and keyed amounts to the ball's position.
 */
#pragma once

#include <memory>

#include "game/scenarios/actors/footballer.h"
#include "game/scenarios/actors/timeline_player.h"
#include "game/scenarios/keeper/goal_keeper.h"
#include "game/scenarios/shooting/football.h"

namespace hg {

class FootballScenarioManager;
class SplineContainer;

// A prop.
class CustomTrackActor final : public Component, public ITrackActor {
 public:
  void Initialize(ITimelinePlayer& timelinePlayer, const ITrackAssetData& trackAssetData) override;
  // Nothing is borrowed in Initialize, so there is nothing to give back.
  void Clear() override {}
};

// A team-mate or an opponent. Outside a match he is one of the player's club.
class FootballerTrackActor final : public Footballer, public ITrackActor {
 public:
  void Initialize(ITimelinePlayer& timelinePlayer, const ITrackAssetData& trackAssetData) override;
  void Clear() override;
  // Has no effect on an actor without a gaze handler, or before Initialize has looked for one.
  void SetFootball(Football* football);

 private:
  Handle<FootballerLookAtIkHandler> _lookAtIK;
};

// Turns two signals on the player's figure into events.
class SequenceEndListener final : public Component {
 public:
  void SendEndSignal() { OnSequenceEnded.Raise(); }
  void SendShootingSignal() { OnShootingStarted.Raise(); }

  Event<> OnSequenceEnded;
  Event<> OnShootingStarted;
};

// The player himself. He wears his own figure, which also gets a listener for the end and shooting
// signals.
class PlayerFootballerTrackActor final : public Footballer, public ITrackActor {
 public:
  static void Describe(Type<PlayerFootballerTrackActor>& type);

  void Initialize(ITimelinePlayer& timelinePlayer, const ITrackAssetData& trackAssetData) override;
  // Footballer and ITrackActor both declare Clear, and inheriting the first does not implement the
  // second, so it is forwarded here.
  void Clear() override { Footballer::Clear(); }

 private:
  void AddListener(GameObject& model) const;

  std::shared_ptr<SignalAsset> _playerModelEndSignalAsset;
  std::shared_ptr<SignalAsset> _playerModelShootingSignalAsset;
};

// While switched on, holds its object on a spline at the amount that a timeline keys.
class SplineFollowWithTimeline final : public Component {
 public:
  static void Describe(Type<SplineFollowWithTimeline>& type);

  void Toggle(bool isActive) { _isActive = isActive; }

  Handle<SplineContainer> spline;
  // Public because the timeline writes it. It falls back to 0 when the component is disabled.
  float animationAmount = 0;

 private:
  void OnDisable() override { animationAmount = 0; }
  void OnLateUpdate() override;

  // Starts off, so the object is not moved until Toggle(true).
  bool _isActive = false;
};

// A ball that can follow a spline during the cut-scene and can shake the camera's impulse source
// when it scores.
class FootballTrackActor final : public Football, public ITrackActor {
 public:
  static void Describe(Type<FootballTrackActor>& type);

  using Football::Initialize;
  // The using line above keeps the base class's Initialize callable; this overload would hide it
  // otherwise.
  void Initialize(ITimelinePlayer& timelinePlayer, const ITrackAssetData& trackAssetData) override;
  void Clear() override;

 private:
  void OnReachedBehindTargetAreaInside() override;

  Handle<ImpulseSource> _impulseSource;
  bool _generateImpulse = true;
  // Null when the data names no spline prefab.
  Handle<GameObject> _splineParent;
  // Set while the ball is registered in a match.
  Handle<FootballScenarioManager> _manager;
};

// A keeper whose figure comes from the team named in his data, when he is in a match.
class GoalKeeperTrackActor final : public GoalKeeper, public ITrackActor {
 public:
  using GoalKeeper::Initialize;
  void Initialize(ITimelinePlayer& timelinePlayer, const ITrackAssetData& trackAssetData) override;
  void Clear() override { GoalKeeper::Clear(); }
};

// A camera for one shot. It may ride a dolly or follow a target, and may also hang from a part of
// another actor.
class VirtualCameraTrackActor final : public Component, public ITrackActor {
 public:
  void Initialize(ITimelinePlayer& timelinePlayer, const ITrackAssetData& trackAssetData) override;
  void Clear() override;

 private:
  // The spawned dolly, held until Clear returns it. Null for a camera without one.
  Handle<GameObject> _track;
};

}  // namespace hg

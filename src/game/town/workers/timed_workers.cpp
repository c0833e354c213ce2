// Workers that return at once and finish later: waits, fades, animations and seats.
#include "engine/camera/camera_behaviours.h"
#include "game/town/workers/worker_groups.h"
#include "game/world/animation/anim_runner.h"
#include "game/world/animation/ik_station.h"
#include "game/world/camera/camera_manager.h"
#include "game/world/player/player_body.h"
#include "game/world/player/player_camera.h"

namespace hg {
namespace {

// The same angle, a whole turn on or back if that brings it within the axis's range.
void SetWithinRange(AimAxis& axis, float degrees) {
  // Stays as it is if no candidate fits, even though it is then outside the range. The unchanged
  // angle is tried first, so one that already fits is never turned. For a range of -70 to 70, an
  // angle of 350 fails, 710 fails and -10 is taken.
  axis.value = degrees;
  for (const float candidate : {degrees, degrees + 360, degrees - 360}) {
    if (axis.minValue <= candidate && candidate <= axis.maxValue) {
      axis.value = candidate;
      return;
    }
  }
}

}  // namespace

// Runs its workers after a delay, between the beginning and the end of its group: RunBeginning
// comes at once, RunEnd only after stateWorkers have been run. The waiting is done in a routine,
// so it does not hold up the caller of DoWork.
class WaitWorker final : public TimedWorker {
 public:
  static void Describe(Type<WaitWorker>& type) {
    type.Field("waitTime", &WaitWorker::_waitTime).Field("stateWorkers", &WaitWorker::_stateWorkers);
  }

 private:
  void DoWork() override {
    RunBeginning();
    // Only the latest run finishes. With waitTime 2, runs at 0 s and at 1 s give two beginnings
    // but one end, at 3 s.
    StopAllRoutines();
    RunRoutine(Wait());
  }

  Task<> Wait() {
    co_await Delay(_waitTime);
    RunAll(_stateWorkers);
    RunEnd();
  }

  float _waitTime = 0;
  StateWorkers _stateWorkers;
};
HG_REGISTER(WaitWorker, TimedWorker)

class FadeInOutWorker final : public Worker {
 public:
  static void Describe(Type<FadeInOutWorker>& type) {
    using Self = FadeInOutWorker;
    type.Field("fadeDuration", &Self::_fadeDuration);
    type.Field("fadedInWorkers", &Self::_fadedInWorkers).Field("fadedOutWorkers", &Self::_fadedOutWorkers);
  }

 private:
  void DoWork() override {
    // DoWork only asks for the fade; the rest of the step happens in the two callbacks, which use
    // the state stored by Work.
    MainCamera().FadeInOut(_fadeDuration, Bind(this, &FadeInOutWorker::FadedIn),
                           Bind(this, &FadeInOutWorker::FadedOut));
  }

  void FadedIn() { RunAll(_fadedInWorkers); }

  void FadedOut() {
    RunAll(_fadedOutWorkers);
    // The root has to be checked here, since OpenRootNode itself only checks that there is a
    // state. A state without a root is left instead, and without a state neither branch has an
    // effect.
    if (_state && _state->HasRoot()) {
      OpenRootNode();
    } else {
      LeaveState();
    }
  }

  float _fadeDuration = 0.5f;
  StateWorkers _fadedInWorkers;
  StateWorkers _fadedOutWorkers;
};
HG_REGISTER(FadeInOutWorker, Worker)

class PlayerAnimationWorker final : public TimedWorker {
 public:
  static void Describe(Type<PlayerAnimationWorker>& type) {
    using Self = PlayerAnimationWorker;
    type.Field("anim", &Self::_anim).Field("isLoopAnim", &Self::_isLoopAnim);
    type.Field("animationPoint", &Self::_animationPoint).Field("customModel", &Self::_customModel);
    type.Field("startInteraction", &Self::_startInteraction);
    type.Field("endInteractionOnComplete", &Self::_endInteractionOnComplete);
    type.Field("onAnimEnd", &Self::_onAnimEnd).Field("exitWorkers", &Self::_exitWorkers);
  }

 private:
  // Places the player, starts the interaction and sets model and camera before the animation is
  // asked for; what follows the animation is in AnimComplete. Without an animationPoint he plays
  // it where he stands.
  void DoWork() override {
    RunBeginning();
    if (_animationPoint) {
      _player->GetSceneObject().SetPosition(_animationPoint->Position());
      _player->GetSceneObject().SetRotation(_animationPoint->Rotation());
    }
    if (_startInteraction) {
      _player->StartInteraction();
    }
    if (_customModel.empty()) {
      _player->OpenSceneFpsModel();
    } else {
      _player->GetModelController().SetState(_customModel);
    }
    _player->SetPlayerCinematicCam();
    // Raised before PlayAnim, so that a callback made from within that call would be accepted too.
    _isListening = true;
    _player->GetAnimator().PlayAnim(_anim, Bind(this, &PlayerAnimationWorker::AnimComplete));
  }

  void AnimComplete() {
    // Once a run that does not loop has completed, further callbacks are ignored, so the exit
    // workers and onAnimEnd come at most once for each DoWork.
    if (!_isListening) {
      return;
    }
    RunAll(_workerGroup.onAfterExitEvent);
    // A looping animation stops here on each callback: the group's workers above run again each
    // time, but the flag stays up, the exit workers do not run and the state is not left.
    if (_isLoopAnim) {
      return;
    }
    _eventGrouper.onAfterExitEvent.Raise();
    _isListening = false;
    RunAll(_exitWorkers);
    _onAnimEnd.Raise();
    // The state's exit workers are called before the interaction ends. This flag is independent of
    // startInteraction: with only that one set to false, EndInteraction is still called.
    if (_endInteractionOnComplete) {
      LeaveState();
      _player->EndInteraction();
    }
  }

  std::string _anim;
  bool _isLoopAnim = false;
  Handle<GameObject> _animationPoint;
  std::string _customModel;
  bool _startInteraction = true;
  bool _endInteractionOnComplete = true;
  WiredEvent<> _onAnimEnd;
  StateWorkers _exitWorkers;
  bool _isListening = false;
};
HG_REGISTER(PlayerAnimationWorker, TimedWorker)

// Glides the view into a seat and opens the state's menu there.
class PlayerSitWorker final : public TimedWorker {
 public:
  static void Describe(Type<PlayerSitWorker>& type) {
    using Self = PlayerSitWorker;
    type.Field("pose", &Self::_pose).Field("setPose", &Self::_setPose);
    type.Field("startCam", &Self::_startCam).Field("endCam", &Self::_endCam);
    type.Field("cameraMovementData", &Self::_cameraMovementData);
    type.Field("onCompleteWorkers", &Self::_onCompleteWorkers).Field("endActionWorkers", &Self::_endActionWorkers);
  }

 private:
  void DoWork() override {
    RunBeginning();
    _player->StartInteraction();
    _player->GetCameraSystem().SetCamera(_startCam);
    _player->GetCameraSystem().MoveCamera(_cameraMovementData, Bind(this, &PlayerSitWorker::CameraMovementFinished));
    // The callback has to come later than this line, since it opens the first-person model, which
    // this would switch off again.
    _player->GetModelController().SetState(PlayerModelController::kFullOff);
  }

  // The second half of sitting down, once the camera has arrived. Pose, model and menu come first,
  // then the end camera if there is one, and only then the reports and the remaining workers.
  void CameraMovementFinished() {
    if (_setPose) {
      _player->GetPoser().SetPose(_pose);
    }
    _player->OpenSceneFpsModel();
    if (_state) {
      _state->OpenUI();
    }
    if (_endCam.targetCamera) {
      HandOverToEndCamera();
    }
    // Comes after the handover, so that the state takes its first interaction with the final
    // camera in place.
    if (_state) {
      _state->StartTakingInteraction();
    }
    // Not the name of this class: whatever matches on the completed worker must look for this
    // string.
    ReportComplete("PoseEnterWorker");
    // endActionWorkers run before onCompleteWorkers, and the end of the group comes after both.
    RunAll(_endActionWorkers);
    RunAll(_onCompleteWorkers);
    RunEnd();
  }

  void HandOverToEndCamera() const {
    // Only the end camera has been checked by the caller, so a step that sets one must set a start
    // camera too.
    const GameObject& start = _startCam.targetCamera->Owner();
    GameObject& end = _endCam.targetCamera->Owner();
    // Without this flag the end camera keeps its own place, but its aim is still taken from the
    // start camera below.
    if (_endCam.forcedPositionAndRotation) {
      end.SetPosition(start.Position());
      end.SetRotation(start.Rotation());
    }
    // The aim starts where the glide ended, pitch from x and yaw from y. An Euler angle may be a
    // whole turn away from the axis's range: a pitch of 350 on an axis from -60 to 60 becomes -10.
    if (const Handle<PovAim> aim = end.GetComponent<PovAim>()) {
      SetWithinRange(aim->vertical, start.LocalEuler().x);
      SetWithinRange(aim->horizontal, start.LocalEuler().y);
    }
    // Switched last, when place and aim are already set, so that the view does not jump after the
    // change.
    _player->GetCameraSystem().SetCamera(_endCam);
  }

  PoseData _pose;
  bool _setPose = true;
  PlayerCameraData _startCam;
  PlayerCameraData _endCam;
  CameraMovementData _cameraMovementData;
  StateWorkers _onCompleteWorkers;
  StateWorkers _endActionWorkers;
};
HG_REGISTER(PlayerSitWorker, TimedWorker)

class PlayerStandUpWorker final : public Worker {
 public:
  static void Describe(Type<PlayerStandUpWorker>& type) {
    type.Field("playerCameraData", &PlayerStandUpWorker::_playerCameraData);
  }

 private:
  void DoWork() override {
    _player->GetCameraSystem().SetCamera(_playerCameraData);
    // The player keeps his pose and stays in the interaction until the camera is back; WorkChain
    // then ends both.
    _player->GetCameraSystem().ReturnCamera(Bind(this, &PlayerStandUpWorker::WorkChain));
    _player->GetModelController().SetState(PlayerModelController::kFullOff);
  }

  void WorkChain() {
    _player->GetPoser().ExitPose();
    _player->EndInteraction();
    // As with sitting down, the reported name differs from the class's own and has to stay as it
    // is for whatever matches on it.
    ReportComplete("PoseExitWorker");
  }

  PlayerCameraData _playerCameraData;
};
HG_REGISTER(PlayerStandUpWorker, Worker)

class PoseAnimWorker final : public Worker {
 public:
  static void Describe(Type<PoseAnimWorker>& type) {
    type.Field("anim", &PoseAnimWorker::_anim).Field("animName", &PoseAnimWorker::_animName);
    type.Field("completeAction", &PoseAnimWorker::_completeAction);
  }

 private:
  void DoWork() override {
    _anim->PlayAnimation(_animName, &_player->GetAnimator(), Bind(this, &PoseAnimWorker::AnimComplete));
  }

  void AnimComplete() {
    // The state hears of the end before the handlers wired to completeAction do.
    ReportComplete("PoseAnimWorker");
    _completeAction.Raise();
  }

  Handle<IKAnimStation> _anim;
  std::string _animName;
  WiredEvent<> _completeAction;
};
HG_REGISTER(PoseAnimWorker, Worker)

class PoseAnimStopWorker final : public Worker {
 public:
  static void Describe(Type<PoseAnimStopWorker>& type) { type.Field("anim", &PoseAnimStopWorker::_anim); }

 private:
  void DoWork() override {
    _anim->StopAnimation();
    // Reported in the same call, without waiting for a callback from the station.
    ReportComplete("PoseAnimStopWorker");
  }

  Handle<IKAnimStation> _anim;
};
HG_REGISTER(PoseAnimStopWorker, Worker)

class PartialAnimActionWorker final : public Worker {
 public:
  static void Describe(Type<PartialAnimActionWorker>& type) {
    type.Field("animName", &PartialAnimActionWorker::_animName).Shorthand();
  }

 private:
  void DoWork() override {
    _player->GetAnimator().PlayAction(_animName, Bind(this, &PartialAnimActionWorker::ActionComplete));
  }

  // The way back to the root node is the only sign that the action has ended; no completion is
  // reported by name.
  void ActionComplete() { OpenRootNode(); }

  std::string _animName;
};
HG_REGISTER(PartialAnimActionWorker, Worker)

}  // namespace hg

/*
 * Gives scenario objects a figure to carry and makes that figure look at the ball. A holder adopts
 * a model through Setup and gives it back through Clear; ReplacePlaceholder first saves the
 * placeholder's animation controller, which Setup then puts on the new figure. The gaze handler
 * works separately, easing its rig's weight every late update while it has a ball. A state
 * behaviour here also lets an animation start part of the way through.
 */
#include "game/scenarios/actors/footballer.h"

#include "engine/animation/animator.h"
#include "engine/animation/ik.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/reflect/type.h"
#include "engine/scene/object_pool.h"
#include "game/football/football_system.h"
#include "game/football/model_generator.h"
#include "game/scenarios/keeper/goal_keeper.h"
#include "game/scenarios/shooting/football.h"

namespace hg {
namespace {

constexpr float kAtHisFeet = 1.5f;
constexpr float kLookSpeed = 3;
constexpr float kFullestLook = 0.8f;

// Starts a state at the phase that code has left in "Progress", so that one motion can take over from another.
class SyncNormalizedTime final : public StateBehaviour {
 public:
  static void Describe(Type<SyncNormalizedTime>& type) {
    type.Field("transitionDuration", &SyncNormalizedTime::_transitionDuration);
  }

  void OnStateEnter(Animator& animator, const AnimatorState& state) override {
    const float progress = animator.GetFloat(KeeperParameters::kProgress);
    // Both ends count as valid phases. With a progress of 0.4, a state length of 2 and a share of
    // 0.25, the blend lasts 0.5 and starts at phase 0.4.
    if (progress >= 0 && progress <= 1) {
      animator.CrossFade(state.name, _transitionDuration * animator.StateLength(), progress);
      // A value of -1 is out of range, so the next entry starts normally unless code sets a new
      // phase.
      animator.SetFloat(KeeperParameters::kProgress, -1);
    }
  }

 private:
  // A share of the state's length.
  float _transitionDuration = 0;
};
HG_REGISTER(SyncNormalizedTime, StateBehaviour)

}  // namespace

void FigureHolder::Describe(Type<FigureHolder>& type) {
  type.Field("model", &FigureHolder::_model);
}
HG_REGISTER(FigureHolder, Component)

void FigureHolder::Setup(GameObject& model) {
  _model = &model;
  // The parent comes first, so that the zeroed position and rotation are relative to the holder.
  model.SetParent(&Owner(), Keep::LocalPose);
  model.SetLocalPosition(Vec3(0));
  model.SetLocalEuler(Vec3(0));
  // This is set only once a placeholder with an animator has been replaced. Otherwise the figure
  // keeps the controller it came with.
  if (_animController) {
    model.GetComponent<Animator>()->SetController(_animController);
  }
}

void FigureHolder::Clear() {
  // The handle is emptied as the figure is returned, so the holder no longer points at something
  // that others may take from the pool.
  ObjectPool::Return(std::exchange(_model, nullptr));
}

void FigureHolder::ReplacePlaceholder(FootballerPosition position) {
  if (_model) {
    // The controller has to be read while the placeholder is still a child, before it is detached
    // below.
    if (const Handle<Animator> animator = Owner().GetComponentInChildren<Animator>()) {
      _animController = animator->Controller();
    }
    // It lingers to the end of the frame, and its bones must not be mistaken for the new figure's.
    _model->SetParent(nullptr);
    Destroy(_model);
  }
  const std::shared_ptr<TeamData> team =
      PlayerTeamId().empty() ? FootballDatabase().TeamTable->GetRandom() : PlayerTeam();
  if (!team) {
    Fail("There is no team to take a footballer from.");
  }
  Setup(*FootballSystem().ModelGenerator().GenerateFootballer(team->Id, position, ModelStyleCombine::Sport).Model);
}

void Footballer::Describe(Type<Footballer>& type) {
  type.Field("createModel", &Footballer::_createModel);
}
HG_REGISTER(Footballer, FigureHolder)

void Footballer::Init() {
  // When this is off, no figure is made here and one has to arrive through Setup.
  if (_createModel) {
    ReplacePlaceholder(Rng().Range(0, 2) == 0 ? FootballerPosition::Defender : FootballerPosition::Midfielder);
  }
}

void FootballerLookAtIkHandler::Describe(Type<FootballerLookAtIkHandler>& type) {
  type.Field("rig", &FootballerLookAtIkHandler::_rig);
}
HG_REGISTER(FootballerLookAtIkHandler, Component)

void FootballerLookAtIkHandler::SetFootball(Football* football) {
  _football = football;
}

// The rig is not touched here; its weight drops to 0 in the next late update.
void FootballerLookAtIkHandler::Clear() {
  _football = nullptr;
}

// Needs a ball to have been set, as the handle is not tested here.
void FootballerLookAtIkHandler::SetIKPosition() const {
  _rig->target->SetPosition(_football->Owner().Position());
}

void FootballerLookAtIkHandler::OnLateUpdate() {
  if (!_football) {
    _rig->SetWeight(0);
    return;
  }
  const Vec3 ball = _football->Owner().Position();
  SetIKPosition();
  // At exactly 1.5 the ball still counts as being at his feet. Distance is measured from this
  // object, not from the head.
  const float wanted = glm::distance(ball, Owner().Position()) <= kAtHisFeet ? 0 : kFullestLook;
  // The weight moves by at most 3 per second, so a full turn from 0 to 0.8 takes about 0.27
  // seconds. Losing the ball altogether skips this easing.
  _rig->SetWeight(MoveTowards(_rig->Weight(), wanted, kLookSpeed * Time::Delta()));
}

}  // namespace hg

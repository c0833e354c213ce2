/*
 * Runs a state machine on layer 0 of a layered animation. Each update takes at most one due
 * transition, steers the blend from the parameters and then lets the base class advance and pose.
 * Numbers, truth values and triggers share one map of floats, and every change to a new state goes
 * through CrossFade. The current state is a pointer into the controller's list, so that list must
 * not change while an animator runs it.
 */
#include "engine/animation/animator.h"

#include "engine/assets/assets.h"

namespace hg {

HG_REGISTER(StateBehaviour)

void AnimatorCondition::Describe(Type<AnimatorCondition>& type) {
  type.Field("parameter", &AnimatorCondition::parameter).Shorthand();
  type.Field("above", &AnimatorCondition::above).Field("below", &AnimatorCondition::below);
}

bool AnimatorCondition::Holds(float value) const {
  if (!above && !below) {
    return value != 0;
  }
  // Both bounds are exclusive: with above 1 and below 3, a value of 2 holds but 1 and 3 do not.
  return (!above || value > *above) && (!below || value < *below);
}

void AnimatorTransition::Describe(Type<AnimatorTransition>& type) {
  type.Field("to", &AnimatorTransition::to).Field("when", &AnimatorTransition::when);
  type.Field("exitTime", &AnimatorTransition::exitTime).Field("duration", &AnimatorTransition::duration);
}

void AnimatorState::Describe(Type<AnimatorState>& type) {
  type.Field("name", &AnimatorState::name).Field("motion", &AnimatorState::motion);
  type.Field("x", &AnimatorState::x).Field("y", &AnimatorState::y).Field("speed", &AnimatorState::speed);
  type.Field("rootMotion", &AnimatorState::rootMotion);
  type.Field("behaviours", &AnimatorState::behaviours).Field("transitions", &AnimatorState::transitions);
}

void AnimatorController::Describe(Type<AnimatorController>& type) {
  type.Field("parameters", &AnimatorController::parameters).Field("triggers", &AnimatorController::triggers);
  type.Field("states", &AnimatorController::states).AfterRead(&AnimatorController::Validate);
}
HG_REGISTER(AnimatorController, Asset)

const AnimatorState* AnimatorController::FindState(std::string_view name) const {
  // Of several states with one name, the first is found.
  const auto found = std::ranges::find(states, name, &AnimatorState::name);
  return found == states.end() ? nullptr : &*found;
}

void AnimatorController::Validate() const {
  for (const AnimatorState& state : states) {
    for (const AnimatorTransition& transition : state.transitions) {
      if (!FindState(transition.to)) {
        Fail("The state \"{}\" leads to \"{}\", which does not exist.", state.name, transition.to);
      }
      for (const AnimatorCondition& condition : transition.when) {
        // A trigger need not be listed among the parameters; until it is set it reads as 0.
        if (!parameters.contains(condition.parameter) && std::ranges::count(triggers, condition.parameter) == 0) {
          Fail("The state \"{}\" tests \"{}\", which is not a parameter.", state.name, condition.parameter);
        }
      }
    }
  }
}

void Animator::Describe(Type<Animator>& type) {
  type.Field("controller", &Animator::_controller).Shorthand();
  type.Method("Play", &Animator::Play).Method("SetTrigger", &Animator::SetTrigger);
}
HG_REGISTER(Animator, LayeredAnimation)

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
  _controller = std::move(controller);
  // The current state still points into the old controller, so it has to be replaced at once.
  Rebind();
}

float Animator::GetFloat(std::string_view name) const {
  const auto found = _parameters.find(name);
  return found == _parameters.end() ? 0 : found->second;
}

void Animator::SetFloat(std::string_view name, float value) {
  _parameters[std::string(name)] = value;
}

void Animator::CrossFade(std::string_view state, float seconds, float normalizedTime) {
  // Holds on to the controller during the call: a behaviour may set another one, which could
  // otherwise destroy the state that next points to.
  const std::shared_ptr<AnimatorController> controller = _controller;
  const AnimatorState* next = controller ? controller->FindState(state) : nullptr;
  if (!next) {
    Fail("The animator of \"{}\" has no state \"{}\".", Owner().Path(), state);
  }
  const bool entering = std::exchange(_state, next) != next;
  // A fresh state each time lets even the same motion fade from its old position to its new one.
  _playing = Layer(0).Play(std::make_shared<AnimationState>(next->motion), seconds);
  _playing->speed = next->speed;
  _playing->travels = next->rootMotion;
  _playing->SetNormalizedTime(normalizedTime);
  // Sets the blend's weights now, so that behaviours and the first pose find them right.
  SteerBlend();
  if (entering) {
    for (const std::shared_ptr<StateBehaviour>& behaviour : next->behaviours) {
      Guarded([&] { behaviour->OnStateEnter(*this, *next); });
    }
    StateEntered.Raise(*next);
  }
}

void Animator::Rebind() {
  StopLayers();
  _parameters.clear();
  // With no current state, the Play below counts as entering, even if the first state was already
  // running.
  _state = nullptr;
  _playing = nullptr;
  if (_controller && !_controller->states.empty()) {
    // A copy, so that animators sharing a controller keep their own values. It must come before
    // Play, which steers the blend by it.
    _parameters = _controller->parameters;
    Play(_controller->states.front().name);
  }
}

void Animator::Update(float seconds) {
  if (_state) {
    TakeDueTransition();
    SteerBlend();
  }
  LayeredAnimation::Update(seconds);
}

void Animator::OnEnable() {
  LayeredAnimation::OnEnable();
  Rebind();
}

void Animator::TakeDueTransition() {
  const auto holds = [this](const AnimatorCondition& condition) {
    return condition.Holds(GetFloat(condition.parameter));
  };
  for (const AnimatorTransition& transition : _state->transitions) {
    // The first transition in the list that fits wins. One without conditions is taken as soon as
    // the exit time is reached.
    if (NormalizedTime() < transition.exitTime || !std::ranges::all_of(transition.when, holds)) {
      continue;
    }
    for (const AnimatorCondition& condition : transition.when) {
      if (std::ranges::count(_controller->triggers, condition.parameter) > 0) {
        // Only the transition that is taken uses up its triggers. This comes before CrossFade, so
        // a trigger that a behaviour sets on entering is kept.
        ResetTrigger(condition.parameter);
      }
    }
    CrossFade(transition.to, transition.duration);
    // The loop must end here, since the list belongs to the state just left.
    return;
  }
}

void Animator::SteerBlend() {
  if (_state && !_state->x.empty()) {
    _playing->SetParameter({GetFloat(_state->x), GetFloat(_state->y)});
  }
}

}  // namespace hg

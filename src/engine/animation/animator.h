#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_player.h"

namespace hg {

class Animator;
struct AnimatorState;

// Code attached to a state. It is shared by every animator that uses the controller.
class StateBehaviour {
 public:
  virtual ~StateBehaviour() = default;
  virtual void OnStateEnter(Animator& animator, const AnimatorState& state) = 0;
};

// Without a bound, it holds while the parameter is true or triggered.
struct AnimatorCondition {
  static void Describe(Type<AnimatorCondition>& type);

  bool Holds(float value) const;

  std::string parameter;
  std::optional<float> above;
  std::optional<float> below;
};

struct AnimatorTransition {
  static void Describe(Type<AnimatorTransition>& type);

  std::string to;
  std::vector<AnimatorCondition> when;
  // The normalised time that the state must have reached.
  float exitTime = 0;
  float duration = 0.15f;
};

struct AnimatorState {
  static void Describe(Type<AnimatorState>& type);

  std::string name;
  Motion motion;
  // The parameters that steer a blend.
  std::string x;
  std::string y;
  float speed = 1;
  // Whether the motion's travel is root motion; off where code moves the figure.
  bool rootMotion = true;
  std::vector<std::shared_ptr<StateBehaviour>> behaviours;
  std::vector<AnimatorTransition> transitions;
};

// A state machine of motions. It starts in its first state.
class AnimatorController final : public Asset {
 public:
  static void Describe(Type<AnimatorController>& type);

  // Null when there is none of that name.
  const AnimatorState* FindState(std::string_view name) const;

  // With their starting values; true is 1.
  std::map<std::string, float, std::less<>> parameters;
  std::vector<std::string> triggers;
  std::vector<AnimatorState> states;

 private:
  void Validate() const;
};

// Runs a controller on its object. Parameters that the controller lacks are kept but change nothing.
class Animator final : public LayeredAnimation {
 public:
  static void Describe(Type<Animator>& type);

  Animator() : LayeredAnimation(PoseSource::Animator) {}

  const std::shared_ptr<AnimatorController>& Controller() const { return _controller; }
  void SetController(std::shared_ptr<AnimatorController> controller);

  float GetFloat(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
  void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
  // Stays set until a transition uses it.
  void SetTrigger(const std::string& name) { SetFloat(name, 1); }
  void ResetTrigger(const std::string& name) { SetFloat(name, 0); }

  void Play(const std::string& state) { CrossFade(state, 0); }
  // Going over to the current state restarts it without entering it again. An unknown state is an Error.
  void CrossFade(std::string_view state, float seconds, float normalizedTime = 0);
  // Null without a controller.
  const AnimatorState* CurrentState() const { return _state; }
  float NormalizedTime() const { return _playing ? _playing->NormalizedTime() : 0; }
  float StateLength() const { return _playing ? _playing->Length() : 0; }
  // Back to the first state and the starting values, with no trigger set. Enabling the animator does the same.
  void Rebind();

  void Update(float seconds) override;

  Event<const AnimatorState&> StateEntered;

 protected:
  void OnEnable() override;

 private:
  void TakeDueTransition();
  void SteerBlend();

  std::shared_ptr<AnimatorController> _controller;
  std::map<std::string, float, std::less<>> _parameters;
  const AnimatorState* _state = nullptr;
  std::shared_ptr<AnimationState> _playing;
};

}  // namespace hg

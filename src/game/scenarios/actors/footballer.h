#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "game/football/records/footballer.h"
#include "game/world/setup/game_world.h"

namespace hg {

class Animator;
class AnimatorController;
class Football;
class IkConstraint;

// Carries a generated figure as its child: what outfield players and keepers have in common.
class FigureHolder : public Component {
 public:
  static void Describe(Type<FigureHolder>& type);

  Handle<GameObject> Model() const { return _model; }
  virtual void Setup(GameObject& model);
  // Returns the figure to the pool.
  virtual void Clear();

 protected:
  // Takes a figure from the player's team, or from any while he has none. It inherits the placeholder's controller.
  void ReplacePlaceholder(FootballerPosition position);

 private:
  Handle<GameObject> _model;
  std::shared_ptr<AnimatorController> _animController;
};

// An outfield figure: an actor of a scenario, or a partner in a drill.
class Footballer : public FigureHolder, public IWorldSystemToGameWorld {
 public:
  static void Describe(Type<Footballer>& type);

  void Init() override;
  void ConstructSystem() override {}
  void DeconstructSystem() override {}

 private:
  bool _createModel = true;
};

// Turns a figure's head to the ball, unless it is at his feet.
class FootballerLookAtIkHandler final : public Component {
 public:
  static void Describe(Type<FootballerLookAtIkHandler>& type);

  void SetFootball(Football* football);
  void Clear();
  // Puts the target of his gaze on the ball.
  void SetIKPosition() const;

 private:
  void OnLateUpdate() override;

  Handle<IkConstraint> _rig;
  Handle<Football> _football;
};

}  // namespace hg

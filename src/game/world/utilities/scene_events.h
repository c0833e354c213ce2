#pragma once

#include <vector>

#include "game/world/setup/game_world.h"

// Small components with which scenes wire up their own behaviour.
namespace hg {

// Skips objects that are gone.
void ToggleObjects(const std::vector<Handle<GameObject>>& objects, bool active);

// Shows one set of objects or the other.
class ObjectSwitcher final : public Component {
 public:
  static void Describe(Type<ObjectSwitcher>& type);

  void SwitchObject() { SwitchObjectTo(!_initialState); }
  // False shows `objectsToActivate`.
  void SwitchObjectTo(bool state);

 private:
  std::vector<Handle<GameObject>> _objectsToActivate;
  std::vector<Handle<GameObject>> _objectsToDeactivate;
  bool _initialState = true;
};

class RandomEventTrigger final : public Component {
 public:
  static void Describe(Type<RandomEventTrigger>& type);

  void Check();

 private:
  float _chanceOfEvent = 0.5f;
  WiredEvent<> _event;
};

class WorldSetupEventInvoker final : public Component, public IWorldSystemToGameWorld {
 public:
  static void Describe(Type<WorldSetupEventInvoker>& type);

  void Init() override { _onInit.Raise(); }
  void ConstructSystem() override { _onConstruct.Raise(); }
  void DeconstructSystem() override { _onDeconstruct.Raise(); }

 private:
  WiredEvent<> _onInit;
  WiredEvent<> _onConstruct;
  WiredEvent<> _onDeconstruct;
};

class ResetTimeScaleOnDeconstruct final : public Component, public IWorldSystemToGameWorld {
 public:
  void Init() override {}
  void ConstructSystem() override {}
  void DeconstructSystem() override;
};

// Returns its object to the pool when the particle system beside it stops.
class PooledParticle : public Component {
 public:
  virtual void Despawn();

 private:
  void OnCreate() override;
};

// The same for an effect that is only a part of the pooled object.
class PooledParentedParticle final : public PooledParticle {
 public:
  static void Describe(Type<PooledParentedParticle>& type);

  void Despawn() override;

 private:
  Handle<GameObject> _target;
};

}  // namespace hg

/*
 * Gives scenes small helpers that toggle sets of objects, raise events by chance or on the world's
 * life-cycle calls, restore the time scale and return finished effects to the object pool. Apart
 * from the two pooled effects, which share one subscription, they work independently.
 */
#include "game/world/utilities/scene_events.h"

#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/reflect/type.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object_pool.h"

namespace hg {

void ToggleObjects(const std::vector<Handle<GameObject>>& objects, bool active) {
  for (const Handle<GameObject>& object : objects) {
    if (object) {
      object->SetActive(active);
    }
  }
}

void ObjectSwitcher::Describe(Type<ObjectSwitcher>& type) {
  using Self = ObjectSwitcher;
  type.Field("objectsToActivate", &Self::_objectsToActivate).Field("objectsToDeactivate", &Self::_objectsToDeactivate);
  type.Method("SwitchObject", &Self::SwitchObject).Method("SwitchObjectTo", &Self::SwitchObjectTo);
}
HG_REGISTER(ObjectSwitcher, Component)

void ObjectSwitcher::SwitchObjectTo(bool state) {
  // SwitchObject passes the opposite of this. It starts as true, so the first SwitchObject arrives
  // with false.
  _initialState = state;
  ToggleObjects(_objectsToActivate, !state);
  // Runs second, so an object in both lists ends up as this call leaves it.
  ToggleObjects(_objectsToDeactivate, state);
}

void RandomEventTrigger::Describe(Type<RandomEventTrigger>& type) {
  using Self = RandomEventTrigger;
  type.Field("chanceOfEvent", &Self::_chanceOfEvent).Field("event", &Self::_event).Method("Check", &Self::Check);
}
HG_REGISTER(RandomEventTrigger, Component)

void RandomEventTrigger::Check() {
  // With a chance of 0.25, a roll of 0.2 raises the event and one of 0.6 doesn't; an equal roll
  // counts.
  if (_chanceOfEvent >= Rng().Value()) {
    _event.Raise();
  }
}

void WorldSetupEventInvoker::Describe(Type<WorldSetupEventInvoker>& type) {
  using Self = WorldSetupEventInvoker;
  type.Field("onInit", &Self::_onInit).Field("onConstruct", &Self::_onConstruct);
  type.Field("onDeconstruct", &Self::_onDeconstruct);
}
HG_REGISTER(WorldSetupEventInvoker, Component)

void ResetTimeScaleOnDeconstruct::DeconstructSystem() {
  // The scale is global, so a slowed or stopped clock would otherwise outlast this world.
  Time::SetScale(1);
}
HG_REGISTER(ResetTimeScaleOnDeconstruct, Component)

void PooledParticle::OnCreate() {
  // Despawn is virtual, so this one subscription also reaches the override in
  // PooledParentedParticle.
  GetComponent<ParticleSystem>()->Stopped.Subscribe(this, &PooledParticle::Despawn);
}

void PooledParticle::Despawn() {
  ObjectPool::Return(&Owner());
}
HG_REGISTER(PooledParticle, Component)

void PooledParentedParticle::Describe(Type<PooledParentedParticle>& type) {
  type.Field("target", &PooledParentedParticle::_target).Method("Despawn", &PooledParentedParticle::Despawn);
}
HG_REGISTER(PooledParentedParticle, PooledParticle)

void PooledParentedParticle::Despawn() {
  // The owner is only a part here, so the target goes back to the pool in its place.
  ObjectPool::Return(_target);
}

}  // namespace hg

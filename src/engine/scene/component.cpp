/*
 * Drives a component's hooks from its flags. Refresh compares the state wanted now with the steps
 * already taken and calls OnCreate, OnEnable or StopRunning to catch up, while Finish ends the
 * component for good. Each flag flips before its hook runs, so a hook that re-enters finds that
 * step done.
 */
#include "engine/scene/component.h"

#include "engine/reflect/type.h"
#include "engine/scene/scenes.h"

namespace hg {

void Component::Describe(Type<Component>& type) {
  type.Field("enabled", &Component::_enabled);
  type.Method("SetEnabled", &Component::SetEnabled);
}
HG_REGISTER(Component)

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  Refresh();
}

Task<> Component::StartRoutine(const Task<>& task) {
  if (!Owner().IsActiveInHierarchy()) {
    // The stop that came with deactivation has already passed, so a task handed in now would
    // otherwise run on.
    task.Stop();
  }
  return task.BoundTo(_routines);
}

void Component::Refresh() {
  // Any hook may change the flags and so re-enter this function; each step looks at them afresh.
  const auto isActive = [this] { return _owner && _owner->IsActiveInHierarchy() && !_finished; };
  if (isActive() && !std::exchange(_created, true)) {
    Guarded([this] { OnCreate(); });
  }
  if (!isActive()) {
    StopAllRoutines();
  }
  if (!isActive() || !_enabled) {
    StopRunning();
  } else if (!std::exchange(_running, true)) {
    runningChanges.fetch_add(1, std::memory_order_relaxed);
    Use<Scenes>().Enlist(*this);
    Guarded([this] { OnEnable(); });
  }
}

void Component::StopRunning() {
  if (std::exchange(_running, false)) {
    runningChanges.fetch_add(1, std::memory_order_relaxed);
    Use<Scenes>().Delist(*this);
    Guarded([this] { OnDisable(); });
  }
}

void Component::Finish() {
  if (!std::exchange(_finished, true)) {
    // OnDisable comes before OnDestroy, and a component that was never created gets neither.
    StopRunning();
    if (_created) {
      Guarded([this] { OnDestroy(); });
    }
  }
}

}  // namespace hg

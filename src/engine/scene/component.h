#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/log.h"
#include "engine/base/object.h"
#include "engine/base/task.h"
#include "engine/reflect/type_info.h"
#include "engine/scene/game_object.h"

namespace hg {

// Behaviour or data attached to a GameObject, which owns it. A failure in a hook is logged and the frame goes on.
// Constructors must do nothing but set fields: they also run for templates, which never come to life.
class Component : public Object {
 public:
  static void Describe(Type<Component>& type);

  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  // The object this component is attached to.
  GameObject& Owner() const { return *_owner; }
  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // Enabled, on an object that is active in its hierarchy.
  bool IsActiveAndEnabled() const { return _running; }
  // Counts every component's starts and stops of running: while it stands still, no component came or went.
  static std::uint64_t RunningChanges() { return runningChanges.load(std::memory_order_relaxed); }

  template <class T>
  Handle<T> GetComponent() const {
    return Owner().GetComponent<T>();
  }

  // Lets a task run on, unawaited, until this component is destroyed.
  void Run(const Task<>& task) const { hg::Run(*this, task); }
  // The same, but it also stops when the object is deactivated. Keep the result to Stop it earlier.
  Task<> StartRoutine(const Task<>& task);
  void RunRoutine(const Task<>& task) { StartRoutine(task).Forget(); }
  void StopAllRoutines() { _routines.Reset(); }

 protected:
  // Once, when the object is first active, whether or not the component is enabled.
  virtual void OnCreate() {}
  // Inside the call that instantiates, activates or enables.
  virtual void OnEnable() {}
  // Once, before the first frame or fixed step in which the component is enabled.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  // At the end of the frame; only after an OnCreate.
  virtual void OnDestroy() {}
  virtual void OnFocusChanged(bool /*focused*/) {}
  virtual void OnQuit() {}
  // This object or one of its ancestors got another parent. These two also reach disabled components.
  virtual void OnParentChanged() {}
  // A child was added, removed or moved among its siblings.
  virtual void OnChildrenChanged() {}

 private:
  friend class GameObject;
  friend class Scenes;
  friend class TreeBuilder;

  enum Tick : std::uint8_t { kFixedUpdate, kUpdate, kLateUpdate, kTickCount };

  // Override these as usual. They are private because the defaults take the component off the loop's lists,
  // so that it pays only for the hooks it has.
  virtual void OnFixedUpdate() { _wantsTick[kFixedUpdate] = false; }
  virtual void OnUpdate() { _wantsTick[kUpdate] = false; }
  virtual void OnLateUpdate() { _wantsTick[kLateUpdate] = false; }

  // Calls the hooks that the present state of the object and the enabled flag ask for.
  void Refresh();
  void StopRunning();
  void Finish();

  static inline std::atomic<std::uint64_t> runningChanges{0};

  GameObject* _owner = nullptr;
  Scope _routines;
  bool _enabled = true;
  bool _created = false;
  bool _running = false;
  bool _started = false;
  bool _finished = false;
  bool _wantsTick[kTickCount] = {true, true, true};
  int _tickSlot[kTickCount] = {-1, -1, -1};
};

}  // namespace hg

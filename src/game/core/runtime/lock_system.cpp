/*
 * Keeps a shared list of lockable systems and the lock now in force, and calls each system's lock
 * or unlock method as that lock changes. Plain operations go through Tell, which picks systems by
 * name, by tag or all at once. A smart list is also stored, so that a system registering later is
 * measured against the same names. A system outside the list hears of no operation; Register
 * brings it into line when it joins.
 */
#include "game/core/runtime/lock_system.h"

#include <optional>

#include "engine/base/context.h"
#include "engine/reflect/type.h"
#include "game/core/runtime/listener_list.h"

namespace hg {
namespace {

struct SmartList {
  LockSystem::Names names;
  bool namesAreLocked = false;
};

struct LockState {
  ListenerList<ILockable> agents;
  std::optional<SmartList> smartList;
  bool isSystemOn = false;
};

LockState& State() {
  return Use<LockState>();
}

bool IsListed(const ILockable& agent, const LockSystem::Names& names) {
  return std::ranges::find(names, agent.GetName()) != names.end();
}

void ApplyLockInForce(ILockable& agent) {
  const std::optional<SmartList>& smart = State().smartList;
  // Locks when both sides agree. For the names {A} with namesAreLocked true, A gives true == true
  // and is locked, while B gives false == true and is unlocked; with false the two swap. Without a
  // list, the agent is locked.
  if (!smart || IsListed(agent, smart->names) == smart->namesAreLocked) {
    agent.LockTheSystem();
  } else {
    agent.UnlockTheSytem();
  }
}

template <class Filter>
void Tell(void (ILockable::*call)(), Filter concerns) {
  State().agents.ForEach([&](ILockable& agent) {
    if (concerns(agent)) {
      (agent.*call)();
    }
  });
}

bool Everyone(const ILockable&) {
  return true;
}

void ApplySmartList(SmartList list) {
  // This comes first because it drops the stored list; after the assignment it would wipe the new
  // one. It also unlocks every system, so one that stays locked gets an unlock and then a lock.
  LockSystem::SmartUnlockAll();
  State().smartList = std::move(list);
  State().isSystemOn = true;
  State().agents.ForEach(ApplyLockInForce);
}

}  // namespace

void ILockable::RegisterSelf() {
  LockSystem::Register(this);
}

void ILockable::UnregisterSelf() {
  LockSystem::Unregister(this);
}

void LockSystem::Register(ILockable* agent) {
  State().agents.Add(agent);
  // A lock by name or tag sets this flag too, so without a smart list a newcomer is locked
  // whatever its own name or tag.
  if (State().isSystemOn) {
    ApplyLockInForce(*agent);
  }
}

void LockSystem::Unregister(ILockable* agent) {
  State().agents.Remove(agent);
}

void LockSystem::LockAllSystems() {
  State().isSystemOn = true;
  Tell(&ILockable::LockTheSystem, Everyone);
}

void LockSystem::LockTheSystems(const Names& systems) {
  State().isSystemOn = true;
  Tell(&ILockable::LockTheSystem, [&](const ILockable& agent) { return IsListed(agent, systems); });
}

void LockSystem::LockTheSystemWithTag(const std::string& tag) {
  State().isSystemOn = true;
  Tell(&ILockable::LockTheSystem, [&](const ILockable& agent) { return agent.GetTag() == tag; });
}

void LockSystem::UnlockAllSystems() {
  State().isSystemOn = false;
  Tell(&ILockable::UnlockTheSytem, Everyone);
}

void LockSystem::UnlockTheSystemWithTag(const std::string& tag) {
  State().isSystemOn = false;
  Tell(&ILockable::UnlockTheSytem, [&](const ILockable& agent) { return agent.GetTag() == tag; });
}

void LockSystem::UnlockSystems(const Names& systems) {
  Tell(&ILockable::UnlockTheSytem, [&](const ILockable& agent) { return IsListed(agent, systems); });
}

void LockSystem::SmartLock(Names systems) {
  ApplySmartList({std::move(systems), true});
}

void LockSystem::SmartLockExept(Names systems) {
  ApplySmartList({std::move(systems), false});
}

void LockSystem::SmartUnlockAll() {
  State().smartList.reset();
  UnlockAllSystems();
}

void LockSystem::ClearList() {
  State().agents.Clear();
}

bool LockSystem::IsAnyLockInForce() {
  return State().isSystemOn || State().smartList.has_value();
}

void LockSystem::ClearSystem() {
  // Unlocking must come before the list is emptied, since it reaches only registered systems.
  SmartUnlockAll();
  ClearList();
}

void AbstructLockable::Describe(Type<AbstructLockable>& type) {
  type.Field("systemName", &AbstructLockable::_systemName).Field("systemTag", &AbstructLockable::_systemTag);
}
HG_REGISTER(AbstructLockable, Component, ILockable)

void LockableAgent::Describe(Type<LockableAgent>& type) {
  type.Field("lockEvent", &LockableAgent::lockEvent).Field("unlockEvent", &LockableAgent::unlockEvent);
  type.Method("TryRegister", &LockableAgent::TryRegister).Method("TryUnregister", &LockableAgent::TryUnregister);
}
HG_REGISTER(LockableAgent, AbstructLockable)

void LockableAgent::TryRegister() {
  // OnEnable and OnStart both come here, and the list itself accepts duplicates; the flag keeps
  // the agent to one entry.
  if (!std::exchange(_isRegistered, true)) {
    RegisterSelf();
  }
}

void LockableAgent::TryUnregister() {
  _isRegistered = false;
  UnregisterSelf();
}

}  // namespace hg

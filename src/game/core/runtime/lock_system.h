#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/wired_event.h"

namespace hg {

// A feature that the story or a screen can lock by name or tag. Both calls may be repeated.
class ILockable {
 public:
  virtual ~ILockable() = default;
  virtual std::string GetName() const = 0;
  virtual std::string GetTag() const = 0;
  virtual void LockTheSystem() = 0;
  virtual void UnlockTheSytem() = 0;

  void RegisterSelf();
  void UnregisterSelf();
};

// Locks are not counted: the last operation wins. While a lock is in force, a system that registers is locked too,
// unless a smart list spares it.
class LockSystem {
 public:
  using Names = std::vector<std::string>;

  static void Register(ILockable* agent);
  static void Unregister(ILockable* agent);

  static void LockAllSystems();
  static void LockTheSystem(const std::string& system) { LockTheSystems({system}); }
  static void LockTheSystems(const Names& systems);
  static void LockTheSystemWithTag(const std::string& tag);

  // These two end the lock in force.
  static void UnlockAllSystems();
  static void UnlockTheSystemWithTag(const std::string& tag);
  // These two do not.
  static void UnlockSystem(const std::string& system) { UnlockSystems({system}); }
  static void UnlockSystems(const Names& systems);

  // Exactly these are locked, now and as systems register.
  static void SmartLock(Names systems);
  // All but these are.
  static void SmartLockExept(Names systems);
  static void SmartUnlockAll();

  // Forgets the systems and keeps the lock in force, for the next world's.
  static void ClearList();
  // Unlocks and forgets everything.
  static void ClearSystem();
  // Whether a lock of all systems or a smart list is in force.
  static bool IsAnyLockInForce();
};

class AbstructLockable : public Component, public ILockable {
 public:
  static void Describe(Type<AbstructLockable>& type);

  std::string GetName() const override { return _systemName; }
  std::string GetTag() const override { return _systemTag; }
  void SetName(std::string name) { _systemName = std::move(name); }
  void SetTag(std::string tag) { _systemTag = std::move(tag); }

 private:
  std::string _systemName;
  std::string _systemTag;
};

// Turns locks into calls wired in content. It stays registered while disabled.
class LockableAgent final : public AbstructLockable {
 public:
  static void Describe(Type<LockableAgent>& type);

  void LockTheSystem() override { lockEvent.Raise(); }
  void UnlockTheSytem() override { unlockEvent.Raise(); }
  void TryRegister();
  void TryUnregister();

  WiredEvent<> lockEvent;
  WiredEvent<> unlockEvent;

 private:
  void OnEnable() override { TryRegister(); }
  void OnStart() override { TryRegister(); }
  void OnDestroy() override { TryUnregister(); }

  bool _isRegistered = false;
};

}  // namespace hg

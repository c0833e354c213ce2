#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/object.h"
#include "game/core/services.h"

namespace hg {

class Sprite;

// An entry of the quick menu. It is implemented by an Object, such as a component.
class IRadialMenuItem {
 public:
  virtual ~IRadialMenuItem() = default;

  // The wheel shows the translation of "UI/Radial/" followed by the key, and sorts by the key.
  virtual std::string NameKey() const = 0;
  virtual std::shared_ptr<Sprite> Icon() const = 0;
  virtual bool IsLocked() const = 0;
  virtual bool IsLockedWithConditions() { return IsLocked(); }
  // Says why it is locked, when the player presses it anyway.
  virtual void ExplainLock() {}
  virtual void Use() = 0;

  void RegisterToRadialMenuManager();
  void UnregisterFromRadialMenuManager();
};

class IRadialItemLockCondition {
 public:
  virtual ~IRadialItemLockCondition() = default;
  // Asked whenever the menu is drawn, so it says nothing.
  virtual bool IsLocked() = 0;
  // Says why, when the player presses the entry that it locks.
  virtual void ExplainLock() {}
};

// The town's wheel of shortcuts, which pauses the game while it is open.
class IRadialMenuManager : public IManager {
 public:
  virtual std::vector<Handle<IRadialMenuItem>> RadialMenuItems() const = 0;
  // An open wheel shows the change at once.
  virtual void RegisterItem(IRadialMenuItem& item) = 0;
  virtual void UnregisterItem(IRadialMenuItem& item) = 0;
};

}  // namespace hg

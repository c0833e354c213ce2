#pragma once

#include <vector>

#include "engine/base/math.h"
#include "game/core/runtime/pause_service.h"

namespace hg {

class GameObject;

// A switch that lockers hold off, unless at least one requester asks for it to be on.
class LockCounterHandler {
 public:
  void EnableSystem() { _isOn = true; }
  void DisableSystem() { _isOn = false; }

  void LockRequest(Requester requester) { Request(requester, _lockers); }
  void UnlockRequest(Requester requester) { Request(requester, _unlockers); }
  void RemoveLockRequest(Requester requester) { std::erase(_lockers, requester); }
  void RemoveUnlockRequest(Requester requester) { std::erase(_unlockers, requester); }
  void RemoveAllRequest(Requester requester) {
    RemoveLockRequest(requester);
    RemoveUnlockRequest(requester);
  }
  void Clear() {
    _lockers.clear();
    _unlockers.clear();
  }

  bool IsOn() const { return _isOn && !IsHeld(); }
  // Switched on: 0 while held, else 1. Switched off: 4 while held, else 3.
  int IsState() const {
    if (_isOn) {
      return IsHeld() ? 0 : 1;
    }
    return IsHeld() ? 4 : 3;
  }

 private:
  bool IsHeld() const { return !_lockers.empty() && _unlockers.empty(); }
  void Request(Requester requester, std::vector<Requester>& list) {
    RemoveAllRequest(requester);
    if (!requester.IsNull()) {
      list.push_back(requester);
    }
  }

  bool _isOn = false;
  std::vector<Requester> _lockers;
  std::vector<Requester> _unlockers;
};

// Where screens say what they want of the pointer. The requests have no effect: the input layer captures the pointer
// while the player walks and frees it whenever a screen takes over.
class CursorService {
 public:
  static void LockCursorRequest(Requester) {}
  static void FreeCursorRequest(Requester) {}
  static void RemoveLockCursorRequest(Requester) {}
  static void HideCursorRequest(Requester) {}
  static void ShowCursorRequest(Requester) {}
  static void RemoveVisibilityCursorRequest(Requester) {}
  static void UpdateCursorLock() {}
  static void UpdateCurderVisible() {}
  static void ResetCursor() {}
  static void WarpCursorToScreenPosition(Vec2) {}
  static void WarpCursorToWorldPosition(Vec3) {}
  static void WarpCursorToWorldObject(const GameObject*) {}

  // Nothing reads the rest. Asking for a handler switches it on.
  static LockCounterHandler& LockHandler();
  static LockCounterHandler& VisibilityHandler();
  static bool IsLocked();
  static bool IsVisible();
};

}  // namespace hg

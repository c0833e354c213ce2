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

// Where screens and game modes say what they want of the pointer, each request keyed by its maker. The requests feed
// the pointer's one rule in `InputDevices`: captured in first-person play, free while anyone asks for it to be free.
// Asking to free or show it is that wish; asking to lock or hide it, or withdrawing either request, takes the wish
// back. First-person play asks for the capture itself every frame, so the rest need not. The warps do nothing.
class CursorService {
 public:
  static void LockCursorRequest(Requester locker) { Withdraw(locker); }
  static void FreeCursorRequest(Requester unlocker) { WantFree(unlocker); }
  static void RemoveLockCursorRequest(Requester locker) { Withdraw(locker); }
  static void HideCursorRequest(Requester locker) { Withdraw(locker); }
  static void ShowCursorRequest(Requester unlocker) { WantFree(unlocker); }
  static void RemoveVisibilityCursorRequest(Requester locker) { Withdraw(locker); }
  // The rule is applied each frame by the input layer.
  static void UpdateCursorLock() {}
  static void UpdateCurderVisible() {}
  // Each request is withdrawn by its maker, so a load leaves them be.
  static void ResetCursor() {}
  static void WarpCursorToScreenPosition(Vec2) {}
  static void WarpCursorToWorldPosition(Vec3) {}
  static void WarpCursorToWorldObject(const GameObject*) {}

  // Nothing reads the rest. Asking for a handler switches it on.
  static LockCounterHandler& LockHandler();
  static LockCounterHandler& VisibilityHandler();
  static bool IsLocked();
  static bool IsVisible();

 private:
  static void WantFree(Requester requester);
  static void Withdraw(Requester requester);
};

}  // namespace hg

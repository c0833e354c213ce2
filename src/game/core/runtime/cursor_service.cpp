/*
 * Passes wishes about the pointer on to InputDevices and keeps two lock counters in the context.
 * The two sides are separate: a wish changes no counter, and a counter does not reach
 * InputDevices.
 */
#include "game/core/runtime/cursor_service.h"

#include "engine/base/context.h"
#include "engine/input/input_devices.h"

namespace hg {
namespace {

struct CursorHandlers {
  LockCounterHandler lock;
  LockCounterHandler visibility;
};

LockCounterHandler& SwitchedOn(LockCounterHandler& handler) {
  // Runs at every access through the two getters, so it also undoes an earlier DisableSystem.
  handler.EnableSystem();
  return handler;
}

}  // namespace

LockCounterHandler& CursorService::LockHandler() {
  return SwitchedOn(Use<CursorHandlers>().lock);
}

LockCounterHandler& CursorService::VisibilityHandler() {
  return SwitchedOn(Use<CursorHandlers>().visibility);
}

bool CursorService::IsLocked() {
  // The switch being on means unlocked. Until LockHandler is first called it is off, and the
  // answer is true.
  return !Use<CursorHandlers>().lock.IsOn();
}

void CursorService::WantFree(Requester requester) {
  Use<InputDevices>().WantPointerFree(requester.Identity(), requester.Life());
}

void CursorService::Withdraw(Requester requester) {
  Use<InputDevices>().WithdrawPointerWish(requester.Identity());
}

bool CursorService::IsVisible() {
  return Use<CursorHandlers>().visibility.IsOn();
}

}  // namespace hg

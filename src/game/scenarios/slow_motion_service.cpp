/*
 * Holds one shared slow motion state and passes its start and end on to the registered objects.
 * The setters only store amount and duration, so the amount has to be set before SlowDown hands it
 * out; a change made during the phase does not reach the listeners by itself. ResetTime ends the
 * phase and closes the timer canvas.
 */
#include "game/scenarios/slow_motion_service.h"

#include "engine/base/context.h"
#include "game/core/runtime/listener_list.h"
#include "game/ui/ui_manager.h"

namespace hg {
namespace {

struct SlowMotionState {
  ListenerList<ISlowable> slowables;
  float amount = 0;
  float duration = 0;
  bool isActive = false;
};

SlowMotionState& State() {
  return Use<SlowMotionState>();
}

}  // namespace

void ISlowable::RegisterToSlowMotionService() {
  SlowMotionService::Register(this);
}
void ISlowable::UnregisterFromSlowMotionService() {
  SlowMotionService::Unregister(this);
}

bool SlowMotionService::IsActive() {
  return State().isActive;
}
float SlowMotionService::SlowMotionAmount() {
  return State().amount;
}
float SlowMotionService::SlowMotionDuration() {
  return State().duration;
}
void SlowMotionService::SetSlowAmount(float amount) {
  State().amount = amount;
}
void SlowMotionService::SetDuration(float duration) {
  State().duration = duration;
}
void SlowMotionService::Register(ISlowable* slowable) {
  State().slowables.AddOnce(slowable);
}
void SlowMotionService::Unregister(ISlowable* slowable) {
  State().slowables.Remove(slowable);
}

void SlowMotionService::SlowDown() {
  // Set before the calls, so a listener that asks IsActive already gets the new state.
  State().isActive = true;
  State().slowables.ForEach([](ISlowable& slowable) { slowable.SlowDown(SlowMotionAmount()); });
  UI().OpenUI(UIIDs::kSlowMotionTimerCanvas);
}

void SlowMotionService::ResetTime() {
  State().isActive = false;
  State().slowables.ForEach([](ISlowable& slowable) { slowable.ResetSlowMotion(); });
  UI().CloseUI(UIIDs::kSlowMotionTimerCanvas);
}

}  // namespace hg

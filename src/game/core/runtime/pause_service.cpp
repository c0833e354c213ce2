/*
 * Keeps the open pause requests and the pausables in one shared state; the game counts as paused
 * while any request is left. Pause and Resume notify the pausables just when the number of
 * requests goes from none to one or back to none.
 */
#include "game/core/runtime/pause_service.h"

#include "engine/base/context.h"
#include "game/core/runtime/listener_list.h"

namespace hg {
namespace {

struct PauseState {
  ListenerList<IPausable> pausables;
  std::vector<Requester> requests;
};

PauseState& State() {
  return Use<PauseState>();
}

void TellPausables() {
  State().pausables.ForEach([](IPausable& pausable) {
    // The state is read afresh for each pausable, so if one of them ends the pause from its
    // handler, those after it are told to resume.
    Guarded([&pausable] { PauseService::IsPaused() ? pausable.Pause() : pausable.Resume(); });
  });
}

}  // namespace

void IPausable::RegisterToPauseService() {
  PauseService::Register(this);
}

void IPausable::UnregisterFromPauseService() {
  PauseService::Unregister(this);
}

bool PauseService::IsPaused() {
  return !State().requests.empty();
}

void PauseService::Register(IPausable* pausable) {
  State().pausables.AddOnce(pausable);
  if (IsPaused()) {
    pausable->Pause();
  }
}

void PauseService::Unregister(IPausable* pausable) {
  State().pausables.Remove(pausable);
}

void PauseService::Pause(Requester locker) {
  State().requests.push_back(locker);
  if (State().requests.size() == 1) {
    TellPausables();
  }
}

void PauseService::Resume(Requester locker) {
  std::vector<Requester>& requests = State().requests;
  const auto request = std::ranges::find(requests, locker);
  if (request == requests.end()) {
    return;
  }
  // Takes out one entry: with A, A and B listed, Resume(A) leaves A and B, and the game stays
  // paused.
  requests.erase(request);
  if (requests.empty()) {
    TellPausables();
  }
}

void PauseService::RemoveAllRequest() {
  State().requests.clear();
  TellPausables();
}

void PauseService::Clear() {
  State() = {};
}

}  // namespace hg

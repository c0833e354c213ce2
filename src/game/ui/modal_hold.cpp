/*
 * Takes and gives back the parts of the game that a screen's needs name: the player, an input
 * group, the clock, the pause and the pointer. Take keeps a copy of the needs, which Renew and
 * Release go by, so the caller's own may change in between. `_isHeld` makes a second Take, or a
 * Release with nothing held, do nothing.
 */
#include "game/ui/modal_hold.h"

#include <utility>

#include "game/core/runtime/cursor_service.h"
#include "game/core/runtime/pause_service.h"
#include "game/core/time/game_clock.h"
#include "game/player/player_system.h"
#include "game/world/player/player_interface.h"

namespace hg {

void ModalHold::Take(const ScreenNeeds& needs) {
  if (std::exchange(_isHeld, true)) {
    return;
  }
  _taken = needs;
  if (needs.holdsPlayer) {
    const Handle<IPlayerSystemManager> players = FindService<IPlayerSystemManager>();
    _player = players ? players->GetPlayerController() : nullptr;
    if (_player) {
      _player->StartInteraction();
    }
  }
  if (!needs.inputGroup.empty()) {
    _input.Open(needs.inputGroup, needs.prompts);
  }
  if (needs.stopsClock) {
    if (const Handle<ITimeManager> clock = FindService<ITimeManager>()) {
      clock->PauseTime();
    }
  }
  if (needs.pauses) {
    PauseService::Pause(this);
  }
  if (needs.freesPointer) {
    CursorService::FreeCursorRequest(this);
    CursorService::ShowCursorRequest(this);
  }
}

void ModalHold::Take(std::string_view inputGroup) {
  Take({.inputGroup = std::string(inputGroup), .pauses = true, .freesPointer = true});
}

void ModalHold::Renew() {
  if (!_isHeld) {
    return;
  }
  // The handle is null when the old player is gone or none was found. A player who is still there
  // has his interaction running, so it is not started twice and the one EndInteraction in Release
  // matches it.
  if (_taken.holdsPlayer && !_player) {
    const Handle<IPlayerSystemManager> players = FindService<IPlayerSystemManager>();
    _player = players ? players->GetPlayerController() : nullptr;
    if (_player) {
      _player->StartInteraction();
    }
  }
  if (!_taken.inputGroup.empty()) {
    _input.Close();
    _input.Open(_taken.inputGroup, _taken.prompts);
  }
  // One request, whether or not the load dropped it.
  if (_taken.pauses) {
    PauseService::Resume(this);
    PauseService::Pause(this);
  }
}

void ModalHold::Release() {
  if (!std::exchange(_isHeld, false)) {
    return;
  }
  const ScreenNeeds taken = std::exchange(_taken, {});
  if (taken.freesPointer) {
    CursorService::RemoveLockCursorRequest(this);
    CursorService::RemoveVisibilityCursorRequest(this);
  }
  if (taken.pauses) {
    PauseService::Resume(this);
  }
  if (taken.stopsClock) {
    if (const Handle<ITimeManager> clock = FindService<ITimeManager>()) {
      clock->ResumeTime();
    }
  }
  // Release undoes Take in reverse, so the player's interaction, which began first, ends last.
  _input.Close();
  if (const Handle<IPlayerController> player = std::exchange(_player, nullptr)) {
    player->EndInteraction();
  }
}

}  // namespace hg

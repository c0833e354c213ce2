#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/core/services.h"
#include "game/core/signals.h"

namespace hg {

// Starts, loads and leaves careers. A career is known by its profile id, the decimal text of its save slot.
class IGamePlayFlowManager : public IManager {
 public:
  virtual void SetInGameManagers(std::vector<Handle<IInGameManager>> managers) = 0;
  // Each career manager's ReadAhead, in turn while `hasRoom` says that a piece of work begun now still ends in time;
  // what the others read is left to the career's load.
  virtual void ReadAhead(const std::function<bool()>& hasRoom) = 0;

  // Does nothing for a slot that already has a profile.
  virtual void StartNewGame(const NewGameButtonPressed& eventData) = 0;
  virtual void LoadGame(const LoadGameButtonPressed& eventData) = 0;
  virtual Task<> StartGame(std::string profileId) = 0;

  // Drops the career without saving it. The world stays on screen until the caller loads another.
  virtual void ExitGame() = 0;
  // ExitGame, followed by the main menu.
  virtual void ExitToMainMenu() = 0;

  // From the end of StartGame until ExitGame.
  virtual bool IsCareerLoaded() const = 0;
};

}  // namespace hg

#pragma once

#include <string>
#include <vector>

#include "game/core/services.h"
#include "game/core/signals.h"

namespace hg {

// Starts, loads and leaves careers. A career is known by its profile id, the decimal text of its save slot.
class IGamePlayFlowManager : public IManager {
 public:
  virtual void SetInGameManagers(std::vector<Handle<IInGameManager>> managers) = 0;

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

class GamePlayFlowManager final : public Object, public IGamePlayFlowManager {
 public:
  void Initialize() override;
  void Dispose() override;

  void SetInGameManagers(std::vector<Handle<IInGameManager>> managers) override;
  void StartNewGame(const NewGameButtonPressed& eventData) override;
  void LoadGame(const LoadGameButtonPressed& eventData) override;
  Task<> StartGame(std::string profileId) override;
  void ExitGame() override;
  void ExitToMainMenu() override;
  bool IsCareerLoaded() const override { return _isCareerLoaded; }

 private:
  Task<> InitializeInGameManagers();
  Task<> InitializeInGameManager(Handle<IInGameManager> manager);
  void DisposeInGameManagers();
  Task<> LoadSavedWorld();

  std::vector<Handle<IInGameManager>> _inGameManagers;
  bool _isCareerLoaded = false;
};

}  // namespace hg

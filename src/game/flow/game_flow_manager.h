#pragma once

#include <string>
#include <vector>

#include "game/core/game_flow.h"
#include "game/world/setup/world_setup.h"

namespace hg {

// Takes every subsystem into a career and out of it again.
class GamePlayFlowManager final : public Object, public IGamePlayFlowManager {
 public:
  void Initialize() override;
  void Dispose() override;

  void SetInGameManagers(std::vector<Handle<IInGameManager>> managers) override;
  void ReadAhead(const std::function<bool()>& hasRoom) override;
  void StartNewGame(const NewGameButtonPressed& eventData) override;
  void LoadGame(const LoadGameButtonPressed& eventData) override;
  Task<> StartGame(std::string profileId) override;
  void ExitGame() override;
  void ExitToMainMenu() override;
  bool IsCareerLoaded() const override { return _isCareerLoaded; }

 private:
  Task<> LoadCareer(std::string profileId);
  Task<> UnloadSplashScreen();
  Task<> InitializeInGameManagers();
  Task<> InitializeInGameManager(Handle<IInGameManager> manager);
  void DisposeInGameManagers();
  Task<> LoadSavedWorld();
  // Goes to the main menu, and says so, when a place of the career cannot be loaded.
  void LeaveUnreachablePlace(const PlaceLoadFailed& failure);

  std::vector<Handle<IInGameManager>> _inGameManagers;
  bool _isCareerLoaded = false;
};

}  // namespace hg

#pragma once

#include <string>
#include <vector>

#include "engine/camera/virtual_camera.h"
#include "engine/scene/component.h"
#include "game/core/time/game_clock.h"
#include "game/ui/ui_manager.h"
#include "game/world/input/input_manager.h"
#include "game/world/interaction/interaction.h"
#include "game/world/setup/game_world.h"

namespace hg {

class DataContainer;
class Minigame;
class MinigameManager;
class Text;

struct CheckResult {
  bool Result = true;
  std::string Reason;
};

// The fixed and the smooth camera of a machine.
class MinigameCameraController final : public Component {
 public:
  static void Describe(Type<MinigameCameraController>& type);

  static constexpr int kFixedCamInd = 0;
  static constexpr int kSmoothCamInd = 1;

  void SetCameraIndex(int index);
  void SetDefaultCamera() { SetCameraIndex(kFixedCamInd); }
  void Reset();
  int CurrentCamIndex() const { return _currentCamIndex; }

 private:
  std::vector<Handle<VirtualCamera>> _cameras;
  Handle<GameObject> _cameraTarget;
  int _currentCamIndex = -1;
  Handle<VirtualCamera> _currentCam;
};

// The hands and the words that show a beginner what to press; only in the prologue.
class MiniGameTutorial final : public Component {
 public:
  static void Describe(Type<MiniGameTutorial>& type);

  void Show();
  void Hide();
  void ShowTutorialHand(int index);

 private:
  std::vector<Handle<GameObject>> _tutorialHands;
  Handle<Text> _tutorialText;
  std::string _localizationKey;
};

// A gym machine: checks the day's budget, opens its workout and charges the energy when the workout ends.
class MinigameStation final : public InteractionActionAbstract {
 public:
  static void Describe(Type<MinigameStation>& type);

  void Init(StationExit stationExitAction) override;
  void InitializeMinigame(MinigameManager& manager);
  void Construct() {}
  void Deconstruct();
  void Interact(IPlayerController* player) override;
  CheckResult CheckForRequirements() const;
  void StartMinigame(IPlayerController* player);
  void MinigameStarted(Minigame& /*minigame*/) {}
  void EndMinigame();
  void CancelMinigame();
  void CallCancelWorkers(IPlayerController* player) { RunWorkers(_cancelWorkers, player, this); }
  // The workout ended through the end popup.
  void FinishMinigame();
  void ExitStation() override;

  Minigame& GetMinigame() const;
  float EnergyRequirement() const { return _energyRequirement; }
  MinigameManager* Manager() const { return _minigameManager.Get(); }
  const InputOverrides& OverrideInputActions() const { return _overrideInputActions; }

 private:
  void Leave();

  StateWorkers _cancelWorkers;
  Handle<Minigame> _minigame;
  float _energyRequirement = 5;
  Handle<MinigameManager> _minigameManager;
  InputOverrides _overrideInputActions;
  bool _isFinished = false;
};

// The gym's own rules: the day's energy budget, what a workout costs, and the game set aside while one runs.
class MinigameManager final : public Component, public IWorldSystemToGameWorld, public ITimeSubscriber {
 public:
  static void Describe(Type<MinigameManager>& type);

  static constexpr const char* kContainer = "MinigameManager";
  static constexpr const char* kEnergySpendKey = "EnergySpend";
  static constexpr const char* kLastDayKey = "LastDay";

  void Init() override {}
  void ConstructSystem() override;
  void DeconstructSystem() override;
  void UpdateTime(DateTime date) override;

  CheckResult CheckRequirement(const MinigameStation& station);
  void PayTheCost(const MinigameStation& station);
  void MinigameStart(MinigameStation& station);
  void MinigameEnd(MinigameStation& station);
  // Ends the open workout with what its game holds, or with that score.
  void FinishMinigame();
  void FinishMinigame(float score);
  // His match calls him away: the open workout ends with what it has earned.
  void EndForMatch();
  void SendNotification(const std::string& message) const { SendNotification("", message); }
  void SendNotification(const std::string& title, const std::string& message) const;

  float EnergySpent();
  float MaximumEnergyPerDay() const { return _maximumEnergyPerDay; }
  MinigameStation* ActiveMinigame() const { return _activeMinigame.Get(); }
  const std::vector<Handle<MinigameStation>>& Stations() const { return _minigameStations; }

 private:
  void CheckDay();

  std::vector<Handle<MinigameStation>> _minigameStations;
  float _maximumEnergyPerDay = 30;
  std::string _noEnergyLeftText = "Not enough energy!";
  std::string _usedAllEnergyForTodayText = "Can not use gym anymore for today!";
  bool _lockEnergy = false;
  Handle<MinigameStation> _activeMinigame;
  std::string _closeKey;
  HudAway _hudAway;
};

}  // namespace hg

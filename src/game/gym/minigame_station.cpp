#include "game/gym/minigame_station.h"

#include "engine/base/log.h"
#include "engine/console/console.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "game/core/data/data_container.h"
#include "game/core/data/data_manager.h"
#include "game/core/notifications.h"
#include "game/core/quest_signals.h"
#include "game/core/signals.h"
#include "game/football/match_rules/match_result.h"
#include "game/gym/minigame.h"
#include "game/player/player_system.h"
#include "game/player/stats/player_stat_manager.h"
#include "game/services/analytics/analytics.h"
#include "game/ui/ui_ids.h"
#include "game/ui/ui_manager.h"
#include "game/world/camera/camera_manager.h"
#include "game/world/player/player_interface.h"

namespace hg {
namespace {

constexpr int kChosenCameraPriority = 100;

}  // namespace

void MinigameCameraController::Describe(Type<MinigameCameraController>& type) {
  type.Field("cameras", &MinigameCameraController::_cameras)
      .Field("cameraTarget", &MinigameCameraController::_cameraTarget);
}
HG_REGISTER(MinigameCameraController, Component)

void MinigameCameraController::SetCameraIndex(int index) {
  if (index < 0 || index >= static_cast<int>(_cameras.size()) || !_cameras[index]) {
    return;
  }
  if (_currentCam && _currentCam != _cameras[index]) {
    _currentCam->SetPriority(0);
  }
  _currentCam = _cameras[index];
  _currentCam->SetPriority(kChosenCameraPriority);
  Service<ICameraManager>()->SwitchVirtualCamera(_currentCam.Get());
  _currentCamIndex = index;
}

void MinigameCameraController::Reset() {
  for (const Handle<VirtualCamera>& camera : _cameras) {
    if (camera) {
      camera->SetPriority(0);
    }
  }
  _currentCam = {};
  _currentCamIndex = -1;
}

void MiniGameTutorial::Describe(Type<MiniGameTutorial>& type) {
  type.Field("tutorialHands", &MiniGameTutorial::_tutorialHands)
      .Field("tutorialText", &MiniGameTutorial::_tutorialText)
      .Field("localizationKey", &MiniGameTutorial::_localizationKey);
}
HG_REGISTER(MiniGameTutorial, Component)

void MiniGameTutorial::Show() {
  if (_tutorialText) {
    _tutorialText->SetText(Translate(_localizationKey));
    _tutorialText->Owner().SetActive(true);
  }
}

void MiniGameTutorial::Hide() {
  for (const Handle<GameObject>& hand : _tutorialHands) {
    if (hand) {
      hand->SetActive(false);
    }
  }
  if (_tutorialText) {
    _tutorialText->Owner().SetActive(false);
  }
}

void MiniGameTutorial::ShowTutorialHand(int index) {
  for (const Handle<GameObject>& hand : _tutorialHands) {
    if (hand) {
      hand->SetActive(false);
    }
  }
  if (index < 0 || index >= static_cast<int>(_tutorialHands.size())) {
    LogWarning("Invalid hand index: {}", index);
    return;
  }
  if (_tutorialHands[index]) {
    _tutorialHands[index]->SetActive(true);
  }
}

void MinigameStation::Describe(Type<MinigameStation>& type) {
  type.Field("cancelWorkerObjs", &MinigameStation::_cancelWorkers).Field("minigame", &MinigameStation::_minigame);
  type.Field("energyRequirement", &MinigameStation::_energyRequirement);
  type.Field("overrideInputActions", &MinigameStation::_overrideInputActions);
}
HG_REGISTER(MinigameStation, InteractionActionAbstract)

Minigame& MinigameStation::GetMinigame() const {
  return *_minigame;
}

void MinigameStation::Init(StationExit stationExitAction) {
  InteractionActionAbstract::Init(std::move(stationExitAction));
}

void MinigameStation::InitializeMinigame(MinigameManager& manager) {
  _minigameManager = &manager;
  _minigame->Initialize(*this);
}

void MinigameStation::Deconstruct() {
  if (_minigame) {
    _minigame->Dispose();
  }
}

CheckResult MinigameStation::CheckForRequirements() const {
  return _minigameManager->CheckRequirement(*this);
}

void MinigameStation::Interact(IPlayerController* player) {
  _player = player;
  const CheckResult check = CheckForRequirements();
  if (!check.Result) {
    CallCancelWorkers(player);
    _minigameManager->SendNotification(check.Reason);
    InteractionActionAbstract::ExitStation();
    return;
  }
  _player->StartInteraction();
  StartMinigame(player);
}

void MinigameStation::StartMinigame(IPlayerController* player) {
  _isFinished = false;
  OpenUI();
  _minigame->StartMinigameCommand(*this);
  _minigameManager->MinigameStart(*this);
  CallEnterWorkers(player);
}

void MinigameStation::EndMinigame() {
  _minigameManager->PayTheCost(*this);
  RunExitWorkers(_player.Get());
  _minigameManager->MinigameEnd(*this);
}

void MinigameStation::FinishMinigame() {
  _isFinished = true;
  EndMinigame();
  InteractionActionAbstract::ExitStation();
  if (_player) {
    _player->EndInteraction();
  }
  CloseUI();
}

void MinigameStation::CancelMinigame() {
  _minigame->CancelMinigame();
  if (_isFinished) {
    _isFinished = false;
    return;
  }
  CallCancelWorkers(_player.Get());
  _minigameManager->MinigameEnd(*this);
}

void MinigameStation::ExitStation() {
  if (_isFinished) {
    _isFinished = false;
    return;
  }
  CancelMinigame();
  Leave();
}

void MinigameStation::Leave() {
  CloseUI();
  InteractionActionAbstract::ExitStation();
  if (_player) {
    _player->EndInteraction();
  }
}

void MinigameManager::Describe(Type<MinigameManager>& type) {
  using Self = MinigameManager;
  type.Field("minigameStations", &Self::_minigameStations);
  type.Field("maximumEnergyPerDay", &Self::_maximumEnergyPerDay).Field("lockEnergy", &Self::_lockEnergy);
  type.Field("noEnergyLeftText", &Self::_noEnergyLeftText);
  type.Field("usedAllEnergyForTodayText", &Self::_usedAllEnergyForTodayText);
}
HG_REGISTER(MinigameManager, Component, IWorldSystemToGameWorld)

void MinigameManager::ConstructSystem() {
  GameClock()->Subscribe(this, TimeChangeTypes::Day, /*listenAbove=*/true);
  Signals().SubscribeTo<OnLeavingForMatch>(this, [this](const OnLeavingForMatch&) { EndForMatch(); });
  CheckDay();
  for (const Handle<MinigameStation>& station : _minigameStations) {
    station->InitializeMinigame(*this);
  }
  SendQuestSignal("Minigames", "MinigameManager_Initialized", Owner().Name());
}

void MinigameManager::DeconstructSystem() {
  Signals().UnsubscribeFrom<OnLeavingForMatch>(this);
  if (const auto clock = FindService<ITimeManager>()) {
    clock->Unsubscribe(this);
  }
  for (const Handle<MinigameStation>& station : _minigameStations) {
    if (station) {
      station->Deconstruct();
    }
  }
}

void MinigameManager::UpdateTime(DateTime date) {
  IDataContainerManager& data = *Service<IDataContainerManager>();
  data.SetData(kContainer, kEnergySpendKey, 0.0f);
  data.SetData(kContainer, kLastDayKey, date);
}

void MinigameManager::CheckDay() {
  const DateTime now = GameTime();
  const DateTime last = Service<IDataContainerManager>()->GetDateTimeData(kContainer, kLastDayKey, now);
  if (last.Date() != now.Date()) {
    UpdateTime(now);
  }
}

float MinigameManager::EnergySpent() {
  CheckDay();
  return Service<IDataContainerManager>()->GetFloatData(kContainer, kEnergySpendKey, 0);
}

CheckResult MinigameManager::CheckRequirement(const MinigameStation& station) {
  const float spent = EnergySpent();
  if (station.EnergyRequirement() > _maximumEnergyPerDay - spent) {
    return {.Result = false, .Reason = _usedAllEnergyForTodayText};
  }
  if (station.EnergyRequirement() > PlayerStat<EnergyStat>().ModifiedValue()) {
    return {.Result = false, .Reason = _noEnergyLeftText};
  }
  return {};
}

void MinigameManager::PayTheCost(const MinigameStation& station) {
  if (_lockEnergy) {
    return;
  }
  EnergyStat& energy = PlayerStat<EnergyStat>();
  energy.SetBaseValue(energy.BaseValue() - station.EnergyRequirement());
  IDataContainerManager& data = *Service<IDataContainerManager>();
  data.SetData(kContainer, kEnergySpendKey, EnergySpent() + station.EnergyRequirement());
}

void MinigameManager::MinigameStart(MinigameStation& station) {
  _activeMinigame = &station;
  _hudAway.PutAway();
  Signals().Raise(NoAdsActivator{.isShow = false});
  Service<INotificationManager>()->HideView();
  // The hints say how to leave, as they do everywhere else.
  InputOverrides prompts = station.OverrideInputActions();
  prompts["UI"].push_back(InputActionInfo::Prompt("Exit", LayoutAlignment::Bottom));
  _closeKey = Service<IInputManager>()->ActivateActionGroup(ActionMapGroups::kMinigameGroup, std::move(prompts));
  SendAnalytics(AnalyticEvents::WorkoutStart(station.GetMinigame().MinigameId()));
}

void MinigameManager::MinigameEnd(MinigameStation& station) {
  if (_activeMinigame) {
    SendAnalytics(AnalyticEvents::WorkoutEnd(_activeMinigame->GetMinigame().MinigameId()));
  }
  if (_activeMinigame == &station) {
    _activeMinigame = {};
  }
  Service<IInputManager>()->DeactivateActionGroup(std::exchange(_closeKey, {}));
  Service<INotificationManager>()->ShowView();
  _hudAway.BringBack();
  Signals().Raise(NoAdsActivator{.isShow = true});
  Service<IDataManager>()->SaveAllData();
}

void MinigameManager::FinishMinigame() {
  if (_activeMinigame) {
    _activeMinigame->GetMinigame().FinishCommand();
  }
}

void MinigameManager::FinishMinigame(float score) {
  if (_activeMinigame) {
    _activeMinigame->GetMinigame().Runner().SetScore(score);
    _activeMinigame->GetMinigame().FinishCommand();
  }
}

void MinigameManager::EndForMatch() {
  if (_activeMinigame) {
    _activeMinigame->GetMinigame().EndNow();
  }
}

void MinigameManager::SendNotification(const std::string& title, const std::string& message) const {
  Service<INotificationManager>()->Send({.Title = title,
                                         .Description = message,
                                         .Date = GameTime(),
                                         .Type = NotificationType::Info,
                                         .Tag = NotificationTag::Default,
                                         .IsSave = false});
}

HG_CONSOLE_COMMANDS(Gym) {
  console.Command("minigame.complete", "complete minigame", [](float score) {
    const Handle<MinigameManager> gym = Use<Scenes>().FindComponent<MinigameManager>(Search::IncludeInactive);
    if (!gym) {
      LogInfo("MinigameManager not found");
      return;
    }
    gym->FinishMinigame(score);
    LogInfo("Minigame Completed");
  });
}

}  // namespace hg

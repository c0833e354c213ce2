#include "game/match/stadium/match_engine_manager.h"

#include "engine/assets/assets.h"
#include "engine/base/time.h"
#include "engine/reflect/type.h"
#include "game/core/helpers/random_picks.h"
#include "game/dialogue/dialog_bridge.h"
#include "game/dialogue/dialog_controller.h"
#include "game/football/football_system.h"
#include "game/football/records/league.h"
#include "game/football/records/team.h"
#include "game/match/pre_match/pre_match_adaptor.h"
#include "game/match/rules/match_data_generator.h"
#include "game/match/screen/match_ui_controller.h"
#include "game/match/stadium/energy_and_focus.h"
#include "game/match/stadium/narration.h"
#include "game/player/player_system.h"
#include "game/ui/ui_ids.h"
#include "game/ui/ui_manager.h"

namespace hg {
namespace {

constexpr char kMatchStartDialogID[] = "Match Start";
constexpr char kHalfTimeID[] = "Half Time";
constexpr char kSecondHalfStartID[] = "Second Half Start";
constexpr char kEndMatchID[] = "End Match";

template <class List>
List Joined(List first, const List& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

std::string ColoredName(const TeamData& team) {
  return ColorText(team.Name, team.VisualData.Color);
}

}  // namespace

std::shared_ptr<TeamData> GetPlayersTeam() {
  if (std::shared_ptr<TeamData> team = PlayerTeam()) {
    return team;
  }
  const std::shared_ptr<LeagueData> league = FootballDatabase().LeagueTable->GetRandomLeague();
  std::shared_ptr<TeamData> team = league ? FootballDatabase().TeamTable->Get(GetRandom(league->Teams)) : nullptr;
  if (!team) {
    Fail("There is no club to play for.");
  }
  PlayerStat<TeamStat>().SetBaseValue(team->Id);
  return team;
}

void MatchEngineManager::Describe(Type<MatchEngineManager>& type) {
  using Self = MatchEngineManager;
  type.Field("footballGameplayManager", &Self::_footballGameplayManager)
      .Field("matchEngineAdaptor", &Self::_matchEngineAdaptor)
      .Field("energyAdaptor", &Self::_energyAdaptor)
      .Field("focusAdaptor", &Self::_focusAdaptor)
      .Field("preMatchAdaptor", &Self::_preMatchAdaptor)
      .Field("dialogController", &Self::_dialogController)
      .Field("matchLibrary", &Self::_matchLibrary)
      .Field("matchDataGenerator", &Self::_matchDataGenerator)
      .Field("goalScored", &Self::GoalScored)
      .Field("halftime", &Self::OnHalftime);
}
HG_REGISTER(MatchEngineManager, Component, IScenarioReplayer)

Handle<MatchEngineManager> MatchEngineManager::Current() {
  return FindService<MatchEngineManager>();
}

void MatchEngineManager::OnCreate() {
  ServiceLocator::Instance().RegisterService<MatchEngineManager>(this);
  std::shared_ptr<MatchData>& request = Use<MatchSchedule>().MatchData;
  if (!request) {
    // The generator needs him to have a club.
    GetPlayersTeam();
    request = _matchDataGenerator->GetMatchData();
  }
  SetMatchData(request);
}

void MatchEngineManager::SetMatchData(std::shared_ptr<MatchData> request) {
  if (!request || !request->OpponentTeam) {
    Fail("The stadium has no match to play.");
  }
  _matchData = std::move(request);
  _match = InitializeMatchData(*_matchData);
}

std::shared_ptr<Match> MatchEngineManager::InitializeMatchData(const MatchData& request) const {
  const MatchPositions own = GetPlayerTeamPositions();
  const MatchPositions other = Joined(request.OpponentTeamPositions, GetSharedPositions());
  const auto match = request.PlayerTeam == TeamType::Away
                         ? std::make_shared<Match>(request.OpponentTeam, other, GetPlayersTeam(), own, TeamType::Away)
                         : std::make_shared<Match>(GetPlayersTeam(), own, request.OpponentTeam, other, TeamType::Home);
  match->MatchScenarios = Joined(request.MatchScenarios, _matchLibrary->MatchScenarios);
  std::erase_if(match->MatchScenarios,
                [](const auto& scenario) { return !scenario->RequirementController.CheckRequirements(); });
  return match;
}

std::string MatchEngineManager::GetPlayerTeamName() const {
  return ColoredName(*_match->GetTeamStats(_match->PlayersTeam()).TeamData);
}

std::string MatchEngineManager::GetOpponentTeamName() const {
  return ColoredName(*_match->GetTeamStats(_match->OpponentTeam()).TeamData);
}

void MatchEngineManager::NameTheCast() const {
  Blackboard& variables = _dialogController->LocalBlackboard->variables;
  const Color own = NarrationColor(_match->MatchStats, _match->PlayersTeam());
  variables.Set("Player", ColorText(PlayerStat<NameStat>().BaseValue(), own));
  variables.Set("Team", GetPlayerTeamName());
  variables.Set("Opponent", GetOpponentTeamName());
}

MatchSpeedPreset MatchEngineManager::GetDefaultMatchSpeedPreset() const {
  return GetMatchSpeedPresets().empty() ? MatchSpeedPreset() : GetMatchSpeedPresets().front();
}

void MatchEngineManager::StartMatch() {
  _uiController = UI().GetElement<MatchUIController>(UIIDs::kMatchUIController);
  CreateMatch();
  SubscribeToRatingEvents();
  _uiController->SetMatch(*this, *_match);
  _uiController->SubstitutePanelActive(!_matchEngine->IsPlayerInMatch());
  _uiController->UpdateUI(*_match);
  _uiController->Show();
  NameTheCast();
  Announce(kMatchStartDialogID);
  _isExternalPause = false;
}

void MatchEngineManager::CreateMatch() {
  Dispose();
  MatchActionSelector selector;
  _matchEngine =
      std::make_unique<MatchEngine>(*this, _match, *_matchData, std::make_unique<RandomMatchStrategy>(), selector);
  _matchEngine->TimeMultiplier = GetDefaultMatchSpeedPreset().Speed;
  _matchEngine->MatchActionFinished.Subscribe(this, &MatchEngineManager::OnMatchActionFinished);
  _matchEngine->GoalScored.Subscribe(this, [this] { GoalScored.Raise(); });
  _matchEngine->MatchScenarioStart.Subscribe(_footballGameplayManager.Get(), &FootballScenarioManager::Initialize);
  _matchEngine->FirstPeriodFinished.Subscribe(this, &MatchEngineManager::OnFirstPeriodFinished);
  _matchEngine->MatchFinished.Subscribe(this, &MatchEngineManager::OnMatchFinished);
  // These two end with the engine.
  _dialogController->DialogEnded.Subscribe(_matchEngine.get(), [this] { StartNextConversation(); });
  _matchEngineAdaptor->Updated.Subscribe(_matchEngine.get(), [this] { Tick(); });
}

void MatchEngineManager::SubscribeToRatingEvents() {
  const auto rate = [this](Event<>& event, MatchRatingPosition position) {
    event.Subscribe(&_ratingEvents, [this, position] { _matchEngine->MatchRatingController.AddRating(position); });
  };
  FootballScenarioManager& scenarios = *_footballGameplayManager;
  rate(scenarios.OnShootingFinishedSuccessfully, MatchRatingPosition::Goal);
  rate(scenarios.OnEnterGoalPosition, MatchRatingPosition::EnterGoalPosition);
  rate(scenarios.OnMinigameFinishedSuccessfully, MatchRatingPosition::SuccessfulMinigame);
  rate(scenarios.OnTackleSuccessfully, MatchRatingPosition::SuccessfulTackle);
  rate(scenarios.OnTackleFailed, MatchRatingPosition::FailedTackle);
  rate(scenarios.OnMinigameFinishedFailed, MatchRatingPosition::FailedMinigame);
  rate(scenarios.OnShootingFinishedFailed, MatchRatingPosition::MissedGoal);
}

void MatchEngineManager::Dispose() {
  _ratingEvents.Reset();
  _dialogueActionQueue.clear();
  _matchEngine.reset();
}

void MatchEngineManager::Tick() {
  if (IsActiveAndRunning()) {
    _uiController->UpdateTimer(*_match);
    _matchEngine->UpdateMatchEngine(Time::Delta());
  }
}

void MatchEngineManager::SetTimeMultiplier(float multiplier) {
  if (_matchEngine) {
    _matchEngine->TimeMultiplier = multiplier;
  }
}

void MatchEngineManager::ScenarioFinished(ScenarioResult result) {
  if (_matchEngine) {
    _matchEngine->ScenarioFinished(result);
  }
}

void MatchEngineManager::ReplayScenario() {
  if (_matchEngine) {
    _matchEngine->ReplayScenario();
  }
}

void MatchEngineManager::OnMatchActionFinished(const MatchActionArgs& args) {
  if (args.IsSuccess && args.MatchPositionType == MatchPositionType::GoalAttemp) {
    InternalPause();
    _uiController->CelebrateGoal(*_match, Bind(this, &MatchEngineManager::InternalResume));
  }
  _uiController->UpdateUI(*_match);
}

void MatchEngineManager::OnFirstPeriodFinished() {
  Announce(kHalfTimeID);
  _isExternalPause = true;
  _uiController->ShowBreak(*_match, MatchPeriod::FirstHalf);
  if (_energyAdaptor) {
    _uiController->OfferDrinks(_energyAdaptor->GetAllEnergyDrinks(),
                               Bind(_energyAdaptor.Get(), &EnergyAdaptor::TryUseEnergyDrink));
  }
  OnHalftime.Raise();
}

void MatchEngineManager::StartSecondHalf() {
  _uiController->ShowPlay();
  _matchEngine->StartSecondHalf();
  Announce(kSecondHalfStartID);
  _isExternalPause = false;
}

void MatchEngineManager::OnMatchFinished() {
  MatchFinished.Raise(_match->MatchStats);
  Announce(kEndMatchID);
  _uiController->ShowBreak(*_match, MatchPeriod::SecondHalf);
  _isExternalPause = true;
  _ratingEvents.Reset();
}

float MatchEngineManager::PlayerMatchCondition() const {
  return PlayerStat<MatchConditionStat>().ModifiedValue();
}

bool MatchEngineManager::HasMatchEnergy() const {
  return PlayerStat<MatchEnergyStat>().BaseValue() > 0;
}

float MatchEngineManager::GetPlayerPositionRate() const {
  if (!HasMatchEnergy()) {
    return -1;
  }
  const auto& positioning = PlayerStat<PositioningStat>();
  return positioning.BaseValue() / positioning.MaxValue() * _focusAdaptor->GetActiveFocusData().PositionRate;
}

void MatchEngineManager::DecreaseEnergy() {
  if (_energyAdaptor) {
    _energyAdaptor->DecreaseEnergy();
    _energyAdaptor->DecreaseHygiene();
  }
}

void MatchEngineManager::PlayerCameOn() {
  _uiController->SubstitutePanelActive(false);
}

void MatchEngineManager::PositionStart(const MatchAction& action) {
  if (!action.IsImportantAction) {
    return;
  }
  const MatchPosition& position = *action.MatchPosition;
  const bool isGoal = action.IsSuccess && action.PositionType == MatchPositionType::GoalAttemp;
  AddToDialogueQueue(position.GetDialogueTree(action.IsSuccess), action.LeadingTeam,
                     isGoal ? MatchActionImageType::Goal : position.GetActionImage(action.IsSuccess), action.Time);
}

void MatchEngineManager::ScenarioEnded(const MatchAction& action, ScenarioResult result) {
  // A cut-scene has no result of its own, whatever its chain reports.
  if (action.ScenarioDifficulty == MatchScenarioDifficulty::None) {
    result = ScenarioResult::None;
  } else if (result == ScenarioResult::None) {
    return;
  }
  std::shared_ptr<DialogueTree> tree = action.MatchScenario->GetEndDialogue(result);
  if (const auto stock = _matchLibrary->ResultDialogues.find(result);
      !tree && stock != _matchLibrary->ResultDialogues.end()) {
    tree = stock->second;
  }
  const bool isGoal = SharesAny(result, ScenarioResult::AnyGoalMade);
  AddToDialogueQueue(std::move(tree), action.LeadingTeam,
                     isGoal ? MatchActionImageType::Goal : MatchActionImageType::NONE, action.Time);
}

void MatchEngineManager::Announce(std::string_view dialogTreeId) {
  AddToDialogueQueue(DialogBridge::GetDialogTree(dialogTreeId), _matchEngine->CurrentState().LeadingTeam,
                     MatchActionImageType::NONE, _match->MatchStats.CurrentTime);
}

void MatchEngineManager::AddToDialogueQueue(std::shared_ptr<DialogueTree> tree, TeamType team,
                                            MatchActionImageType image, float time) {
  if (!tree) {
    return;
  }
  const std::shared_ptr<DialogBundle> bundle = DialogBundle::CreateEmpty(std::move(tree));
  bundle->DialogType = DialogType::OneLiner;
  _dialogueActionQueue.push_back({bundle, team, _matchEngine->CurrentState().MatchPeriod, image, time});
  if (!_dialogController->IsActive()) {
    StartNextConversation();
  }
}

void MatchEngineManager::StartNextConversation() {
  if (!_dialogueActionQueue.empty()) {
    _currentActionDialogue = std::move(_dialogueActionQueue.front());
    _dialogueActionQueue.pop_front();
    _dialogController->StartDialogue(_currentActionDialogue.DialogueBundle);
  }
}

void MatchEngineAdaptor::Describe(Type<MatchEngineAdaptor>& type) {
  type.Field("dialogController", &MatchEngineAdaptor::_dialogController)
      .Field("matchEngineManager", &MatchEngineAdaptor::_matchEngineManager);
}
HG_REGISTER(MatchEngineAdaptor, Component, IWorldSystemToGameWorld)

void MatchEngineAdaptor::Init() {
  _dialogController->Initialize({}, std::make_shared<DialogUserDataContainer>("Narrator"));
  RegisterToPauseService();
}

void MatchEngineAdaptor::Pause() {
  if (_matchEngineManager->IsRunning()) {
    _matchEngineManager->PauseMatch();
    _matchEngineWasRunningBeforePause = true;
  }
}

void MatchEngineAdaptor::Resume() {
  if (std::exchange(_matchEngineWasRunningBeforePause, false)) {
    _matchEngineManager->ResumeMatch();
  }
}

}  // namespace hg

/*
 * Leads one visit to the stadium from the pre-match screen through scenarios, both halves and full
 * time, and out to the next scene. Scenarios wait in a queue; when one ends and none follows, the
 * current state decides in MoveOn what comes next. The engine and the scenario manager report back
 * through events, whose subscriptions share the _visit scope, so one reset cuts them all. Init has
 * to come before ConstructSystem, because it sets the state and fills the queue that
 * ConstructSystem plays from.
 */
#include "game/match/stadium/match_scene_manager.h"

#include "engine/assets/assets.h"
#include "engine/graph/dialogue_tree.h"
#include "engine/reflect/type.h"
#include "engine/scene/scenes.h"
#include "engine/timeline/director.h"
#include "game/core/helpers/random_picks.h"
#include "game/core/scenes/scene_loading.h"
#include "game/core/signals.h"
#include "game/core/time/game_clock.h"
#include "game/core/time/sleep_cycle.h"
#include "game/core/time/time_utilities.h"
#include "game/dialogue/dialog_controller.h"
#include "game/dialogue/ui/conversation_ui.h"
#include "game/dialogue/ui/typewriter.h"
#include "game/football/news_flash.h"
#include "game/match/pre_match/pre_match_adaptor.h"
#include "game/match/result/match_result_ui.h"
#include "game/match/result/next_match.h"
#include "game/match/stadium/match_engine_manager.h"
#include "game/player/player_system.h"
#include "game/scenarios/actors/football_timeline_controller.h"
#include "game/scenarios/fade_handler.h"
#include "game/world/camera/camera_manager.h"
#include "game/world/setup/world_setup.h"

namespace hg {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr char kDialogSignalTrack[] = "DialogSignalTrack";
// Where a skipped conversation's timeline goes: just past the line.
constexpr float kSkipMargin = 0.05f;

// A free function, because it outlives the stadium. `stats` is null when the league is not to hear of it.
Task<> LeaveForTheMap(std::shared_ptr<const MatchStats> stats) {
  // The signal waits for the load, so it is raised with the map in place. The coroutine holds its
  // own shared pointer, which keeps the stats alive after the stadium's manager is gone.
  co_await Service<IWorldSetupManager>()->LoadSetup(SceneIDs::kMapScene, true);
  if (stats) {
    Signals().Raise(OnExitMatch{stats});
  }
}

}  // namespace

// Gives the main camera what a 3D scene needs, whatever the place before left it with.
class MatchCameraManager final : public Component, public IWorldSystemToGameWorld {
 public:
  void Init() override {
    MainCamera().SetMode(CameraProjection::Perspective);
    MainCamera().SetRenderer(0);
  }
  void ConstructSystem() override {}
  void DeconstructSystem() override {}
};
HG_REGISTER(MatchCameraManager, Component, IWorldSystemToGameWorld)

void FootballScenarioGroup::Describe(Type<FootballScenarioGroup>& type) {
  type.Field("ScenarioDatas", &FootballScenarioGroup::ScenarioDatas)
      .Field("Requirements", &FootballScenarioGroup::Requirements);
}
HG_REGISTER(FootballScenarioGroup, Asset)

void MatchSceneManager::Describe(Type<MatchSceneManager>& type) {
  using Self = MatchSceneManager;
  type.Field("possibleScenarioGroups", &Self::_possibleScenarioGroups)
      .Field("manOfTheMatchScenario", &Self::_manOfTheMatchScenario)
      .Field("endOfMatchRewardHolder", &Self::_endOfMatchRewardHolder)
      .Field("newsFlashLibrary", &Self::_newsFlashLibrary)
      .Field("matchUIFade", &Self::_matchUIFade)
      .Field("defaultFade", &Self::_defaultFade)
      .Field("matchEngineManager", &Self::_matchEngineManager)
      .Field("footballScenarioManager", &Self::_footballScenarioManager)
      .Field("conversationDialogUI", &Self::_conversationDialogUI)
      .Field("matchResultUI", &Self::_matchResultUI)
      .Field("nextMatchUI", &Self::_nextMatchUI)
      .Field("cutScenesEnabled", &Self::_cutScenesEnabled)
      .Field("notifyPlayerLeagueLogic", &Self::_notifyPlayerLeagueLogic)
      .Field("fullTime", &Self::FullTime);
  // Registered by name, since nothing in this file calls them directly. Renaming one means
  // renaming it wherever content refers to it.
  type.Method("GenerateNewsFlash", &Self::GenerateNewsFlash)
      .Method("OnDialogStarted", &Self::OnDialogStarted)
      .Method("OnDialogPaused", &Self::OnDialogPaused);
}
HG_REGISTER(MatchSceneManager, Component, IWorldSystemToGameWorld)

void MatchSceneManager::Init() {
  PlayerStat<LocationStat>().SetBaseValue("UI/Map/Stadium");
  _input.Open(ActionMapGroups::kPlayerFootballGroup);
  // Must precede the requirement checks further down: the stadium rules look this object up as a
  // service, and would all fail without it. The same goes for the state set next, which some of
  // them compare.
  ServiceLocator::Instance().RegisterService<MatchSceneManager>(this);
  _state = MatchSceneState::Pregame;

  _matchEngineManager->OnHalftime.Subscribe(&_visit, [this] { _state = MatchSceneState::Halftime; });
  _matchEngineManager->MatchFinished.Subscribe(&_visit, [this](const MatchStats& stats) { RecordResult(stats); });
  FootballScenarioManager& scenarios = *_footballScenarioManager;
  scenarios.OnMainScenarioFinished.Subscribe(&_visit, [this](ScenarioResult result) { OnScenarioFinished(result); });
  scenarios.OnAScenarioFinished.Subscribe(&_visit, [this](const std::shared_ptr<FootballScenarioData>& scenario) {
    // The asset name is the key by which PlayedScenarioUnlockStrategy later recognises the
    // scenario.
    _matchEngineManager->GetMatch().MatchStats.AddPlayedScenario(scenario->AssetName());
  });
  // A chance tried again starts once more, with the match's screen hidden already.
  scenarios.OnInitialScenarioStarted.Subscribe(&_visit, [this] {
    if (_state == MatchSceneState::MatchInProgress) {
      HideMatchScreen();
    }
  });
  // Only marks the visit. The scenario still runs to its end, and MoveOn then takes the injury
  // branch.
  scenarios.OnInjured.Subscribe(&_visit, [this] { _state = MatchSceneState::Injured; });

  _dialogController = GetComponent<DialogController>();
  _dialogController->DialogEnded.Subscribe(&_visit, [this] { OnDialogEnded(); });
  _dialogController->Initialize({}, std::make_shared<DialogUserDataContainer>("MatchSceneCutScene"));
  // Without cut scenes Init ends here, with no previous result read and nothing queued, so
  // ConstructSystem goes from the pre-match screen straight to the match.
  if (!_cutScenesEnabled) {
    return;
  }
  const auto saved = Service<IDataContainerManager>()->GetCustomContainer(PreviousMatchResultContainer::kName);
  // The cast gives null both when nothing is saved and when the container is of another type;
  // either way there is no previous result. It is read before the queue is filled, because a
  // group's requirements may ask about it.
  if (const auto previous = std::dynamic_pointer_cast<PreviousMatchResultContainer>(saved)) {
    _previousMatchResult = previous->Data;
  }
  CheckAndQueueNecessaryScenarios();
  if (_conversationDialogUI) {
    // Before any talk sets the typewriter's speed, which the panel would take for its own.
    _conversationDialogUI->Initialize();
    _conversationDialogUI->OnDialogSkipped.Subscribe(&_visit, [this] { OnDialogSkipped(); });
  }
  if (Use<Scenes>().Find(SceneIDs::kMapScene)) {
    Use<Scenes>().UnloadAsync(SceneIDs::kMapScene).Forget();
  }
}

void MatchSceneManager::ConstructSystem() {
  const Handle<PreMatchAdaptor> preMatch = _matchEngineManager->GetPreMatchAdaptor();
  if (preMatch && !_isPreMatchScreenShowed) {
    // The callback sets the flag and enters ConstructSystem again, which then passes this branch
    // and plays the first scenario or starts the match. Without the flag the screen would open
    // over and over.
    preMatch->ShowPreMatchUI(Bind(&_visit, [this] {
      _isPreMatchScreenShowed = true;
      ConstructSystem();
    }));
  } else if (!TryPlayScenario()) {
    StartMatch();
  }
}

void MatchSceneManager::DeconstructSystem() {
  _isPreMatchScreenShowed = false;
  // Subscriptions go before the engine is disposed, so that a late event cannot reach a scene that
  // is being taken down.
  _visit.Reset();
  _matchEngineManager->Dispose();
  // Clears the service, so that the stadium rules fail from here on instead of reading a manager
  // that is gone. The cast gives the template its type, which a bare nullptr would not.
  ServiceLocator::Instance().RegisterService(static_cast<MatchSceneManager*>(nullptr));
  _input.Close();
}

const MatchStats& MatchSceneManager::LiveStats() const {
  return _matchEngineManager->GetMatch().MatchStats;
}

float MatchSceneManager::GetMatchMinute() const {
  return LiveStats().CurrentTime;
}

// Picks one group at random among those whose requirements hold and appends its scenarios in their
// listed order. Groups are not mixed, and entries already in the queue stay ahead. The list is
// copied first, because the filtering erases from it and the full list is needed again at half
// time and full time.
void MatchSceneManager::CheckAndQueueNecessaryScenarios() {
  std::vector<std::shared_ptr<FootballScenarioGroup>> groups = _possibleScenarioGroups;
  std::erase_if(groups, [](const auto& group) { return !group->Requirements.CheckRequirements(); });
  if (groups.empty()) {
    return;
  }
  for (const std::shared_ptr<FootballScenarioData>& scenario : GetRandom(groups)->ScenarioDatas) {
    const auto& dialogues = scenario->DialogueContainer;
    // A talk with nothing available to say is left out. The dialogue found here is only a test;
    // OnDialogStarted draws again when the scenario plays.
    if (!scenario->IsDialogScenario() || (dialogues && dialogues->GetRandomAvailableDialogue())) {
      _scenarioQueue.push_back(scenario);
    }
  }
}

// Starts the next queued scenario and returns true, or returns false and leaves the screen
// untouched when the queue is empty. Callers use the false case to move the visit on.
bool MatchSceneManager::TryPlayScenario() {
  if (_scenarioQueue.empty()) {
    return false;
  }
  HideMatchScreen();
  // The scenario leaves the queue before it starts, so its end finds the next one in front.
  // _currentScenario keeps it alive and tells OnDialogStarted whose dialogue to use.
  _currentScenario = std::move(_scenarioQueue.front());
  _scenarioQueue.pop_front();
  const MatchStats& stats = LiveStats();
  const MatchScenarioData data{stats.GetTeamStats(stats.PlayersTeam).TeamData,
                               stats.GetOpponentTeamStats(stats.PlayersTeam).TeamData, _currentScenario};
  _footballScenarioManager->Initialize(data);
  if (const Handle<PreMatchAdaptor> preMatch = _matchEngineManager->GetPreMatchAdaptor()) {
    preMatch->ApplyPreMatchFocus(data);
  }
  _footballScenarioManager->TimeLineInitializer->BindAssetToTrack(kDialogSignalTrack, &Owner());
  if (HasFlag(_currentScenario->ScenarioType, ScenarioType::Dialog)) {
    // Stays false while the talk is open, which is what makes OnDialogPaused hold the timeline.
    // OnDialogEnded sets it back.
    _footballScenarioManager->CanPause = false;
  }
  return true;
}

void MatchSceneManager::HideMatchScreen() {
  // Fading in starts from opaque, so a screen that is hidden already would flash up.
  if (_matchUIFade->SettledAlpha() > 0) {
    _matchUIFade->FadeIn({}, kFadeSeconds);
  }
}

void MatchSceneManager::OnScenarioFinished(ScenarioResult result) {
  // Runs once the screen is covered, so clearing the old scenario and setting up the next are not
  // seen. Clearing comes first, or it would wipe the scenario that TryPlayScenario has just set
  // up.
  const auto behindBlack = [this, result] {
    _footballScenarioManager->ClearScenario();
    const bool hasNext = TryPlayScenario();
    _defaultFade->FadeIn({}, kFadeSeconds);
    if (!hasNext) {
      MoveOn(result);
    }
  };
  _defaultFade->FadeOut(Bind(&_visit, behindBlack), kFadeSeconds);
}

void MatchSceneManager::MoveOn(ScenarioResult result) {
  switch (_state) {
    case MatchSceneState::Pregame:
      StartMatch();
      break;
    case MatchSceneState::MatchInProgress:
      // The engine hears the result only after the match screen is back, so the match does not go
      // on unseen.
      _matchUIFade->FadeOut(Bind(&_visit, [this, result] { _matchEngineManager->ScenarioFinished(result); }),
                            kFadeSeconds);
      break;
    case MatchSceneState::Halftime:
      StartSecondHalf();
      _matchUIFade->FadeOut({}, kFadeSeconds);
      break;
    case MatchSceneState::Injured:
      _matchEngineManager->PauseMatch();
      // Drops the remaining callbacks, so that neither the engine nor a fade can steer the visit
      // while the other scene loads.
      _visit.Reset();
      Service<IWorldSetupManager>()->LoadSetup(SceneIDs::kPrologueEndScene, true).Forget();
      break;
    case MatchSceneState::Postgame:
      ShowPostgameScreens();
      break;
  }
}

void MatchSceneManager::StartMatch() {
  _matchUIFade->FadeOut({}, kFadeSeconds);
  _matchEngineManager->StartMatch();
  _state = MatchSceneState::MatchInProgress;
}

void MatchSceneManager::StartSecondHalf() {
  _state = MatchSceneState::MatchInProgress;
  _matchEngineManager->StartSecondHalf();
}

void MatchSceneManager::OnContinueClicked() {
  if (_state == MatchSceneState::Halftime) {
    // Requirements are checked anew here, now against the half-time state and score. After full
    // time RecordResult has filled the queue already, so the other branch only plays from it.
    CheckAndQueueNecessaryScenarios();
    if (!TryPlayScenario()) {
      StartSecondHalf();
    }
  } else if (!TryPlayScenario()) {
    LoadMapScene();
  }
}

void MatchSceneManager::RecordResult(const MatchStats& stats) {
  // An injured player's match leaves no record and sends no league signal, and the state stays
  // Injured for MoveOn to act on.
  if (_state == MatchSceneState::Injured) {
    return;
  }
  _matchStats = stats.Copy();
  if (_matchResultUI) {
    _matchResultUI->Initialize(_matchStats, *_matchEngineManager);
  }
  _matchResult = MatchResultRecord::Of(stats);
  auto record = std::make_shared<PreviousMatchResultContainer>();
  record->containerName = PreviousMatchResultContainer::kName;
  // Overwrites the saved result for the next visit. _previousMatchResult keeps the one read in
  // Init, so rules about either match still work after full time.
  record->Data = *_matchResult;
  Service<IDataContainerManager>()->AddUpdateCustomContainer(std::move(record));
  if (_notifyPlayerLeagueLogic) {
    Signals().Raise(OnMatchFinished{_matchStats});
  }
  // State and result are both set before the queue is filled, because the requirements checked
  // there may ask for either.
  _state = MatchSceneState::Postgame;
  if (_cutScenesEnabled) {
    CheckAndQueueNecessaryScenarios();
    // The rating bound is inclusive. Being pushed last, this scenario plays after those of the
    // chosen group.
    if (_manOfTheMatchScenario && _matchResult->PlayerRating >= _endOfMatchRewardHolder->RatingForManOfTheMatch) {
      _scenarioQueue.push_back(_manOfTheMatchScenario);
    }
  }
  // Raised last, so that listeners find the result, the state and the queue complete.
  FullTime.Raise();
}

void MatchSceneManager::ShowPostgameScreens() {
  _matchEngineManager->Dispose();
  if (!_matchResultUI) {
    LoadMapScene();
    return;
  }
  _visit.Reset();
  _matchResultUI->Owner().SetActive(true);
  // Bound to the component and not to _visit, which was reset just above to cut off the match's
  // events.
  _matchResultUI->SetOnContinueAction(Bind(this, [this] {
    _nextMatchUI->Owner().SetActive(true);
    _nextMatchUI->Initialize();
  }));
  _nextMatchUI->SetOnContinueAction(Bind(this, &MatchSceneManager::LoadMapScene));
  _matchResultUI->PlayPrimarySequence();
}

void MatchSceneManager::LoadMapScene() {
  _visit.Reset();
  // Runs in the career's scope, because the load takes down this scene and would otherwise end the
  // task with it. Null stats keep OnExitMatch from being raised.
  hg::Run(CareerScope(), LeaveForTheMap(_notifyPlayerLeagueLogic ? _matchStats : nullptr));
}

void MatchSceneManager::GenerateNewsFlash() {
  std::vector<NewsFlashData> candidates;
  if (_newsFlashLibrary) {
    std::ranges::copy_if(_newsFlashLibrary->NewsFlashes, std::back_inserter(candidates),
                         [](const NewsFlashData& flash) { return flash.Requirements.CheckRequirements(); });
  }
  if (candidates.empty()) {
    return;
  }
  NewsFlashData flash = GetRandom(candidates);
  const DateTime morning = NextDayAtHour(GameTime(), ISleepCycleManager::kWakeUpHour);
  // The requirements were met when the flash was chosen, so the scheduled copy carries none and
  // cannot be turned down in the morning. It runs from 2 to 5 minutes past the wake-up hour, a
  // window of 3 game minutes.
  flash.Requirements = {};
  flash.ScheduledDate = morning.AddMinutes(2);
  flash.ExpirationDate = morning.AddMinutes(5);
  Service<INewsFlashManager>()->Schedule(std::move(flash));
}

void MatchSceneManager::OnDialogStarted() {
  if (!_currentScenario || !_currentScenario->IsDialogScenario()) {
    return;
  }
  _currentDialogueData = _currentScenario->DialogueContainer->GetRandomAvailableDialogue();
  if (!_currentDialogueData) {
    // Nothing is left to say, so no talk will come to an end and release the timeline. Setting the
    // flag here lets OnDialogPaused pass without waiting.
    _footballScenarioManager->CanPause = true;
    return;
  }
  const std::shared_ptr<DialogBundle> bundle = DialogBundle::CreateEmpty(_currentDialogueData->DialogueTree);
  _dialogController->DialogUser->Name = _currentDialogueData->GetUserName();
  if (_conversationDialogUI && _conversationDialogUI->TypeWriter()) {
    // Sets the pace so that the first line fills the dialogue's duration: 60 characters over 4
    // seconds give a speed of 15. Decoding counts characters rather than bytes, which would make
    // accented text run too fast. An empty line counts as one character, so the speed does not
    // drop to zero.
    const auto characters = static_cast<float>(DecodeUtf8(bundle->DialogueTree->FirstLine()).size());
    _conversationDialogUI->TypeWriter()->SetSpeed(std::max(characters, 1.0f) / _currentDialogueData->DialogueDuration);
  }
  _dialogController->StartDialogue(bundle);
}

void MatchSceneManager::OnDialogPaused() {
  // Holds the timeline only while the talk is still open; if it ended earlier, the timeline runs
  // on.
  if (!_footballScenarioManager->CanPause) {
    _footballScenarioManager->Wait();
  }
}

void MatchSceneManager::OnDialogSkipped() {
  if (_currentDialogueData) {
    // With a duration of 4 the timeline jumps to 4.05 and waits there until OnDialogEnded
    // continues it.
    _footballScenarioManager->TimeLine->SetTime(_currentDialogueData->DialogueDuration + kSkipMargin);
    _footballScenarioManager->Wait();
  }
}

void MatchSceneManager::OnDialogEnded() {
  _footballScenarioManager->Continue();
  _footballScenarioManager->CanPause = true;
}

}  // namespace hg

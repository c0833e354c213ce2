/*
 * Runs a career's quests from the first playable world until the game is left, and adds console
 * commands that report on them. Starting a game subscribes to the world signal and loads the quest
 * data; the signal then builds the calendar's quest line, restarts the saved runners and, in a new
 * career, starts the opening quests. Work on single quests goes through one shared generator,
 * whose numbers callers later use to pause, resume or stop a quest. The quest line keeps a
 * reference to that generator and must not outlive it.
 */
#include "game/quests/quest_manager.h"

#include "engine/console/console.h"

#include "game/core/quest_signals.h"
#include "game/core/runtime/cursor_service.h"
#include "game/core/runtime/lock_system.h"
#include "game/core/runtime/pause_service.h"
#include "game/core/scenes/scene_loading.h"
#include "game/core/signals.h"
#include "game/economy/items/inventory.h"
#include "game/football/football_system.h"
#include "game/world/setup/game_world.h"
#include "game/world/setup/world_setup.h"

namespace hg {
namespace {

constexpr char kTutorialGroup[] = "Tutorial";
constexpr char kTutorialQuest[] = "Quest_World_FirstFlow";

struct CareerQuest {
  const char* groupId;
  const char* questId;
};

// The quests that a new career starts with, in this order.
constexpr CareerQuest kCareerQuests[] = {
    {"LeagueSystem", "TrainingWatcher"},
    {kTutorialGroup, kTutorialQuest},
    // The coach's first text message, a few minutes into the career.
    {kTutorialGroup, "CoachWelcome"},
    // The club's reward for the first win, whether or not he follows the tutorial.
    {"Club", "FirstWin"},
    // These answer a bad run, a transfer and a title for as long as the career lasts.
    {"Club", "LosingRun"},
    {"Club", "NewClub"},
    {"Club", "TitleParty"},
};

}  // namespace

Task<> QuestManager::InitializeOnGameStartAsync() {
  Signals().SubscribeTo<Signal::World::Constructed>(this, &QuestManager::OnWorldConstructed);
  try {
    co_await Service<IDataManager>()->LoadData<QuestManagerData>();
    // The coroutine goes on only once LoadData has finished, so the save is read after the quest
    // data is there.
    _generator.LoadSave();
  } catch (const Error& error) {
    Fail("Failed to initialize QuestManager on game start: {}", error.what());
  }
}

void QuestManager::DisposeOnGameExit() {
  Signals().UnsubscribeFrom<Signal::World::Constructed>(this);
  // The quest line goes first because it starts quests through the generator; left alive, it could
  // add a runner after ClearRunners.
  _playerQuestLine.reset();
  _generator.ClearRunners();
}

// The early returns for a missing manager, an empty id or a menu scene come before the
// unsubscribing, so the signal stays subscribed and the next world gets another try.
void QuestManager::OnWorldConstructed() {
  LogInfo("[QuestManager] OnWorldConstructed called");
  const auto worlds = FindService<IWorldSetupManager>();
  if (!worlds) {
    LogError("[QuestManager] WorldSetupManager not found in ServiceLocator");
    return;
  }
  const std::string worldId = worlds->CurrMainWorldId();
  LogInfo("[QuestManager] Current world ID: {}", worldId);
  if (worldId.empty()) {
    LogWarning("[QuestManager] Current world ID is null or empty");
    return;
  }
  if (worldId == SceneIDs::kTeamSelectionScene || worldId == SceneIDs::kMainMenuScene) {
    LogInfo("[QuestManager] Skipping quest activation for scene: {}", worldId);
    return;
  }
  try {
    LogInfo("[QuestManager] Unsubscribing from WorldConstructionCompleteSignal");
    // From here on the start is not repeated: the signal no longer reaches this method for later
    // worlds, nor after an error caught below.
    Signals().UnsubscribeFrom<Signal::World::Constructed>(this);
    LogInfo("[QuestManager] Starting player quest line");
    _playerQuestLine.emplace(_generator);
    LogInfo("[QuestManager] Starting saved quest runners");
    // Saved runners start before the signal below is sent, so that restored quests are already
    // there to hear it.
    _generator.StartSavedRunners();
    // A career is saved as soon as a place is built, before its quests have heard of it; told again, a restored
    // quest that was on its way there goes on.
    SendQuestSignal("Setup", "OnConstructComplete", worldId);
    LogInfo("[QuestManager] Checking tutorial status");
    CheckTutorialStatus();
    LogInfo("[QuestManager] OnWorldConstructed completed successfully");
  } catch (const Error& error) {
    LogError("[QuestManager] Error during QuestManager.OnWorldConstructed: {}", error.what());
  }
}

void QuestManager::CheckTutorialStatus() {
  // Only a footballer who has signed for a club has a career to begin.
  const bool isNewCareer = GameTime().Date() <= ITimeManager::GameStartTime().Date() && !PlayerTeamId().empty();
  // The date test stays true for the whole first day, so a career loaded again on that day would
  // pass it. The generator's record is what keeps the opening quests from starting a second time.
  if (isNewCareer && !_generator.HasEverStartedAQuest()) {
    for (const CareerQuest& quest : kCareerQuests) {
      _generator.StartQuest(quest.groupId, quest.questId);
    }
  }
}

std::uint64_t QuestManager::StartQuest(const std::string& groupId, const std::string& questId,
                                       const BlackBoardDataOverride& blackBoardDataOverride) {
  // A refused start returns 0, the number that RunnerTo warns about, so a caller who passes it on
  // unchecked leaves a second warning in the log.
  if (groupId.empty() || questId.empty()) {
    LogWarning("Attempted to start quest with invalid groupId or questId: {}/{}", groupId, questId);
    return 0;
  }
  return _generator.StartQuest(groupId, questId, blackBoardDataOverride);
}

// The action is only a word for the log. The callers test the handle they get, so a null one makes
// pausing, resuming or stopping do nothing.
Handle<QuestRunner> QuestManager::RunnerTo(std::string_view action, std::uint64_t id) const {
  if (id == 0) {
    LogWarning("Attempted to {} quest with invalid ID (0)", action);
  }
  return _generator.FindRunner(id);
}

void QuestManager::PauseQuest(std::uint64_t id) {
  if (QuestRunner* runner = RunnerTo("pause", id)) {
    runner->PauseRunner();
  }
}

void QuestManager::ResumeQuest(std::uint64_t id) {
  if (QuestRunner* runner = RunnerTo("resume", id)) {
    runner->ResumeRunner();
  }
}

void QuestManager::StopAndDestroyQuest(std::uint64_t id, bool isSuccess) {
  if (QuestRunner* runner = RunnerTo("stop", id)) {
    // A result node calls this from its own OnEnter, right after Finish, so the runner can be told
    // to stop while its graph is still inside that node.
    runner->StopRunner(isSuccess);
  }
}

void QuestManager::ReleaseTutorialPrompt() {
  CursorService::RemoveVisibilityCursorRequest(this);
  CursorService::RemoveLockCursorRequest(this);
  PauseService::Resume(this);
  GameClock()->ResumeTime();
}

void QuestManager::StartTutorial() {
  _generator.StartQuest(kTutorialGroup, kTutorialQuest);
  ReleaseTutorialPrompt();
}

void QuestManager::SkipTutorial() {
  ReleaseTutorialPrompt();
  const SerializableGuid phone = ItemCatalogue().Get("tech_phone-3")->Guid;
  if (!PlayerStash().Exists(phone)) {
    PlayerStash().Add(phone);
  }
}

HG_CONSOLE_COMMANDS(Quests) {
  console.Command("quest.list", "lists the running quests and the state each stands in", [] {
    const auto manager = FindService<IQuestManager>();
    // The cast is needed to reach Runners(), which QuestManager adds itself. A null manager casts
    // to null and ends in the text for no career.
    const auto* quests = dynamic_cast<const QuestManager*>(manager.Get());
    return quests ? quests->Runners().DescribeRunners() : std::string("no career is loaded");
  });
  console.Command("quest.counts", "the running quests, the signals they wait for and whether a lock is in force", [] {
    const auto manager = FindService<IQuestManager>();
    const auto* quests = dynamic_cast<const QuestManager*>(manager.Get());
    // Without a manager the quest count falls back to 0, while the listeners and the lock are
    // still reported, since they come from elsewhere.
    return fmt::format("{} quests, {} signal listeners, {}", quests ? quests->Runners().RunnerCount() : 0,
                       QuestSignalManager::GetInstance().ListenerCount(),
                       LockSystem::IsAnyLockInForce() ? "a lock in force" : "no lock");
  });
  console.Command("quest.history", "how often a quest has started and been completed",
                  [](const std::string& groupId, const std::string& questId) {
                    // A quest without a history entry reads 0 twice, so a mistyped id looks like a
                    // quest that never started. Two starts and one completion of Club/FirstWin
                    // print "Club/FirstWin completed 1, started 2".
                    const QuestHistoryData& history = QuestHistory();
                    return fmt::format("{}/{} completed {}, started {}", groupId, questId,
                                       history.GetQuestCompletedTime(groupId, questId),
                                       history.GetQuestGeneratedTimes(groupId, questId));
                  });
}

}  // namespace hg

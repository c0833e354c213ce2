#include "app/app_bootstrapper.h"

#include <cstdio>
#include <memory>

#include "app/game_manager.h"
#include "engine/assets/assets.h"
#include "engine/assets/start_record.h"
#include "engine/assets/start_up_reads.h"
#include "engine/backends/command_line.h"
#include "engine/base/time.h"
#include "engine/render/picture_files.h"
#include "engine/render/warm_up.h"
#include "game/core/game_flow.h"
#include "game/core/save_check.h"
#include "game/core/scenes/loading_screen.h"
#include "game/core/scenes/scene_loading.h"
#include "game/hud/developer/command_line_processor.h"
#include "game/hud/quality/quality_resolver.h"
#include "game/world/audio/audio_pool.h"

namespace hg {

namespace {

// The start-up sequence rests this long on the loading screen before it starts the career.
constexpr double kRestSeconds = 0.2;
// About the longest that one piece of the work readied during the rest takes with every core of the machine busy, as
// building the place where the career was left does. No piece is begun with less of the rest left, so that the work
// never lengthens the rest: what is not done by then is left to the career's load and the place's first frame, as
// without it.
constexpr double kLongestPieceSeconds = 0.1;

// The end of the rest, on the wall clock that the pieces readied meanwhile are timed by, and whether it has come.
struct Rest {
  DateTime due = Time::UtcNow().AddSeconds(kRestSeconds);
  bool isOver = false;

  bool HasRoom() const { return !isOver && Time::UtcNow().AddSeconds(kLongestPieceSeconds) <= due; }
};

// Reads the career, and then, in what is left of the rest, readies what the home's first frame would ask of the
// graphics device and reads what the career's managers read whatever the career; the screens' warm-up waits for the
// home, as it would take longer than the rest has left.
Task<> ReadyAhead(std::shared_ptr<const Rest> rest) {
  co_await ReadSavedCareerAhead();
  if (!rest->HasRoom()) {
    co_return;
  }
  Use<WarmUp>().ReadyTheDevice();
  // The device is readied at the end of this frame.
  co_await NextFrame();
  Service<IGamePlayFlowManager>()->ReadAhead([rest] { return rest->HasRoom(); });
}

Task<> Start() {
  QualityResolver::Initialize();
  if (const auto processor = Load<CommandLineProcessor>("CommandLineProcessor")) {
    processor->ProcessCommands(App().Options().commandLine);
  }
  Use<Scenes>().Load(SceneIDs::kSplashScreen, LoadMode::Single);

  co_await LoadingSceneManager::Initialize();
  LoadingSceneManager::Show();
  KeepAcrossScenes(*Instantiate("EventSystem"));

  GameManager& gameManager = Use<GameManager>();
  co_await gameManager.ApplicationInit();
  AudioManager::CreatePoolRoot();
  co_await gameManager.InitializeGameManager();
  Use<ContentListedAhead>().StartIsReady();
  // Meanwhile the career is read, and then what the last start loaded after its rest, in the time the rest leaves.
  const auto rest = std::make_shared<Rest>();
  const Task<> readying = ReadyAhead(rest);
  const Task<> loadingAhead = Use<StartUpReads>().LoadKept(readying);
  co_await Delay(Seconds(kRestSeconds));
  rest->isOver = true;
  // A content file that a piece could not read stops the start, as its own load would later.
  if (readying.IsDone()) {
    co_await readying;
  }
  readying.Stop();
  loadingAhead.Stop();
  Use<StartUpReads>().BeginNoting();
  gameManager.StartGame();
}

}  // namespace

std::vector<std::string> KnownSettings() {
  return {"time.url",
          "connectivity.url",
          "remote_config.file",
          "conversation.url",
          "conversation.subscription_key",
          "conversation.first_separator",
          "conversation.second_separator",
          "old_dialogue.url",
          "ads.key",
          "ads.interstitial_unit",
          "ads.rewarded_unit",
          "ads.wait_seconds",
          "store.page_url",
          "cloud.url"};
}

void PrepareStart() {
  try {
    OpenLog();
  } catch (const DataFolderRefused& refused) {
    // The window shows it too, as the start finds the folder refused, and nothing is read from the folder meanwhile.
    fmt::print(stderr, "Homegrown cannot run: {}\n", refused.what());
    return;
  }
  WarnOfUnknownSettings(App().Options(), KnownSettings());
  ReadStartAhead();
}

void ReadStartAhead() {
  ForgetNotesInTheDataFolder();
  Use<ContentListedAhead>();
  Use<PicturesDecodedAhead>().Decode(kSplashPicture);
}

Task<> StartApplication() {
  try {
    // Before anything reads the data folder or writes to it.
    TakeDataFolder();
    co_await Start();
  } catch (const Error& failure) {
    // A broken content file, or a data folder in use or refused: the player is told which, and where, instead of
    // waiting on the loading screen.
    LogError("The game cannot start: {}", failure.what());
    StartFailure kind = StartFailure::DamagedFile;
    if (dynamic_cast<const DataFolderInUse*>(&failure)) {
      kind = StartFailure::DataFolderInUse;
    } else if (dynamic_cast<const DataFolderRefused*>(&failure)) {
      kind = StartFailure::DataFolderRefused;
    }
    LoadingSceneManager::ShowFailure(failure.what(), kind);
  }
}

}  // namespace hg

#include "app/app_bootstrapper.h"

#include "app/game_manager.h"
#include "engine/assets/assets.h"
#include "engine/assets/start_up_reads.h"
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

// Once the career is read, what is left of the rest has time to spare for what the home's first frame would ask of the
// graphics device, and then for what the career's managers read whatever the career; the screens' warm-up waits for
// the home, as it would take longer than the rest has left.
Task<> ReadCareerThenReadyTheDevice() {
  co_await ReadSavedCareerAhead();
  Use<WarmUp>().ReadyTheDevice();
  // The device is readied at the end of this frame.
  co_await NextFrame();
  Service<IGamePlayFlowManager>()->ReadAhead();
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
  // The start-up sequence rests a fifth of a second on the loading screen before it starts the career, and reads that
  // career meanwhile, and what the last start loaded after its rest.
  const Task<> readingCareer = ReadCareerThenReadyTheDevice();
  const Task<> loadingAhead = Use<StartUpReads>().LoadKept(readingCareer);
  co_await WhenAll({Delay(200ms), readingCareer});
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

void ReadStartAhead() {
  Use<ContentListedAhead>();
  Use<PicturesDecodedAhead>().Decode(kSplashPicture);
}

Task<> StartApplication() {
  try {
    co_await Start();
  } catch (const Error& failure) {
    // A broken content file: the player is told which, and where, instead of waiting on the loading screen.
    LogError("The game cannot start: {}", failure.what());
    LoadingSceneManager::ShowFailure(failure.what());
  }
}

}  // namespace hg

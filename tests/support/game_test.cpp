#include "game_test.h"

#include "app/app_bootstrapper.h"
#include "engine/reflect/json.h"
#include "game/core/data/profiles.h"
#include "game/core/data/save_storage.h"
#include "game/core/game_flow.h"

namespace hg {

void GameTest::Boot() {
  Await(StartApplication());
  AwaitCareer();
}

void GameTest::Relaunch() {
  Restart();
  Boot();
}

void GameTest::SaveAndRelaunch() {
  Service<IDataManager>()->SaveAllData();
  Relaunch();
}

void GameTest::ForgetSaveRecord() {
  const std::filesystem::path manifest = DataFolder() / "Save_0" / CareerFolder::kManifestName;
  std::filesystem::remove(manifest);
  std::filesystem::remove(BackupPathOf(manifest));
}

void GameTest::RewriteSaveFile(const std::string& name, const std::string& text) {
  const std::filesystem::path folder = DataFolder() / "Save_0";
  WriteFileAtomically(folder / name, text);
  const std::filesystem::path manifestPath = folder / CareerFolder::kManifestName;
  SaveManifest manifest = FromJson<SaveManifest>(ReadFile(manifestPath));
  manifest.files[name].now = ManifestHashOf(text);
  WriteFileAtomically(manifestPath, ToJson(manifest, JsonStyle::Plain));
}

void GameTest::SwitchCareer(int slot) {
  Service<IGamePlayFlowManager>()->ExitGame();
  Frames();
  if (FindProfile(std::to_string(slot))) {
    Signals().Raise(LoadGameButtonPressed{std::to_string(slot)});
  } else {
    Signals().Raise(NewGameButtonPressed{slot});
  }
  AwaitCareer();
}

void GameTest::AwaitCareer() {
  if (!RunUntil([] { return Service<IGamePlayFlowManager>()->IsCareerLoaded(); })) {
    Fail("The career did not finish loading.");
  }
}

}  // namespace hg

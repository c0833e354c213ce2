/*
 * Drives the whole game through its start, saves, restarts and changes of career, and edits its
 * save files from outside. A relaunch drops the context and boots again over the same data folder,
 * so only what reached the disk survives. Saves are finished by a writer in the background, so
 * code that copies files or forks waits for it first. The test of interrupted saves builds on all
 * of this: it restores a kept copy, relaunches, and kills a forked process a step later each time.
 */
#include "game_test.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <set>

#include "app/app_bootstrapper.h"
#include "engine/base/files.h"
#include "engine/reflect/json.h"
#include "game/core/data/profiles.h"
#include "game/core/data/save_storage.h"
#include "game/core/game_flow.h"
#include "game/football/career_audit.h"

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

void GameTest::SaveToDisk() {
  Service<IDataManager>()->SaveAllData();
  Service<ISaveLoadManager>()->FinishWriting();
}

namespace {

namespace fs = std::filesystem;

// The files that the careers and the machine's rewards keep, at the top of the data folder.
bool IsSavedAtTop(const fs::directory_entry& entry) {
  const std::string name = entry.path().filename().string();
  // Takes "a.json" as well as names that go on after it, such as "a.json.tmp". Folders are left
  // out, so the copy in "sound" never copies itself.
  return entry.is_regular_file() && (name.ends_with(".json") || name.find(".json.") != std::string::npos);
}

}  // namespace

void GameTest::KeepSoundCopy() {
  Service<ISaveLoadManager>()->FinishWriting();
  const fs::path sound = DataFolder() / "sound";
  fs::remove_all(sound);
  fs::create_directories(sound);
  fs::copy(DataFolder() / "Save_0", sound / "Save_0");
  for (const fs::directory_entry& entry : fs::directory_iterator(DataFolder())) {
    if (IsSavedAtTop(entry)) {
      fs::copy(entry.path(), sound / entry.path().filename());
    }
  }
}

void GameTest::PutBackSoundCopy() {
  Service<ISaveLoadManager>()->FinishWriting();
  const fs::path sound = DataFolder() / "sound";
  // Everything saved is removed first, or files that came after the copy would stay beside the
  // restored ones.
  fs::remove_all(DataFolder() / "Save_0");
  for (const fs::directory_entry& entry : fs::directory_iterator(DataFolder())) {
    if (IsSavedAtTop(entry)) {
      fs::remove(entry.path());
    }
  }
  fs::copy(sound, DataFolder(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

void GameTest::KillAtEveryStepOf(const std::function<void()>& prepare, const std::function<void()>& save,
                                 const std::function<bool()>& isAfter) {
  SaveToDisk();
  KeepSoundCopy();
  std::set<bool> seen;
  bool finished = false;
  int step = 0;
  // Round N kills the copy just before its disk step N, counted from 0. If a save takes 25 steps,
  // rounds 0 to 24 are killed, round 25 ends by itself, and step is left at 26.
  for (; !finished && !HasFailure(); ++step) {
    SCOPED_TRACE(step);
    PutBackSoundCopy();
    Relaunch();
    prepare();
    // The copy would have no writer's thread.
    Service<ISaveLoadManager>()->FinishWriting();
    // Only the calling thread lives on in the copy, which has its own memory, so the hook set
    // there never reaches this process. The disk is shared, and shows what the killed save left.
    const pid_t copy = fork();
    ASSERT_GE(copy, 0);
    if (copy == 0) {
      int steps = 0;
      Use<DiskSteps>().before = [&](const fs::path&) {
        if (steps++ == step) {
          raise(SIGKILL);
        }
      };
      save();
      Service<ISaveLoadManager>()->FinishWriting();
      // Leaves at once, without running destructors or the rest of the test in the copy.
      _exit(0);
    }
    int status = 0;
    waitpid(copy, &status, 0);
    // False for a copy ended by SIGKILL, true once it got to _exit.
    finished = WIFEXITED(status);
    Relaunch();
    EXPECT_EQ(FindCareerFaults(), std::vector<std::string>());
    EXPECT_FALSE(Service<ISaveLoadManager>()->CameBackFromEarlierSave());
    seen.insert(isAfter());
  }
  // Every save writes more than a few files, each first to a temporary and then in its place.
  EXPECT_GT(step, 20);
  // An early kill must leave the old career and a late one the new, so both answers have to turn
  // up.
  EXPECT_EQ(seen, (std::set<bool>{false, true}));
}

void GameTest::ForgetSaveRecord() {
  const std::filesystem::path manifest = DataFolder() / "Save_0" / CareerFolder::kManifestName;
  std::filesystem::remove(manifest);
  // The backup goes too, so that no record of the save remains.
  std::filesystem::remove(BackupPathOf(manifest));
}

void GameTest::RewriteSaveFile(const std::string& name, const std::string& text) {
  const std::filesystem::path folder = DataFolder() / "Save_0";
  WriteFileAtomically(folder / name, text);
  const std::filesystem::path manifestPath = folder / CareerFolder::kManifestName;
  SaveManifest manifest = FromJson<SaveManifest>(ReadFile(manifestPath));
  // The manifest must hold the hash of the new text, or the file would no longer match its record.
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
  // Allows the default 60 seconds of game time, then throws rather than let the test go on without
  // a career.
  if (!RunUntil([] { return Service<IGamePlayFlowManager>()->IsCareerLoaded(); })) {
    Fail("The career did not finish loading.");
  }
}

}  // namespace hg

/*
 * Chooses what the game starts with: the first folder that passes IsCareer is loaded, and slot 0
 * starts a new game if none does. Both functions search GetAllSaves from the front with the same
 * test, so the folder read ahead is the one loaded later, as long as the saves do not change in
 * between.
 */
#include "game/core/save_check.h"

#include "game/core/data/profiles.h"
#include "game/core/data/save_storage.h"
#include "game/core/signals.h"

namespace hg {
namespace {

bool IsCareer(const std::string& folder) {
  return ProfileIdOf(folder) && Service<ISaveLoadManager>()->IsSaveValid(folder);
}

}  // namespace

Task<> ReadSavedCareerAhead() {
  const Handle<ISaveLoadManager> storage = Service<ISaveLoadManager>();
  const std::vector<std::string> folders = storage->GetAllSaves();
  if (const auto career = std::ranges::find_if(folders, IsCareer); career != folders.end()) {
    co_await storage->ReadAhead(*career);
  }
}

void SaveLoadControl() {
  const Handle<ISaveLoadManager> storage = Service<ISaveLoadManager>();
  const Handle<IDataManager> data = Service<IDataManager>();
  for (const std::string& folder : storage->GetAllSaves()) {
    const std::optional<std::string> profileId = ProfileIdOf(folder);
    if (!profileId) {
      // A folder whose name gives no profile id is left alone; only those with an id can be
      // deleted below.
      continue;
    }
    if (IsCareer(folder)) {
      Signals().Raise(LoadGameButtonPressed{*profileId});
      // Returning here leaves invalid folders that come after the first good one untouched.
      return;
    }
    LogInfo("VJ: Save is not valid.");
    LogInfo("VJ: Deleting save.");
    LogInfo("VJ: Deleting profile.");
    data->DeleteCareer(*profileId);
    LogInfo("VJ: Deleting profile finished.");
  }

  LogInfo("VJ: No saves found.");
  // A profile that outlived its files would make the flow refuse the slot.
  if (const std::shared_ptr<ProfileData> stale = FindProfile("0")) {
    data->FindGameData(RootIDs::kProfiles)->DeleteData(*stale);
  }
  LogInfo("VJ: Loading new game.");
  Signals().Raise(NewGameButtonPressed{0});
}

}  // namespace hg

#include "game/core/save_check.h"

#include "game/core/data/profiles.h"
#include "game/core/data/save_storage.h"
#include "game/core/signals.h"

namespace hg {

void SaveLoadControl() {
  const Handle<ISaveLoadManager> storage = Service<ISaveLoadManager>();
  const Handle<IDataManager> data = Service<IDataManager>();
  for (const std::string& folder : storage->GetAllSaves()) {
    const std::optional<std::string> profileId = ProfileIdOf(folder);
    if (!profileId) {
      continue;
    }
    if (storage->IsSaveValid(folder)) {
      Signals().Raise(LoadGameButtonPressed{*profileId});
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

/*
 * Weighs a root's local copy against its cloud copy by LastSaveTimeTicks and writes the newer over
 * the older. FetchAsync loads both, Compare names the outcome, and that outcome picks which side
 * is written and which copy is returned.
 */
#include "game/core/data/cloud_sync.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/base/log.h"
#include "engine/reflect/enum.h"

namespace hg {
namespace {

enum class FetchType { NONE, LocalIsNewer, CloudIsNewer, Equal };
HG_ENUM(FetchType, NONE, LocalIsNewer, CloudIsNewer, Equal)

FetchType Compare(const GameData* local, const GameData* cloud) {
  if (!local) {
    return cloud ? FetchType::CloudIsNewer : FetchType::NONE;
  }
  // A missing cloud copy ends the test before its ticks are read. Local ticks of 200 against 100
  // win here; 100 against 200 falls through to CloudIsNewer.
  if (!cloud || local->LastSaveTimeTicks > cloud->LastSaveTimeTicks) {
    return FetchType::LocalIsNewer;
  }
  return local->LastSaveTimeTicks == cloud->LastSaveTimeTicks ? FetchType::Equal : FetchType::CloudIsNewer;
}

}  // namespace

bool HasInCloudData(std::string_view key) {
  constexpr std::array<std::string_view, 8> kKeys = {
      "ProfileData", "GeneralData",      "MessengerCollection", "AIDialogData",
      "StoreData",   "QuestManagerData", "LeagueCollection",    "FootballRelationshipCollection"};
  return std::ranges::count(kKeys, key) > 0;
}

Task<std::shared_ptr<GameData>> DataFetcher::FetchAsync(std::filesystem::path path, std::string key,
                                                        const TypeInfo* type) {
  LogInfo("WS::FetchAsync path -> {}", path.string());
  LogInfo("WS::FetchAsync key -> {}", key);
  std::shared_ptr<GameData> local;
  // Held until the cloud has answered, since a coroutine cannot co_await inside a catch block.
  std::optional<Error> damaged;
  try {
    local = co_await _local->Load(path, type);
  } catch (const Error& failure) {
    // The damaged files are set aside by now, so a copy in the cloud can take their place.
    damaged = failure;
  }
  const std::shared_ptr<GameData> cloud = co_await _cloudGet->EnsureGetAsync(key);
  if (damaged && !cloud) {
    throw *damaged;
  }

  const FetchType outcome = Compare(local.get(), cloud.get());
  LogInfo("WS::OverrideData -> {}::{}", key, EnumName(outcome));
  if (outcome == FetchType::LocalIsNewer) {
    co_await _cloudSet->Set(key, local);
    co_return local;
  }
  if (outcome == FetchType::CloudIsNewer) {
    _local->Save(cloud, path);
  }
  // Equal copies come back as the cloud's object with nothing written, and NONE comes back as
  // null.
  co_return cloud;
}

}  // namespace hg

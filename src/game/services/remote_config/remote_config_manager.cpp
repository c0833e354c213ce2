/*
 * Looks up a typed config record by class name, first in the remote settings and then in the
 * LocalConfigData asset, and runs the fetch that brings the remote settings up to date. The remote
 * text is parsed again at each lookup, so there is no cache of records to clear after an update.
 * What lookups do share is _reported, which holds back repeated warnings and is emptied after each
 * Activate. At career start the listeners are subscribed first, then the fetch runs, and the start
 * waits for the flag that the fetch sets at its end.
 */
#include "game/services/remote_config/remote_config_manager.h"

#include "engine/assets/assets.h"
#include "engine/base/text.h"
#include "engine/base/time.h"
#include "engine/online/online_back_ends.h"

namespace hg {
namespace {

constexpr auto kFetchTimeout = 10s;

IRemoteSettings& RemoteSettings() {
  return *Use<OnlineBackEnds>().remoteSettings;
}

// Members that the text lacks keep the record's declared defaults. A garbled record must not break the game: the
// local one stands in, and the first time it is asked for, the log says why.
std::shared_ptr<const IConfig> FindRemote(const TypeInfo& type, std::set<const TypeInfo*>& reported) {
  const std::optional<std::string> text = RemoteSettings().Find(type.Name());
  if (!text) {
    return nullptr;
  }
  // Parsing, the map check and the field reading all report bad text by throwing Error, so they
  // share one try block. A record that fails halfway through Read is dropped whole, and no
  // half-filled one gets out.
  try {
    const Value value = ParseJson(*text, type.Name());
    if (!value.IsMap()) {
      value.Fail("expected a map of fields");
    }
    // Gaps are not filled from the local record. A remote AdConfig of {"ScenarioReplayCount": 2}
    // gives 2 for that field and the declared 30 for InterstitialInterval, whatever
    // LocalConfigData holds for it.
    std::shared_ptr<IConfig> config = CreateAs<IConfig>(type);
    Reader reader(Reader::Source::Json);
    type.Read(InstanceOf(*config).object, value, reader);
    return config;
  } catch (const Error& error) {
    // The second member of the result is true only when the type was not yet in the set, which
    // limits the warning to one per type until the set is cleared.
    if (reported.insert(&type).second) {
      LogWarning("The remote record {} is ignored, and the local one holds: {}", type.Name(), error.what());
    }
    return nullptr;
  }
}

// A null answer, for a missing asset or a class that the list lacks, makes GetObject fall back to
// its caller's default value.
std::shared_ptr<const IConfig> FindLocal(const TypeInfo& type) {
  const std::shared_ptr<LocalConfigData> local = Load<LocalConfigData>("LocalConfigData");
  if (!local) {
    LogWarning("LocalConfigData not found in Resources");
    return nullptr;
  }
  for (const std::shared_ptr<IConfig>& config : local->ListOfConfigs) {
    // Empty slots in the list are skipped before InstanceOf dereferences them. Types are matched
    // by the address of their TypeInfo, and the first match wins.
    if (config && InstanceOf(*config).type == &type) {
      return config;
    }
  }
  return nullptr;
}

}  // namespace

HG_REGISTER(IConfig)

void AdConfig::Describe(Type<AdConfig>& type) {
  // These strings are the keys that the remote JSON is read by, so they must stay as published
  // even if a member is renamed.
  type.Field("InterstitialAdEnabled", &AdConfig::InterstitialAdEnabled)
      .Field("RewardedAdEnabled", &AdConfig::RewardedAdEnabled)
      .Field("BannerAdEnabled", &AdConfig::BannerAdEnabled)
      .Field("InterstitialInterval", &AdConfig::InterstitialInterval)
      .Field("RewardedAdCooldown", &AdConfig::RewardedAdCooldown)
      .Field("FirstInterstitialAdDelay", &AdConfig::FirstInterstitialAdDelay)
      .Field("FirstInterstitialLevel", &AdConfig::FirstInterstitialLevel)
      .Field("GameOpenInterstitialAdDelay", &AdConfig::GameOpenInterstitialAdDelay)
      .Field("MatchFirstHalfShowInterstitial", &AdConfig::MatchFirstHalfShowInterstitial)
      .Field("InterstitialShowCount", &AdConfig::InterstitialShowCount)
      .Field("TrainingInterstitialShowCount", &AdConfig::TrainingInterstitialShowCount)
      .Field("MiniGameInterstitialShowCount", &AdConfig::MiniGameInterstitialShowCount)
      .Field("ScenarioReplayCount", &AdConfig::ScenarioReplayCount)
      .Field("AdFreeDaysAfterInstall", &AdConfig::AdFreeDaysAfterInstall);
}
HG_REGISTER(AdConfig, IConfig)

void VersionCheckConfig::Describe(Type<VersionCheckConfig>& type) {
  type.Field("VersionIOS", &VersionCheckConfig::VersionIOS)
      .Field("VersionAndroid", &VersionCheckConfig::VersionAndroid);
}
HG_REGISTER(VersionCheckConfig, IConfig)

void ManuelSimulateConfig::Describe(Type<ManuelSimulateConfig>& type) {
  type.Field("GymSimulatorCost", &ManuelSimulateConfig::GymSimulatorCost);
  type.Field("TrainingSimulatorCost", &ManuelSimulateConfig::TrainingSimulatorCost);
}
HG_REGISTER(ManuelSimulateConfig, IConfig)

void LocalConfigData::Describe(Type<LocalConfigData>& type) {
  type.Field("listOfConfigs", &LocalConfigData::ListOfConfigs);
}
HG_REGISTER(LocalConfigData, Asset)

std::shared_ptr<const IConfig> RemoteConfigManager::FindObject(const TypeInfo& type) const {
  const std::shared_ptr<const IConfig> remote = FindRemote(type, _reported);
  return remote ? remote : FindLocal(type);
}

Task<> RemoteConfigManager::InitializeOnGameStartAsync() {
  // The subscriptions and the fetch are all tied to this scope, and DisposeOnGameExit does
  // nothing, so the reset has to come before new ones are tied to it for the next career.
  _provider.Reset();
  ListenForUpdates();
  Run(_provider, Fetch());
  // The flag never returns to false. Later careers pass here at once and work with the records at
  // hand while their own fetch is still running.
  co_await WaitUntil([this] { return _isInitialized; });
  LogInfo("Banner enabled: {}", GetObject<AdConfig>().BannerAdEnabled ? "True" : "False");
}

void RemoteConfigManager::ListenForUpdates() {
  RemoteSettings().Updated.Subscribe(&_provider, [this](const std::vector<std::string>& keys) {
    LogInfo("Updated keys: {}", Join(keys, ", "));
    RemoteSettings().Activate();
    // Once new data is active, a record that is still garbled deserves a new warning.
    _reported.clear();
    LogInfo("[CloudRemoteConfigProvider Remote data was updated.Last fetch time {}.", Time::UtcNow().ToIso());
  });
  RemoteSettings().UpdateFailed.Subscribe(
      &_provider, [](const std::string& code) { LogInfo("Error occurred while listening: {}", code); });
}

Task<> RemoteConfigManager::Fetch() {
  LogInfo("[CloudRemoteConfigProvider]Fetching data...");
  try {
    // A fetch that throws skips Activate and the clearing below, and lookups go on as before.
    co_await RemoteSettings().Fetch(kFetchTimeout);
    RemoteSettings().Activate();
    _reported.clear();
    LogInfo("[CloudRemoteConfigProvider Remote data loaded and ready for use. Last fetch time {}.",
            Time::UtcNow().ToIso());
  } catch (const std::exception& failure) {
    LogError("[CloudRemoteConfigProvider FetchComplete was unsuccessful\nLastFetchStatus: {}", failure.what());
  }
  // This stands after the try block so that a failed fetch also ends the wait in
  // InitializeOnGameStartAsync. Set only on success, it would leave the first career start waiting
  // when the fetch fails.
  _isInitialized = true;
  LogInfo("[RemoteConfigManager] RemoteConfigManager initialized.");
}

}  // namespace hg

#pragma once

#include <memory>
#include <string>

#include "engine/reflect/type.h"
#include "game/core/services.h"

namespace hg {

// A record that operators can override; its key is its class name.
class IConfig {
 public:
  virtual ~IConfig() = default;
};

class AdConfig final : public IConfig {
 public:
  static void Describe(Type<AdConfig>& type);

  bool InterstitialAdEnabled = false;
  bool RewardedAdEnabled = true;
  bool BannerAdEnabled = false;
  // Seconds without an interstitial after one has closed, and after a rewarded ad has.
  int InterstitialInterval = 30;
  int RewardedAdCooldown = 30;
  // No rule reads these three.
  int FirstInterstitialAdDelay = 30;
  int FirstInterstitialLevel = 1;
  int GameOpenInterstitialAdDelay = 30;
  // A break in every so many matches.
  int MatchFirstHalfShowInterstitial = 3;
  // The no-ads offer after every so many interstitials.
  int InterstitialShowCount = 3;
  int TrainingInterstitialShowCount = 3;
  int MiniGameInterstitialShowCount = 3;
  // How often a failed match moment may be played again.
  int ScenarioReplayCount = 1;
  int AdFreeDaysAfterInstall = 2;
};

// The newest published versions.
class VersionCheckConfig final : public IConfig {
 public:
  static void Describe(Type<VersionCheckConfig>& type);

  std::string VersionIOS;
  std::string VersionAndroid;
};

// Diamonds for skipping an exercise or a drill.
class ManuelSimulateConfig final : public IConfig {
 public:
  static void Describe(Type<ManuelSimulateConfig>& type);

  int GymSimulatorCost = 3;
  int TrainingSimulatorCost = 5;
};

class IRemoteConfigManager : public IManager {
 public:
  // True from the first career load on.
  virtual bool IsInitialized() const = 0;

  // The operators' record, else the one in "LocalConfigData", else `defaultValue`.
  template <class T>
  T GetObject(T defaultValue = {}) const {
    const auto found = std::dynamic_pointer_cast<const T>(FindObject(TypeOf<T>()));
    return found ? *found : defaultValue;
  }

 protected:
  virtual std::shared_ptr<const IConfig> FindObject(const TypeInfo& type) const = 0;
};

// RemoteConfig<AdConfig>().ScenarioReplayCount
template <class T>
T RemoteConfig() {
  const auto manager = Service<IRemoteConfigManager>();
  return manager ? manager->template GetObject<T>() : T();
}

}  // namespace hg

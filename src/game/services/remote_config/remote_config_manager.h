#pragma once

#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "engine/assets/asset.h"
#include "game/services/remote_config/remote_config.h"

namespace hg {

// The records that hold when the operators have set none: at most one of each class.
class LocalConfigData final : public Asset {
 public:
  static void Describe(Type<LocalConfigData>& type);

  std::vector<std::shared_ptr<IConfig>> ListOfConfigs;
};

// Fetches the operators' records anew for every career.
class RemoteConfigManager final : public Object, public IRemoteConfigManager, public IInGameManager {
 public:
  bool IsInitialized() const override { return _isInitialized; }
  // Only the first career waits for the fetch.
  Task<> InitializeOnGameStartAsync() override;
  void DisposeOnGameExit() override {}

 private:
  std::shared_ptr<const IConfig> FindObject(const TypeInfo& type) const override;
  void ListenForUpdates();
  Task<> Fetch();

  Scope _provider;
  bool _isInitialized = false;
  // The garbled remote records that the log has told of since the last fetch.
  mutable std::set<const TypeInfo*> _reported;
};

}  // namespace hg

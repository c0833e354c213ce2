#pragma once

#include <memory>

#include "engine/online/ad_mediation.h"
#include "engine/online/app_store.h"
#include "engine/online/cloud.h"
#include "engine/online/remote_settings.h"
#include "engine/online/telemetry.h"

namespace hg {

// The outside services that the game talks to: Use<OnlineBackEnds>(). They start out as local ones, with which
// nothing leaves the machine. A port, or a test, puts its own here before the game starts.
struct OnlineBackEnds {
  OnlineBackEnds();

  std::shared_ptr<IAdMediation> ads;
  std::shared_ptr<IAppStore> store;
  std::shared_ptr<IEventLogger> eventLogger;
  std::shared_ptr<IDesignAnalytics> designAnalytics;
  std::shared_ptr<IAttribution> attribution;
  std::shared_ptr<ISocialNetwork> socialNetwork;
  std::shared_ptr<IRemoteSettings> remoteSettings;
  // Over HTTP when the setting cloud.url names a service.
  std::shared_ptr<ICloudService> cloud;
};

}  // namespace hg

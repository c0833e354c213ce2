#pragma once

#include "engine/base/event.h"
#include "engine/base/task.h"
#include "game/core/services.h"

namespace hg {

// With no probe address in the settings, the game counts as connected.
class INetworkConnectivityChecker : public IManager {
 public:
  virtual bool IsConnected() const = 0;
  // Probes now and keeps the result, without an event.
  virtual Task<bool> CheckConnection() = 0;

  // After the first probe of each start, and then on every change.
  Event<bool> OnConnectionStatusChanged;
};

}  // namespace hg

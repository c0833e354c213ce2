#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/task.h"

namespace hg {

// Texts by key that the game's operators can change without a new build.
class IRemoteSettings {
 public:
  virtual ~IRemoteSettings() = default;

  // Fetched values only count once they are activated. A fetch that fails throws an Error.
  virtual Task<> Fetch(Seconds timeout) = 0;
  virtual void Activate() = 0;
  virtual std::optional<std::string> Find(const std::string& key) const = 0;

  // New values for these keys have been fetched.
  Event<const std::vector<std::string>&> Updated;
  // The error code.
  Event<std::string> UpdateFailed;
};

}  // namespace hg

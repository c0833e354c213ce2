#pragma once

#include <cstdint>
#include <string>

#include "engine/base/date_time.h"
#include "engine/base/task.h"
#include "game/core/services.h"

namespace hg {

// The time service's answer.
struct TimeResponse {
  bool operator==(const TimeResponse&) const = default;

  std::int64_t StatusCode = 0;
  DateTime UtcNow = {};
  std::int64_t Timestamp = 0;
  std::string YourIp = {};
};

// A UTC time that the player cannot set. Until the service first answers, the time is the minimum date and the
// timestamp 0. With no time service in the settings, the device's clock answers.
class IServerTimeChecker : public IManager {
 public:
  virtual void StartTimeChecker() = 0;
  virtual void StopTimeChecker() = 0;

  // These three never wait: they give the last answer.
  virtual DateTime GetTime() const = 0;
  virtual std::int64_t GetTimestamp() const = 0;
  virtual std::string GetIp() const = 0;

  // Asks the service, up to three times, without storing the answer.
  virtual Task<TimeResponse> CheckTime() = 0;
};

}  // namespace hg

#pragma once

#include <string>
#include <string_view>

#include "engine/base/task.h"
#include "engine/reflect/value.h"

namespace hg {

// Records events by name, with named parameters.
class IEventLogger {
 public:
  virtual ~IEventLogger() = default;

  // Empty when everything the logger needs is there; otherwise the name of what went wrong.
  virtual Task<std::string> CheckDependencies() = 0;
  virtual void LogEvent(std::string_view name, const Value::Map& parameters) = 0;
};

enum class ProgressionStatus { Undefined, Start, Complete, Fail };

// Records design and progression events, with custom fields.
class IDesignAnalytics {
 public:
  virtual ~IDesignAnalytics() = default;

  virtual void Initialize() = 0;
  virtual bool IsInitialized() const = 0;
  virtual void DesignEvent(std::string_view name, const Value::Map& fields) = 0;
  virtual void ProgressionEvent(ProgressionStatus status, std::string_view level, const Value::Map& fields) = 0;
};

struct AdRevenue {
  std::string monetizationNetwork;
  std::string mediationNetwork;
  std::string currency;
  double revenue = 0;
};

// Tells which campaign brought the player what he earns the game.
class IAttribution {
 public:
  virtual ~IAttribution() = default;

  virtual void SendEvent(std::string_view name, const Value::Map& values) = 0;
  virtual void LogAdRevenue(const AdRevenue& revenue, const Value::Map& parameters) = 0;
};

class ISocialNetwork {
 public:
  virtual ~ISocialNetwork() = default;
  virtual void Initialize() = 0;
};

}  // namespace hg

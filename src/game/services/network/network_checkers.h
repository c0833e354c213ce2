#pragma once

#include <optional>

#include "game/core/time/server_time.h"
#include "game/services/network/connectivity.h"

// Both checkers poll from start-up to the end of the application, and rest while it has no focus.
namespace hg {

class ServerTimeChecker final : public Object, public IServerTimeChecker {
 public:
  void Initialize() override;
  void Dispose() override;

  void StartTimeChecker() override;
  void StopTimeChecker() override;
  DateTime GetTime() const override { return LastAnswer().UtcNow; }
  std::int64_t GetTimestamp() const override { return LastAnswer().Timestamp; }
  std::string GetIp() const override { return LastAnswer().YourIp; }
  Task<TimeResponse> CheckTime() override { return AskWithRetries().BoundTo(_running); }

  Event<DateTime> OnTimeUpdated;

 private:
  TimeResponse LastAnswer() const;
  bool IsTrustworthy(const TimeResponse& answer) const;
  Task<> CheckTimeLoop();
  Task<TimeResponse> AskWithRetries();
  void FocusChanged(bool focused);

  Scope _running;
  bool _isRunning = false;
  // The last answer that was trusted.
  TimeResponse _lastAnswer;
  bool _hasLoggedRefusal = false;
  // In unscaled seconds.
  std::optional<double> _lastSuccessfulCheck;
};

class NetworkConnectivityChecker final : public Object, public INetworkConnectivityChecker {
 public:
  void Initialize() override;
  void Dispose() override;

  bool IsConnected() const override { return _isConnected; }
  Task<bool> CheckConnection() override;

 private:
  Task<> CheckLoop();
  void SetRunning(bool running);

  Scope _running;
  bool _isRunning = false;
  bool _isConnected = false;
};

}  // namespace hg

/*
 * Keeps two facts up to date by polling while the application has focus: the server's time and
 * whether the device is online. Each checker runs one loop inside a scope, and resetting the scope
 * ends the loop when focus is lost or the application quits. The time loop stores an answer only
 * after testing it against the device's clock and the answer before, and raises its event when the
 * time has moved. The connectivity loop reports its first probe after a start and then the changes
 * it finds.
 */
#include "game/services/network/network_checkers.h"

#include "engine/base/context.h"
#include "engine/base/deadline.h"
#include "engine/base/time.h"
#include "game/dialogue/service/conversation_service.h"

namespace hg {
namespace {

using DialogNetwork::kStatusOk;

constexpr auto kTimeCheckInterval = 10s;
constexpr auto kRetryDelay = 3s;
constexpr int kMaxAttempts = 3;
constexpr auto kAttemptTimeout = 10s;
constexpr double kCacheValiditySeconds = 1;

// An answer this far from the device's clock is no time at all: a broken or hostile service, not a wrong clock.
constexpr std::int64_t kMostSecondsFromDeviceClock = 2 * 24 * 60 * 60;

constexpr auto kProbeInterval = 5s;
constexpr auto kProbeTimeout = 3s;

Task<TimeResponse> AskTimeService() {
  // The request is bound to this call's scope, so one that takes longer than the timeout does not
  // outlive the failure.
  const Scope attempt;
  const Task<TimeResponse> request = DialogNetwork::Service::GetTime().BoundTo(attempt);
  if (!co_await EndsWithin(request, kAttemptTimeout)) {
    Fail("Network request timed out");
  }
  co_return request.Result();
}

std::string ProbeUrl() {
  return App().Setting("connectivity.url");
}

Task<bool> Probe() {
  if (ProbeUrl().empty()) {
    co_return true;
  }
  const HttpReply reply = co_await SendHttp({.url = ProbeUrl(), .timeout = kProbeTimeout});
  co_return reply.Succeeded();
}

bool IsNearDeviceClock(std::int64_t unixSeconds) {
  const std::int64_t device = Time::UtcNow().ToUnixSeconds();
  // The limit counts in both directions and is itself allowed: 172,800 seconds off passes, 172,801
  // does not.
  return unixSeconds >= device - kMostSecondsFromDeviceClock && unixSeconds <= device + kMostSecondsFromDeviceClock;
}

}  // namespace

void ServerTimeChecker::Initialize() {
  StartTimeChecker();
  App().Quitting.Subscribe(this, &ServerTimeChecker::Dispose);
  App().FocusChanged.Subscribe(this, &ServerTimeChecker::FocusChanged);
}

void ServerTimeChecker::Dispose() {
  StopTimeChecker();
  App().Quitting.Unsubscribe(this);
  App().FocusChanged.Unsubscribe(this);
}

void ServerTimeChecker::FocusChanged(bool focused) {
  if (focused) {
    StartTimeChecker();
  } else {
    StopTimeChecker();
  }
}

void ServerTimeChecker::StartTimeChecker() {
  // Initialize and a gain of focus both come here, and the flag keeps the second from starting
  // another loop.
  if (!_isRunning && DialogNetwork::Service::HasTimeService()) {
    _isRunning = true;
    Run(_running, CheckTimeLoop());
  }
}

void ServerTimeChecker::StopTimeChecker() {
  if (std::exchange(_isRunning, false)) {
    _running.Reset();
  }
}

TimeResponse ServerTimeChecker::LastAnswer() const {
  TimeResponse answer = _lastAnswer;
  answer.StatusCode = kStatusOk;
  // Without a time service the device's clock stands in, so the timestamp is not left waiting for
  // an answer that cannot come.
  if (!DialogNetwork::Service::HasTimeService()) {
    answer.UtcNow = Time::UtcNow();
    answer.Timestamp = answer.UtcNow.ToUnixSeconds();
  }
  return answer;
}

Task<> ServerTimeChecker::CheckTimeLoop() {
  while (true) {
    try {
      const TimeResponse answer = co_await CheckTime();
      if (answer.StatusCode == kStatusOk && IsTrustworthy(answer)) {
        // This has to be compared before the old answer is overwritten. The new one is stored
        // before the event, so listeners that ask the checker already get it.
        const bool hasMoved = answer.UtcNow != _lastAnswer.UtcNow;
        _lastAnswer = answer;
        if (hasMoved) {
          OnTimeUpdated.Raise(answer.UtcNow);
        }
      } else if (answer.StatusCode == kStatusOk && !std::exchange(_hasLoggedRefusal, true)) {
        // The flag is set by the first refusal, so a service that is refused round after round
        // writes one line to the log.
        LogWarning(
            "The time service says it is {} ({}), far from this device's clock or before the time it gave "
            "last; its answers are not used until they agree.",
            answer.UtcNow.ToIso(), answer.Timestamp);
      }
    } catch (const Error&) {
      // Being offline is normal: the last answer stands until the next round.
    }
    // The pause stands outside the try block, so a failed round waits as well instead of asking
    // again at once.
    co_await DelayRealtime(kTimeCheckInterval);
  }
}

// Saved dates and the daily rewards follow the trusted time, so a time that would poison them is refused.
bool ServerTimeChecker::IsTrustworthy(const TimeResponse& answer) const {
  const bool isNear = IsNearDeviceClock(answer.Timestamp) && IsNearDeviceClock(answer.UtcNow.ToUnixSeconds());
  // A stored timestamp of 0 means that there is no earlier answer to compare with. An equal time
  // is accepted: after 1000, 1000 passes and 999 is refused.
  const bool goesBack =
      _lastAnswer.Timestamp != 0 && (answer.Timestamp < _lastAnswer.Timestamp || answer.UtcNow < _lastAnswer.UtcNow);
  return isNear && !goesBack;
}

Task<TimeResponse> ServerTimeChecker::AskWithRetries() {
  const bool isFresh = _lastSuccessfulCheck && Time::UnscaledNow() - *_lastSuccessfulCheck < kCacheValiditySeconds;
  if (isFresh || !DialogNetwork::Service::HasTimeService()) {
    co_return LastAnswer();
  }
  // Only exceptions lead to another attempt; an answer with a bad status is returned at once. At
  // worst this takes three timeouts of 10 seconds and two pauses of 3, so 36 seconds.
  for (int attempt = 1;; ++attempt) {
    try {
      const TimeResponse answer = co_await AskTimeService();
      if (answer.StatusCode == kStatusOk) {
        _lastSuccessfulCheck = Time::UnscaledNow();
      }
      co_return answer;
    } catch (const Error&) {
      if (attempt == kMaxAttempts) {
        throw;
      }
    }
    // C++ does not allow co_await inside a catch handler, so the pause comes after it.
    co_await DelayRealtime(kRetryDelay);
  }
}

void NetworkConnectivityChecker::Initialize() {
  // A second call would subscribe to the application's events again.
  if (_isRunning) {
    return;
  }
  SetRunning(true);
  App().Quitting.Subscribe(this, &NetworkConnectivityChecker::Dispose);
  App().FocusChanged.Subscribe(this, &NetworkConnectivityChecker::SetRunning);
}

void NetworkConnectivityChecker::Dispose() {
  SetRunning(false);
  App().Quitting.Unsubscribe(this);
  App().FocusChanged.Unsubscribe(this);
}

void NetworkConnectivityChecker::SetRunning(bool running) {
  // A repeated focus event of the same kind leaves the running loop alone.
  if (std::exchange(_isRunning, running) == running) {
    return;
  }
  _running.Reset();
  if (running) {
    Run(_running, CheckLoop());
  }
}

Task<bool> NetworkConnectivityChecker::CheckConnection() {
  _isConnected = co_await Probe();
  co_return _isConnected;
}

Task<> NetworkConnectivityChecker::CheckLoop() {
  _isConnected = co_await Probe();
  // The first result is raised even if it equals the old one, so listeners learn the state after
  // each return of focus.
  OnConnectionStatusChanged.Raise(_isConnected);
  // With no address set the answer cannot change, so the loop ends after that one event.
  while (!ProbeUrl().empty()) {
    const bool connected = co_await Probe();
    if (std::exchange(_isConnected, connected) != connected) {
      OnConnectionStatusChanged.Raise(connected);
    }
    co_await DelayRealtime(kProbeInterval);
  }
}

}  // namespace hg

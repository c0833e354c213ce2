/*
 * Signs the player in with retries and supplies the device id that the custom login uses.
 * LoginAsync takes the lock, resets the attempt count and waits on a completion source. Login's
 * answer comes back through OnLoginResult, which either completes that source or schedules another
 * attempt. The id is read from a file in the data folder, or created there when no valid one is
 * found.
 */
#include "game/services/cloud/cloud_login.h"

#include <fmt/format.h>

#include <array>
#include <filesystem>
#include <random>
#include <regex>

#include "engine/base/context.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/online/online_back_ends.h"

namespace hg {
namespace {

std::filesystem::path CustomIdFile() {
  return App().DataFolder() / CustomIDGenerator::UNIQUE_ID_KEY;
}

// Accepts lower-case hex only, the form NewGuid writes, and the whole text must match.
bool IsGuid(const std::string& text) {
  static const std::regex kGuid("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
  return std::regex_match(text, kGuid);
}

std::string NewGuid() {
  std::random_device device;
  std::uniform_int_distribution<int> byte(0, 255);
  std::array<int, 16> bytes{};
  for (int& value : bytes) {
    value = byte(device);
  }
  // Sets the version 4 and variant bits of a random UUID: 0xAB in byte 6 becomes 0x4B, and 0xFF in
  // byte 8 becomes 0xBF.
  bytes[6] = (bytes[6] & 0x0F) | 0x40;
  bytes[8] = (bytes[8] & 0x3F) | 0x80;
  std::string hex;
  for (size_t i = 0; i < bytes.size(); ++i) {
    hex += fmt::format("{}{:02x}", i == 4 || i == 6 || i == 8 || i == 10 ? "-" : "", bytes[i]);
  }
  return hex;
}

}  // namespace

Task<bool> LoginBase::LoginAsync() {
  co_await _semaphore.Take();
  const ScopeExit release(this, [this] { _semaphore.Give(); });
  _currentAttempt = 0;
  // The fresh source and its task must exist before AttemptLogin, because a login such as
  // LoginWithGameCenter answers within the call.
  _loginCompletionSource = {};
  const Task<bool> answer = _loginCompletionSource.GetTask();
  AttemptLogin();
  co_return co_await answer;
}

void LoginBase::AttemptLogin() {
  ++_currentAttempt;
  LogInfo("Login attempt {}", _currentAttempt);
  Login();
}

void LoginBase::OnLoginResult(bool success) {
  if (success) {
    LoginSuccess();
  } else {
    Run(*this, ReLoginOrFail());
  }
}

Task<> LoginBase::ReLoginOrFail() {
  // AttemptLogin has already counted the failed try: after 1 and 2 it waits and tries again, after
  // 3 it gives up.
  if (_currentAttempt >= MaxRetryCount) {
    LoginFail();
    co_return;
  }
  LogInfo("Retrying login in {} ms...", DelayBetweenRetries);
  co_await DelayRealtime(std::chrono::milliseconds(DelayBetweenRetries));
  AttemptLogin();
}

void LoginBase::LoginSuccess() {
  // Only the first outcome counts; setting a result is skipped once the source is done.
  if (!_loginCompletionSource.IsDone()) {
    LogInfo("Login successful.");
    _loginCompletionSource.SetResult(true);
  }
}

void LoginBase::LoginFail() {
  if (!_loginCompletionSource.IsDone()) {
    LogInfo("Max login attempts reached. Login failed.");
    _loginCompletionSource.SetResult(false);
  }
}

std::string CustomIDGenerator::GetOrCreateUniqueId() const {
  const std::filesystem::path file = CustomIdFile();
  std::error_code missing;
  // With the error code, exists does not throw; a failed lookup counts as a missing file and leads
  // to a new id.
  if (std::filesystem::exists(file, missing)) {
    const std::string text = ReadFile(file);
    // Trimming lets an id followed by a line break still pass IsGuid. Any other content is
    // replaced by a new id.
    const std::string kept(Trim(text));
    if (IsGuid(kept)) {
      return kept;
    }
  }
  std::string id = NewGuid();
  WriteFileAtomically(file, id);
  std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  return id;
}

void LoginWithCustomID::Login() {
  Use<OnlineBackEnds>().cloud->LoginWithCustomId(_customIDGenerator.GetOrCreateUniqueId(),
                                                 Bind(this, [this](bool signedIn) { OnLoginResult(signedIn); }));
}

}  // namespace hg

#pragma once

#include <string>

#include "engine/base/object.h"
#include "engine/base/task.h"
#include "engine/base/task_lock.h"
#include "engine/reflect/enum.h"

// Signing the player in to the cloud before cloud_save.h can read or write his data: one login at a time, in up to
// three attempts a second apart. The game signs nobody in, so nothing creates a login or calls the login manager.
namespace hg {

enum class LoginType { NONE, CustomID, GameCenter, GooglePlayGames };
HG_ENUM(LoginType, NONE, CustomID, GameCenter, GooglePlayGames)

class ILogin {
 public:
  virtual ~ILogin() = default;
  // True once signed in.
  virtual Task<bool> LoginAsync() = 0;
};

class LoginBase : public Object, public ILogin {
 public:
  static constexpr int MaxRetryCount = 3;
  static constexpr int DelayBetweenRetries = 1000;

  Task<bool> LoginAsync() override;

 protected:
  // Starts one attempt, which ends in OnLoginResult, LoginSuccess or LoginFail.
  virtual void Login() = 0;
  virtual void LoginFail();
  virtual void LoginSuccess();
  void AttemptLogin();
  void OnLoginResult(bool success);
  Task<> ReLoginOrFail();

 private:
  TaskLock _semaphore;
  int _currentAttempt = 0;
  CompletionSource<bool> _loginCompletionSource;
};

// The device's own id for the cloud: a random GUID made on first use and kept in a file that only this user may
// read, never in the preferences or the log.
class CustomIDGenerator {
 public:
  static constexpr char UNIQUE_ID_KEY[] = "PLAYER_UNIQUE_ID";
  std::string GetOrCreateUniqueId() const;
};

// Logs in through the cloud service of the online back ends.
class LoginBaseVantor : public LoginBase {};

class LoginWithCustomID final : public LoginBaseVantor {
 protected:
  void Login() override;

 private:
  CustomIDGenerator _customIDGenerator;
};

// There is no platform account to sign in with here: each attempt fails at once.
class LoginWithGameCenter final : public LoginBase {
 protected:
  void Login() override { LoginFail(); }
};

// Signs nobody in, and says so.
class LoginManager {
 public:
  Task<bool> LoginExecute() const { co_return false; }
};

}  // namespace hg

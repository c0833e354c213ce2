/*
 * Stores a player's data with a cloud service over HTTP, or stands in for one by refusing every
 * call. A login sends a custom id and keeps the session ticket that comes back; the data calls
 * need that ticket and carry it in a header. Each call builds its request at once, then a detached
 * coroutine awaits the reply and ends in one of the caller's callbacks. Nothing is sent when the
 * address fails KeepsSecretsOnTheWire.
 */
#include "engine/online/cloud.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/task.h"
#include "engine/net/http.h"
#include "engine/reflect/json.h"

namespace hg {
namespace {

constexpr char kNoService[] = "No cloud service is set.";
constexpr char kNotSignedIn[] = "Nobody is signed in to the cloud.";
constexpr char kUnsafeAddress[] =
    "The cloud service is neither at an https address nor on this machine: nothing is sent.";
constexpr char kUnreadable[] = "The cloud's answer could not be read.";
constexpr std::size_t kLongestTicket = 2048;

// Each answer comes before the call returns, so callers must be ready for their callback to run
// inside it.
class LocalCloud final : public ICloudService {
 public:
  void LoginWithCustomId(const std::string&, std::function<void(bool)> onResult) override { onResult(false); }
  void GetUserData(std::function<void(UserData)>, OnError onError) override { onError(kNoService); }
  void UpdateUserData(const UserData&, std::function<void()>, OnError onError) override { onError(kNoService); }
  void RemoveUserData(const std::string&, std::function<void()>, OnError onError) override { onError(kNoService); }
};

struct LoginRequest {
  static void Describe(Type<LoginRequest>& type) { type.Field("customId", &LoginRequest::customId); }
  std::string customId;
};

struct LoginReply {
  static void Describe(Type<LoginReply>& type) { type.Field("sessionTicket", &LoginReply::sessionTicket); }
  std::string sessionTicket;
};

// Serves both ways: the body of an update and the shape of the answer to a fetch.
struct UserDataMessage {
  static void Describe(Type<UserDataMessage>& type) { type.Field("data", &UserDataMessage::data); }
  ICloudService::UserData data;
};

struct RemoveRequest {
  static void Describe(Type<RemoveRequest>& type) { type.Field("keys", &RemoveRequest::keys); }
  std::vector<std::string> keys;
};

// A ticket goes back into a header, so it may hold none of the characters that could end one.
bool IsTicket(std::string_view ticket) {
  // The length limit is inclusive, and an empty ticket fails, which lets Login treat a missing
  // field like a malformed one.
  return !ticket.empty() && ticket.size() <= kLongestTicket && std::ranges::all_of(ticket, [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 ||
           std::string_view("-._~+/=").find(c) != std::string_view::npos;
  });
}

// What went wrong, without anything the service wrote.
std::string ReportOf(const HttpReply& reply) {
  // Only the status is told here: a 503 gives "The cloud service answered 503." whatever the body
  // says.
  if (reply.result == HttpResult::ProtocolError) {
    return fmt::format("The cloud service answered {}.", reply.status);
  }
  return fmt::format("The cloud service could not be reached: {}", reply.error);
}

class HttpCloud final : public ICloudService, public std::enable_shared_from_this<HttpCloud> {
 public:
  explicit HttpCloud(std::string baseUrl) : _baseUrl(std::move(baseUrl)), _safe(KeepsSecretsOnTheWire(_baseUrl)) {
    if (!_baseUrl.empty() && _baseUrl.back() != '/') {
      _baseUrl += '/';
    }
    if (!_safe) {
      LogWarning("{}", kUnsafeAddress);
    }
  }

  void LoginWithCustomId(const std::string& customId, std::function<void(bool)> onResult) override {
    if (!_safe) {
      onResult(false);
      return;
    }
    // Dropping the old ticket keeps it out of the login request and makes data calls fail as not
    // signed in until the new login has ended.
    _ticket.clear();
    Login(weak_from_this(), Request("api/cloud/login", ToJson(LoginRequest{customId}, JsonStyle::Plain)),
          std::move(onResult))
        .Forget();
  }

  void GetUserData(std::function<void(UserData)> onSuccess, OnError onError) override {
    if (CanAsk(onError)) {
      HttpRequest request = Request("api/cloud/user-data", {});
      request.method = HttpMethod::Get;
      Fetch(std::move(request), std::move(onSuccess), std::move(onError)).Forget();
    }
  }

  void UpdateUserData(const UserData& data, std::function<void()> onSuccess, OnError onError) override {
    if (CanAsk(onError)) {
      Send(Request("api/cloud/user-data", ToJson(UserDataMessage{data}, JsonStyle::Plain)), std::move(onSuccess),
           std::move(onError))
          .Forget();
    }
  }

  void RemoveUserData(const std::string& key, std::function<void()> onSuccess, OnError onError) override {
    if (CanAsk(onError)) {
      Send(Request("api/cloud/user-data/remove", ToJson(RemoveRequest{{key}}, JsonStyle::Plain)), std::move(onSuccess),
           std::move(onError))
          .Forget();
    }
  }

 private:
  // On false, onError has already been called, so the caller must simply return. On true it is
  // untouched and can still be moved into the request's coroutine.
  bool CanAsk(const OnError& onError) const {
    if (!_safe || _ticket.empty()) {
      onError(_safe ? kNotSignedIn : kUnsafeAddress);
      return false;
    }
    return true;
  }

  // The ticket is copied in here, so a request already under way keeps the one it started with
  // even if a new login clears _ticket.
  HttpRequest Request(std::string_view path, std::string body) const {
    HttpRequest request{.method = HttpMethod::Post, .url = _baseUrl + std::string(path), .body = std::move(body)};
    request.headers = {{"Content-Type", "application/json"}};
    if (!_ticket.empty()) {
      request.headers.emplace_back("X-Session-Ticket", _ticket);
    }
    return request;
  }

  // Static, with a weak pointer, so that a login waiting for its reply does not keep the cloud
  // alive. Every way through leads to the one onResult at the end.
  static Task<> Login(std::weak_ptr<HttpCloud> self, HttpRequest request, std::function<void(bool)> onResult) {
    const HttpReply reply = co_await SendHttp(std::move(request));
    std::string ticket;
    if (!reply.Succeeded()) {
      LogWarning("Cloud login failed: {}", ReportOf(reply));
    } else {
      // Unreadable JSON leaves the ticket empty, and the check below then reports it together with
      // tickets of the wrong form.
      try {
        ticket = FromJson<LoginReply>(reply.body, "the cloud's login").sessionTicket;
      } catch (const Error&) {
      }
      if (!IsTicket(ticket)) {
        LogWarning("Cloud login failed: {}", kUnreadable);
        ticket.clear();
      }
    }
    // The cloud may have gone during the wait; the caller then hears false even if the ticket was
    // good. Otherwise the ticket is stored before onResult runs, so the callback can ask for data
    // straight away.
    const std::shared_ptr<HttpCloud> cloud = self.lock();
    if (cloud) {
      cloud->_ticket = ticket;
    }
    onResult(cloud && !ticket.empty());
  }

  // Holds no reference to the cloud, so the callbacks still run if it is destroyed during the
  // wait; whatever they capture must allow for that.
  static Task<> Send(HttpRequest request, std::function<void()> onSuccess, OnError onError) {
    const HttpReply reply = co_await SendHttp(std::move(request));
    if (reply.Succeeded()) {
      onSuccess();
    } else {
      onError(ReportOf(reply));
    }
  }

  static Task<> Fetch(HttpRequest request, std::function<void(UserData)> onSuccess, OnError onError) {
    const HttpReply reply = co_await SendHttp(std::move(request));
    if (!reply.Succeeded()) {
      onError(ReportOf(reply));
      co_return;
    }
    // Carries the data out of the try block, so that an Error thrown by onSuccess itself is not
    // taken for an unreadable answer.
    std::optional<UserData> data;
    try {
      data = FromJson<UserDataMessage>(reply.body, "the cloud's user data").data;
    } catch (const Error&) {
      onError(kUnreadable);
      co_return;
    }
    onSuccess(std::move(*data));
  }

  // Must stay declared before _safe, whose initialiser reads it after the constructor's argument
  // has been moved in.
  std::string _baseUrl;
  bool _safe;
  std::string _ticket;
};

}  // namespace

std::shared_ptr<ICloudService> MakeLocalCloud() {
  return std::make_shared<LocalCloud>();
}

std::shared_ptr<ICloudService> MakeHttpCloud(std::string baseUrl) {
  // Shared ownership is required: without it weak_from_this would be empty and every login would
  // report false.
  return std::make_shared<HttpCloud>(std::move(baseUrl));
}

}  // namespace hg

#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace hg {

// The cloud's store of text values by key, kept for the player who signed in. Every request ends in exactly one of its
// callbacks, on the main loop, perhaps before it returns; a failure carries a report that can be shown or logged.
class ICloudService {
 public:
  using UserData = std::map<std::string, std::string>;
  using OnError = std::function<void(const std::string& report)>;

  virtual ~ICloudService() = default;

  // Signs in with the device's own id, which goes nowhere else and is never logged.
  virtual void LoginWithCustomId(const std::string& customId, std::function<void(bool signedIn)> onResult) = 0;
  // All the player's keys.
  virtual void GetUserData(std::function<void(UserData)> onSuccess, OnError onError) = 0;
  // Writes these keys and leaves the others as they are.
  virtual void UpdateUserData(const UserData& data, std::function<void()> onSuccess, OnError onError) = 0;
  virtual void RemoveUserData(const std::string& key, std::function<void()> onSuccess, OnError onError) = 0;
};

// Without a service nobody signs in and every request fails.
std::shared_ptr<ICloudService> MakeLocalCloud();

// A service over HTTP at `baseUrl`: POST api/cloud/login with {"customId"} answers {"sessionTicket"}, which goes with
// the other requests as the header X-Session-Ticket: GET api/cloud/user-data answers {"data": {key: value}}, POST
// api/cloud/user-data sends {"data"} and POST api/cloud/user-data/remove sends {"keys"}. The id and the ticket travel
// only over https or to this machine, and the ticket is kept only in memory.
std::shared_ptr<ICloudService> MakeHttpCloud(std::string baseUrl);

}  // namespace hg

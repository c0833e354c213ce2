#pragma once

#include <optional>
#include <set>
#include <string>

#include "engine/base/object.h"
#include "engine/base/task.h"
#include "engine/base/task_lock.h"
#include "engine/online/cloud.h"
#include "engine/reflect/json.h"

// Copies of save files in the cloud, as the player's text values by file name, for a player signed in through
// cloud_login.h. Loads and writes try three times, a second apart, one at a time. The game keeps its saves on this
// machine only, so nothing creates these and nothing reads CloudSaveableKeys.
namespace hg {

namespace CloudSaveableKeys {
inline const std::set<std::string> Keys = {
    "ProfileData", "GeneralData",      "MessengerCollection", "AIDialogData",
    "StoreData",   "QuestManagerData", "LeagueCollection",    "FootballRelationshipCollection"};
}

class ICloudLoadData {
 public:
  virtual ~ICloudLoadData() = default;
  // Whether the last load found any key; false before one.
  virtual bool HasSavesDatas() const = 0;
  // Fails with the last attempt's report when all three fail; the last load's result stays.
  virtual Task<> Load() = 0;
  // The last load's user data, or none.
  virtual const ICloudService::UserData* Result() const = 0;
  // Takes a key that the cloud no longer holds out of the last load.
  virtual void Forget(const std::string& key) = 0;
};

class ICloudSetData {
 public:
  virtual ~ICloudSetData() = default;
  // Whether the batch was stored.
  virtual Task<bool> Set(ICloudService::UserData batchedData) = 0;
  Task<bool> Set(std::string key, std::string value) { return Set(ICloudService::UserData{{key, value}}); }
  // The value as the save files write it.
  template <class T>
  Task<bool> Set(std::string key, const T& value) {
    return Set(std::move(key), ToJson(value));
  }
  // Whether the cloud no longer holds the key.
  virtual Task<bool> Remove(std::string key) = 0;
};

class ICloudGetData {
 public:
  virtual ~ICloudGetData() = default;
  // The key's text, or none when the last load does not hold it or holds it empty.
  virtual std::optional<std::string> GetText(const std::string& key) const = 0;
  // Loads first when the key is not loaded; a failed load fails this too.
  virtual Task<std::optional<std::string>> EnsureGetTextAsync(std::string key) = 0;

  // The value read as the save files read it, or T's default. A text that is not a T fails with the reader's error.
  template <class T>
  T Get(const std::string& key) const {
    const std::optional<std::string> text = GetText(key);
    return text ? FromJson<T>(*text, key) : T{};
  }
  template <class T>
  Task<T> EnsureGetAsync(std::string key) {
    const std::optional<std::string> text = co_await EnsureGetTextAsync(std::move(key));
    co_return text ? FromJson<T>(*text, "the cloud") : T{};
  }
};

class ICloudDeleteData {
 public:
  virtual ~ICloudDeleteData() = default;
  // Whether the cloud held the key and has removed it; false also when the cloud cannot be read.
  virtual Task<bool> EnsureDeleteAsync(std::string key) = 0;
};

class CloudLoadData final : public Object, public ICloudLoadData {
 public:
  static constexpr int MaxRetryCount = 3;
  static constexpr int waitTime = 1000;

  bool HasSavesDatas() const override { return _result && !_result->empty(); }
  Task<> Load() override;
  const ICloudService::UserData* Result() const override { return _result ? &*_result : nullptr; }
  void Forget(const std::string& key) override;

 private:
  std::optional<ICloudService::UserData> _result;
  TaskLock _semaphore;
};

class CloudSetData final : public Object, public ICloudSetData {
 public:
  static constexpr int MaxRetryCount = 3;
  static constexpr int WaitTimeMs = 1000;

  using ICloudSetData::Set;
  Task<bool> Set(ICloudService::UserData batchedData) override;
  Task<bool> Remove(std::string key) override;

 private:
  Task<bool> TrySendDataWithRetry(ICloudService::UserData batch);
  Task<bool> TryRemoveWithRetry(std::string key);

  TaskLock _semaphore;
};

class CloudGetData final : public Object, public ICloudGetData {
 public:
  explicit CloudGetData(ICloudLoadData& loadData) : _loadData(&loadData) {}

  std::optional<std::string> GetText(const std::string& key) const override;
  Task<std::optional<std::string>> EnsureGetTextAsync(std::string key) override;

 private:
  ICloudLoadData* _loadData;
};

class CloudDeleteData final : public Object, public ICloudDeleteData {
 public:
  CloudDeleteData(ICloudLoadData& loadData, ICloudSetData& setData) : _loadData(&loadData), _setData(&setData) {}

  Task<bool> EnsureDeleteAsync(std::string key) override;

 private:
  ICloudLoadData* _loadData;
  ICloudSetData* _setData;
};

// Whether the last load holds the key.
bool IsLoaded(const ICloudLoadData* loadData, const std::string& key);

}  // namespace hg

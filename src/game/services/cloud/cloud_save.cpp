/*
 * Loads, stores and removes the player's text values in the cloud. Small helpers turn the
 * service's callbacks into tasks, and the retry loops await those tasks. CloudLoadData keeps the
 * last loaded copy, which CloudGetData reads and CloudDeleteData checks before it asks
 * CloudSetData for a removal. Loads share one lock, while writes and removals share another, so a
 * load can overlap a write. A failed load throws, but a failed write or removal returns false.
 */
#include "game/services/cloud/cloud_save.h"

#include "engine/base/context.h"
#include "engine/base/log.h"
#include "engine/online/online_back_ends.h"

namespace hg {
namespace {

ICloudService& Cloud() {
  return *Use<OnlineBackEnds>().cloud;
}

// Loads, writes and removals all take their pause from CloudLoadData::waitTime.
Task<> Backoff() {
  return DelayRealtime(std::chrono::milliseconds(CloudLoadData::waitTime));
}

// The service's callbacks as a task, which fails with the error's report.
Task<ICloudService::UserData> RequestUserData(int attempt) {
  // Both callbacks hold their own copy of the source, since this function returns its task without
  // waiting for the answer and the local one is gone by then.
  CompletionSource<ICloudService::UserData> source;
  Cloud().GetUserData([source](ICloudService::UserData data) { source.SetResult(std::move(data)); },
                      [source, attempt](const std::string& report) {
                        LogWarning("Veri alma hatasi (deneme {}): {}", attempt, report);
                        source.SetFailure(report);
                      });
  return source.GetTask();
}

// Not a coroutine: the batch is only read during the call, and the caller's own copy stays intact
// for the next attempt.
Task<> RequestUpdate(const ICloudService::UserData& batch, int attempt) {
  CompletionSource<> source;
  Cloud().UpdateUserData(
      batch,
      [source] {
        LogInfo("WS::Data basariyla gonderildi.");
        source.SetResult();
      },
      [source, attempt](const std::string& report) {
        LogWarning("WS::Data gonderme hatasi (deneme {}): {}", attempt, report);
        source.SetFailure(report);
      });
  return source.GetTask();
}

Task<> RequestRemoval(const std::string& key, int attempt) {
  CompletionSource<> source;
  Cloud().RemoveUserData(
      key, [source] { source.SetResult(); },
      [source, attempt](const std::string& report) {
        LogWarning("WS::Veri silme hatasi (deneme {}): {}", attempt, report);
        source.SetFailure(report);
      });
  return source.GetTask();
}

}  // namespace

// False for a null loader, before the first load, and for an absent key. A key with an empty value
// counts as loaded.
bool IsLoaded(const ICloudLoadData* loadData, const std::string& key) {
  const ICloudService::UserData* result = loadData ? loadData->Result() : nullptr;
  return result && result->contains(key);
}

Task<> CloudLoadData::Load() {
  co_await _semaphore.Take();
  const ScopeExit release(this, [this] { _semaphore.Give(); });
  // The loop has no end condition; it leaves by co_return on success or by Fail after the last
  // attempt. With three attempts there are pauses after the first and second only.
  for (int attempt = 1;; ++attempt) {
    std::string failure;
    try {
      // Assigned only when the request succeeds, so a failed attempt leaves the earlier copy in
      // place. Success replaces the whole copy, not single keys.
      _result = co_await RequestUserData(attempt);
      LogInfo("<color=green>WS::Yukleme basarili {}/{}</color>", attempt, MaxRetryCount);
      co_return;
    } catch (const Error& error) {
      // The text is carried out of the handler because C++ forbids co_await inside a catch block,
      // and the pause below needs one.
      failure = error.what();
    }
    if (attempt >= MaxRetryCount) {
      LogWarning("<color=red>WS::Yukleme {} denemede basarisiz oldu: {}</color>", MaxRetryCount, failure);
      // The report is passed as an argument, not as the format, so braces in it are not read as
      // placeholders.
      Fail("{}", failure);
    }
    co_await Backoff();
    LogInfo("<color=yellow>WS::Yukleme denemesi {}/{}</color>", attempt, MaxRetryCount);
  }
}

// Changes only the local copy, and does nothing before the first successful load.
void CloudLoadData::Forget(const std::string& key) {
  if (_result) {
    _result->erase(key);
  }
}

Task<bool> CloudSetData::Set(ICloudService::UserData batchedData) {
  // Held through all attempts and pauses, so a second Set or Remove starts only after this one has
  // succeeded or given up.
  co_await _semaphore.Take();
  const ScopeExit release(this, [this] { _semaphore.Give(); });
  co_return co_await TrySendDataWithRetry(std::move(batchedData));
}

// Takes the batch by value so that it lives in the coroutine across the pauses and each attempt
// sends the same data.
Task<bool> CloudSetData::TrySendDataWithRetry(ICloudService::UserData batch) {
  for (int attempt = 1; attempt <= MaxRetryCount; ++attempt) {
    std::string failure;
    try {
      LogInfo("<color=green>WS::Data gonderme {}/{} denemede</color>", attempt, MaxRetryCount);
      co_await RequestUpdate(batch, attempt);
      co_return true;
    } catch (const Error& error) {
      failure = error.what();
    }
    if (attempt >= MaxRetryCount) {
      LogWarning("<color=red>WS::Data gonderme {} denemede basarisiz oldu:</color>", MaxRetryCount);
      LogWarning("<color=red>WS::{}</color>", failure);
      co_return false;
    }
    co_await Backoff();
    LogInfo("<color=yellow>WS::Data gonderme {}/{} denemede</color>", attempt, MaxRetryCount);
  }
  co_return false;
}

// Removing a key is a write of its own, under the same lock and with the same three attempts.
Task<bool> CloudSetData::Remove(std::string key) {
  // Sharing the lock with Set keeps a removal from overtaking a write that is still being retried.
  co_await _semaphore.Take();
  const ScopeExit release(this, [this] { _semaphore.Give(); });
  co_return co_await TryRemoveWithRetry(std::move(key));
}

Task<bool> CloudSetData::TryRemoveWithRetry(std::string key) {
  for (int attempt = 1; attempt <= MaxRetryCount; ++attempt) {
    std::string failure;
    try {
      co_await RequestRemoval(key, attempt);
      co_return true;
    } catch (const Error& error) {
      failure = error.what();
    }
    if (attempt >= MaxRetryCount) {
      LogWarning("<color=red>WS::Veri silme {} denemede basarisiz oldu: {}</color>", MaxRetryCount, failure);
      co_return false;
    }
    co_await Backoff();
  }
  co_return false;
}

// Works on the loaded copy alone and asks the cloud for nothing.
std::optional<std::string> CloudGetData::GetText(const std::string& key) const {
  if (!IsLoaded(_loadData, key)) {
    LogInfo("WS::Data yok {}", key);
    return std::nullopt;
  }
  // at() cannot throw here, because IsLoaded has just found the key.
  const std::string& text = _loadData->Result()->at(key);
  if (text.empty()) {
    return std::nullopt;
  }
  LogInfo("WS::jsonValue CLOUD:::{}", text);
  return text;
}

Task<std::optional<std::string>> CloudGetData::EnsureGetTextAsync(std::string key) {
  // A key the cloud lacks is not remembered as missing, so each call for it loads again. A key
  // held empty skips the load and still gives none.
  if (!IsLoaded(_loadData, key)) {
    co_await _loadData->Load();
  }
  co_return GetText(key);
}

// The key leaves the loaded copy only once the cloud has let it go, so that a failed removal changes nothing.
Task<bool> CloudDeleteData::EnsureDeleteAsync(std::string key) {
  if (!IsLoaded(_loadData, key)) {
    // A cloud that cannot be read holds nothing that could be removed.
    try {
      co_await _loadData->Load();
    } catch (const Error& failure) {
      LogWarning("WS::Silinmek istenen veri okunamadi: {}", failure.what());
      co_return false;
    }
  }
  // Checked again because a successful load may show that the cloud lacks the key; then no removal
  // is requested.
  if (!IsLoaded(_loadData, key)) {
    LogInfo("WS::Silinmek istenen veri bulunamadi: {}", key);
    co_return false;
  }
  const bool removed = co_await _setData->Remove(key);
  if (removed) {
    _loadData->Forget(key);
    LogInfo("WS::Veri silindi: {}", key);
  }
  co_return removed;
}

}  // namespace hg

#pragma once

#include <memory>
#include <string>

#include "game/core/data/save_storage.h"

// Reconciles a root with its copy in a cloud. The game keeps its saves on this machine only, so nothing creates a
// fetcher.
namespace hg {

class ICloudGetData {
 public:
  virtual ~ICloudGetData() = default;
  // Null when there is no copy.
  virtual Task<std::shared_ptr<GameData>> EnsureGetAsync(std::string key) = 0;
};

class ICloudSetData {
 public:
  virtual ~ICloudSetData() = default;
  virtual Task<bool> Set(std::string key, std::shared_ptr<GameData> value) = 0;
};

// Whether the root with that file name may go to the cloud.
bool HasInCloudData(std::string_view key);

class DataFetcher final : public Object {
 public:
  DataFetcher(Handle<ISaveLoadManager> local, Handle<ICloudGetData> cloudGet, Handle<ICloudSetData> cloudSet)
      : _local(local), _cloudGet(cloudGet), _cloudSet(cloudSet) {}

  // The copy that was updated last, which also replaces the other. Null when there is neither; an Error when the
  // local files are damaged and the cloud has no copy.
  Task<std::shared_ptr<GameData>> FetchAsync(std::filesystem::path path, std::string key, const TypeInfo* type);

 private:
  Handle<ISaveLoadManager> _local;
  Handle<ICloudGetData> _cloudGet;
  Handle<ICloudSetData> _cloudSet;
};

}  // namespace hg

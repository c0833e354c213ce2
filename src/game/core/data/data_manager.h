#pragma once

#include <memory>
#include <string>

#include "engine/base/event.h"
#include "game/core/data/records.h"
#include "game/core/runtime/listener_list.h"
#include "game/core/services.h"

namespace hg {

class ProfileData;

// Told just before roots are written, so that it can bring its records up to date.
class ISaveListener {
 public:
  virtual ~ISaveListener() = default;
  virtual void OnBeforeSave(const std::string& /*rootId*/) {}
  virtual void OnBeforeSaveAll() {}
};

struct SaveActivity {
  Event<> SaveStarted;
  Event<> SaveCompleted;
  Event<> LoadStarted;
  Event<> LoadCompleted;
  // A save of all roots is writing.
  bool IsSaving = false;
};

// It can be listened to before the data manager exists.
SaveActivity& SaveEvents();

// Keeps the loaded save roots, hands their records out and writes them.
class IDataManager : public IManager {
 public:
  // Loads the root's file, or keeps `defaultValue` as a new root when there is none. It always takes a frame.
  // A career root whose files are all damaged throws; any other root then starts afresh.
  virtual Task<> LoadData(std::shared_ptr<GameData> defaultValue) = 0;
  template <class Root>
  Task<> LoadData() {
    return LoadData(std::make_shared<Root>());
  }
  // Null for a root that is not loaded.
  virtual std::shared_ptr<GameData> FindGameData(const std::string& id) const = 0;

  // Null for a missing record; an Error for a root that is not loaded. The key defaults to the class's name.
  template <class T>
  std::shared_ptr<T> GetData(const std::string& gameDataID, const std::string& iDataID = {}) const {
    return RequireRoot(gameDataID)->GetDataFor<T>(iDataID.empty() ? SimpleName(typeid(T)) : iDataID);
  }
  // The record of that class, created and registered when its root has none yet.
  template <class T>
  std::shared_ptr<T> GetOrCreateData() const {
    auto fresh = std::make_shared<T>();
    if (std::shared_ptr<T> stored = GetData<T>(fresh->RootID())) {
      return stored;
    }
    fresh->RegisterSelf();
    return fresh;
  }
  // Both ignore a record whose root is not loaded, for which UpdateData gives 1 instead of 0.
  virtual void Register(std::shared_ptr<BaseAbstractData> record) = 0;
  virtual int UpdateData(std::shared_ptr<BaseAbstractData> record) = 0;

  // Both throw when a file cannot be written.
  virtual void SaveData(const std::string& id) = 0;
  virtual void SaveAllData() = 0;
  virtual void RegisterListener(ISaveListener* listener) = 0;
  virtual void UnRegisterListener(ISaveListener* listener) = 0;

  // Null between careers.
  virtual std::shared_ptr<ProfileData> CurrentProfile() const = 0;
  virtual void SetCurrentProfile(const std::string& profileId) = 0;
  virtual void ClearCurrentProfile() = 0;
  // Drops every root but the settings, the achievements and the profiles.
  virtual void ExitingGame() = 0;

  // False when the folder could not be removed.
  virtual bool DeleteSaveFolder(const std::string& profileId) = 0;
  // Removes a career that is not being played: its folder and, if that worked, its profile, on disk too.
  virtual bool DeleteCareer(const std::string& profileId) = 0;

 protected:
  std::shared_ptr<GameData> RequireRoot(const std::string& id) const;
};

class DataManager final : public Object, public IDataManager {
 public:
  using IDataManager::LoadData;

  void Dispose() override { _loadedDatas.clear(); }

  Task<> LoadData(std::shared_ptr<GameData> defaultValue) override;
  std::shared_ptr<GameData> FindGameData(const std::string& id) const override;
  void Register(std::shared_ptr<BaseAbstractData> record) override;
  int UpdateData(std::shared_ptr<BaseAbstractData> record) override;

  void SaveData(const std::string& id) override;
  void SaveAllData() override;
  void RegisterListener(ISaveListener* listener) override { _listeners.Add(listener); }
  void UnRegisterListener(ISaveListener* listener) override { _listeners.Remove(listener); }

  std::shared_ptr<ProfileData> CurrentProfile() const override { return _currentProfile; }
  void SetCurrentProfile(const std::string& profileId) override;
  void ClearCurrentProfile() override;
  void ExitingGame() override;

  bool DeleteSaveFolder(const std::string& profileId) override;
  bool DeleteCareer(const std::string& profileId) override;

 private:
  std::vector<std::string> EntriesWithoutRoot() const;
  void WriteRoot(const std::string& id);
  void WriteAllRoots();

  OrderedMap<std::string, std::shared_ptr<GameData>> _loadedDatas;
  ListenerList<ISaveListener> _listeners;
  std::shared_ptr<ProfileData> _currentProfile;
  // A save of all roots was asked for while one was writing.
  bool _repeatPending = false;
};

}  // namespace hg

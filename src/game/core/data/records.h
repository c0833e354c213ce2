#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/ordered_map.h"
#include "engine/base/task.h"
#include "engine/reflect/type_info.h"

namespace hg {

// A saved record. Its root holds at most one of each class, under the class's name.
//   HG_REGISTER(TimeManagerData, BaseAbstractData)
// A record whose shape has changed raises CurrVersion and rewrites older JSON in a hook of its Describe:
//   type.BeforeRead(&PlayerContracts::CheckVersionOnBeforeDeserialize);
class BaseAbstractData : public Object, public std::enable_shared_from_this<BaseAbstractData> {
 public:
  static void Describe(Type<BaseAbstractData>& type);

  virtual std::string RootID() const = 0;
  // The version that this code writes.
  virtual int CurrVersion() const { return 0; }

  // Files a new record, which must be held by a shared_ptr, in its root.
  void RegisterSelf();
  // Call it after a change. The change reaches the disk with the next save of the root; without it, the save takes the
  // root for unchanged and does not write it out again.
  void UpdateSelf();

  int Version = 0;
};

// Global roots lie at the top of the data folder, career roots in the career's own. A root at the top that pays money,
// diamonds or goods into the career, such as the rewards taken, is one for every career too, but each career's save
// keeps it with that career's roots, so that the two never come back from different saves.
enum class SavePlace { Global, Career, GlobalKeptWithCareer };

// A save root: one JSON file of records.
//   struct TeamCollection final : GameData { TeamCollection() : GameData("TeamCollection", SavePlace::Career) {} };
//   HG_REGISTER(TeamCollection, GameData)
class GameData : public Object {
 public:
  using Records = OrderedMap<std::string, std::shared_ptr<BaseAbstractData>>;

  static void Describe(Type<GameData>& type);

  const std::string& GetId() const { return _id; }
  SavePlace Place() const { return _place; }
  std::filesystem::path GetPath() const;
  // Fills a root that had no file. The root is already loaded, so records can register themselves.
  virtual Task<> FillFirstData() { return {}; }
  // Runs after every load, from a file or not.
  virtual void OnLoaded() {}

  void Register(std::shared_ptr<BaseAbstractData> record);
  void UpdateData(std::shared_ptr<BaseAbstractData> record);
  void DeleteData(const BaseAbstractData& record);

  const Records& Datas() const { return _datas; }
  // Whether a record was filed, updated or deleted since the root was last read or written.
  bool HasUnsavedChanges() const { return _hasUnsavedChanges; }
  void MarkSaved() { _hasUnsavedChanges = false; }
  // A stamp after the trusted time, left by a wrong one, becomes that time once it is known.
  void PutRightFutureStamp();
  // Null for a missing key; an Error for a record of another class.
  template <class T>
  std::shared_ptr<T> GetDataFor(const std::string& key) const {
    const std::shared_ptr<BaseAbstractData>* stored = _datas.Find(key);
    std::shared_ptr<T> record = stored ? std::dynamic_pointer_cast<T>(*stored) : nullptr;
    if (stored && !record) {
      Fail("The record \"{}\" of {} is not a {}.", key, _id, SimpleName(typeid(T)));
    }
    return record;
  }

  int Version = 0;
  // The trusted time of the last record update; 0 while none is known.
  std::int64_t LastSaveTimeTicks = 0;

 protected:
  // The file is named after the id, unless `fileName` (without extension) says otherwise.
  GameData(std::string id, SavePlace place, std::string fileName = {});

  virtual std::string KeyOf(const BaseAbstractData& record) const;
  virtual void StampSaveTime();

 private:
  void TidyAfterRead();

  std::string _id;
  SavePlace _place;
  std::string _fileName;
  // Older files hold the time as text.
  std::optional<std::string> _lastSaveTime;
  Records _datas;
  // A root made afresh has no file yet.
  bool _hasUnsavedChanges = true;
};

namespace RootIDs {
inline constexpr char kSettingsData[] = "SettingsData";
inline constexpr char kAchievementData[] = "AchievementData";
inline constexpr char kProfiles[] = "Profiles";
inline constexpr char kInGameGeneralData[] = "InGameGeneralData";
}  // namespace RootIDs

namespace SaveLoadPaths {
inline constexpr char kGeneralDataPath[] = "GeneralData";
inline constexpr char kSettingsDataPath[] = "SettingsData";
inline constexpr char kAchievementDataPath[] = "AchievementData";
inline constexpr char kProfileDataPath[] = "ProfileData";
inline constexpr char kStoreDataPath[] = "StoreData";
inline constexpr char kWatchToEarnPath[] = "WatchToEarnData";
inline constexpr char kDailyLoginPath[] = "DailyLoginData";
}  // namespace SaveLoadPaths

// The root of every career record that has no file of its own.
class InGameGeneralData final : public GameData {
 public:
  InGameGeneralData() : GameData(RootIDs::kInGameGeneralData, SavePlace::Career, SaveLoadPaths::kGeneralDataPath) {}
};

class AchievementData final : public GameData {
 public:
  AchievementData() : GameData(RootIDs::kAchievementData, SavePlace::Global, SaveLoadPaths::kAchievementDataPath) {}
};

}  // namespace hg

/*
 * Files records in their save roots and tracks whether a root needs writing. A record registers or
 * updates itself through the data manager, and the root stores it under the key from KeyOf. Each
 * such change raises the unsaved flag, which a read or MarkSaved lowers again. The trusted clock,
 * where there is one, supplies the time of the last update.
 */
#include "game/core/data/records.h"

#include "engine/base/context.h"
#include "engine/reflect/type.h"
#include "game/core/data/data_manager.h"
#include "game/core/data/save_storage.h"
#include "game/core/time/server_time.h"

namespace hg {

void BaseAbstractData::Describe(Type<BaseAbstractData>& type) {
  type.Field("Version", &BaseAbstractData::Version).Property("RootID", &BaseAbstractData::RootID);
}
HG_REGISTER(BaseAbstractData)

void BaseAbstractData::RegisterSelf() {
  // A newer version already in the record is kept: 3 stays 3 when this code writes 2.
  Version = std::max(Version, CurrVersion());
  Service<IDataManager>()->Register(shared_from_this());
}

void BaseAbstractData::UpdateSelf() {
  Service<IDataManager>()->UpdateData(shared_from_this());
}

void GameData::Describe(Type<GameData>& type) {
  type.Field("Version", &GameData::Version)
      .Field("LastSaveTimeTicks", &GameData::LastSaveTimeTicks)
      .Field("LastSaveTime", &GameData::_lastSaveTime)
      .Field("_datas", &GameData::_datas)
      .AfterRead(&GameData::TidyAfterRead);
}
HG_REGISTER(GameData)
HG_REGISTER(InGameGeneralData, GameData)
HG_REGISTER(AchievementData, GameData)

GameData::GameData(std::string id, SavePlace place, std::string fileName)
    : _id(std::move(id)), _place(place), _fileName(fileName.empty() ? _id : std::move(fileName)) {}

std::filesystem::path GameData::GetPath() const {
  std::filesystem::path folder = App().DataFolder();
  // Only Career roots go into the career's folder; GlobalKeptWithCareer roots lie at the top like
  // Global ones.
  if (_place == SavePlace::Career) {
    folder /= Service<ISaveLoadManager>()->CurrentLoadedGameDirectory();
  }
  return folder / (_fileName + ".json");
}

void GameData::Register(std::shared_ptr<BaseAbstractData> record) {
  _hasUnsavedChanges = true;
  // On a duplicate key the stored record stays and the new one is dropped.
  if (!_datas.TryAdd(KeyOf(*record), record)) {
    LogError("Data for {} is already registered. Try updating instead.", TypeNameOf(*record));
  }
}

void GameData::UpdateData(std::shared_ptr<BaseAbstractData> record) {
  _hasUnsavedChanges = true;
  StampSaveTime();
  // The stored pointer is replaced, so a different object of the same key takes over from the old
  // one.
  if (std::shared_ptr<BaseAbstractData>* stored = _datas.Find(KeyOf(*record))) {
    *stored = std::move(record);
  } else {
    LogError("Data for {} is not registered. Try registering first.", TypeNameOf(*record));
  }
}

void GameData::DeleteData(const BaseAbstractData& record) {
  _hasUnsavedChanges = true;
  const std::string name = TypeNameOf(record);
  // This may release the last owner of the record, so a caller with only a reference must not use
  // it afterwards.
  if (!_datas.erase(KeyOf(record))) {
    LogError("Can not delete Data for {}. Data doesn't exist.", name);
  }
}

std::string GameData::KeyOf(const BaseAbstractData& record) const {
  const TypeInfo* type = TypeInfo::Find(typeid(record));
  return type ? type->Name() : TypeNameOf(record);
}

void GameData::StampSaveTime() {
  if (const Handle<IServerTimeChecker> trustedTime = FindService<IServerTimeChecker>()) {
    LastSaveTimeTicks = trustedTime->GetTime().Ticks();
  }
}

void GameData::PutRightFutureStamp() {
  const Handle<IServerTimeChecker> trustedTime = FindService<IServerTimeChecker>();
  // A timestamp of 0 counts as time not yet known, and then the stamp is left alone.
  const std::int64_t now = trustedTime && trustedTime->GetTimestamp() != 0 ? trustedTime->GetTime().Ticks() : 0;
  // With now at 700, a stamp of 900 becomes 700 and the root counts as changed, while 500 stays.
  if (now != 0 && LastSaveTimeTicks > now) {
    LastSaveTimeTicks = now;
    _hasUnsavedChanges = true;
  }
}

void GameData::TidyAfterRead() {
  // A root starts out as unsaved, but one just read matches its file.
  _hasUnsavedChanges = false;
  // Walks a copy, because erasing from the map being walked would upset the loop.
  for (const auto& [key, record] : Records(_datas)) {
    if (!record) {
      _datas.erase(key);
    }
  }
  if (!_lastSaveTime) {
    return;
  }
  // Ticks already present win over the old text, which is then simply dropped. Text that cannot be
  // parsed is kept.
  if (LastSaveTimeTicks == 0) {
    const std::optional<DateTime> time = DateTime::Parse(*_lastSaveTime);
    if (!time) {
      return;
    }
    LastSaveTimeTicks = time->Ticks();
  }
  _lastSaveTime.reset();
}

}  // namespace hg

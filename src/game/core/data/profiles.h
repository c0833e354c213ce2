#pragma once

#include <memory>
#include <string>

#include "engine/base/date_time.h"
#include "game/core/data/data_manager.h"

namespace hg {

// What the menus show of a career without loading it. The current one refreshes itself before it is written.
class ProfileData final : public BaseAbstractData, public ISaveListener {
 public:
  static void Describe(Type<ProfileData>& type);

  std::string RootID() const override { return RootIDs::kProfiles; }
  std::string Id() const { return std::to_string(SaveSlot); }

  void OnBeforeSave(const std::string& rootId) override;
  void OnBeforeSaveAll() override;
  void UpdateProfileData();

  std::string PlayerName;
  std::string TeamName;
  float Money = 0;
  float Diamond = 0;
  float Fame = 0;
  float Overall = 0;
  // UTC, as "08/01/2025 14:05:09".
  std::string LastSaveDate;
  // The real time since the career was created.
  TimeSpan TotalTimePlayed;
  int SaveSlot = 0;
  DateTime CreatedDate;
  DateTime LastLoadDate;
};

// Use<ProfileEvents>().
struct ProfileEvents {
  // For whoever knows the player to fill in his name, his club and his figures.
  Event<ProfileData&> Refreshing;
};

// Every career's profile, keyed by its id.
class Profiles final : public GameData {
 public:
  Profiles() : GameData(RootIDs::kProfiles, SavePlace::Global, SaveLoadPaths::kProfileDataPath) {}

 private:
  std::string KeyOf(const BaseAbstractData& record) const override;
  void StampSaveTime() override {}
};

// Null for a free slot.
std::shared_ptr<ProfileData> FindProfile(const std::string& profileId);

}  // namespace hg

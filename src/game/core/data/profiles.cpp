/*
 * Keeps each career's summary current as saves happen and finds it again by slot. A save notice
 * sets the dates, lets listeners of Refreshing fill in the figures, and puts the record back in
 * its root.
 */
#include "game/core/data/profiles.h"

#include "engine/base/context.h"
#include "engine/base/time.h"
#include "engine/reflect/type.h"

namespace hg {
void ProfileData::Describe(Type<ProfileData>& type) {
  type.Namespace("DataManagerSystem")
      .Field("PlayerName", &ProfileData::PlayerName)
      .Field("TeamName", &ProfileData::TeamName)
      .Field("Money", &ProfileData::Money)
      .Field("Diamond", &ProfileData::Diamond)
      .Field("Fame", &ProfileData::Fame)
      .Field("Overall", &ProfileData::Overall)
      .Field("LastSaveDate", &ProfileData::LastSaveDate)
      .Field("TotalTimePlayed", &ProfileData::TotalTimePlayed)
      .Field("SaveSlot", &ProfileData::SaveSlot)
      .Field("CreatedDate", &ProfileData::CreatedDate)
      .Field("LastLoadDate", &ProfileData::LastLoadDate);
}
HG_REGISTER(ProfileData, BaseAbstractData)
HG_REGISTER(Profiles, GameData)

void ProfileData::OnBeforeSave(const std::string& rootId) {
  if (rootId == RootID()) {
    OnBeforeSaveAll();
  }
}

void ProfileData::OnBeforeSaveAll() {
  // This must come first, as the total is reckoned from it: created at 10:00 and saved at 12:30
  // gives 2:30, breaks included.
  LastLoadDate = Time::UtcNow();
  UpdateProfileData();
}

void ProfileData::UpdateProfileData() {
  Use<ProfileEvents>().Refreshing.Raise(*this);
  LastSaveDate = Time::UtcNow().ToString("MM/dd/yyyy HH:mm:ss");
  TotalTimePlayed = LastLoadDate - CreatedDate;
  // Comes last, so that the root is marked as changed and the save writes the new figures.
  UpdateSelf();
}

std::string Profiles::KeyOf(const BaseAbstractData& record) const {
  // The slot is the key, since the class name would leave room for one profile only. A record of
  // another class throws std::bad_cast.
  return dynamic_cast<const ProfileData&>(record).Id();
}

std::shared_ptr<ProfileData> FindProfile(const std::string& profileId) {
  return Service<IDataManager>()->GetData<ProfileData>(RootIDs::kProfiles, profileId);
}

}  // namespace hg

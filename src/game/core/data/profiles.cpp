#include "game/core/data/profiles.h"

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/reflect/type.h"
#include "game/football/football_system.h"
#include "game/player/player_system.h"

namespace hg {
namespace {

std::string PlayerTeamName() {
  const std::string& teamId = PlayerStat<TeamStat>().ModifiedValue();
  if (teamId.empty()) {
    return {};
  }
  const std::shared_ptr<TeamData> team = FootballDatabase().TeamTable->Get(teamId);
  if (!team) {
    LogWarning("The player's team \"{}\" is not in the team table.", teamId);
    return {};
  }
  return team->Name;
}

}  // namespace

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
  LastLoadDate = Time::UtcNow();
  UpdateProfileData();
}

void ProfileData::UpdateProfileData() {
  TeamName = PlayerTeamName();
  PlayerName = PlayerStat<NameStat>().ModifiedValue();
  Money = PlayerStat<MoneyStat>().ModifiedValue();
  Diamond = PlayerStat<DiamondStat>().ModifiedValue();
  Fame = PlayerStat<FameStat>().ModifiedValue();
  Overall = static_cast<float>(PlayerSystem().StatManager().GetOverall());
  LastSaveDate = Time::UtcNow().ToString("MM/dd/yyyy HH:mm:ss");
  TotalTimePlayed = LastLoadDate - CreatedDate;
  UpdateSelf();
}

std::string Profiles::KeyOf(const BaseAbstractData& record) const {
  return dynamic_cast<const ProfileData&>(record).Id();
}

std::shared_ptr<ProfileData> FindProfile(const std::string& profileId) {
  return Service<IDataManager>()->GetData<ProfileData>(RootIDs::kProfiles, profileId);
}

}  // namespace hg

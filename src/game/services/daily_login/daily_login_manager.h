#pragma once

#include "game/core/data/records.h"
#include "game/services/daily_login/daily_login.h"

namespace hg {

class DailyLoginSaveData final : public BaseAbstractData {
 public:
  static void Describe(Type<DailyLoginSaveData>& type);
  std::string RootID() const override { return "DailyLoginData"; }

  // When this week began: the trusted time, as the device's time zone reads it.
  DateTime LastCreated7DayRewardDate;
  // -1 before the first week, which a new record is given. Week 0 is left out of the file, as every zero is, and a
  // missing member reads as 0.
  int CurrentWeekIndex = 0;
  // Whether each of the week's days has been claimed.
  std::vector<bool> DailyLoginRewards;
};

class DailyLoginData final : public GameData {
 public:
  DailyLoginData() : GameData("DailyLoginData", SavePlace::GlobalKeptWithCareer, SaveLoadPaths::kDailyLoginPath) {}
};

class DailyLoginManager final : public Object, public IDailyLoginManager, public IInGameManager {
 public:
  void Initialize() override;
  Task<> InitializeOnGameStartAsync() override;

  std::vector<DailyLoginRewardData> GetDailyLoginRewards() const override;
  const DailyLoginRewardData* GetDailyLoginRewardData(int dayIndex) const override;
  bool CanDailyLoginRewardBeClaimed(int dayIndex) const override;
  bool IsDailyLoginRewardClaimed(int dayIndex) const override;
  void ClaimDailyLoginReward(int dayIndex) override;

 private:
  Task<> CheckWeekOnceTimeIsKnown();
  void StartNextWeek();
  int WeekCount() const;
  int WeekIndex() const;
  bool HasDay(int dayIndex) const;
  void GiveDailyLoginReward(int dayIndex) const;

  std::shared_ptr<DailyLoginRewardDataContainer> _rewards;
  std::shared_ptr<DailyLoginSaveData> _saveData = std::make_shared<DailyLoginSaveData>();
};

}  // namespace hg

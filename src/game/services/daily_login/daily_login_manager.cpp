/*
 * Runs the week of daily rewards: it loads the table and the saved record, starts a new week once
 * the old one is over, and grants the days that are claimed. The record holds the week's start,
 * its index and a flag for each day, and the other methods answer from these three and the table.
 * The week is checked once per game start, after the record is loaded and the server time has
 * arrived. A claim marks the day, grants its blocks and then tells the listeners.
 */
#include "game/services/daily_login/daily_login_manager.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/base/time.h"
#include "game/core/data/data_manager.h"
#include "game/core/signals.h"
#include "game/core/time/server_time.h"
#include "game/services/store/giver_service.h"
#include "game/ui/ui_ids.h"
#include "game/ui/ui_manager.h"

namespace hg {
namespace {

using SubKind = ProductBlockSubType;

// A result of 0 means that the time is not known yet.
std::int64_t ServerTimestamp() {
  return Service<IServerTimeChecker>()->GetTimestamp();
}

// The trusted time, as the device's time zone reads it.
DateTime GetServerTimer() {
  // The two clocks are read a moment apart, so their difference is slightly off: at two hours
  // ahead of UTC, 119.9999 minutes must round to 120.
  const int zoneMinutes = RoundToInt((Time::LocalNow() - Time::UtcNow()).TotalMinutes());
  return DateTime::FromUnixSeconds(ServerTimestamp()).AddMinutes(zoneMinutes).AsUtc(false);
}

// Snacks are whole items, so a fraction is rounded up: an amount of 1.5 gives 2.
void GiveSnacks(const DailyLoginRewardBlock& block) {
  if (const std::optional<std::string> itemName = InventoryProductService::GetVendingMachineProduct(block.SubType)) {
    GiverService::AddItems(*itemName, CeilToInt(block.Amount));
  } else {
    LogError("Vending machine product not found for subtype: {}", EnumName(block.SubType));
  }
}

// A block that none of the branches takes, such as money of the Ticket subtype, grants nothing.
void GiveBlock(const DailyLoginRewardBlock& block) {
  if (block.Type == ProductBlockType::Money && block.SubType != SubKind::Ticket) {
    GiverService::AddCurrency(block.SubType, block.Amount);
  } else if (block.Type == ProductBlockType::Energy) {
    GiverService::AddEnergy(block.Amount);
  } else if (block.Type == ProductBlockType::Booster) {
    GiverService::AddBoost(block.ModifierEffect.get());
  } else if (block.Type == ProductBlockType::VendingMachineProduct) {
    GiveSnacks(block);
  }
}

}  // namespace

void DailyLoginSaveData::Describe(Type<DailyLoginSaveData>& type) {
  type.Field("LastCreated7DayRewardDate", &DailyLoginSaveData::LastCreated7DayRewardDate);
  type.Field("CurrentWeekIndex", &DailyLoginSaveData::CurrentWeekIndex);
  type.Field("DailyLoginRewards", &DailyLoginSaveData::DailyLoginRewards);
  // A flag for each day of the week from the first week on, and none before it: a list of another length would make
  // days that the week does not have claimable, or leave some of its days unclaimable until the next week.
  type.AfterRead([](const DailyLoginSaveData& record) {
    const std::size_t days = record.DailyLoginRewards.size();
    // An empty list passes with index -1 and fails with index 0.
    if (std::ssize(record.DailyLoginRewards) != kDaysOfALoginWeek && !(days == 0 && record.CurrentWeekIndex < 0)) {
      Fail("The daily rewards' week holds {} days rather than {}.", days, kDaysOfALoginWeek);
    }
  });
}
HG_REGISTER(DailyLoginSaveData, BaseAbstractData)
HG_REGISTER(DailyLoginData, GameData)

void DailyLoginManager::Initialize() {
  _rewards = Load<DailyLoginRewardDataContainer>("DailyLoginRewardDataContainer");
  // The popup greets the player only once its object exists.
  UI().GetElement(UIIDs::kDailyLoginPopup);
}

Task<> DailyLoginManager::InitializeOnGameStartAsync() {
  // The data has to be loaded before GetData can look for the record in it.
  co_await Service<IDataManager>()->LoadData<DailyLoginData>();
  _saveData = Service<IDataManager>()->GetData<DailyLoginSaveData>("DailyLoginData");
  if (!_saveData) {
    _saveData = std::make_shared<DailyLoginSaveData>();
    _saveData->CurrentWeekIndex = -1;
    _saveData->RegisterSelf();
  }
  // This is not awaited: the time can stay unknown for long, and the start of the game must not
  // wait for it.
  Run(CareerScope(), CheckWeekOnceTimeIsKnown());
}

Task<> DailyLoginManager::CheckWeekOnceTimeIsKnown() {
  // A timestamp of 0 reads as 1970, which would make a stored start look like the future and reset
  // it below.
  co_await WaitUntil([] { return ServerTimestamp() != 0; });
  if (_saveData->LastCreated7DayRewardDate > GetServerTimer()) {
    // A wrong time stored the week's start in the future, which would keep every day locked until then.
    LogWarning("The daily rewards' week began on {}, after the trusted time; it begins now.",
               _saveData->LastCreated7DayRewardDate.ToIso());
    _saveData->LastCreated7DayRewardDate = GetServerTimer();
    _saveData->UpdateSelf();
  }
  // Without weeks in the table, StartNextWeek would store index 0 with no flags, a record that its
  // own check refuses when it is read again.
  if (WeekCount() > 0 && _saveData->LastCreated7DayRewardDate.AddDays(kDaysOfALoginWeek) < GetServerTimer()) {
    StartNextWeek();
  }
}

void DailyLoginManager::StartNextWeek() {
  // A record without flags has not had a week yet, so -1 becomes 0 rather than 1. With 2 weeks in
  // the table, 0 then leads to 1, and 1 to 2, which wraps to 0.
  const int week = std::max(_saveData->CurrentWeekIndex, 0) + (_saveData->DailyLoginRewards.empty() ? 0 : 1);
  _saveData->CurrentWeekIndex = week < WeekCount() ? week : 0;
  // The index must be set by now, since GetDailyLoginRewards picks the week by it.
  _saveData->DailyLoginRewards.assign(GetDailyLoginRewards().size(), false);
  _saveData->LastCreated7DayRewardDate = GetServerTimer();
  LogInfo("Current Week Index 2: {}", _saveData->CurrentWeekIndex);
  _saveData->UpdateSelf();
}

int DailyLoginManager::WeekCount() const {
  return _rewards ? static_cast<int>(_rewards->WeeklyLoginRewardPools.size()) : 0;
}

// The table may have lost weeks since the index was saved.
int DailyLoginManager::WeekIndex() const {
  // A saved index of 5 in a table of 3 weeks reads as 2, and -1 as 0. The lower bound of 1 avoids
  // a division by zero when the table is empty.
  return std::max(_saveData->CurrentWeekIndex, 0) % std::max(WeekCount(), 1);
}

std::vector<DailyLoginRewardData> DailyLoginManager::GetDailyLoginRewards() const {
  if (WeekCount() == 0) {
    return {};
  }
  return _rewards->WeeklyLoginRewardPools[WeekIndex()].DailyLoginRewards;
}

const DailyLoginRewardData* DailyLoginManager::GetDailyLoginRewardData(int dayIndex) const {
  if (!_rewards) {
    LogError("DailyLoginRewardDataContainer is not loaded.");
    return nullptr;
  }
  return _rewards->GetReward(WeekIndex(), dayIndex);
}

// The flags decide which days exist, so before the first week there are none and nothing can be
// claimed.
bool DailyLoginManager::HasDay(int dayIndex) const {
  return dayIndex >= 0 && dayIndex < std::ssize(_saveData->DailyLoginRewards);
}

bool DailyLoginManager::IsDailyLoginRewardClaimed(int dayIndex) const {
  return HasDay(dayIndex) && _saveData->DailyLoginRewards[dayIndex];
}

// Days come due at the clock time at which the week began, not at midnight: if it began on Monday
// at 10:00, day 2 opens on Wednesday at 10:00.
bool DailyLoginManager::CanDailyLoginRewardBeClaimed(int dayIndex) const {
  return HasDay(dayIndex) && !IsDailyLoginRewardClaimed(dayIndex) &&
         _saveData->LastCreated7DayRewardDate.AddDays(dayIndex) <= GetServerTimer();
}

void DailyLoginManager::ClaimDailyLoginReward(int dayIndex) {
  if (!CanDailyLoginRewardBeClaimed(dayIndex)) {
    return;
  }
  // The day is marked before anything is granted, so a second claim is turned away even if it
  // comes during the grant. The signal goes last, so that listeners read the new state.
  _saveData->DailyLoginRewards[dayIndex] = true;
  _saveData->UpdateSelf();
  GiveDailyLoginReward(dayIndex);
  Signals().Raise(DailyLoginRewardsUpdated{});
}

void DailyLoginManager::GiveDailyLoginReward(int dayIndex) const {
  const DailyLoginRewardData* day = GetDailyLoginRewardData(dayIndex);
  if (!day) {
    LogError("Daily login reward data not found for index: {}", dayIndex);
  } else if (day->DailyLoginRewardBlocks.empty()) {
    LogError("No product blocks found for daily login reward index: {}", dayIndex);
  } else {
    std::ranges::for_each(day->DailyLoginRewardBlocks, GiveBlock);
  }
}

}  // namespace hg

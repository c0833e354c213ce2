/*
 * Decides when a rewarded offer may be claimed, counts the claims and hands out the rewards. The
 * offer asset says what is allowed and the save data says what has been used; StandingOf joins the
 * two for the claim queries. A window opens with the first claim, and CheckClaimableTime empties
 * it once its time is up. Until LoadOffers has set _saveData, the claim queries answer as they do
 * for an unknown offer.
 */
#include "game/services/watch_to_earn/watch_to_earn_manager.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/base/time.h"
#include "engine/render/sprite.h"
#include "game/core/data/data_manager.h"
#include "game/services/store/giver_service.h"
#include "game/services/store/pre_match_goods.h"

namespace hg {
namespace {

// Stands for "no window is open": a start so far back that the window has already ended. This
// holds while RefreshMinutes is below four days, or 5760. With 60 minutes, the time left comes to
// minus 5700 minutes.
DateTime StartOfNoWindow() {
  return Time::UtcNow().AddDays(-4);
}

}  // namespace

void WatchToEarnReward::Describe(Type<WatchToEarnReward>& type) {
  using Self = WatchToEarnReward;
  type.Field("id", &Self::id).Field("titles", &Self::Titles).Field("icon", &Self::icon);
  type.Field("usePopup", &Self::usePopup).Field("popUpText", &Self::popUpText);
  type.Field("giveMatchEffects", &Self::GiveMatchEffects).Field("preMatchBases", &Self::PreMatchBases);
  type.Field("giveDefaultStatMultiplier", &Self::GiveDefaultStatMultiplier);
  type.Field("refreshMinutes", &Self::RefreshMinutes).Field("maxClaimCount", &Self::MaxClaimCount);
  type.Field("unlimitedClaim", &Self::unlimitedClaim).Field("productBlocks", &Self::ProductBlocks);
}

void WatchToEarnRewardContainer::Describe(Type<WatchToEarnRewardContainer>& type) {
  type.Field("offers", &WatchToEarnRewardContainer::WatchToEarnRewards);
}
HG_REGISTER(WatchToEarnRewardContainer, Asset)

const WatchToEarnReward* WatchToEarnRewardContainer::GetWatchToEarnReward(const std::string& id) const {
  const auto found = std::ranges::find(WatchToEarnRewards, id, &WatchToEarnReward::id);
  return found == WatchToEarnRewards.end() ? nullptr : &*found;
}

void WatchToEarnElementData::Describe(Type<WatchToEarnElementData>& type) {
  using Self = WatchToEarnElementData;
  type.Field("LastWatchToEarnRewardClaimAt", &Self::LastWatchToEarnRewardClaimAt)
      .Field("claimCount", &Self::claimCount);
  type.Field("totalEarnClaim", &Self::totalEarnClaim).Field("unlimitedClaim", &Self::unlimitedClaim);
}

void WatchToEarnSaveData::Describe(Type<WatchToEarnSaveData>& type) {
  type.Field("watchToEarnDict", &WatchToEarnSaveData::watchToEarnDict);
}
HG_REGISTER(WatchToEarnSaveData, BaseAbstractData)
HG_REGISTER(WatchToEarnData, GameData)

Task<> WatchToEarnManager::InitializeOnGameStartAsync() {
  // Clearing the save data makes IsReady false until the new career's offers are in, and boosts
  // granted before do not carry over.
  _saveData = nullptr;
  _preMatchBases.clear();
  Run(CareerScope(), LoadOffers());
  co_return;
}

Task<> WatchToEarnManager::LoadOffers() {
  _offers = LoadRequired<WatchToEarnRewardContainer>("WatchToEarnRewardContainer");
  // The stored data must be read before it is asked for below, and the offers must be loaded
  // before the loop that gives each one an entry.
  co_await Service<IDataManager>()->LoadData<WatchToEarnData>();
  _saveData = Service<IDataManager>()->GetOrCreateData<WatchToEarnSaveData>();
  for (const WatchToEarnReward& offer : _offers->WatchToEarnRewards) {
    // Offers new to this device start with no claims and no open window; an offer that already has
    // an entry keeps its counts.
    _saveData->watchToEarnDict.TryAdd(
        offer.id, {.LastWatchToEarnRewardClaimAt = StartOfNoWindow(), .unlimitedClaim = offer.unlimitedClaim});
  }
  _saveData->UpdateSelf();
}

const WatchToEarnReward* WatchToEarnManager::GetWatchToEarnReward(const std::string& id) const {
  return _offers->GetWatchToEarnReward(id);
}

WatchToEarnManager::Standing WatchToEarnManager::StandingOf(const std::string& id) const {
  // Before loading, _offers is an empty container and _saveData is null, so both halves come back
  // null and the standing tests false.
  return {GetWatchToEarnReward(id), _saveData ? _saveData->watchToEarnDict.Find(id) : nullptr};
}

// Negative once the window has ended. A window opened at 12:00 with RefreshMinutes 30 has 20
// minutes left at 12:10. Both pointers are dereferenced, so test the standing first.
TimeSpan WatchToEarnManager::Standing::TimeLeft() const {
  return claims->LastWatchToEarnRewardClaimAt.AddMinutes(offer->RefreshMinutes) - Time::UtcNow();
}

bool WatchToEarnManager::IsClaimable(const std::string& id) {
  const Standing standing = StandingOf(id);
  if (!standing) {
    return false;
  }
  const WatchToEarnElementData& claims = *standing.claims;
  // For an unlimited offer an ended window counts as a fresh one, whatever the old count was. This
  // query therefore can change and save data, through CheckClaimableTime.
  if (claims.unlimitedClaim && standing.TimeLeft() <= TimeSpan()) {
    CheckClaimableTime(id);
    return true;
  }
  // Otherwise claims must remain in the window, and a limited offer must not have used up a window
  // before.
  return claims.claimCount < standing.offer->MaxClaimCount && (claims.unlimitedClaim || claims.totalEarnClaim == 0);
}

bool WatchToEarnManager::IsClaimableAgain(const std::string& id) const {
  const Standing standing = StandingOf(id);
  return standing && (standing.offer->unlimitedClaim || standing.claims->totalEarnClaim == 0);
}

void WatchToEarnManager::Claim(const std::string& id) {
  if (!IsClaimable(id)) {
    return;
  }
  // Looked up after IsClaimable, which may just have set the count back to 0.
  const Standing standing = StandingOf(id);
  WatchToEarnElementData& claims = *standing.claims;
  // The index of this claim is the count before it. With MaxClaimCount 3 the claims get indexes 0,
  // 1 and 2; the first opens the window, and the third brings the count to 3 and totalEarnClaim up
  // by one. Later claims do not move the window's start.
  const int claimIndex = claims.claimCount++;
  if (claimIndex == 0) {
    claims.LastWatchToEarnRewardClaimAt = Time::UtcNow();
  }
  if (claims.claimCount >= standing.offer->MaxClaimCount) {
    ++claims.totalEarnClaim;
  }
  _saveData->UpdateSelf();
  GiverService::Give(*standing.offer, claimIndex);
  // The claim and what it gave are kept at once, in one save of the whole career, so that no stop of the game keeps
  // the one without the other.
  Guarded([] { Service<IDataManager>()->SaveAllData(); });
}

int WatchToEarnManager::GetRemainingTime(const std::string& id) const {
  const Standing standing = StandingOf(id);
  const TimeSpan left = standing ? standing.TimeLeft() : TimeSpan();
  // Fractions are cut off, so half a second left gives 0 and not kNoWindow.
  return left > TimeSpan() ? static_cast<int>(left.TotalSeconds()) : kNoWindow;
}

std::pair<float, float> WatchToEarnManager::GetRewardClaimCount(const std::string& id) const {
  const Standing standing = StandingOf(id);
  return standing ? std::pair(standing.claims->claimCount, standing.offer->MaxClaimCount) : std::pair(0, 0);
}

void WatchToEarnManager::CheckClaimableTime(const std::string& id) {
  const Standing standing = StandingOf(id);
  // The test for a count of 0 keeps repeated polling from writing the file each time.
  // totalEarnClaim is left alone, so a limited offer that was used up stays closed.
  if (standing && standing.claims->claimCount != 0 && standing.TimeLeft() <= TimeSpan()) {
    standing.claims->claimCount = 0;
    standing.claims->LastWatchToEarnRewardClaimAt = StartOfNoWindow();
    Save();
  }
}

int WatchToEarnManager::GetClaimCount(const std::string& id) const {
  const Standing standing = StandingOf(id);
  return standing.claims ? standing.claims->claimCount : 0;
}

void WatchToEarnManager::AddToPreMatchBase(std::shared_ptr<PreMatchBase> boost) {
  // Boosts are compared by pointer: the same object is kept once, while two separate objects with
  // equal contents both stay. Null is ignored.
  if (boost && std::ranges::find(_preMatchBases, boost) == _preMatchBases.end()) {
    _preMatchBases.push_back(std::move(boost));
  }
}

// A file that cannot be written is logged; the claim still counts for this run.
void WatchToEarnManager::Save() {
  _saveData->UpdateSelf();
  Guarded([this] { Service<IDataManager>()->SaveData(_saveData->RootID()); });
}

}  // namespace hg

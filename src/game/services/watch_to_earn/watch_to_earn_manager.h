/*
 * Declares the offer asset, the per-device claim records and the manager that joins them. The
 * asset is read and not changed by claims, while the records are what gets saved. The manager
 * replaces both when a career starts, so pointers and references taken from them should not be
 * kept across that point.
 */
#pragma once

#include "engine/assets/asset.h"
#include "game/core/data/records.h"
#include "game/services/watch_to_earn/watch_to_earn.h"

namespace hg {

// The offers as authored. Lookup is a linear search by id, so of two offers with the same id the
// first is found.
class WatchToEarnRewardContainer final : public Asset {
 public:
  static void Describe(Type<WatchToEarnRewardContainer>& type);

  // Null for an unknown offer.
  const WatchToEarnReward* GetWatchToEarnReward(const std::string& id) const;

  std::vector<WatchToEarnReward> WatchToEarnRewards;
};

// One offer's claims on this device.
struct WatchToEarnElementData {
  static void Describe(Type<WatchToEarnElementData>& type);

  // When the window opened; some days back while none is open.
  DateTime LastWatchToEarnRewardClaimAt;
  // Claims made in the open window; also the index of the next claim into the offer's lists. It
  // goes back to 0 when the window ends.
  int claimCount = 0;
  // The windows that were used up.
  int totalEarnClaim = 0;
  // Taken from the offer when this entry is created.
  bool unlimitedClaim = false;
};

// The claims of all offers in one saved record. Its RootID is the name that Save passes on to have
// just this record written.
class WatchToEarnSaveData final : public BaseAbstractData {
 public:
  static void Describe(Type<WatchToEarnSaveData>& type);
  std::string RootID() const override { return "WatchToEarnData"; }

  // Keyed by offer id; LoadOffers adds an entry for each offer in the asset.
  OrderedMap<std::string, WatchToEarnElementData> watchToEarnDict;
};

class WatchToEarnData final : public GameData {
 public:
  WatchToEarnData() : GameData("WatchToEarnData", SavePlace::GlobalKeptWithCareer, SaveLoadPaths::kWatchToEarnPath) {}
};

class WatchToEarnManager final : public Object, public IWatchToEarnManager, public IInGameManager {
 public:
  // The career does not wait for the offers to load.
  Task<> InitializeOnGameStartAsync() override;

  // _saveData is set after the offers have been loaded, so it marks both as present.
  bool IsReady() const override { return _saveData != nullptr; }
  const std::vector<WatchToEarnReward>& GetWatchToEarnRewards() const override { return _offers->WatchToEarnRewards; }
  const WatchToEarnReward* GetWatchToEarnReward(const std::string& id) const override;

  bool IsClaimable(const std::string& id) override;
  bool IsClaimableAgain(const std::string& id) const override;
  void Claim(const std::string& id) override;
  int GetRemainingTime(const std::string& id) const override;
  std::pair<float, float> GetRewardClaimCount(const std::string& id) const override;
  void CheckClaimableTime(const std::string& id) override;
  int GetClaimCount(const std::string& id) const override;

  void AddToPreMatchBase(std::shared_ptr<PreMatchBase> boost) override;
  const std::vector<std::shared_ptr<PreMatchBase>>& GetPreMatchBases() const override { return _preMatchBases; }
  void ResetPreMatchBases() override { _preMatchBases.clear(); }

 private:
  // An offer together with its claims; empty when either is unknown.
  struct Standing {
    // Must be true before TimeLeft is called or both pointers are used.
    explicit operator bool() const { return offer && claims; }
    TimeSpan TimeLeft() const;

    // Neither pointer owns anything: one leads into _offers, the other into _saveData. Take a
    // standing afresh for each operation.
    const WatchToEarnReward* offer = nullptr;
    WatchToEarnElementData* claims = nullptr;
  };

  Task<> LoadOffers();
  Standing StandingOf(const std::string& id) const;
  void Save();

  // Starts as an empty container and not as null, so a lookup before loading finds no offer
  // instead of following a null pointer.
  std::shared_ptr<WatchToEarnRewardContainer> _offers = std::make_shared<WatchToEarnRewardContainer>();
  std::shared_ptr<WatchToEarnSaveData> _saveData;
  // Lives in memory for the current career and is not part of the save data.
  std::vector<std::shared_ptr<PreMatchBase>> _preMatchBases;
};

}  // namespace hg

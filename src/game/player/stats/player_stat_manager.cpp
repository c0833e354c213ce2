/*
 * Builds the stats of a career, connects what changes them and sums them up for others. The
 * constructor depends on its order: the saved record is fetched and completed first, the
 * controller is built on it, and the need handlers and skills then receive that controller to find
 * their stats. Updates reported by the controller go back to the record. Overall, fame level and
 * energy are computed from modified values on each call, so nothing has to be refreshed when a
 * stat changes.
 */
#include "game/player/stats/player_stat_manager.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "game/core/data/data_manager.h"
#include "game/player/stats/stat_kinds.h"

namespace hg {

class PlayerStats final : public BaseAbstractData, public IStatProvider {
 public:
  static void Describe(Type<PlayerStats>& type) {
    type.Field("Stats", &PlayerStats::_stats);
    type.Property("Id", [](const PlayerStats&) { return std::string("PlayerStats"); });
  }

  std::string RootID() const override { return RootIDs::kInGameGeneralData; }
  // Hands out the list itself, not a copy, so work done through the provider reaches the stats
  // that are saved.
  StatList& Stats() override { return _stats; }

  // A new career gets them all; an older save gets the kinds that it was made without.
  void AddMissing(const StatList& baseStats) {
    // Empty entries must go first, because the search below dereferences each stat.
    std::erase(_stats, nullptr);
    for (const std::shared_ptr<IStat>& base : baseStats) {
      const TypeInfo* kind = InstanceOf(*base).type;
      // Matching goes by class and not by value, so what the save already holds is left alone. A
      // kind listed twice in the base stats is added once, since the first clone is found on the
      // second pass.
      if (std::ranges::none_of(_stats, [kind](const auto& stat) { return InstanceOf(*stat).type == kind; })) {
        // Cloned because the original belongs to the asset, which must keep its starting values
        // for other careers.
        _stats.push_back(base->Clone());
      }
    }
  }

 private:
  StatList _stats;
};
HG_REGISTER(PlayerStats, BaseAbstractData)

namespace {

// Each fame level takes this much more than the one before.
struct FameBand {
  int levels;
  float growth;
};
// The bands add up to 100 levels, which is the highest result of GetFameLevel.
constexpr FameBand kFameBands[] = {{10, 0.30f}, {20, 0.10f}, {20, 0.05f}, {20, 0.03f}, {30, 0.02f}};

template <class... Kinds>
float AverageOf(const StatController& stats) {
  // The fold adds the modified values as floats before dividing, so no fraction is lost. At least
  // one kind must be named, as an empty fold over + does not compile.
  return (... + stats.GetStat<Kinds>()->ModifiedValue()) / sizeof...(Kinds);
}

}  // namespace

void BaseStatHolderSO::Describe(Type<BaseStatHolderSO>& type) {
  type.Field("stats", &BaseStatHolderSO::Stats);
}
HG_REGISTER(BaseStatHolderSO, Asset)

PlayerStatManager::PlayerStatManager() {
  const std::shared_ptr<PlayerStats> record = Service<IDataManager>()->GetOrCreateData<PlayerStats>();
  record->AddMissing(LoadRequired<BaseStatHolderSO>("BaseStats/PlayerBaseStats")->Stats);
  _statController = std::make_unique<hg::StatController>(record);
  _statController->OnStatsUpdated.Subscribe(record.get(), &PlayerStats::UpdateSelf);

  const auto needs = LoadRequired<PlayerStatChangeOvertimeData>("PlayerStatChangeOvertimeData");
  for (const StatChangeOvertimeInfo& info : needs->StatChangeOvertimeInfos) {
    _statChangeOvertimeHandlers.push_back(std::make_unique<StatChangeOvertimeHandler>(*_statController, info));
  }
  InitializeXpStats();
}

void PlayerStatManager::InitializeXpStats() {
  for (const Handle<IXpStat>& skill : _statController->GetStats<IXpStat>()) {
    skill->InitializeXpProgression(*_statController);
  }
}

Handle<StatChangeOvertimeHandler> PlayerStatManager::GetStatChangeOvertimeHandler(const SerializableType& type) const {
  for (const std::unique_ptr<StatChangeOvertimeHandler>& handler : _statChangeOvertimeHandlers) {
    if (handler->GetStatType().GetType() == type.GetType()) {
      return handler.get();
    }
  }
  return nullptr;
}

void PlayerStatManager::PauseAllStatChanges() {
  for (const std::unique_ptr<StatChangeOvertimeHandler>& handler : _statChangeOvertimeHandlers) {
    handler->Pause();
  }
}

void PlayerStatManager::ResumeAllStatChanges(bool restartTimers) {
  for (const std::unique_ptr<StatChangeOvertimeHandler>& handler : _statChangeOvertimeHandlers) {
    handler->Resume(restartTimers);
  }
}

int PlayerStatManager::GetOverall() const {
  const float football = AverageOf<ShootingStat, DribblingStat, PositioningStat, TechniqueStat>(*_statController);
  const float body = AverageOf<PowerStat, StaminaStat, AgilityStat, FitnessStat>(*_statController);
  const float mind = AverageOf<CharismaStat, FlirtyStat, MentalStat, FameStat>(*_statController);
  // The fraction is cut off, not rounded: averages of 60, 40 and 50 give 30 + 10 + 12.5 = 52.5,
  // shown as 52.
  return static_cast<int>(football * 0.5f + body * 0.25f + mind * 0.25f);
}

int PlayerStatManager::GetFameLevel() const {
  const Handle<FameStat> fame = _statController->GetStat<FameStat>();
  // The stat's minimum is the threshold of level 1 and has to be above zero, since each later
  // threshold is a multiple of it. With a minimum of 10 the next threshold is 13, so a fame of 12
  // passes the first test, fails the second and returns 1.
  float threshold = fame->MinValue();
  int level = 0;
  for (const FameBand& band : kFameBands) {
    for (int i = 0; i < band.levels; ++i, ++level) {
      if (fame->ModifiedValue() < threshold) {
        return level;
      }
      threshold += threshold * band.growth;
    }
  }
  return level;
}

float PlayerStatManager::GetEnergy() const {
  return _statController->GetStat<EnergyStat>()->ModifiedValue();
}

}  // namespace hg

/*
 * Turns experience points into skill levels. A config tells how many points a level needs, by a
 * straight-line formula or from a table; the handler adds or removes points, moves the stat to
 * match and saves the remainder in a data container. A requirement of 0 means that no level can be
 * earned, and the loops stop on it. A SkillStat must start its progression before its handler is
 * asked for.
 */
#include "game/player/stats/experience.h"

#include "engine/assets/assets.h"
#include "engine/base/random.h"
#include "game/core/data/data_container.h"
#include "game/player/stats/stat_controller.h"

namespace hg {
namespace {

// Loading and Store must use the same key, with the stat's type name as the entry.
constexpr const char* kStatXpContainerKey = "StatXpContainer";

}  // namespace

void ScheduleXpRandomizer::Describe(Type<ScheduleXpRandomizer>& type) {
  type.Field("minimumXpThreshold", &ScheduleXpRandomizer::minimumXpThreshold);
  type.Field("maximumXpThreshold", &ScheduleXpRandomizer::maximumXpThreshold);
}

void BaseStatProgressionConfig::Describe(Type<BaseStatProgressionConfig>& type) {
  using Self = BaseStatProgressionConfig;
  type.Field("stat", &Self::Stat).Field("randomizeXpResult", &Self::RandomizeXpResult);
  type.Field("staticXpRandomValue", &Self::StaticXpRandomValue).Field("xpRewardRandomizer", &Self::XpRewardRandomizer);
}
HG_REGISTER(BaseStatProgressionConfig, Asset)

void LinearStatProgressionConfig::Describe(Type<LinearStatProgressionConfig>& type) {
  type.Field("beginningXpAmount", &LinearStatProgressionConfig::_beginningXpAmount);
  type.Field("xpIncrementValuePerLevel", &LinearStatProgressionConfig::_xpIncrementValuePerLevel);
}
HG_REGISTER(LinearStatProgressionConfig, BaseStatProgressionConfig)

void LinearStatProgressionConfig::Initialize(const StatController& stats) {
  const Handle<LimitedFloatStat> skill = stats.GetStat(Stat).As<LimitedFloatStat>();
  if (!skill) {
    Fail("The stat type is defined wrongly! Check the stat type in the config to make sure it is a supported type!");
  }
  // Kept because GetRequiredExpForLevelUp gets only a level; Initialize must therefore run before
  // it.
  _firstLevel = static_cast<int>(skill->MinValue());
  _maxValue = skill->MaxValue();
}

// With first level 1, beginning amount 100 and increment 50, level 3 needs 100 + 2 * 50 = 200.
// Levels below the first, and the maximum itself, give 0.
int LinearStatProgressionConfig::GetRequiredExpForLevelUp(int level) const {
  if (level < _firstLevel || static_cast<float>(level) >= _maxValue) {
    return 0;
  }
  return _beginningXpAmount + (level - _firstLevel) * _xpIncrementValuePerLevel;
}

void MappedStatProgressionConfig::Describe(Type<MappedStatProgressionConfig>& type) {
  type.Field("supportThresholdBasedProgression", &MappedStatProgressionConfig::_supportThresholdBasedProgression);
  type.Field("levelMapList", &MappedStatProgressionConfig::_levelMapList);
}
HG_REGISTER(MappedStatProgressionConfig, BaseStatProgressionConfig)

void MappedStatProgressionConfig::Initialize(const StatController& /*stats*/) {
  if (_levelMapList.empty()) {
    Fail("You haven't defined a level map list for {}!", Stat.Name());
  }
}

int MappedStatProgressionConfig::GetRequiredExpForLevelUp(int level) const {
  if (const int* exact = _levelMapList.Find(level)) {
    return *exact;
  }
  // Relies on ascending levels. With entries 1: 100 and 5: 300, level 3 lies between them and
  // needs 100, while 7 lies past the last and falls through to the warning. A single entry serves
  // every level.
  for (auto entry = _levelMapList.begin(); _supportThresholdBasedProgression && entry != _levelMapList.end(); ++entry) {
    const auto next = std::next(entry);
    if (_levelMapList.size() == 1 || (next != _levelMapList.end() && entry->first < level && level < next->first)) {
      return entry->second;
    }
  }
  LogWarning("No exp requirement defined for level {}", level);
  return 0;
}

// Keeps a reference, so the stat must outlive the handler.
StatXpProgressionHandler::StatXpProgressionHandler(std::shared_ptr<const BaseStatProgressionConfig> config,
                                                   LimitedFloatStat& stat)
    : _config(std::move(config)),
      _stat(stat),
      _statXp(Service<IDataContainerManager>()->GetIntData(kStatXpContainerKey, TypeNameOf(stat), 0)) {}

int StatXpProgressionHandler::CurrentXpThreshold() const {
  return _config->GetRequiredExpForLevelUp(static_cast<int>(_stat.BaseValue()));
}

void StatXpProgressionHandler::AddXp(int points) {
  if (_stat.IsMaxedOut()) {
    LogInfo("{} is already maxed out. Can't earn more XP!", _stat.NameString());
    return;
  }
  _lastRecordedXp = _statXp;
  _statXp += points;
  // The threshold is read again after each level. With 80 points plus 250 and needs of 100, 150
  // and 200, 330 drops to 230 and then to 80: two levels. Testing needed > 0 keeps a threshold of
  // 0 from looping forever.
  for (int needed = CurrentXpThreshold(); needed > 0 && _statXp >= needed; needed = CurrentXpThreshold()) {
    _statXp -= needed;
    _stat.AddValue(1);
    ++_levelUpAmount;
  }
  Store();
}

void StatXpProgressionHandler::RemoveXp(int points) {
  _statXp -= points;
  // Each lost level pays back what the lower level needs: 20 - 50 = -30, and a lower level that
  // needs 100 leaves 70.
  while (_statXp < 0 && _stat.ModifiedValue() > _stat.MinValue()) {
    _stat.AddValue(-1);
    // A threshold of 0 would never pay off the debt; the level already taken stays lost.
    if (CurrentXpThreshold() <= 0) {
      break;
    }
    _statXp += CurrentXpThreshold();
  }
  // Debt that no level could cover is dropped.
  _statXp = std::max(_statXp, 0);
  Store();
}

int StatXpProgressionHandler::GetRandomizedXp() const {
  const ScheduleXpRandomizer& range = _config->XpRewardRandomizer;
  return _config->RandomizeXpResult ? Rng().Range(range.minimumXpThreshold, range.maximumXpThreshold)
                                    : _config->StaticXpRandomValue;
}

void StatXpProgressionHandler::Store() const {
  Service<IDataContainerManager>()->SetData(kStatXpContainerKey, TypeNameOf(_stat), _statXp);
}

HG_REGISTER(SkillStat, LimitedFloatStat)

void SkillStat::InitializeXpProgression(const StatController& stats) {
  const auto config = LoadRequired<LinearStatProgressionConfig>(
      fmt::format("Stat Configs/Experience Configs/{} Stat Progression Config", ShortStatName(TypeNameOf(*this))));
  config->Initialize(stats);
  // A second call replaces the handler, so references from XpProgressionHandler go stale; the
  // saved points are read again.
  _xpProgressionHandler = std::make_unique<StatXpProgressionHandler>(config, *this);
}

StatXpProgressionHandler& SkillStat::XpProgressionHandler() const {
  if (!_xpProgressionHandler) {
    Fail("The experience of {} has not been started.", TypeNameOf(*this));
  }
  return *_xpProgressionHandler;
}

}  // namespace hg

#pragma once

#include <memory>
#include <string>

#include "engine/assets/asset.h"
#include "engine/base/ordered_map.h"
#include "game/player/stats/stat.h"

namespace hg {

class StatController;

struct ScheduleXpRandomizer {
  static void Describe(Type<ScheduleXpRandomizer>& type);

  int minimumXpThreshold = 0;
  int maximumXpThreshold = 0;
};

// How many points each level of one skill takes.
class BaseStatProgressionConfig : public Asset {
 public:
  static void Describe(Type<BaseStatProgressionConfig>& type);

  // A configuration that does not fit the player's stats throws an Error.
  virtual void Initialize(const StatController& stats) = 0;
  // 0 when there is no further level.
  virtual int GetRequiredExpForLevelUp(int level) const = 0;

  SerializableType Stat;
  bool RandomizeXpResult = false;
  int StaticXpRandomValue = 0;
  ScheduleXpRandomizer XpRewardRandomizer;
};

class LinearStatProgressionConfig final : public BaseStatProgressionConfig {
 public:
  static void Describe(Type<LinearStatProgressionConfig>& type);

  void Initialize(const StatController& stats) override;
  int GetRequiredExpForLevelUp(int level) const override;

 private:
  int _beginningXpAmount = 0;
  int _xpIncrementValuePerLevel = 0;
  int _firstLevel = 0;
  float _maxValue = 0;
};

// Requirements written out level by level. No skill uses one at present.
class MappedStatProgressionConfig final : public BaseStatProgressionConfig {
 public:
  static void Describe(Type<MappedStatProgressionConfig>& type);

  void Initialize(const StatController& stats) override;
  int GetRequiredExpForLevelUp(int level) const override;

 private:
  bool _supportThresholdBasedProgression = false;
  OrderedMap<int, int> _levelMapList;
};

// Collects one skill's points, which are saved with the career, and turns them into levels.
class StatXpProgressionHandler {
 public:
  StatXpProgressionHandler(std::shared_ptr<const BaseStatProgressionConfig> config, LimitedFloatStat& stat);

  void AddXp(int points);
  // Loses levels while the points are below zero and the skill is above its minimum.
  void RemoveXp(int points);
  int GetRandomizedXp() const;

  int StatXp() const { return _statXp; }
  // What the present level takes; 0 at the last.
  int CurrentXpThreshold() const;
  // The points held before the last AddXp.
  int LastRecordedXp() const { return _lastRecordedXp; }
  // Level-ups that the player has not been shown yet.
  int LevelUpAmount() const { return _levelUpAmount; }
  void DecreaseLevelUpAmount() { --_levelUpAmount; }
  const BaseStatProgressionConfig& Config() const { return *_config; }

 private:
  void Store() const;

  std::shared_ptr<const BaseStatProgressionConfig> _config;
  LimitedFloatStat& _stat;
  int _statXp = 0;
  int _lastRecordedXp = 0;
  int _levelUpAmount = 0;
};

// A skill that rises by experience.
class IXpStat {
 public:
  virtual ~IXpStat() = default;

  virtual void InitializeXpProgression(const StatController& stats) = 0;
  // An Error before InitializeXpProgression.
  virtual StatXpProgressionHandler& XpProgressionHandler() const = 0;

  void AddXp(int points) { XpProgressionHandler().AddXp(points); }
  void RemoveXp(int points) { XpProgressionHandler().RemoveXp(points); }
  int RequestRandomizedXp() const { return XpProgressionHandler().GetRandomizedXp(); }
  int CurrentXpAmount() const { return XpProgressionHandler().StatXp(); }
  int CurrentXpThreshold() const { return XpProgressionHandler().CurrentXpThreshold(); }
};

// Finds its configuration by its class: ShootingStat has "Shooting Stat Progression Config".
class SkillStat : public LimitedFloatStat, public IXpStat {
 public:
  void InitializeXpProgression(const StatController& stats) override;
  StatXpProgressionHandler& XpProgressionHandler() const override;

 private:
  std::unique_ptr<StatXpProgressionHandler> _xpProgressionHandler;
};

}  // namespace hg

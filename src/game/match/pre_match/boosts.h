#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "game/core/helpers/serializable_values.h"
#include "game/services/store/pre_match_goods.h"

namespace hg {

struct MatchRules;

enum class PreMatchChanceType { None, ExtraPosition, ExtraGoal };
HG_ENUM(PreMatchChanceType, None, ExtraPosition, ExtraGoal)

// One more goal for the player's side, or one more easy scenario for him, at a free minute.
class PreMatchChance final : public PreMatchBase {
 public:
  static void Describe(Type<PreMatchChance>& type);
  bool NeedsHimOnThePitch() const override { return ChanceType == PreMatchChanceType::ExtraPosition; }
  void PreMatchGive(MatchRules& rules) override;

  float MinDurationBetweenActions = 1;
  PreMatchChanceType ChanceType = PreMatchChanceType::None;

 private:
  float FindFreeTime(const MatchRules& rules) const;
};

// Lengthens the slow motion of the stadium's cut-scenes.
class PreMatchFocus final : public PreMatchBase {
 public:
  static void Describe(Type<PreMatchFocus>& type);

  float ExtraTime = 0;
};

// Adds AddValue, and the match's money divided by Multiplier.
class PreMatchMoney final : public PreMatchBase {
 public:
  static void Describe(Type<PreMatchMoney>& type);

  float AddValue = 0;
  float Multiplier = 0;
};

struct PreMatchEarnStatData {
  static void Describe(Type<PreMatchEarnStatData>& type);

  SerializableType StatType;
  float AddValue = 0;
  float Multiplier = 0;
};

// The same for stats, of which a match earns only fame.
class PreMatchEarnStat final : public PreMatchBase {
 public:
  static void Describe(Type<PreMatchEarnStat>& type);

  std::vector<PreMatchEarnStatData> StatDatas;
};

// No rule reads its rate yet.
class PreMatchEnergy final : public PreMatchBase {
 public:
  static void Describe(Type<PreMatchEnergy>& type);

  float DecreaseRate = 0;
};

class PreMatchCollection final : public Asset {
 public:
  static void Describe(Type<PreMatchCollection>& type);

  // In the order of the screen's slots.
  PreMatchList PreMatchDatas;
};

}  // namespace hg

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "game/core/helpers/serializable_values.h"
#include "game/player/effects/effect.h"
#include "game/services/store/goods.h"

namespace hg {

class Sprite;
struct MatchRules;

// Something bought, step by step, before kick-off. Counts last for one stadium visit.
class PreMatchBase {
 public:
  static void Describe(Type<PreMatchBase>& type);
  virtual ~PreMatchBase() = default;

  void Initialize() { _count = 0; }
  virtual void PreMatchGive(MatchRules& /*rules*/) {}
  virtual void AfterMatchGive() {}

  int Count() const { return _count; }
  bool CanIncrease() const { return _count < std::ssize(Prices); }
  // Pays for the next step; what he cannot afford changes nothing.
  void IncreaseCount();
  // Refunds the last step.
  void DecreaseCount();

  std::shared_ptr<Sprite> Icon;
  // The end of its terms, below "UIMobilePort/PreMatch/".
  std::string Title;
  std::string ValueText;
  std::vector<float> Prices;
  // Coin, Gem or Ticket; anything else is free.
  ProductBlockSubType SubType = ProductBlockSubType::Money;

 private:
  bool TryPay(float cost) const;

  int _count = 0;
};

using PreMatchList = std::vector<std::shared_ptr<PreMatchBase>>;

enum class PreMatchChanceType { None, ExtraPosition, ExtraGoal };
HG_ENUM(PreMatchChanceType, None, ExtraPosition, ExtraGoal)

// One more goal for the player's side, or one more easy scenario for him, at a free minute.
class PreMatchChance final : public PreMatchBase {
 public:
  static void Describe(Type<PreMatchChance>& type);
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

// Effects that last for the visit. They are won through offers, not bought.
class PreMatchModifierStat final : public PreMatchBase {
 public:
  static void Describe(Type<PreMatchModifierStat>& type);
  void PreMatchGive(MatchRules& rules) override;
  void AfterMatchGive() override;

  EffectList ModifierStatDatas;

 private:
  EffectList _given;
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

/*
 * Declares two rewards aimed at one stat, which is chosen by its type: one shifts the base value,
 * the other gives XP.
 */
#pragma once

#include <string>

#include "game/core/helpers/rewards.h"
#include "game/core/helpers/serializable_values.h"

namespace hg {

class FloatStatBaseChangeReward final : public IReward {
 public:
  static void Describe(Type<FloatStatBaseChangeReward>& type);

  std::string StatNameString() const override;
  // "Energy" for EnergyStat.
  std::string StatTypeString() const override;
  std::string ValueString() const override;
  void ClaimReward() override;

  // Added to the base value, so a negative amount lowers it.
  float Change = 10;
  SerializableType Stat;
};

class FloatStatXpReward final : public IReward {
 public:
  static void Describe(Type<FloatStatXpReward>& type);

  std::string StatNameString() const override;
  std::string StatTypeString() const override;
  std::string ValueString() const override;
  void ClaimReward() override;

  int XpAmount = 50;
  // Has to name a kind that takes XP for the claim to change anything.
  SerializableType Stat;
};

}  // namespace hg

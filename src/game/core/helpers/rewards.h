#pragma once

#include <memory>
#include <string>

#include "engine/reflect/enum.h"
#include "game/core/helpers/serializable_values.h"

namespace hg {

class Sprite;

enum class FootballRelationshipType { Coach, Fan, Team, President, Press, None, Sponsorship };
HG_ENUM(FootballRelationshipType, Coach, Fan, Team, President, Press, None, Sponsorship)

std::string GetTranslation(FootballRelationshipType type);
// Null for None.
std::shared_ptr<Sprite> GetSprite(FootballRelationshipType type);

// Something won, which can describe itself on screen. Claiming it twice applies it twice.
class IReward {
 public:
  virtual ~IReward() = default;

  // The translated name of what it changes, and a short one.
  virtual std::string StatNameString() const = 0;
  virtual std::string StatTypeString() const = 0;
  // "+10", "0", "-2.5".
  virtual std::string ValueString() const = 0;
  virtual void ClaimReward() = 0;
};

class FloatStatBaseChangeReward final : public IReward {
 public:
  static void Describe(Type<FloatStatBaseChangeReward>& type);

  std::string StatNameString() const override;
  // "Energy" for EnergyStat.
  std::string StatTypeString() const override;
  std::string ValueString() const override;
  void ClaimReward() override;

  float Change = 10;
  SerializableType Stat;
};

class FootballRelationshipChangeReward final : public IReward {
 public:
  static void Describe(hg::Type<FootballRelationshipChangeReward>& type);

  std::string StatNameString() const override { return GetTranslation(Type); }
  std::string StatTypeString() const override { return GetTranslation(Type); }
  std::string ValueString() const override;
  void ClaimReward() override;

  float Change = 1;
  FootballRelationshipType Type = FootballRelationshipType::Fan;
};

}  // namespace hg

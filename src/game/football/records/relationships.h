/*
 * Defines the parties whose standing with the player is tracked, and a reward that moves one of
 * those standings. The reward gives its party's translated name as both stat name and stat type,
 * and takes its displayed value from the same amount that claiming applies.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/reflect/enum.h"
#include "engine/reflect/type_info.h"
#include "game/core/helpers/rewards.h"

namespace hg {

class Sprite;

enum class FootballRelationshipType { Coach, Fan, Team, President, Press, None, Sponsorship };
HG_ENUM(FootballRelationshipType, Coach, Fan, Team, President, Press, None, Sponsorship)

std::string GetTranslation(FootballRelationshipType type);
// Null for None.
std::shared_ptr<Sprite> GetSprite(FootballRelationshipType type);

class FootballRelationshipChangeReward final : public IReward {
 public:
  static void Describe(hg::Type<FootballRelationshipChangeReward>& type);

  std::string StatNameString() const override { return GetTranslation(Type); }
  std::string StatTypeString() const override { return GetTranslation(Type); }
  std::string ValueString() const override;
  void ClaimReward() override;

  // Points on the 0 to 100 scale; a negative amount lowers the standing.
  float Change = 1;
  FootballRelationshipType Type = FootballRelationshipType::Fan;
};

}  // namespace hg

/*
 * Gives relationship types their translated names and logos, and carries out the reward that
 * shifts one of the player's standings. Claiming the reward changes the relationship table of the
 * football database directly and then calls the table's UpdateSelf.
 */
#include "game/football/records/relationships.h"

#include "engine/assets/assets.h"
#include "engine/localization/localization.h"
#include "engine/render/sprite.h"
#include "game/football/football_system.h"

namespace hg {

// The key is built from the enumerator's own name, so Coach looks up "Common/Coach" and renaming
// an enumerator needs a matching translation key.
std::string GetTranslation(FootballRelationshipType type) {
  return Translate("Common/" + EnumName(type));
}

// Every coach has the same logo at present, so the player's own needs no looking up.
std::shared_ptr<Sprite> GetSprite(FootballRelationshipType type) {
  using enum FootballRelationshipType;
  static const std::map<FootballRelationshipType, std::string> kLogos = {
      {Coach, "logo_coach_default"},   {Fan, "logo_fan_r_default"},
      {Team, "logo_team_r_default"},   {President, "logo_president_r_default"},
      {Press, "logo_media_r_default"}, {Sponsorship, "logo_sponsor_r_default"}};
  const auto logo = kLogos.find(type);
  return logo == kLogos.end() ? nullptr : Load<Sprite>("Football/DefaultAssets/" + logo->second);
}

void FootballRelationshipChangeReward::Describe(hg::Type<FootballRelationshipChangeReward>& type) {
  type.Namespace("Game.Utilities.Reward")
      .Field("Change", &FootballRelationshipChangeReward::Change)
      .Field("Type", &FootballRelationshipChangeReward::Type);
}
HG_REGISTER(FootballRelationshipChangeReward, IReward)

std::string FootballRelationshipChangeReward::ValueString() const {
  return SignedText(Change);
}

void FootballRelationshipChangeReward::ClaimReward() {
  const std::shared_ptr<RelationshipTable>& table = FootballDatabase().RelationshipTable;
  // The table clamps what it stores, so a standing of 98 with a Change of 5 ends at 100. A party
  // without an entry is left without one.
  table->Increase(Type, Change);
  table->UpdateSelf();
}

}  // namespace hg

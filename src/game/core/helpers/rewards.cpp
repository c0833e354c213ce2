#include "game/core/helpers/rewards.h"

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/render/sprite.h"
#include "game/football/football_system.h"
#include "game/player/player_system.h"

namespace hg {
namespace {

std::string Signed(float change) {
  return (change > 0 ? "+" : "") + ToText(change);
}

std::string NameOf(const SerializableType& stat) {
  return stat ? stat.GetType()->Name() : std::string();
}

}  // namespace

std::string GetTranslation(FootballRelationshipType type) {
  return Translate("Common/" + EnumName(type));
}

// Every coach has the same logo at present, so the player's own needs no looking up.
std::shared_ptr<Sprite> GetSprite(FootballRelationshipType type) {
  using enum FootballRelationshipType;
  static const std::map<FootballRelationshipType, std::string> kLogos = {
      {Coach, "logo_coach_default"},           {Fan, "logo_fan_r_default"},     {Team, "logo_team_r_default"},
      {President, "logo_president_r_default"}, {Press, "logo_media_r_default"}, {Sponsorship, "logo_sponsor_r_default"}};
  const auto logo = kLogos.find(type);
  return logo == kLogos.end() ? nullptr : Load<Sprite>("Football/DefaultAssets/" + logo->second);
}

HG_REGISTER(IReward)

void FloatStatBaseChangeReward::Describe(Type<FloatStatBaseChangeReward>& type) {
  type.Namespace("Game.Utilities.Reward")
      .Field("Change", &FloatStatBaseChangeReward::Change)
      .Field("Stat", &FloatStatBaseChangeReward::Stat);
}
HG_REGISTER(FloatStatBaseChangeReward, IReward)

std::string FloatStatBaseChangeReward::StatNameString() const {
  return Translate("Stats/" + NameOf(Stat));
}

std::string FloatStatBaseChangeReward::StatTypeString() const {
  constexpr std::string_view kSuffix = "Stat";
  const std::string name = NameOf(Stat);
  return name.ends_with(kSuffix) ? name.substr(0, name.size() - kSuffix.size()) : name;
}

std::string FloatStatBaseChangeReward::ValueString() const {
  return Signed(Change);
}

void FloatStatBaseChangeReward::ClaimReward() {
  const Handle<FloatStat> stat = PlayerStatController().GetStat(Stat).As<FloatStat>();
  if (!stat) {
    LogError("A reward names \"{}\", which is none of the player's numeric stats.", NameOf(Stat));
    return;
  }
  stat->SetBaseValue(stat->BaseValue() + Change);
  LogInfo("Claimed reward : {}, {}", StatTypeString(), ValueString());
}

void FootballRelationshipChangeReward::Describe(hg::Type<FootballRelationshipChangeReward>& type) {
  type.Namespace("Game.Utilities.Reward")
      .Field("Change", &FootballRelationshipChangeReward::Change)
      .Field("Type", &FootballRelationshipChangeReward::Type);
}
HG_REGISTER(FootballRelationshipChangeReward, IReward)

std::string FootballRelationshipChangeReward::ValueString() const {
  return Signed(Change);
}

void FootballRelationshipChangeReward::ClaimReward() { FootballDatabase().RelationshipTable->Increase(Type, Change); }

}  // namespace hg

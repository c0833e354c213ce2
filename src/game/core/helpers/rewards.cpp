#include "game/core/helpers/rewards.h"

#include "engine/base/log.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"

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

void FootballRelationshipChangeReward::ClaimReward() {}

}  // namespace hg

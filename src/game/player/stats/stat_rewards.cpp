/*
 * Implements two rewards that act on the player's stats. Claiming either one looks up the stat of
 * exactly the named kind through the player's stat controller, then changes its base value or
 * gives it XP. The text methods work from the type's name alone, so they need no live stat.
 */
#include "game/player/stats/stat_rewards.h"

#include "engine/base/log.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "game/player/player_system.h"

namespace hg {

void FloatStatBaseChangeReward::Describe(Type<FloatStatBaseChangeReward>& type) {
  type.Namespace("Game.Utilities.Reward")
      .Field("Change", &FloatStatBaseChangeReward::Change)
      .Field("Stat", &FloatStatBaseChangeReward::Stat);
}
HG_REGISTER(FloatStatBaseChangeReward, IReward)

std::string FloatStatBaseChangeReward::StatNameString() const {
  // The translation key holds the whole class name, for example "Stats/EnergyStat".
  return Translate("Stats/" + Stat.Name());
}

std::string FloatStatBaseChangeReward::StatTypeString() const {
  return ShortStatName(Stat.Name());
}

std::string FloatStatBaseChangeReward::ValueString() const {
  return SignedText(Change);
}

void FloatStatBaseChangeReward::ClaimReward() {
  const Handle<FloatStat> stat = PlayerStatController().GetStat(Stat).As<FloatStat>();
  // Null both when the player lacks the kind and when it is no FloatStat, such as a text stat.
  // Nothing is changed then.
  if (!stat) {
    LogError("A reward names \"{}\", which is none of the player's numeric stats.", Stat.Name());
    return;
  }
  // Unlike AddValue, this does not scale the amount by effectiveness first: a base value of 40 and
  // a Change of 10 ask for 50.
  stat->SetBaseValue(stat->BaseValue() + Change);
  LogInfo("Claimed reward : {}, {}", StatTypeString(), ValueString());
}

void FloatStatXpReward::Describe(Type<FloatStatXpReward>& type) {
  type.Field("xpAmount", &FloatStatXpReward::XpAmount).Field("stat", &FloatStatXpReward::Stat);
}
HG_REGISTER(FloatStatXpReward, IReward)

std::string FloatStatXpReward::StatNameString() const {
  return Translate("Stats/" + Stat.Name());
}

std::string FloatStatXpReward::StatTypeString() const {
  return ShortStatName(Stat.Name());
}

std::string FloatStatXpReward::ValueString() const {
  return SignedText(static_cast<float>(XpAmount));
}

void FloatStatXpReward::ClaimReward() {
  // XP needs a stat that implements IXpStat; for another kind nothing is added.
  if (const Handle<IXpStat> skill = PlayerStatController().GetStat(Stat).As<IXpStat>()) {
    skill->AddXp(XpAmount);
  }
  LogInfo("Added xp to : {}, and the xp amount is: {}", StatTypeString(), ValueString());
}

}  // namespace hg

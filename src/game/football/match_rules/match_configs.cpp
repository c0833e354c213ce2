/*
 * Describes the scenario count and substitution settings to reflection, loads each asset from its
 * fixed path, and decides whether the player starts on the bench.
 */
#include "game/football/match_rules/match_configs.h"

#include "engine/assets/assets.h"
#include "game/player/player_system.h"

namespace hg {

void PositionThresholdData::Describe(Type<PositionThresholdData>& type) {
  type.Field("minimumPositionCount", &PositionThresholdData::minimumPositionCount);
  type.Field("maximumPositionCount", &PositionThresholdData::maximumPositionCount);
  type.Field("easyPositionCount", &PositionThresholdData::easyPositionCount);
}

void MatchPositionConfig::Describe(Type<MatchPositionConfig>& type) {
  type.Field("PositionThresholdList", &MatchPositionConfig::PositionThresholdList);
}
HG_REGISTER(MatchPositionConfig, Asset)

std::shared_ptr<MatchPositionConfig> MatchPositionConfig::Load() {
  return LoadRequired<MatchPositionConfig>("Match Configs/Match Position Config");
}

void SubstitutionTimeData::Describe(Type<SubstitutionTimeData>& type) {
  type.Field("MinimumSubTime", &SubstitutionTimeData::MinimumSubTime);
  type.Field("MaximumSubTime", &SubstitutionTimeData::MaximumSubTime);
}

void MatchSubstitutionConfig::Describe(Type<MatchSubstitutionConfig>& type) {
  type.Field("MatchConditionRequiredForSubstitution", &MatchSubstitutionConfig::MatchConditionRequiredForSubstitution);
  // The time range is nested in this asset through its own description above; both of its ends are
  // 0 unless set.
  type.Field("SubstitutionTimeData", &MatchSubstitutionConfig::SubstitutionTimeData);
}
HG_REGISTER(MatchSubstitutionConfig, Asset)

std::shared_ptr<MatchSubstitutionConfig> MatchSubstitutionConfig::Load() {
  return LoadRequired<MatchSubstitutionConfig>("Match Configs/Match Substitution Config");
}

bool MatchSubstitutionConfig::IsPlayerBenched() const {
  // The comparison is strict: at the default of 60, a condition of 59.5 benches him and exactly 60
  // lets him start. It reads the modified stat at the moment of the call, so the answer can change
  // as the condition does. PlayerLeagueLogic therefore asks once, before the stadium loads, and
  // keeps the answer for the hat-trick reward.
  return PlayerStat<MatchConditionStat>().ModifiedValue() < static_cast<float>(MatchConditionRequiredForSubstitution);
}

}  // namespace hg

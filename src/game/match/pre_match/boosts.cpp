/*
 * Registers the boost types and their fields, and holds the one effect here that changes the rules
 * of a match. A chance looks for a minute away from the moments already planned and adds its goal
 * or scenario there. It must run before the time line is built from those rules.
 */
#include "game/match/pre_match/boosts.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/base/random.h"
#include "engine/reflect/type.h"
#include "game/football/match_rules/match_data.h"

namespace hg {
namespace {

constexpr float kMatchDuration = 90;
constexpr int kFreeTimeDraws = 100;

}  // namespace

void PreMatchChance::Describe(Type<PreMatchChance>& type) {
  type.Field("MinDurationBetweenActions", &PreMatchChance::MinDurationBetweenActions)
      .Field("ChanceType", &PreMatchChance::ChanceType);
}
HG_REGISTER(PreMatchChance, PreMatchBase)

void PreMatchChance::PreMatchGive(MatchRules& rules) {
  // The new entry goes to the end of its list, whatever its minute, since MatchSequence sorts the
  // scripted moments itself. A chance of type None adds nothing.
  if (ChanceType == PreMatchChanceType::ExtraGoal) {
    rules.AllyScoreTimes.push_back(FindFreeTime(rules));
  } else if (ChanceType == PreMatchChanceType::ExtraPosition) {
    rules.PlayerScenarioMarkers.push_back({FindFreeTime(rules), MatchScenarioDifficulty::Easy, {}});
  }
}

// Draws until a minute is farther than MinDurationBetweenActions from each planned moment. With a
// gap of 1 and a goal at 30, a draw of 29.5 or exactly 31 is refused and 31.2 is taken. After 100
// refusals the last draw is used all the same, so a crowded match still gets its chance, and the
// loop ends.
float PreMatchChance::FindFreeTime(const MatchRules& rules) const {
  float time = 0;
  const auto isNear = [&](float taken) { return std::abs(time - taken) <= MinDurationBetweenActions; };
  for (int draw = 0; draw < kFreeTimeDraws; ++draw) {
    time = Rng().Range(0.0f, kMatchDuration);
    if (std::ranges::none_of(rules.OpponentScoreTimes, isNear) && std::ranges::none_of(rules.AllyScoreTimes, isNear) &&
        std::ranges::none_of(rules.PlayerScenarioMarkers, isNear, &PlayerScenarioMarker::Time)) {
      break;
    }
  }
  return time;
}

void PreMatchFocus::Describe(Type<PreMatchFocus>& type) {
  type.Field("ExtraTime", &PreMatchFocus::ExtraTime);
}
HG_REGISTER(PreMatchFocus, PreMatchBase)

void PreMatchMoney::Describe(Type<PreMatchMoney>& type) {
  type.Field("AddValue", &PreMatchMoney::AddValue).Field("Multiplier", &PreMatchMoney::Multiplier);
}
HG_REGISTER(PreMatchMoney, PreMatchBase)

void PreMatchEarnStatData::Describe(Type<PreMatchEarnStatData>& type) {
  type.Field("StatType", &PreMatchEarnStatData::StatType)
      .Field("AddValue", &PreMatchEarnStatData::AddValue)
      .Field("Multiplier", &PreMatchEarnStatData::Multiplier);
}

void PreMatchEarnStat::Describe(Type<PreMatchEarnStat>& type) {
  type.Field("StatDatas", &PreMatchEarnStat::StatDatas);
}
HG_REGISTER(PreMatchEarnStat, PreMatchBase)

void PreMatchEnergy::Describe(Type<PreMatchEnergy>& type) {
  type.Field("DecreaseRate", &PreMatchEnergy::DecreaseRate);
}
HG_REGISTER(PreMatchEnergy, PreMatchBase)

void PreMatchCollection::Describe(Type<PreMatchCollection>& type) {
  type.Field("PreMatchDatas", &PreMatchCollection::PreMatchDatas);
}
HG_REGISTER(PreMatchCollection, Asset)

}  // namespace hg

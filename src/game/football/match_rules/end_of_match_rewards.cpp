/*
 * Describes the fame, mood and rating reward settings to reflection and picks the rewards that a
 * match rating earns. The fame and mood holders are fields of the reward asset, so their values
 * are reached through it.
 */
#include "game/football/match_rules/end_of_match_rewards.h"

#include "engine/reflect/type.h"

namespace hg {

void FameChangeDataHolder::Describe(Type<FameChangeDataHolder>& type) {
  type.Field("FamePerPosition", &FameChangeDataHolder::FamePerPosition)
      .Field("FamePerGoal", &FameChangeDataHolder::FamePerGoal)
      .Field("FamePerWin", &FameChangeDataHolder::FamePerWin)
      .Field("FamePerFailedPositions", &FameChangeDataHolder::FamePerFailedPositions)
      .Field("FamePerLoss", &FameChangeDataHolder::FamePerLoss)
      .Field("FamePerDraw", &FameChangeDataHolder::FamePerDraw);
}

void MoodChangeDataHolder::Describe(Type<MoodChangeDataHolder>& type) {
  type.Field("MoodPerWin", &MoodChangeDataHolder::MoodPerWin)
      .Field("MoodPerLoss", &MoodChangeDataHolder::MoodPerLoss)
      .Field("MoodPerDraw", &MoodChangeDataHolder::MoodPerDraw);
}

void EndOfMatchRewardHolder::Describe(Type<EndOfMatchRewardHolder>& type) {
  type.Field("MatchRatingRewards", &EndOfMatchRewardHolder::MatchRatingRewards)
      .Field("FameChangeData", &EndOfMatchRewardHolder::FameChangeData)
      .Field("MoodChangeData", &EndOfMatchRewardHolder::MoodChangeData)
      .Field("RatingForManOfTheMatch", &EndOfMatchRewardHolder::RatingForManOfTheMatch);
}
HG_REGISTER(EndOfMatchRewardHolder, Asset)

RewardArray EndOfMatchRewardHolder::GetRewardForRatingBase(float rating) const {
  // upper_bound finds the first threshold strictly above the rating, so the entry before it is the
  // band that applies. With thresholds 5 and 7, a rating of 7 gets band 7 and 6.9 gets band 5.
  const auto above = MatchRatingRewards.upper_bound(rating);
  // A rating of 4 would land on begin(), which has no entry before it. An empty map ends here too,
  // since its begin() equals its end().
  return above == MatchRatingRewards.begin() ? RewardArray() : std::prev(above)->second;
}

}  // namespace hg

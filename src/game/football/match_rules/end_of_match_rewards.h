#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/assets/asset.h"
#include "game/core/helpers/rewards.h"

namespace hg {

struct FameChangeDataHolder {
  static void Describe(Type<FameChangeDataHolder>& type);

  float FamePerPosition = 2;
  float FamePerGoal = 5;
  float FamePerWin = 7;
  float FamePerFailedPositions = -1;
  float FamePerLoss = -1;
  float FamePerDraw = 0;
};

struct MoodChangeDataHolder {
  static void Describe(Type<MoodChangeDataHolder>& type);

  float MoodPerWin = 10;
  float MoodPerLoss = 5;
  float MoodPerDraw = 7;
};

using RewardArray = std::vector<std::shared_ptr<IReward>>;

// What a match is worth to the player.
class EndOfMatchRewardHolder final : public Asset {
 public:
  static constexpr const char* kResourcePath = "EndOfMatchRewardHolder";
  static void Describe(Type<EndOfMatchRewardHolder>& type);

  // The band of the highest threshold that is not above the rating; empty when there is none.
  RewardArray GetRewardForRatingBase(float rating) const;

  std::map<float, RewardArray> MatchRatingRewards;
  FameChangeDataHolder FameChangeData;
  MoodChangeDataHolder MoodChangeData;
  float RatingForManOfTheMatch = 6;
};

}  // namespace hg

#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "game/core/helpers/rewards.h"

namespace hg {

class MatchStats;
class PreMatchEarnStat;
class PreMatchMoney;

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

enum class MatchResultRewardType { Position, Goal, Result, FailedPosition };

// One line of the result screen.
struct MatchResultRewardData {
  std::string Name;
  // The count beside the name; a Result line has none.
  float Value = 0;
  MatchResultRewardType RewardType = MatchResultRewardType::Result;
  float EarnedMoneyAmount = 0;
  float EarnedFameAmount = 0;
};

// What the player's contract and purchases add to a match. The bonuses given here are those without a contract.
struct MatchRewardTerms {
  float goalBonus = 100;
  float matchBonus = 700;
  std::shared_ptr<const PreMatchEarnStat> statBoost;
  std::shared_ptr<const PreMatchMoney> moneyBoost;
  std::optional<float> shopMultiplier;
};

// The lines of the result screen.
class MatchRewards {
 public:
  static constexpr const char* kLostTerm = "UI/MatchResult/Lost";

  MatchRewards() = default;
  MatchRewards(const MatchStats& stats, const FameChangeDataHolder& fame, const MatchRewardTerms& terms);

  const std::vector<MatchResultRewardData>& Lines() const { return _lines; }
  float Money() const;
  float Fame() const;
  // Fame and mood come at once, the money with the next "PlayerBonus" payment. Paying again doubles all three.
  void Pay();

 private:
  void AddPreMatchBuff(const MatchRewardTerms& terms);

  std::vector<MatchResultRewardData> _lines;
  int _timesPaid = 0;
};

}  // namespace hg

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "game/football/match_rules/end_of_match_rewards.h"

namespace hg {

class MatchStats;
class PreMatchEarnStat;
class PreMatchMoney;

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
  // Fame and mood come at once, the money with the next "PlayerBonus" payment, on top of what that holds from matches
  // before it; without that payment the money is paid at once, so that it is never lost. Paying again doubles all
  // three.
  void Pay();
  // The day on which the money reaches his account; none when there is no money.
  std::optional<DateTime> PaidOn() const { return _paidOn; }
  // What the rewarded offer, which pays them all again, is called: it doubles only what the screen shows above zero,
  // and with nothing to double it names the mood that comes with them.
  const char* OfferTerm() const;

 private:
  void AddPreMatchBuff(const MatchRewardTerms& terms);

  std::vector<MatchResultRewardData> _lines;
  int _timesPaid = 0;
  float _bonusBefore = 0;  // What the weekly payment held before this match.
  std::optional<DateTime> _paidOn;
};

}  // namespace hg

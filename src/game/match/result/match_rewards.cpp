/*
 * Turns a finished match into reward lines and pays out their sum. The constructor's order
 * matters: counts and result come first, then the boosts, then the shop multiplier, because the
 * later lines are computed from the sum of those already in the list. Money and Fame add up the
 * list anew on each call, and Pay books what they return.
 */
#include "game/match/result/match_rewards.h"

#include <numeric>

#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "game/core/time/game_clock.h"
#include "game/economy/finance/finance.h"
#include "game/football/match_rules/match_stats.h"
#include "game/match/pre_match/boosts.h"
#include "game/player/player_system.h"

namespace hg {
namespace {

constexpr char kBonusPayment[] = "PlayerBonus";
constexpr char kBonusDescription[] = "Quests/MatchBonuses";
constexpr float kMoodPerMatch = 10;

// A boost's multiplier is a divisor: 2 adds half.
float Share(float amount, float multiplier) {
  // A multiplier of zero adds nothing instead of dividing by zero; with 3, an amount of 900 adds
  // 300.
  return multiplier == 0 ? 0 : amount / multiplier;
}

}  // namespace

MatchRewards::MatchRewards(const MatchStats& stats, const FameChangeDataHolder& fame, const MatchRewardTerms& terms) {
  using enum MatchResultRewardType;
  const auto addCount = [this](const char* term, int count, MatchResultRewardType type, float moneyEach,
                               float fameEach) {
    // A count of zero leaves no line at all; three goals at 100 each give one line with the value
    // 3 and 300 money.
    if (const auto value = static_cast<float>(count); count > 0) {
      _lines.push_back({Translate(term), value, type, moneyEach * value, fameEach * value});
    }
  };
  const MatchPlayerStats& player = *stats.PlayerStats;
  addCount("UI/MatchResult/Positions", player.TotalScenarioCount, Position, 0, fame.FamePerPosition);
  addCount("UI/MatchResult/Goals", player.GoalsScored, Goal, terms.goalBonus, fame.FamePerGoal);
  addCount("UI/MatchResult/MissedOpportunities", player.UnsuccessfulScenarioCount, FailedPosition, 0,
           fame.FamePerFailedPositions);
  if (stats.PlayersLead() > 0) {
    _lines.push_back({Translate("UI/MatchResult/Won"), 0, Result, terms.matchBonus, fame.FamePerWin});
  } else if (stats.PlayersLead() < 0) {
    _lines.push_back({Translate(kLostTerm), 0, Result, 0, fame.FamePerLoss});
  }
  AddPreMatchBuff(terms);
  if (terms.shopMultiplier) {
    // The line holds only the surplus: with 1000 earned so far, boosts included, a multiplier of
    // 1.5 adds 500 and the total becomes 1500.
    _lines.push_back({Translate("UI/MatchResult/ShopBooster"), 0, Result, Money() * (*terms.shopMultiplier - 1), 0});
  }
}

void MatchRewards::AddPreMatchBuff(const MatchRewardTerms& terms) {
  MatchResultRewardData line{Translate("UI/MatchResult/PreMatchBuff")};
  if (terms.statBoost) {
    for (const PreMatchEarnStatData& entry : terms.statBoost->StatDatas) {
      if (entry.StatType.GetType() == &TypeOf<FameStat>()) {
        line.EarnedFameAmount = entry.AddValue + Share(line.EarnedFameAmount + Fame(), entry.Multiplier);
      }
    }
  }
  if (terms.moneyBoost) {
    // The new line is not in the list yet, so Money() is the sum before any boost: 800, with an
    // added value of 50 and a multiplier of 2, gives 50 + 400 = 450.
    line.EarnedMoneyAmount = terms.moneyBoost->AddValue + Share(Money(), terms.moneyBoost->Multiplier);
  }
  _lines.push_back(std::move(line));
}

const char* MatchRewards::OfferTerm() const {
  if (Money() > 0) {
    return "Match/Result/Double";
  }
  return Fame() > 0 ? "Match/Result/DoubleFame" : "Match/Result/MoodAgain";
}

float MatchRewards::Money() const {
  return std::transform_reduce(_lines.begin(), _lines.end(), 0.0f, std::plus(),
                               std::mem_fn(&MatchResultRewardData::EarnedMoneyAmount));
}

float MatchRewards::Fame() const {
  return std::transform_reduce(_lines.begin(), _lines.end(), 0.0f, std::plus(),
                               std::mem_fn(&MatchResultRewardData::EarnedFameAmount));
}

void MatchRewards::Pay() {
  ++_timesPaid;
  const auto finance = Service<IFinanceManager>();
  if (const auto bonus = finance->GetPlannedTransaction(kBonusPayment)) {
    // The base is taken once, as by the second call the payment already holds this match's money:
    // 500 held and 800 earned give 1300, then 500 + 2 * 800 = 2100.
    if (_timesPaid == 1) {
      _bonusBefore = bonus->Amount;
    }
    bonus->Amount = _bonusBefore + Money() * static_cast<float>(_timesPaid);
    finance->UpdatePlannedTransaction(*bonus);
    // A booking falls at the start of its day, so one due today waits for tomorrow's.
    const DateTime tomorrow = GameTime().Date().AddDays(1);
    const DateTime due = bonus->TimeData.ProcessDate.Date();
    _paidOn = due < tomorrow ? tomorrow : due;
  } else if (Money() > 0) {
    finance->EarnMoney({TransactionTopic::Match, Money(), kBonusDescription});
    _paidOn = GameTime().Date();
  }
  // A planned payment sets a day even when this match earned nothing, so the day is cleared again
  // here.
  if (Money() <= 0) {
    _paidOn.reset();
  }
  PlayerStat<FameStat>().AddValue(Fame());
  PlayerStat<MoodStat>().AddValue(kMoodPerMatch);
}

}  // namespace hg

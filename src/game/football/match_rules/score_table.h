#pragma once

#include <vector>

#include "engine/assets/asset.h"

namespace hg {

// The odds of each result, up to a gap in power.
struct ResultCalculator {
  // From the stronger side's view.
  enum class MatchResult { Win, Draw, Lose };

  static void Describe(Type<ResultCalculator>& type);

  bool IsInThreshold(float powerDifference) const { return powerDifference <= Threshold; }
  MatchResult GetResult() const;

  float Threshold = 0;
  float WinRatio = 0;
  float DrawRatio = 0;
  float LoseRatio = 0;
};

// Equally likely score lines, up to a gap in power.
struct ScoreHolder {
  // In content: [2, 1].
  struct Score {
    int StrongTeamScore = 0;
    int WeakTeamScore = 0;
  };

  static void Describe(Type<ScoreHolder>& type);

  bool IsInThreshold(float powerDifference) const { return powerDifference <= Threshold; }
  Score GetResult() const;

  float Threshold = 0;
  std::vector<Score> Scores;
};

struct ScoreTable {
  static void Describe(Type<ScoreTable>& type);

  ScoreHolder::Score GetResult(float powerDifference) const;

  std::vector<ScoreHolder> ScoreHolders;
};

// Turns the gap between two sides' power into a result and a score line.
struct MatchScoreTable {
  using MatchResult = ResultCalculator::MatchResult;
  using Score = ScoreHolder::Score;

  static void Describe(Type<MatchScoreTable>& type);

  MatchResult GetMatchResult(float powerDifference) const;
  Score GetScore(MatchResult result, float powerDifference) const;
  Score GetScore(float powerDifference) const { return GetScore(GetMatchResult(powerDifference), powerDifference); }

  std::vector<ResultCalculator> Results;
  ScoreTable WinTable;
  ScoreTable DrawTable;
  ScoreTable LoseTable;
};

class MatchScoreLibrary final : public Asset {
 public:
  static void Describe(Type<MatchScoreLibrary>& type);
  static std::shared_ptr<MatchScoreLibrary> Load();
  // The table in force, loaded at first use. It may be assigned to.
  static hg::MatchScoreTable& ScoreTable();

  hg::MatchScoreTable MatchScoreTable;
};

}  // namespace hg

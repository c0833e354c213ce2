/*
 * Draws a score line from the gap in power between two sides. The gap first selects a row of odds,
 * which yields a win, draw or loss for the stronger side; that result selects a table, and the
 * same gap then selects a row of score lines in it. The tables come from a library asset, and
 * callers work on a copy of them that is made once.
 */
#include "game/football/match_rules/score_table.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/base/random.h"
#include "game/core/helpers/random_picks.h"

namespace hg {
namespace {

// The first row that reaches the difference, or else the last one.
template <class Row>
const Row& RowFor(const std::vector<Row>& rows, float powerDifference) {
  // The fallback below takes the last row, which an empty table does not have.
  if (rows.empty()) {
    Fail("A table of the match score library is empty.");
  }
  // The first match wins, so rows must be listed by rising threshold. With 5, 10 and 20, a gap of
  // 5 takes the first row, 7 the second, and 35 falls back to the last.
  const auto found = std::ranges::find_if(rows, [=](const Row& row) { return row.IsInThreshold(powerDifference); });
  return found == rows.end() ? rows.back() : *found;
}

// This holds its own copy of the table, so assigning to it leaves the loaded asset as it was.
struct LoadedScoreTable {
  MatchScoreTable table = MatchScoreLibrary::Load()->MatchScoreTable;
};

}  // namespace

// A score is stored as a pair of numbers, strong side first. The specialization has to stand
// before the first code that would make use of this Codec.
template <>
struct Codec<ScoreHolder::Score> : ScalarCodec<ScoreHolder::Score> {
  static void Read(ScoreHolder::Score& target, ValueRef value, Reader& reader) {
    Vec2i goals{0};
    Codec<Vec2i>::Read(goals, value, reader);
    target = {goals.x, goals.y};
  }
  static void Write(const ScoreHolder::Score& source, Writer& writer) {
    Codec<Vec2i>::Write({source.StrongTeamScore, source.WeakTeamScore}, writer);
  }
};

void ResultCalculator::Describe(Type<ResultCalculator>& type) {
  type.Field("Threshold", &ResultCalculator::Threshold).Field("WinRatio", &ResultCalculator::WinRatio);
  type.Field("DrawRatio", &ResultCalculator::DrawRatio).Field("LoseRatio", &ResultCalculator::LoseRatio);
}

ResultCalculator::MatchResult ResultCalculator::GetResult() const {
  // The ratios are relative weights and need not add up to 1. With 5, 3 and 2 the draw runs from 0
  // to 10: below 5 is a win, below 8 a draw, and the rest a loss.
  const float draw = Rng().Range(0.0f, WinRatio + DrawRatio + LoseRatio);
  if (draw < WinRatio) {
    return MatchResult::Win;
  }
  return draw < WinRatio + DrawRatio ? MatchResult::Draw : MatchResult::Lose;
}

void ScoreHolder::Describe(Type<ScoreHolder>& type) {
  type.Field("Threshold", &ScoreHolder::Threshold).Field("Scores", &ScoreHolder::Scores);
}

ScoreHolder::Score ScoreHolder::GetResult() const {
  return GetRandom(Scores);
}

void ScoreTable::Describe(Type<ScoreTable>& type) {
  type.Field("ScoreHolders", &ScoreTable::ScoreHolders);
}

ScoreHolder::Score ScoreTable::GetResult(float powerDifference) const {
  return RowFor(ScoreHolders, powerDifference).GetResult();
}

void MatchScoreTable::Describe(Type<MatchScoreTable>& type) {
  type.Field("Results", &MatchScoreTable::Results).Field("WinTable", &MatchScoreTable::WinTable);
  type.Field("DrawTable", &MatchScoreTable::DrawTable).Field("LoseTable", &MatchScoreTable::LoseTable);
}

MatchScoreTable::MatchResult MatchScoreTable::GetMatchResult(float powerDifference) const {
  return RowFor(Results, powerDifference).GetResult();
}

// Each table has thresholds of its own, so the row used here need not sit at the same place as the
// row that gave the result.
MatchScoreTable::Score MatchScoreTable::GetScore(MatchResult result, float powerDifference) const {
  switch (result) {
    case MatchResult::Win:
      return WinTable.GetResult(powerDifference);
    case MatchResult::Lose:
      return LoseTable.GetResult(powerDifference);
    default:
      return DrawTable.GetResult(powerDifference);
  }
}

void MatchScoreLibrary::Describe(Type<MatchScoreLibrary>& type) {
  type.Field("MatchScoreTable", &MatchScoreLibrary::MatchScoreTable);
}
HG_REGISTER(MatchScoreLibrary, Asset)

std::shared_ptr<MatchScoreLibrary> MatchScoreLibrary::Load() {
  return LoadRequired<MatchScoreLibrary>("Match Score Library");
}

MatchScoreTable& MatchScoreLibrary::ScoreTable() {
  // The reference is to the shared copy, so a change made through it counts for later matches too.
  return Use<LoadedScoreTable>().table;
}

}  // namespace hg

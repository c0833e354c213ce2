/*
 * Plans a match in advance: the minutes in which each side scores and the minutes in which the
 * player gets a scenario. The generators all answer with a MatchRules; one derives it from the
 * clubs' power and the player's positioning, one from random ranges, one copies it from content,
 * and one extends the result of another. Where minutes are drawn, goals come first, and scenarios
 * are then fitted around them. ReplanPlayerScenarios later redraws only the scenarios of rules
 * that were planned from a positioning. Ally in the result means the player's side, or the home
 * side when the player's club is in neither.
 */
#include "game/football/match_rules/rule_generators.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "engine/base/random.h"
#include "engine/reflect/type.h"
#include "game/football/match_rules/match_configs.h"
#include "game/football/match_rules/score_table.h"
#include "game/football/records/team.h"
#include "game/player/player_system.h"

namespace hg {
namespace {

// Draws match minutes that keep their distance from each other, as far as that can be done.
class EventTimes {
 public:
  // With gaps of {1, 3} and a 90 minute match, the constructor below draws from minute 4 to minute
  // 90 and wants more than 1 minute between events.
  EventTimes(float earliest, float latest, float gap) : _earliest(earliest), _latest(latest), _gap(gap) {}
  explicit EventTimes(const MatchRules& rules)
      : EventTimes(rules.DurationBetweenActions.y + 1, rules.MatchDuration, rules.DurationBetweenActions.x) {}

  float Draw() {
    constexpr int kMaxDraws = 100;
    float time = Rng().Range(_earliest, _latest);
    // The number of tries is limited because a crowded match may have no free minute left. After
    // the hundredth draw the time is kept even if it lies too close to another.
    for (int draws = 1; draws < kMaxDraws && IsCrowded(time); ++draws) {
      time = Rng().Range(_earliest, _latest);
    }
    _taken.push_back(time);
    return time;
  }

  // Marks minutes that were fixed elsewhere, so that later draws avoid them. The minutes
  // themselves are not checked.
  void Take(const std::vector<float>& times) { _taken.insert(_taken.end(), times.begin(), times.end()); }

  std::vector<float> Draw(int count) {
    // A negative count gives an empty list; without the clamp it would turn into a huge size.
    std::vector<float> times(std::max(count, 0));
    // Each draw records its minute before the next one starts, so the batch also keeps apart from
    // itself. The result is in the order drawn, not sorted by time.
    std::ranges::generate(times, [this] { return Draw(); });
    return times;
  }

 private:
  bool IsCrowded(float time) const {
    // A distance of exactly the gap still counts as crowded.
    return std::ranges::any_of(_taken, [=, this](float taken) { return std::abs(taken - time) <= _gap; });
  }

  float _earliest;
  float _latest;
  float _gap;
  std::vector<float> _taken;
};

int DrawFrom(Vec2i range) {
  return Rng().Range(range.x, range.y);
}

MatchRules EmptyRules(float duration, Vec2 gaps, int importantPositions) {
  return {duration, gaps, importantPositions, {}, {}, {}};
}

// The place of the first threshold above his positioning; the last place when none is.
std::size_t ThresholdOf(float positioning, const MatchPositionConfig& config) {
  // With thresholds 40 and 70, a positioning of 39 gives place 0, 40 gives 1 because the
  // comparison is strict, and 80 gives 2, one past the end.
  const auto& thresholds = config.PositionThresholdList;
  const auto above = std::ranges::find_if(
      thresholds, [positioning](const auto& entry) { return static_cast<float>(entry.first) > positioning; });
  return static_cast<std::size_t>(std::distance(thresholds.begin(), above));
}

// Without times.
std::vector<PlayerScenarioMarker> CalculatePlayerScenarioMarkers(float positioning) {
  const std::shared_ptr<MatchPositionConfig> config = MatchPositionConfig::Load();
  std::vector<PlayerScenarioMarker> markers;
  // Only the first row whose threshold lies above his positioning is used. If there is none, he
  // gets no scenarios at all.
  for (const auto& [threshold, counts] : config->PositionThresholdList) {
    if (static_cast<float>(threshold) > positioning) {
      const int total = Rng().Range(counts.minimumPositionCount, counts.maximumPositionCount);
      // The easy count is a minimum that wins over the drawn total. With 2 easy ones, a total of 4
      // gives 2 easy and 2 normal, and a total of 1 still gives 2 easy.
      for (int i = 0; i < std::max(total, counts.easyPositionCount); ++i) {
        const bool isEasy = i < counts.easyPositionCount;
        markers.push_back({0, isEasy ? MatchScenarioDifficulty::Easy : MatchScenarioDifficulty::Normal, ""});
      }
      break;
    }
  }
  // The easy markers were added first. KeepBehindSubstitution may rescue the front marker, which
  // without the shuffle would be an easy one whenever the row has any.
  Rng().Shuffle(markers);
  return markers;
}

// Gives each planned scenario a minute of its own, apart from the goals.
void TimePlayerScenarios(MatchRules& rules, std::vector<PlayerScenarioMarker> markers) {
  EventTimes times(rules);
  // The goals must be taken before the first draw, or a scenario could fall on top of one.
  times.Take(rules.AllyScoreTimes);
  times.Take(rules.OpponentScoreTimes);
  for (PlayerScenarioMarker& marker : markers) {
    marker.Time = times.Draw();
  }
  // This replaces the whole list, including a substitute marker, which the caller has to put back.
  rules.PlayerScenarioMarkers = std::move(markers);
}

// A player who starts on the bench misses the chances that fall before he comes on, as a starter would not, but has
// at least one once he is on.
void KeepBehindSubstitution(std::vector<PlayerScenarioMarker>& markers, float comesOn, float matchDuration) {
  constexpr float kFirstTouchDelay = 0.1f;
  constexpr float kLeastGap = 0.01f;
  const auto isBefore = [comesOn](const PlayerScenarioMarker& marker) { return marker.Time <= comesOn; };
  // If he would miss everything, the front marker is moved to after his entry. With an entry at 60
  // and markers at 20 and 45, the first moves to between 60.1 and 90 and the second is dropped
  // below. The check for empty is needed because all_of is true of an empty list, which has no
  // front.
  if (!markers.empty() && std::ranges::all_of(markers, isBefore)) {
    markers.front().Time = EventTimes(comesOn + kFirstTouchDelay, matchDuration, kLeastGap).Draw();
  }
  std::erase_if(markers, isBefore);
  // The substitute marker carries the very minute he comes on, which isBefore also matches, so it
  // has to be added after the erasing.
  markers.push_back({comesOn, MatchScenarioDifficulty::None, PlayerScenarioMarker::kSubstitute});
}

void AddSubstitution(MatchRules& rules, const SubstitutionTimeData& window) {
  const auto comesOn = static_cast<float>(Rng().Range(window.MinimumSubTime, window.MaximumSubTime));
  KeepBehindSubstitution(rules.PlayerScenarioMarkers, comesOn, rules.MatchDuration);
}

}  // namespace

HG_REGISTER(MatchRuleGenerator)

void StatBaseRuleGenerator::Describe(Type<StatBaseRuleGenerator>& type) {
  type.Field("MatchDuration", &StatBaseRuleGenerator::MatchDuration);
  type.Field("DurationBetweenActions", &StatBaseRuleGenerator::DurationBetweenActions);
  type.Field("ImportantPositionCountRange", &StatBaseRuleGenerator::ImportantPositionCountRange);
  type.Field("DurationBetweenImportantActions", &StatBaseRuleGenerator::DurationBetweenImportantActions);
  type.Field("HomeTeamAdvantage", &StatBaseRuleGenerator::HomeTeamAdvantage);
}
HG_REGISTER(StatBaseRuleGenerator, MatchRuleGenerator)

MatchRules StatBaseRuleGenerator::GetMatchRules(const TeamData& homeTeam, const TeamData& awayTeam,
                                                const std::string& playerTeamId) const {
  // The table only knows a strong and a weak side, so the sign is kept here and the size goes to
  // the lookup. Home at 70 with an advantage of 3 against away at 75 gives -2: the table is asked
  // for 2, and home takes the weak side's goals. At exactly 0 home counts as strong.
  const float homeLead = homeTeam.StatData.OverallPower + HomeTeamAdvantage - awayTeam.StatData.OverallPower;
  const MatchScoreTable::Score score = MatchScoreLibrary::ScoreTable().GetScore(std::abs(homeLead));
  MatchRules rules = EmptyRules(MatchDuration, DurationBetweenActions, DrawFrom(ImportantPositionCountRange));
  // One set of times serves both sides, so their goals keep apart from each other too. It reads
  // its limits from the rules, which must be filled in first.
  EventTimes times(rules);
  rules.AllyScoreTimes = times.Draw(homeLead >= 0 ? score.StrongTeamScore : score.WeakTeamScore);
  rules.OpponentScoreTimes = times.Draw(homeLead >= 0 ? score.WeakTeamScore : score.StrongTeamScore);
  if (playerTeamId.empty() || (playerTeamId != homeTeam.Id && playerTeamId != awayTeam.Id)) {
    return rules;
  }

  // Up to here Ally stood for the home side. The swap makes it the player's side, and it leaves
  // the set of taken minutes the same.
  if (playerTeamId == awayTeam.Id) {
    std::swap(rules.AllyScoreTimes, rules.OpponentScoreTimes);
  }
  // The value is stored because ReplanPlayerScenarios compares against it and leaves rules without
  // it alone.
  rules.PlannedPositioning = PlayerStat<PositioningStat>().ModifiedValue();
  TimePlayerScenarios(rules, CalculatePlayerScenarioMarkers(*rules.PlannedPositioning));
  const std::shared_ptr<MatchSubstitutionConfig> substitution = MatchSubstitutionConfig::Load();
  if (substitution->IsPlayerBenched()) {
    // This comes after the timing, since it compares the minutes of the markers with the minute of
    // his entry.
    AddSubstitution(rules, substitution->SubstitutionTimeData);
  }
  return rules;
}

bool ReplanPlayerScenarios(MatchRules& rules) {
  const float positioning = PlayerStat<PositioningStat>().ModifiedValue();
  const std::shared_ptr<MatchPositionConfig> config = MatchPositionConfig::Load();
  // Only a change of row matters, because the row sets how many scenarios there are. With
  // thresholds 40 and 70, going from 45 to 65 keeps the plan, while going from 45 to 72 makes a
  // new one.
  if (!rules.PlannedPositioning ||
      ThresholdOf(positioning, *config) == ThresholdOf(*rules.PlannedPositioning, *config)) {
    return false;
  }
  std::vector<PlayerScenarioMarker>& markers = rules.PlayerScenarioMarkers;
  const auto substitute =
      std::ranges::find(markers, PlayerScenarioMarker::kSubstitute, &PlayerScenarioMarker::ScenarioId);
  // The minute is copied out now, because the new plan replaces the list that the iterator points
  // into. No substitute marker means that he starts the match.
  const std::optional<float> comesOn = substitute == markers.end() ? std::nullopt : std::optional(substitute->Time);
  TimePlayerScenarios(rules, CalculatePlayerScenarioMarkers(positioning));
  if (comesOn) {
    KeepBehindSubstitution(markers, *comesOn, rules.MatchDuration);
  }
  // The new value becomes the base for the next comparison, so a second call with the same
  // positioning changes nothing.
  rules.PlannedPositioning = positioning;
  return true;
}

void RandomRuleGenerator::Describe(Type<RandomRuleGenerator>& type) {
  type.Field("MatchDuration", &RandomRuleGenerator::MatchDuration);
  type.Field("DurationBetweenActions", &RandomRuleGenerator::DurationBetweenActions);
  type.Field("ImportantPositionCountRange", &RandomRuleGenerator::ImportantPositionCountRange);
  type.Field("DurationBetweenImportanActions", &RandomRuleGenerator::DurationBetweenImportanActions);
  type.Field("OpponentScoreRange", &RandomRuleGenerator::OpponentScoreRange);
  type.Field("AllyScoreRange", &RandomRuleGenerator::AllyScoreRange);
  type.Field("PlayerPositionRage", &RandomRuleGenerator::PlayerPositionRage);
  type.Field("WinAlwaysPossible", &RandomRuleGenerator::WinAlwaysPossible);
}
HG_REGISTER(RandomRuleGenerator, MatchRuleGenerator)

MatchRules RandomRuleGenerator::GetMatchRules(const TeamData&, const TeamData&, const std::string&) const {
  const int allyGoals = DrawFrom(AllyScoreRange);
  const int opponentGoals = DrawFrom(OpponentScoreRange);
  int scenarios = DrawFrom(PlayerPositionRage);
  if (WinAlwaysPossible && opponentGoals >= scenarios) {
    scenarios = std::max(scenarios, opponentGoals - scenarios + 1);
  }

  MatchRules rules = EmptyRules(MatchDuration, DurationBetweenActions, DrawFrom(ImportantPositionCountRange));
  // Goals and scenarios share one set of times and so keep their distance from each other.
  EventTimes times(rules);
  rules.AllyScoreTimes = times.Draw(allyGoals);
  rules.OpponentScoreTimes = times.Draw(opponentGoals);
  for (const float time : times.Draw(scenarios)) {
    // The draw gives 0 or 1, so about half of the scenarios are easy.
    const bool isEasy = Rng().Range(0, 2) == 0;
    rules.PlayerScenarioMarkers.push_back(
        {time, isEasy ? MatchScenarioDifficulty::Easy : MatchScenarioDifficulty::Normal, ""});
  }
  return rules;
}

void SetRuleGenerator::Describe(Type<SetRuleGenerator>& type) {
  type.Field("MatchDuration", &SetRuleGenerator::MatchDuration);
  type.Field("DurationBetweenActions", &SetRuleGenerator::DurationBetweenActions);
  type.Field("ImportantPositionCountRange", &SetRuleGenerator::ImportantPositionCountRange);
  type.Field("AllyScoreTimes", &SetRuleGenerator::AllyScoreTimes);
  type.Field("OpponentScoreTimes", &SetRuleGenerator::OpponentScoreTimes);
  type.Field("PlayerScenarioMarkers", &SetRuleGenerator::PlayerScenarioMarkers);
}
HG_REGISTER(SetRuleGenerator, MatchRuleGenerator)

MatchRules SetRuleGenerator::GetMatchRules(const TeamData&, const TeamData&, const std::string&) const {
  // The minutes are passed on as written, with no spacing or sorting. The count is one fixed
  // number here, despite its name.
  return {MatchDuration,  DurationBetweenActions, ImportantPositionCountRange,
          AllyScoreTimes, OpponentScoreTimes,     PlayerScenarioMarkers};
}

void AddCustomRuleGenerator::Describe(Type<AddCustomRuleGenerator>& type) {
  type.Field("CustomScenarioMarkers", &AddCustomRuleGenerator::CustomScenarioMarkers);
  type.Field("BaseRuleGenerator", &AddCustomRuleGenerator::BaseRuleGenerator);
}
HG_REGISTER(AddCustomRuleGenerator, MatchRuleGenerator)

MatchRules AddCustomRuleGenerator::GetMatchRules(const TeamData& homeTeam, const TeamData& awayTeam,
                                                 const std::string& playerTeamId) const {
  // There is nothing to extend without a base, so this is treated as an error in the content.
  if (!BaseRuleGenerator) {
    Fail("An AddCustomRuleGenerator needs a BaseRuleGenerator.");
  }
  MatchRules rules = BaseRuleGenerator->GetMatchRules(homeTeam, awayTeam, playerTeamId);
  // The added markers keep the minutes given in content, even next to a goal, and go to the end of
  // the list whatever their time.
  std::ranges::copy(CustomScenarioMarkers, std::back_inserter(rules.PlayerScenarioMarkers));
  return rules;
}

}  // namespace hg

/*
 * Casts footballers into the lines of match commentary and colours their names so that they can be
 * read. When a line's graph runs SetFootballerName, the task takes the current line and statistics
 * from the match engine manager, draws a footballer for each name, wraps it in a colour tag for
 * his side and stores it in a variable. ReadableOnThePanel works later on finished text: it finds
 * those tags again and lightens the dark colours. The two halves share only the tag format, so
 * ColorText and the search for the tag must change together.
 */
#include "game/match/stadium/narration.h"

#include <algorithm>

#include "engine/graph/tasks.h"
#include "engine/reflect/type.h"
#include "game/core/helpers/color_difference.h"
#include "game/core/helpers/text_format.h"
#include "game/football/records/team.h"
#include "game/match/stadium/match_engine_manager.h"

namespace hg {
namespace {

// Redraws after the first draw, so a name gets at most 31 tries. The limit ends the loop when a
// side has too few different names for the line.
constexpr int kNameRedraws = 30;

}  // namespace

Color NarrationColor(const MatchStats& stats, TeamType team) {
  const Color own = stats.GetTeamStats(stats.PlayersTeam).TeamData->VisualData.Color;
  if (team == stats.PlayersTeam) {
    return own;
  }
  const TeamVisualData& visuals = stats.GetTeamStats(team).TeamData->VisualData;
  // The search starts from the club colour and goes through the uniform's colours. On equal
  // distance the later candidate wins, because the comparison is >=.
  Color farthest = visuals.Color;
  for (const Color& candidate : visuals.Uniform.Color) {
    if (DeltaE(own, candidate) >= DeltaE(own, farthest)) {
      farthest = candidate;
    }
  }
  return farthest;
}

std::string ColorText(std::string_view text, Color color) {
  return fmt::format("<color={}><b>{}</b></color>", ColorToHex(color), text);
}

namespace {

constexpr float kLeastBrightness = 0.66f;

// The weights add up to 1, so white has brightness 1 and black 0.
float Brightness(Color color) {
  return 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
}

// Mixed with just enough white to reach the least brightness.
Color Lifted(Color color) {
  // Mixing in a share s of white turns brightness b into b + (1 - b) * s, solved here for s. Pure
  // red has 0.3, so s is 0.36 / 0.7, about 0.51, and the result is (1, 0.51, 0.51). Meant for dark
  // colours only: a brighter one would give a negative share, and white a division by zero.
  const float share = (kLeastBrightness - Brightness(color)) / (1 - Brightness(color));
  return {color.r + (1 - color.r) * share, color.g + (1 - color.g) * share, color.b + (1 - color.b) * share, color.a};
}

}  // namespace

bool IsDarkOnThePanel(Color color) {
  return Brightness(color) < kLeastBrightness;
}

std::string ReadableOnThePanel(std::string_view line) {
  constexpr std::string_view kTag = "<color=";
  std::string shown;
  std::size_t copied = 0;
  for (std::size_t tag = line.find(kTag); tag != std::string_view::npos; tag = line.find(kTag, copied)) {
    const std::size_t value = tag + kTag.size();
    const std::size_t end = line.find('>', value);
    if (end == std::string_view::npos) {
      // A tag that is never closed ends the search, and the rest of the line is copied unchanged
      // below.
      break;
    }
    shown.append(line.substr(copied, value - copied));
    const std::optional<Color> color = Color::Parse(line.substr(value, end - value));
    // A value that does not parse as a colour stays as written, as does one that is bright enough.
    shown.append(color && IsDarkOnThePanel(*color) ? ColorToHex(Lifted(*color)) : line.substr(value, end - value));
    // Copying resumes at the '>' itself, so the bracket comes along with the next piece.
    copied = end;
  }
  shown.append(line.substr(copied));
  return shown;
}

std::shared_ptr<FootballerData> CastFootballer(const MatchStats& stats, MatchActionDialogue& line, TeamType team,
                                               FootballerPosition position) {
  std::shared_ptr<FootballerData> footballer;
  for (int draw = 0; draw <= kNameRedraws; ++draw) {
    footballer = stats.GetTeamStats(team).GetRandomFootballer(position);
    const std::string name = footballer ? footballer->Name : std::string();
    // Names are compared, not ids, so two footballers who share a name count as one. If every draw
    // hits a used name, the last one drawn is returned and the list stays as it is.
    if (std::ranges::count(line.CharacterNames, name) == 0) {
      line.CharacterNames.push_back(name);
      break;
    }
  }
  return footballer;
}

enum class LeadingOrOpposingTeam { LeadingTeam, OpposingTeam };
HG_ENUM(LeadingOrOpposingTeam, LeadingTeam, OpposingTeam)

struct FootballerIdentifier {
  static void Describe(Type<FootballerIdentifier>& type) {
    type.Field("team", &FootballerIdentifier::Team).Field("position", &FootballerIdentifier::Position).Shorthand();
  }

  LeadingOrOpposingTeam Team = LeadingOrOpposingTeam::LeadingTeam;
  FootballerPosition Position = FootballerPosition::Forward;
};

// Puts footballers' names into the variables of a narration line. The last identifier serves any names left over.
// On a line that tells of a goal, the name at `scorer` is the goal's scorer, and the match counts the goal for him.
class SetFootballerName final : public ActionTask {
 public:
  static void Describe(Type<SetFootballerName>& type) {
    type.Field("identifiers", &SetFootballerName::_footballerIdentifiers)
        .Field("names", &SetFootballerName::_footballerNames)
        .Field("scorer", &SetFootballerName::_scorer);
  }

 private:
  void OnExecute() override {
    const Handle<MatchEngineManager> manager = MatchEngineManager::Current();
    MatchActionDialogue& line = manager->CurrentActionDialogue();
    MatchStats& stats = manager->GetMatch().MatchStats;
    const bool isGoal = line.ActionImageType == MatchActionImageType::Goal;
    // With two identifiers and three names, the names take identifiers 0, 1 and 1. Without
    // identifiers the loop does not run, which also keeps size() - 1 from wrapping around.
    for (std::size_t i = 0; i < _footballerNames.size() && !_footballerIdentifiers.empty(); ++i) {
      const FootballerIdentifier& who = _footballerIdentifiers[std::min(i, _footballerIdentifiers.size() - 1)];
      const bool isLeading = who.Team == LeadingOrOpposingTeam::LeadingTeam;
      const TeamType team = isLeading ? line.LeadingTeam : GetOpponentTeamType(line.LeadingTeam);
      const std::shared_ptr<FootballerData> footballer = CastFootballer(stats, line, team, who.Position);
      Set(_footballerNames[i], ColorText(footballer ? footballer->Name : "", NarrationColor(stats, team)));
      // A goal is credited only when somebody was found for the name. The comparison is by value
      // across signed and unsigned, so a scorer of -1 matches no index.
      if (footballer && isGoal && std::cmp_equal(i, _scorer)) {
        stats.NamedScorers.push_back({stats.GetTeamStats(team).TeamData->Id, footballer->Id});
      }
    }
    End();
  }

  std::vector<FootballerIdentifier> _footballerIdentifiers;
  std::vector<Param<std::string>> _footballerNames;
  // None below 0.
  int _scorer = -1;
};
HG_REGISTER(SetFootballerName, ActionTask)

}  // namespace hg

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

constexpr int kNameRedraws = 30;

}  // namespace

Color NarrationColor(const MatchStats& stats, TeamType team) {
  const Color own = stats.GetTeamStats(stats.PlayersTeam).TeamData->VisualData.Color;
  if (team == stats.PlayersTeam) {
    return own;
  }
  const TeamVisualData& visuals = stats.GetTeamStats(team).TeamData->VisualData;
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

bool IsDarkOnThePanel(Color color) {
  constexpr float kLeastBrightness = 0.66f;
  return 0.3f * color.r + 0.59f * color.g + 0.11f * color.b < kLeastBrightness;
}

std::string GetFootballerName(const MatchStats& stats, MatchActionDialogue& line, TeamType team,
                              FootballerPosition position) {
  std::string name;
  for (int draw = 0; draw <= kNameRedraws; ++draw) {
    name = stats.GetTeamStats(team).GetRandomFootballerName(position);
    if (std::ranges::count(line.CharacterNames, name) == 0) {
      line.CharacterNames.push_back(name);
      break;
    }
  }
  return ColorText(name, NarrationColor(stats, team));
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
class SetFootballerName final : public ActionTask {
 public:
  static void Describe(Type<SetFootballerName>& type) {
    type.Field("identifiers", &SetFootballerName::_footballerIdentifiers)
        .Field("names", &SetFootballerName::_footballerNames);
  }

 private:
  void OnExecute() override {
    const Handle<MatchEngineManager> manager = MatchEngineManager::Current();
    MatchActionDialogue& line = manager->CurrentActionDialogue();
    for (std::size_t i = 0; i < _footballerNames.size() && !_footballerIdentifiers.empty(); ++i) {
      const FootballerIdentifier& who = _footballerIdentifiers[std::min(i, _footballerIdentifiers.size() - 1)];
      const bool isLeading = who.Team == LeadingOrOpposingTeam::LeadingTeam;
      const TeamType team = isLeading ? line.LeadingTeam : GetOpponentTeamType(line.LeadingTeam);
      Set(_footballerNames[i], GetFootballerName(manager->GetMatch().MatchStats, line, team, who.Position));
    }
    End();
  }

  std::vector<FootballerIdentifier> _footballerIdentifiers;
  std::vector<Param<std::string>> _footballerNames;
};
HG_REGISTER(SetFootballerName, ActionTask)

}  // namespace hg

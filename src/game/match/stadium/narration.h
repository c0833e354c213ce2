#pragma once

#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "game/football/match_rules/match_action.h"
#include "game/football/match_rules/match_stats.h"
#include "game/football/records/footballer.h"

namespace hg {

// The player's side has its club's colour; the other side whichever of its own differs most from that.
Color NarrationColor(const MatchStats& stats, TeamType team);
// Bold and in the colour as it is.
std::string ColorText(std::string_view text, Color color);
// Text of that colour is too dark to be read on the commentary panel.
bool IsDarkOnThePanel(Color color);
// The line as the panel shows it: each colour too dark for it is lifted towards white, keeping its hue, until it reads.
std::string ReadableOnThePanel(std::string_view line);
// A footballer of that side whom the line has not named yet, as long as there is one; the line keeps his name. None
// when nobody plays there.
std::shared_ptr<FootballerData> CastFootballer(const MatchStats& stats, MatchActionDialogue& line, TeamType team,
                                               FootballerPosition position);

}  // namespace hg

#pragma once

#include <string>
#include <vector>

namespace hg {

// What the loaded career's records say of one another that does not hold, a line each; empty for a whole career.
// Its files are saved apart, so a career put together from two different saves shows up here:
// - the money is what the bank history makes of the starting balance, with the first club's sign-on fee and the ad
//   breaks' rewards that the career counts, which no entry shows;
// - the player's club plays in the league of his record;
// - every club's line of the player's league table is what the season's recorded matches make it;
// - no match is recorded twice, and no club plays twice in a day;
// - the player's season line adds up his recorded matches, the career statistics hold at least that season and, in
//   the first season, exactly it;
// - his contracts' match and goal counters do not run ahead of his career statistics.
// The driver's `check career` and the soak trials ask it after every load.
std::vector<std::string> FindCareerFaults();

}  // namespace hg

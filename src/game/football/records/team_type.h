/*
 * Names the two sides of a match and maps each to the other.
 */
#pragma once

#include "engine/reflect/enum.h"

namespace hg {

enum class TeamType { Home, Away };
HG_ENUM(TeamType, Home, Away)

constexpr TeamType GetOpponentTeamType(TeamType team) {
  return team == TeamType::Home ? TeamType::Away : TeamType::Home;
}

}  // namespace hg

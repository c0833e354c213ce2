#pragma once

#include <array>
#include <memory>
#include <string>

#include "game/football/records/league.h"

namespace hg {

class HouseData;

// Everything the player chose in the wizard.
struct SelectionCompletedArgs {
  static constexpr const char* kDefaultPlayerName = "Player";

  std::array<int, 4> GetStats() const { return {Positioning, Shooting, Dribbling, Technique}; }

  std::string Name = kDefaultPlayerName;
  CountryCode NationCode = CountryCode::TR;
  // The country whose leagues were offered.
  CountryCode TeamCode = CountryCode::TR;
  std::shared_ptr<hg::LeagueData> LeagueData;
  int Positioning = 0;
  int Shooting = 0;
  int Dribbling = 0;
  int Technique = 0;
  std::shared_ptr<hg::TeamData> TeamData;
};

// Raised on the signal bus when a club's card is confirmed.
struct TeamSelected {
  std::shared_ptr<hg::TeamData> TeamData;
};

// Signs the player for one season on the club's base terms, and gives him his name, nation and skills.
void SignFirstContract(const SelectionCompletedArgs& args);
// Rents the house and puts him there.
void MoveIntoFirstHome(const HouseData& house);

}  // namespace hg

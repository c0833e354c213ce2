#pragma once

#include <string>

#include "game_test.h"

namespace hg {

// A career just after the wizard, in the small world (leagues TR-L1 and TR-L2, clubs TR-01 to TR-12): the player has
// signed for TR-06, the weakest of the top division, and stands in his flat with the clock running.
class CareerTest : public GameTest {
 protected:
  CareerTest();

  void SetUp() override;

  // Does what finishing the wizard does, without the cut-scenes.
  void JoinClub(const std::string& teamId);

  // Whether he turns down the tour of the town that a new career offers.
  bool knowsTheTown = true;
};

}  // namespace hg

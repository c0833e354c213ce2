#pragma once

namespace hg {

class EndOfMatchRewardHolder;
class MatchStats;

inline constexpr const char* kManOfTheMatchCup = "etc_cup_mom";

// The league's own rewards for a match: goal bonus, fame, mood and what the rating earns. The result screen pays its
// lines on top of these.
class GiverManager {
 public:
  explicit GiverManager(const EndOfMatchRewardHolder& rewards) : _rewards(rewards) {}

  void Give(const MatchStats& matchStats) const;

 private:
  const EndOfMatchRewardHolder& _rewards;
};

// All that the final whistle of a league match means for the player himself.
void HonourPlayerForMatch(const MatchStats& matchStats);

}  // namespace hg

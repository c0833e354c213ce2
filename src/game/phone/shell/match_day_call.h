#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/core/services.h"
#include "game/core/time/game_clock.h"

namespace hg {

// The coach rings the player on the day of his match, some hours before kick-off: the phone rises into his hand,
// the call runs as one he made, and the phone goes down with it. A fixture is rung once, after a restart too; while
// the player is busy (in a conversation, at a station, asleep) the call waits for the next hour of the window.
class MatchDayCall final : public Component, public ITimeSubscriber {
 public:
  static void Describe(Type<MatchDayCall>& type);
  void UpdateTime(DateTime time) override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::string _caller = "Coach";
  float _fromHoursBefore = 6;
  float _untilHoursBefore = 1;
};

// In the last hour before kick-off a notification tells the player, once a fixture, that kick-off at its hour will
// take him to the stadium from wherever he is, and that a workout under way ends there with what it has earned. It
// watches the clock wherever he is, on the map and at a drill too; where no notification cards come, as at a drill or
// a workout, the same words come as a toast.
class KickOffWarning final : public Object, public IManager, public IInGameManager, public ITimeSubscriber {
 public:
  static constexpr int kHoursBefore = 1;

  Task<> InitializeOnGameStartAsync() override;
  void DisposeOnGameExit() override;
  void UpdateTime(DateTime time) override;
};

}  // namespace hg

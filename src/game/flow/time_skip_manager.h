#pragma once

#include "game/core/time/time_skip.h"

namespace hg {

class TimeSkipManager final : public Object, public ITimeSkipManager, public IInGameManager {
 public:
  Task<> InitializeOnGameStartAsync() override;
  void DisposeOnGameExit() override;

  CanTimeSkipResult CanTimeSkip(DateTime startTime, DateTime endTime) const override;
  void TimeSkip(DateTime endTime) override;

 private:
  void OnWorldConstructed(const std::string& worldName);
  Task<> LockForAMoment();

  Handle<ITimeSkipEntry> _timeSkipPanel;
};

}  // namespace hg

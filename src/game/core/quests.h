#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/date_time.h"
#include "game/core/services.h"

namespace hg {

// A value for a variable of a starting quest. A variable that the quest lacks, or has as another type, is skipped.
struct BlackBoardDataOverrideEntry {
  std::string key;
  std::variant<int, float, bool, std::string, DateTime> value;
};

using BlackBoardDataOverride = std::vector<BlackBoardDataOverrideEntry>;

// Runs the career's quests. Each is known by the id of its runner, which is never 0.
class IQuestManager : public IManager {
 public:
  // 0 when nothing was started.
  virtual std::uint64_t StartQuest(const std::string& groupId, const std::string& questId,
                                   const BlackBoardDataOverride& blackBoardDataOverride = {}) = 0;
  virtual void PauseQuest(std::uint64_t id) = 0;
  virtual void ResumeQuest(std::uint64_t id) = 0;
  virtual void StopAndDestroyQuest(std::uint64_t id, bool isSuccess = true) = 0;
};

}  // namespace hg

#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/task.h"

// Where the game would talk to a store's player account. It has none, and callers are written for these answers.
namespace hg::PlatformHandler {

inline constexpr char kDefaultUser[] = "default";

inline bool GetUserId(std::string& userPlatformId) {
  userPlatformId = kDefaultUser;
  return false;
}
inline bool LoggedOn() {
  return false;
}
inline std::string GetCurrentPlayerPersonaName() {
  return kDefaultUser;
}

inline bool IsAchievementUnlocked(std::string_view /*achievementId*/) {
  return false;
}
inline bool UnlockAchievement(std::string_view /*achievementId*/) {
  return false;
}
inline bool ResetAchievement(std::string_view /*achievementId*/) {
  return false;
}
inline bool ClearAllAchievement() {
  return false;
}

inline bool ResetAllStats(bool /*resetAchievements*/) {
  return false;
}
template <class Number>
bool SetStat(std::string_view /*statName*/, Number /*value*/) {
  return false;
}
template <class Number>
bool GetStat(std::string_view /*statName*/, Number& value) {
  value = -1;
  return false;
}

inline void WriteScreenshot(std::span<const std::uint8_t> /*data*/, int /*width*/, int /*height*/,
                            std::string_view /*location*/) {}

inline void DropItemRequest(int /*id*/) {}
inline bool HasItem(int /*itemDefinitionId*/) {
  return false;
}
inline Task<bool> InitializeInventoryAsync() {
  return Completed(false);
}
inline Task<bool> DropLootAndRefreshInventory(int /*itemPlatformId*/) {
  return Completed(false);
}

}  // namespace hg::PlatformHandler

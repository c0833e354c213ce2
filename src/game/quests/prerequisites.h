#pragma once

#include <string>
#include <vector>

#include "engine/reflect/enum.h"
#include "game/core/helpers/serializable_values.h"

// What must hold for a quest to start by itself. A rule about something that does not exist is false, whatever its
// `isNot` says.
namespace hg {

class IStat;
class QuestHistoryData;

enum class StatDataType { Bool, Float, String, Team, OwnedHouse };
HG_ENUM(StatDataType, Bool, Float, String, Team, OwnedHouse)

struct StatPrerequest {
  static constexpr float kOpen = -1;

  static void Describe(Type<StatPrerequest>& type);
  bool CheckPrequisites() const;
  bool Matches(const IStat& stat) const;

  bool isNot = false;
  SerializableType statType;
  StatDataType statDataType = StatDataType::Bool;
  // Both inclusive.
  float minFloatStat = kOpen;
  float maxFloatStat = kOpen;
  std::string stringStat;
  bool boolValue = false;
  std::string teamValue;
  std::string houseValue;
};

struct SocialPrerequest {
  static void Describe(Type<SocialPrerequest>& type);
  bool CheckPrequisites() const;

  bool isNot = false;
  std::string npcID;
  // A negative bound is open.
  int socialScore = -1;
  int MaxsocialScore = -1;
  std::vector<std::string> tags;
};

struct EffectPrerequest {
  static void Describe(Type<EffectPrerequest>& type);
  bool CheckPrequisites() const;

  bool isNot = false;
  std::string effect;
};

// Rules that, all holding, give a quest this priority.
struct QuestPrerequestLevel {
  static void Describe(Type<QuestPrerequestLevel>& type);
  bool CheckPrequisites() const;

  int priority = 0;
  std::vector<StatPrerequest> stats;
  std::vector<SocialPrerequest> socials;
  std::vector<EffectPrerequest> effects;
  bool isHaveTimeLimit = false;
  // The minimum date leaves a limit unset.
  DateTime minDate;
  DateTime expireDate;
};

struct QuestDependency {
  static void Describe(Type<QuestDependency>& type);

  std::string groupId;
  std::string questId;
  int minGeneratedTimes = 0;
  int minCompletedTimes = 0;
};

struct QuestPrerequest {
  static constexpr int kUnavailable = -1;

  static void Describe(Type<QuestPrerequest>& type);
  // The highest priority among the levels that hold, or kUnavailable.
  int CheckPrequisites(const QuestHistoryData& history) const;

  std::vector<std::string> blockerTags;
  std::vector<QuestDependency> questDependencys;
  std::vector<QuestPrerequestLevel> eventPrerequestLevels = std::vector<QuestPrerequestLevel>(1);
};

}  // namespace hg

#pragma once

#include <memory>

#include "engine/assets/asset.h"
#include "engine/base/ordered_map.h"

namespace hg {

// How many scenarios the player gets. The maximum itself is never drawn.
struct PositionThresholdData {
  static void Describe(Type<PositionThresholdData>& type);

  int minimumPositionCount = 2;
  int maximumPositionCount = 4;
  int easyPositionCount = 1;
};

class MatchPositionConfig final : public Asset {
 public:
  static void Describe(Type<MatchPositionConfig>& type);
  static std::shared_ptr<MatchPositionConfig> Load();

  // The first key above the player's positioning counts.
  OrderedMap<int, PositionThresholdData> PositionThresholdList;
};

struct SubstitutionTimeData {
  static void Describe(Type<SubstitutionTimeData>& type);

  int MinimumSubTime = 0;
  int MaximumSubTime = 0;
};

class MatchSubstitutionConfig final : public Asset {
 public:
  static void Describe(Type<MatchSubstitutionConfig>& type);
  static std::shared_ptr<MatchSubstitutionConfig> Load();

  // Whether the player's match condition is too low to start.
  bool IsPlayerBenched() const;

  int MatchConditionRequiredForSubstitution = 60;
  hg::SubstitutionTimeData SubstitutionTimeData;
};

}  // namespace hg

#pragma once

#include <memory>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/component.h"
#include "game/core/services.h"
#include "game/services/store/goods.h"

namespace hg {

class DateDependentModifierEffect;

// The days of a week of rewards, each with its card in the popup and its flag in the record.
inline constexpr int kDaysOfALoginWeek = 7;
class Image;
class Text;

struct DailyLoginRewardBlock {
  static void Describe(hg::Type<DailyLoginRewardBlock>& type);

  ProductBlockType Type = ProductBlockType::Money;
  ProductBlockSubType SubType = ProductBlockSubType::None;
  std::shared_ptr<Sprite> RewardSprite;
  float Amount = 0;
  // What a booster applies.
  std::shared_ptr<DateDependentModifierEffect> ModifierEffect;
};

// Everything that one day grants.
struct DailyLoginRewardData {
  static void Describe(Type<DailyLoginRewardData>& type);

  std::vector<DailyLoginRewardBlock> DailyLoginRewardBlocks;
};

struct WeeklyLoginRewardPool {
  static void Describe(Type<WeeklyLoginRewardPool>& type);

  std::vector<DailyLoginRewardData> DailyLoginRewards;
};

// The weeks take turns, and start over after the last.
class DailyLoginRewardDataContainer final : public Asset {
 public:
  static void Describe(Type<DailyLoginRewardDataContainer>& type);

  // Null when either index is out of range.
  const DailyLoginRewardData* GetReward(int weekIndex, int dayIndex) const;

  std::vector<WeeklyLoginRewardPool> WeeklyLoginRewardPools;
};

// Rewards for coming back on successive real days, counted once for the whole device. Day i of a week can be claimed
// from i days after the week began until a career loads after its end.
class IDailyLoginManager : public IManager {
 public:
  virtual std::vector<DailyLoginRewardData> GetDailyLoginRewards() const = 0;
  // Null for a day that this week does not have.
  virtual const DailyLoginRewardData* GetDailyLoginRewardData(int dayIndex) const = 0;
  virtual bool CanDailyLoginRewardBeClaimed(int dayIndex) const = 0;
  virtual bool IsDailyLoginRewardClaimed(int dayIndex) const = 0;
  // Grants the day and raises DailyLoginRewardsUpdated; does nothing when it cannot be claimed.
  virtual void ClaimDailyLoginReward(int dayIndex) = 0;
};

// Shows one reward of a day.
class DailyLoginRewardVisual final : public Component {
 public:
  static void Describe(Type<DailyLoginRewardVisual>& type);

  // An amount of 0 shows no number.
  void SetReward(std::shared_ptr<Sprite> rewardSprite, float amount);

 private:
  Handle<Image> _rewardImage;
  Handle<Text> _rewardCountText;
};

}  // namespace hg

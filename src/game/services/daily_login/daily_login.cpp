/*
 * Ties the reward table's types to the reflection system, looks one day up in that table and puts
 * one reward on screen. The table nests weeks, days and blocks, and a week is checked for its
 * length as it is read, so users of a loaded table can count on full weeks. A lookup outside the
 * table gives null instead of failing.
 */
#include "game/services/daily_login/daily_login.h"

#include "engine/assets/assets.h"
#include "engine/base/text.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/player/effects/timed_effects.h"

namespace hg {

void DailyLoginRewardBlock::Describe(hg::Type<DailyLoginRewardBlock>& type) {
  using Self = DailyLoginRewardBlock;
  type.Field("type", &Self::Type).Field("subType", &Self::SubType).Field("rewardSprite", &Self::RewardSprite);
  type.Field("amount", &Self::Amount).Field("modifierEffect", &Self::ModifierEffect);
}

void DailyLoginRewardData::Describe(Type<DailyLoginRewardData>& type) {
  type.Field("blocks", &DailyLoginRewardData::DailyLoginRewardBlocks).Shorthand();
}

void WeeklyLoginRewardPool::Describe(Type<WeeklyLoginRewardPool>& type) {
  type.Field("days", &WeeklyLoginRewardPool::DailyLoginRewards).AfterRead([](const WeeklyLoginRewardPool& week) {
    if (std::ssize(week.DailyLoginRewards) != kDaysOfALoginWeek) {
      Fail("A week of daily rewards has {} days rather than {}.", week.DailyLoginRewards.size(), kDaysOfALoginWeek);
    }
  });
}

void DailyLoginRewardDataContainer::Describe(Type<DailyLoginRewardDataContainer>& type) {
  type.Field("weeks", &DailyLoginRewardDataContainer::WeeklyLoginRewardPools);
}
HG_REGISTER(DailyLoginRewardDataContainer, Asset)

const DailyLoginRewardData* DailyLoginRewardDataContainer::GetReward(int weekIndex, int dayIndex) const {
  // The index is signed, so both ends are tested before the vector is touched: with 4 weeks, 0 to
  // 3 pass.
  if (weekIndex < 0 || weekIndex >= std::ssize(WeeklyLoginRewardPools)) {
    return nullptr;
  }
  const std::vector<DailyLoginRewardData>& days = WeeklyLoginRewardPools[weekIndex].DailyLoginRewards;
  // The pointer leads into the table's own vector, so it is valid only while the table lives and
  // stays unchanged.
  return dayIndex >= 0 && dayIndex < std::ssize(days) ? &days[dayIndex] : nullptr;
}

void DailyLoginRewardVisual::Describe(Type<DailyLoginRewardVisual>& type) {
  type.Field("rewardImage", &DailyLoginRewardVisual::_rewardImage);
  type.Field("rewardCountText", &DailyLoginRewardVisual::_rewardCountText);
}
HG_REGISTER(DailyLoginRewardVisual, Component)

void DailyLoginRewardVisual::SetReward(std::shared_ptr<Sprite> rewardSprite, float amount) {
  _rewardImage->SetSprite(std::move(rewardSprite));
  // A negative amount leaves the text empty too.
  _rewardCountText->SetText(amount > 0 ? ToText(amount) : "");
}

}  // namespace hg

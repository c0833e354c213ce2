#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/date_time.h"
#include "engine/localization/localization.h"
#include "game/core/helpers/rewards.h"
#include "game/core/time/time_utilities.h"
#include "game/player/effects/effect.h"
#include "game/player/requirements/requirement.h"

namespace hg {

class Sprite;

// How long a level rests after a run, and whether an ad may end the rest early.
struct TrainingCooldownData {
  static void Describe(Type<TrainingCooldownData>& type);

  float CooldownAmount = 0;
  TimeChangeTypes CooldownTimeChangeType = TimeChangeTypes::Hour;
  bool IsResettableWithAd = false;
  std::string RewardedAdKey;
};

enum class TrainingMedal { None, Bronze, Silver, Gold };

// One level of a drill family: its scene, what a run costs and skips, its rest, its medals and its locks.
struct TrainingLevelData {
  static void Describe(Type<TrainingLevelData>& type);

  // 3 at gold, 2 at silver, 1 at bronze, else 0; always "at least", whichever way the level counts.
  int GetStarCount(float score) const;
  // The medal a score wins; with `reverse` a lower score is better.
  TrainingMedal MedalFor(float score, bool reverse = false) const;
  const std::vector<std::shared_ptr<IReward>>& RewardsOf(TrainingMedal medal) const;
  const std::vector<std::shared_ptr<EffectBase>>& EffectsOf(TrainingMedal medal) const;
  // Where a score stands on the medal bar, 0 to 1: a third for each medal, and at most 0.33 below bronze.
  float SuccessPercentage(float score) const;
  // The energy a run takes, 0 without a cost.
  float EnergyCost() const;
  // The time that passes when the drill closes, and the rest after a run.
  TimeSpan SkippedTime() const;
  DateTime CooldownEndFrom(DateTime start) const;

  Term Name;
  std::string SceneName;
  int SkippedTimeAmount = 0;
  TimeChangeTypes SkippedTimeChangeType = TimeChangeTypes::Minute;
  hg::TrainingCooldownData TrainingCooldownData;
  std::string HighScoreID;
  RequirementController UnlockRequirement;
  std::vector<std::shared_ptr<IReward>> GoldRewards;
  std::vector<std::shared_ptr<IReward>> SilverRewards;
  std::vector<std::shared_ptr<IReward>> BronzeRewards;
  std::vector<std::shared_ptr<EffectBase>> GoldEffects;
  std::vector<std::shared_ptr<EffectBase>> SilverEffects;
  std::vector<std::shared_ptr<EffectBase>> BronzeEffects;
  std::shared_ptr<IReward> Cost;
  float GoldRequirement = 0;
  float SilverRequirement = 0;
  float BronzeRequirement = 0;
  std::string QuestCompleteSignalId;
};

// A drill family (shooting, positioning, dribbling, technique) and its levels in play order.
class TrainingData final : public Asset {
 public:
  static void Describe(Type<TrainingData>& type);

  // The level whose drill plays in that scene, or null.
  TrainingLevelData* FindLevel(std::string_view sceneName);

  Term Name;
  std::shared_ptr<Sprite> Icon;
  std::shared_ptr<Sprite> MiniIcon;
  std::vector<TrainingLevelData> LevelDatas;
};

// Asks for a number of stars on the level before. Checked without a level it always fails, so content leaves it out.
class PreviousTrainingStarRequirement final : public RequirementCheckStrategy {
 public:
  static void Describe(Type<PreviousTrainingStarRequirement>& type);

  bool Check() const override { return false; }
  bool Check(const TrainingLevelData* previousTrainingLevelData) const;

  int RequiredStarCount = 0;
};

// The family named by the first letter of a drill's scene: "Shooting", "Positioning", "Dribbling", "Technique" or "".
std::string TrainingFamilyName(std::string_view sceneName);

// The best score of a level, 0 before the first run.
float BestScoreOf(const TrainingLevelData& level);

// The days when each level may be played again, saved with the career under the level's scene name.
namespace TrainingCooldowns {
inline constexpr char kContainer[] = "traininglevelcooldown";
// Long past for a level never played.
DateTime UnlockDate(const TrainingLevelData& level);
void SetUnlockDate(const TrainingLevelData& level, DateTime date);
}  // namespace TrainingCooldowns

// "1d 04:05:00".
std::string CooldownText(TimeSpan remaining);

}  // namespace hg

/*
 * Describes the drill content to the reflection system and works out what a level says about a
 * score: its medal, rewards, effects and place on the medal bar, and how much time a run skips.
 * Level data is checked once it has been read, and the calculations then rest on its fields alone.
 * Best scores and cooldown dates are not kept in the level. They are looked up under the level's
 * HighScoreID and its scene name, so changing either text in content cuts the level off from what
 * was saved under the old one.
 */
#include "game/drills/training_levels.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/reflect/type.h"
#include "engine/render/sprite.h"
#include "game/core/data/data_container.h"
#include "game/core/time/game_clock.h"
#include "game/drill_records/high_scores.h"
#include "game/player/player_system.h"
#include "game/player/stats/stat_rewards.h"
#include "game/world/setup/world_setup_manager.h"

namespace hg {
namespace {

// Where the silver and bronze stretches of the medal bar begin and how long each is: a score
// exactly on silver stands at 2/3, one exactly on bronze at 1/3.
constexpr float kTwoThirds = 0.6666667f;
constexpr float kOneThird = 0.33333334f;
// Below bronze the bar stops short of the first third.
constexpr float kBelowBronzeShare = 0.33f;

// Equal bounds give 0 instead of a division by zero. A score of 15 between 10 and 20 gives 0.5.
float ShareBetween(float score, float low, float high) {
  return low == high ? 0 : std::clamp((score - low) / (high - low), 0.0f, 1.0f);
}

// RewardsOf and EffectsOf return references, so the case without a medal needs lists that outlive
// the call.
const std::vector<std::shared_ptr<IReward>> kNoRewards;
const std::vector<std::shared_ptr<EffectBase>> kNoEffects;

constexpr char kFamiliesFolder[] = "Training";

// Every level's best score has its place in the career's record, in the order of the families' files.
std::vector<std::string> LoadedHighScoreIds() {
  std::vector<std::string> ids;
  for (const std::shared_ptr<TrainingData>& family : LoadAll<TrainingData>(kFamiliesFolder)) {
    for (const TrainingLevelData& level : family->LevelDatas) {
      ids.push_back(level.HighScoreID);
    }
  }
  return ids;
}
// Initialized for its side effect: the comma expression hands over the function above and leaves
// true as the value.
const bool kHighScoresNamed = (SetHighScoreIdSource(&LoadedHighScoreIds), true);

// Picks the written field, so that an error points at it. If the value is no map or the field was
// left out, the error points at the whole value.
ValueRef FieldOf(ValueRef written, std::string_view field) {
  const std::optional<ValueRef> member = written.IsMap() ? written.Find(field) : std::nullopt;
  return member ? *member : written;
}

// A level without its best score's id would lose every score, and one whose scene no place loads could not be played.
void CheckLevel(const TrainingLevelData& level, ValueRef written) {
  if (level.HighScoreID.empty()) {
    FieldOf(written, "highScoreID").Fail("a drill level needs the id of its best score");
  }
  if (!LoadRequired<WorldSetupManagerData>(WorldSetupManager::kWorldSetupDataPath)->FindSetup(level.SceneName)) {
    FieldOf(written, "sceneName").Fail(fmt::format("there is no world setup \"{}\"", level.SceneName));
  }
}

}  // namespace

void TrainingCooldownData::Describe(Type<TrainingCooldownData>& type) {
  using Self = TrainingCooldownData;
  type.Field("cooldownAmount", &Self::CooldownAmount).Field("cooldownTimeChangeType", &Self::CooldownTimeChangeType);
  type.Field("isResettableWithAd", &Self::IsResettableWithAd).Field("rewardedAdKey", &Self::RewardedAdKey);
}

void TrainingLevelData::Describe(Type<TrainingLevelData>& type) {
  using Self = TrainingLevelData;
  type.Field("name", &Self::Name).Field("sceneName", &Self::SceneName);
  type.Field("skippedTimeAmount", &Self::SkippedTimeAmount)
      .Field("skippedTimeChangeType", &Self::SkippedTimeChangeType);
  // Content writes this key as "cooldown". The member shares its type's name, which is why the
  // header spells the type with hg::.
  type.Field("cooldown", &Self::TrainingCooldownData).Field("highScoreID", &Self::HighScoreID);
  type.Field("unlockRequirement", &Self::UnlockRequirement);
  type.Field("goldRewards", &Self::GoldRewards).Field("silverRewards", &Self::SilverRewards);
  type.Field("bronzeRewards", &Self::BronzeRewards);
  type.Field("goldEffects", &Self::GoldEffects).Field("silverEffects", &Self::SilverEffects);
  type.Field("bronzeEffects", &Self::BronzeEffects).Field("cost", &Self::Cost);
  type.Field("goldRequirement", &Self::GoldRequirement).Field("silverRequirement", &Self::SilverRequirement);
  type.Field("bronzeRequirement", &Self::BronzeRequirement);
  type.Field("questCompleteSignalId", &Self::QuestCompleteSignalId);
  // The check needs every field filled in, so it is hooked in after the read and not run field by
  // field.
  type.AfterContentRead(&CheckLevel);
}

// Tested from gold down, so the first match wins and content has to keep gold at or above silver
// and silver at or above bronze. With 30, 20 and 10 a score of 25 gives 2.
int TrainingLevelData::GetStarCount(float score) const {
  if (score >= GoldRequirement) {
    return 3;
  }
  if (score >= SilverRequirement) {
    return 2;
  }
  return score >= BronzeRequirement ? 1 : 0;
}

TrainingMedal TrainingLevelData::MedalFor(float score, bool reverse) const {
  // Only the comparison turns round, so the order of the tests below serves both directions. With
  // `reverse` and thresholds of 10, 15 and 20 seconds, a 12 misses gold and wins silver.
  const auto reaches = [score, reverse](float threshold) { return reverse ? score <= threshold : score >= threshold; };
  if (reaches(GoldRequirement)) {
    return TrainingMedal::Gold;
  }
  if (reaches(SilverRequirement)) {
    return TrainingMedal::Silver;
  }
  return reaches(BronzeRequirement) ? TrainingMedal::Bronze : TrainingMedal::None;
}

// The reference points into this level, or at the shared empty list for None. Keep it no longer
// than the level, and copy it before changing the list.
const std::vector<std::shared_ptr<IReward>>& TrainingLevelData::RewardsOf(TrainingMedal medal) const {
  switch (medal) {
    case TrainingMedal::Gold:
      return GoldRewards;
    case TrainingMedal::Silver:
      return SilverRewards;
    case TrainingMedal::Bronze:
      return BronzeRewards;
    case TrainingMedal::None:
      break;
  }
  return kNoRewards;
}

const std::vector<std::shared_ptr<EffectBase>>& TrainingLevelData::EffectsOf(TrainingMedal medal) const {
  switch (medal) {
    case TrainingMedal::Gold:
      return GoldEffects;
    case TrainingMedal::Silver:
      return SilverEffects;
    case TrainingMedal::Bronze:
      return BronzeEffects;
    case TrainingMedal::None:
      break;
  }
  return kNoEffects;
}

// With bronze 10, silver 20 and gold 30, a score of 15 gives 1/3 + 1/3 * 0.5 = 0.5, and a score of
// 5 gives 0.33 * 0.5 = 0.165.
float TrainingLevelData::SuccessPercentage(float score) const {
  if (score >= GoldRequirement) {
    return 1;
  }
  if (score >= SilverRequirement) {
    return kTwoThirds + kOneThird * ShareBetween(score, SilverRequirement, GoldRequirement);
  }
  if (score >= BronzeRequirement) {
    return kOneThird + kOneThird * ShareBetween(score, BronzeRequirement, SilverRequirement);
  }
  // A negative score can get here with a bronze requirement of 0, which must not become the
  // divisor below.
  if (BronzeRequirement == 0) {
    return 0;
  }
  return kBelowBronzeShare * std::clamp(score / BronzeRequirement, 0.0f, 1.0f);
}

float TrainingLevelData::EnergyCost() const {
  // Casting a null cost gives null, so a missing cost and one of another reward type both end at
  // 0. The sign is dropped: a change of -20 reads as 20.
  const auto* change = dynamic_cast<const FloatStatBaseChangeReward*>(Cost.get());
  return change ? std::abs(change->Change) : 0;
}

// Weeks, months and years count as 7, 30 and 365 days whatever the calendar says, so 2 months are
// 60 days.
TimeSpan TrainingLevelData::SkippedTime() const {
  const auto amount = static_cast<double>(SkippedTimeAmount);
  switch (SkippedTimeChangeType) {
    case TimeChangeTypes::Minute:
      return TimeSpan::FromMinutes(amount);
    case TimeChangeTypes::Hour:
      return TimeSpan::FromHours(amount);
    case TimeChangeTypes::Day:
      return TimeSpan::FromDays(amount);
    case TimeChangeTypes::Week:
      return TimeSpan::FromDays(amount * 7);
    case TimeChangeTypes::Month:
      return TimeSpan::FromDays(amount * 30);
    case TimeChangeTypes::Year:
      return TimeSpan::FromDays(amount * 365);
  }
  return {};
}

DateTime TrainingLevelData::CooldownEndFrom(DateTime start) const {
  return AddTime(start, TrainingCooldownData.CooldownAmount, TrainingCooldownData.CooldownTimeChangeType);
}

void TrainingData::Describe(Type<TrainingData>& type) {
  type.Field("name", &TrainingData::Name).Field("icon", &TrainingData::Icon).Field("miniIcon", &TrainingData::MiniIcon);
  type.Field("levelDatas", &TrainingData::LevelDatas);
}
HG_REGISTER(TrainingData, Asset)

TrainingLevelData* TrainingData::FindLevel(std::string_view sceneName) {
  // The first match wins when two levels share a scene. The pointer goes into LevelDatas, so it is
  // lost as soon as that vector grows or shrinks.
  for (TrainingLevelData& level : LevelDatas) {
    if (level.SceneName == sceneName) {
      return &level;
    }
  }
  return nullptr;
}

void PreviousTrainingStarRequirement::Describe(Type<PreviousTrainingStarRequirement>& type) {
  type.Field("requiredStarCount", &PreviousTrainingStarRequirement::RequiredStarCount);
}
HG_REGISTER(PreviousTrainingStarRequirement, RequirementCheckStrategy)

bool PreviousTrainingStarRequirement::Check(const TrainingLevelData* previousTrainingLevelData) const {
  // Without a level before it there are no stars to ask for, so this passes, while the overload
  // without an argument answers false.
  if (!previousTrainingLevelData) {
    return true;
  }
  // Counts the stars of the saved best and not of the latest run. A level never played has a best
  // of 0, which still earns stars where a requirement is 0.
  return previousTrainingLevelData->GetStarCount(BestScoreOf(*previousTrainingLevelData)) >= RequiredStarCount;
}

std::string TrainingFamilyName(std::string_view sceneName) {
  // Calling front() on an empty view is undefined, so an empty name is turned into '\0' and falls
  // through to the default.
  switch (sceneName.empty() ? '\0' : sceneName.front()) {
    case 'S':
      return "Shooting";
    case 'P':
      return "Positioning";
    case 'D':
      return "Dribbling";
    case 'T':
      return "Technique";
    default:
      return {};
  }
}

float BestScoreOf(const TrainingLevelData& level) {
  return PlayerSystem().HighScoreManager().HighScoreController().GetHighScore(level.HighScoreID);
}

DateTime TrainingCooldowns::UnlockDate(const TrainingLevelData& level) {
  // The container and key must match those in SetUnlockDate. Levels that share a scene name also
  // share one date.
  return Service<IDataContainerManager>()->GetDateTimeData(kContainer, level.SceneName, DateTime::MinValue());
}

void TrainingCooldowns::SetUnlockDate(const TrainingLevelData& level, DateTime date) {
  Service<IDataContainerManager>()->SetData(kContainer, level.SceneName, date);
}

std::string CooldownText(TimeSpan remaining) {
  // Full days are split off first and the rest is padded to two digits: 28 hours and 5 minutes
  // print as "1d 04:05:00".
  return fmt::format("{}d {:02}:{:02}:{:02}", remaining.Days(), remaining.Hours(), remaining.Minutes(),
                     remaining.Seconds());
}

}  // namespace hg

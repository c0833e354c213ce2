/*
 * Runs a drill from the opening of its scene to the closing, and pays and charges the player for
 * it. ConstructSystem stops the clock and the energy drain, Init hands the level to the score and
 * reward controllers, and the end of the countdown starts the play. EndTraining records the best
 * score, ReportTotalScore pays the medal and opens the end panel, and DeconstructSystem takes back
 * what ConstructSystem did before it lets the level's time pass. The running score lives in the
 * score controller, while the reward controller keeps the score it last paid for, which the end
 * panel reads.
 */
#include "game/drills/training_manager.h"

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/reflect/type.h"
#include "game/core/quest_signals.h"
#include "game/core/runtime/cursor_service.h"
#include "game/core/signals.h"
#include "game/core/time/game_clock.h"
#include "game/drill_records/high_scores.h"
#include "game/drill_records/training_signals.h"
#include "game/drills/training_panels.h"
#include "game/player/player_system.h"
#include "game/player/stats/modifiers.h"
#include "game/player/stats/needs.h"
#include "game/services/analytics/analytics.h"
#include "game/world/lighting/day_night_cycle.h"

namespace hg {

void ScoreController::Describe(Type<ScoreController>& /*type*/) {}
HG_REGISTER(ScoreController, Component)

void ScoreController::CheckAndUpdateHighscore() {
  if (!_levelData) {
    LogError("A drill's score has no level to keep its best under.");
    return;
  }
  PlayerHighScoreController& scores = PlayerSystem().HighScoreManager().HighScoreController();
  // The comparison is strict, so a tie leaves the record alone, and so does a first run that ends
  // at 0.
  if (scores.GetHighScore(_levelData->HighScoreID) < _currentScore) {
    scores.RegisterScore(_levelData->HighScoreID, _currentScore);
  }
}

void ShootingScoreController::Describe(Type<ShootingScoreController>& /*type*/) {}
HG_REGISTER(ShootingScoreController, ScoreController)

void ShootingScoreController::AddScore(float finishDistance) {
  // The floor holds at each call, so points lost below zero are not owed later: 2, then -5, then
  // +3 ends at 3 and not at 0.
  _currentScore = std::max(_currentScore + finishDistance, 0.0f);
}

void RewardController::Describe(Type<RewardController>& type) {
  type.Field("reverseReward", &RewardController::_reverseReward);
}
HG_REGISTER(RewardController, Component)

void ClaimRewards(const std::vector<std::shared_ptr<IReward>>& rewards, int times) {
  // Pays the whole list once per round, so A and B paid twice go A, B, A, B. With `times` at 0 or
  // below nothing is paid.
  for (int round = 0; round < times; ++round) {
    for (const std::shared_ptr<IReward>& reward : rewards) {
      if (reward) {
        reward->ClaimReward();
      }
    }
  }
}

const TrainingLevelData& RewardController::LevelData() const {
  // Initialize has to come first. The pointer is borrowed from the family's data and not owned
  // here.
  if (!_trainingData) {
    Fail("The reward controller was given no level.");
  }
  return *_trainingData;
}

TrainingMedal RewardController::MedalFor(float score) const {
  return LevelData().MedalFor(score, _reverseReward);
}

std::vector<std::shared_ptr<IReward>> RewardController::CalculateRewards(float score) {
  // Kept for Score and GetSuccessPercentage, which report on the run last paid for and on a score
  // of 0 before that.
  _score = score;
  const TrainingLevelData& level = LevelData();
  _multiplier = PlayerSystem().StatManager().statMultiplierValue;
  // A copy, so the caller can add to the list without changing the level's own rewards.
  std::vector<std::shared_ptr<IReward>> rewards = level.RewardsOf(MedalFor(score));
  ClaimRewards(rewards, _multiplier);
  _multiplier = PlayerSystem().StatManager().statMultiplierValue;
  // The cost is claimed like a reward but outside the multiplier, and a run that won no medal is
  // charged as well.
  if (level.Cost) {
    level.Cost->ClaimReward();
  }
  return rewards;
}

float RewardController::GetSuccessPercentage() const {
  return LevelData().SuccessPercentage(_score);
}

void TrainingManager::Describe(Type<TrainingManager>& type) {
  using Self = TrainingManager;
  type.Field("trainingCanvas", &Self::_trainingCanvas).Field("scoreController", &Self::_scoreController);
  type.Field("rewardController", &Self::_rewardController).Field("trainingData", &Self::_trainingData);
  type.Field("trainingLevelIndex", &Self::_trainingLevelIndex);
}
HG_REGISTER(TrainingManager, Component, IWorldSystemToGameWorld)

const TrainingLevelData& TrainingManager::LevelData() const {
  if (!_trainingData || _trainingLevelIndex < 0 ||
      _trainingLevelIndex >= static_cast<int>(_trainingData->LevelDatas.size())) {
    Fail("The drill {} has no level {} in its family.", Owner().Name(), _trainingLevelIndex);
  }
  return _trainingData->LevelDatas[static_cast<size_t>(_trainingLevelIndex)];
}

void TrainingManager::Init() {
  // Both controllers keep the address of this level inside the family's vector, so LevelDatas must
  // not be resized while the drill is open.
  _rewardController->Initialize(LevelData());
  _scoreController->Initialize(LevelData());
  RegisterToPauseService();
  Signals().SubscribeTo<TrainingStartCountdownEnded>(
      this, [this](const TrainingStartCountdownEnded&) { OnCountdownEnded(); });
  // The keys stay open until DeconstructSystem closes them.
  _input.Open("PlayerFootballGroup");
}

void TrainingManager::OnCountdownEnded() {
  // One countdown starts one drill: with the subscription left in place, a second signal would
  // call StartTraining again.
  Signals().UnsubscribeFrom<TrainingStartCountdownEnded>(this);
  // Set before the virtual call, so that an override of StartTraining already finds IsStarted
  // true.
  _isStarted = true;
  StartTraining();
}

void TrainingManager::ConstructSystem() {
  _isConstructed = true;
  GameClock()->PauseTime();
  // The pitch's sky and sun show the hour at which he came, which stands still while he trains.
  if (const Handle<DayNightCycleHandler> sky = Owner().GetComponentInChildren<DayNightCycleHandler>()) {
    sky->ConstructSystem();
  }
  const auto drain = PlayerSystem().StatManager().GetStatChangeOvertimeHandler<EnergyStat>();
  if (drain) {
    auto still = std::make_shared<FloatStatModifier>();
    // DeconstructSystem takes the modifier off by this same key. If the two differed, the drain
    // would stay still after the drill.
    still->SourceID = LevelData().Name.key;
    still->StatType = &TypeOf<EnergyStat>();
    still->ModifierOperationType = ModifierOperationType::Equals;
    still->Value = 0;
    drain->AddValueModifier(still);
  }
}

void TrainingManager::DeconstructSystem() {
  // Tests and clears the flag in one step, so a second call, or one without ConstructSystem before
  // it, does nothing. Otherwise the level's time would pass twice and its effects would be added
  // twice.
  if (!std::exchange(_isConstructed, false)) {
    return;
  }
  const TrainingLevelData& level = LevelData();
  if (const Handle<DayNightCycleHandler> sky = Owner().GetComponentInChildren<DayNightCycleHandler>()) {
    sky->DeconstructSystem();
  }
  GameClock()->ResumeTime();
  if (const auto drain = PlayerSystem().StatManager().GetStatChangeOvertimeHandler<EnergyStat>()) {
    drain->RemoveValueModifier(level.Name.key);
  }
  // Comes after the clock has been resumed and the modifier taken off, so that neither is in force
  // for the time skipped here.
  GameClock()->PassTime(level.SkippedTimeAmount, level.SkippedTimeChangeType);
  _input.Close();
  // Added after the skipped time, so PassTime runs without them. The medal is worked out from the
  // score as it stands now, whether or not ReportTotalScore was called.
  for (const std::shared_ptr<EffectBase>& effect :
       level.EffectsOf(_rewardController->MedalFor(_scoreController->GetScore()))) {
    if (effect) {
      // The player gets a copy, since the effect object itself belongs to the level's content and
      // serves the next run too.
      PlayerEffectController().AddEffect(effect->Copy());
    }
  }
}

void TrainingManager::StartTraining() {
  Signals().Raise(TrainingStarted{});
  SendAnalytics(AnalyticEvents::TrainingStart(GetSystemName()));
}

void TrainingManager::SendCompletionSignals() const {
  SendQuestSignal("Training", LevelData().QuestCompleteSignalId);
  SendQuestSignal("Training", "CompleteTraining");
}

void TrainingManager::EndTraining() {
  SendCompletionSignals();
  // Written before TrainingEnded goes out, so that a listener asking for the best score finds this
  // run counted.
  _scoreController->CheckAndUpdateHighscore();
  Signals().Raise(TrainingEnded{});
  SendAnalytics(AnalyticEvents::TrainingEnd(GetSystemName()));
}

void TrainingManager::ReportTotalScore() {
  // Must come before the switch: the end panel reads the score that CalculateRewards keeps, and
  // would otherwise show that of an earlier payout, or 0.
  std::vector<std::shared_ptr<IReward>> rewards = _rewardController->CalculateRewards(_scoreController->GetScore());
  Handle<EndPanel> endPanel = _trainingCanvas->Switch<EndPanel>(UIIDs::kTrainingEndPanel);
  if (const std::shared_ptr<IReward>& cost = LevelData().Cost) {
    // Added for display only, because CalculateRewards has already claimed it.
    rewards.push_back(cost);
  }
  endPanel->SetEarnedRewards(rewards);
}

void TrainingManager::ResetBehindFade(std::function<void()> whileDark, std::function<void()> whenClear) {
  const Handle<TrainingFadePanel> fade = _trainingCanvas->Show<TrainingFadePanel>(UIIDs::kTrainingFadePanel);
  _fadePanel = fade;
  // Each step starts from the end of the one before: fade out, `whileDark`, fade in, hide the
  // panel, `whenClear`. Both functions are called without a check, so neither may be empty.
  fade->FadeOut(Bind(this, [this, fade, whileDark = std::move(whileDark), whenClear = std::move(whenClear)] {
    whileDark();
    fade->FadeIn(Bind(this, [this, fade, whenClear] {
      _trainingCanvas->HidePanel(*fade);
      whenClear();
    }));
  }));
}

void TrainingManager::ShowCursor() {
  // Both requests are made in this drill's name, and OnDestroy takes them back.
  CursorService::FreeCursorRequest(this);
  CursorService::ShowCursorRequest(this);
}

void TrainingManager::OnDestroy() {
  UnregisterFromPauseService();
  // Still needed when the scene closes during the countdown, since OnCountdownEnded has not
  // dropped the subscription by then.
  Signals().UnsubscribeFrom<TrainingStartCountdownEnded>(this);
  CursorService::RemoveLockCursorRequest(this);
  CursorService::RemoveVisibilityCursorRequest(this);
}

}  // namespace hg

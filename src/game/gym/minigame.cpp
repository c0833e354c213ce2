/*
 * Takes a workout from the choice of difficulty through a countdown and the running game to its
 * payout and end popup. _state decides what a call may do: it goes from Idle through
 * DifficultySelection, StartSequence, Running and EndSequence back to Idle. The runner plays the
 * game itself, while this code times the stages, pays the highest tier reached, keeps the best
 * results and tells the station. From the start command until the workout ends, energy is held and
 * the game is registered for pausing, and the ways out through FinishMinigame and CancelMinigame
 * undo both.
 */
#include "game/gym/minigame.h"

#include <cmath>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/reflect/type.h"
#include "engine/render/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "game/core/data/data_container.h"
#include "game/core/data/data_manager.h"
#include "game/core/quest_signals.h"
#include "game/core/runtime/cursor_service.h"
#include "game/football/football_system.h"
#include "game/football/player_model_manager.h"
#include "game/gym/difficulty_menu.h"
#include "game/gym/end_popup.h"
#include "game/gym/minigame_station.h"
#include "game/player/stats/modifiers.h"
#include "game/player/stats/player_stat_manager.h"
#include "game/player/stats/stat_rewards.h"
#include "game/ui/widgets/xp_level_up_popup.h"
#include "game/world/audio/audio_manager.h"

namespace hg {
namespace {

// The signals of this group are keyed by the minigame's id followed directly by the difficulty's
// id.
constexpr const char* kQuestGroup = "GymMinigame";
// A best is a score from nothing up, far below this; its stars are one for each trophy, of which a difficulty has at
// most this many.
constexpr float kMostScore = 1e9f;
// Used for the bound on saved stars and for the check on a difficulty's trophies, which have to
// agree.
constexpr int kMostStars = 3;
// Saved bests beyond those refuse the career's save as it is read, rather than wait for the gym.
const bool kBestsBounded = (BoundSavedValues(Minigame::kHighestScorePrefix, 0, kMostScore),
                            BoundSavedValues(Minigame::kStarCountPrefix, 0, kMostStars), true);

template <class T>
bool Is(const IReward& reward) {
  // A type derived from T matches as well.
  return dynamic_cast<const T*>(&reward) != nullptr;
}

}  // namespace

void MinigameReward::Describe(Type<MinigameReward>& type) {
  type.Field("minPointValueRequired", &MinigameReward::MinPointValueRequired)
      .Field("rewards", &MinigameReward::Rewards);
}

void MinigameReward::ClaimReward() const {
  // Pays on every call and keeps no record of it, so the caller has to claim a tier once per
  // workout. Empty entries are skipped.
  for (const std::shared_ptr<IReward>& reward : Rewards) {
    if (reward) {
      reward->ClaimReward();
    }
  }
}

bool MinigameReward::ContainsReward(const std::function<bool(const IReward&)>& predicate) const {
  // An empty predicate finds nothing, and empty entries never reach it.
  return predicate && std::ranges::any_of(Rewards, [&](const auto& reward) { return reward && predicate(*reward); });
}

void MinigameComboIncrement::Describe(Type<MinigameComboIncrement>& type) {
  type.Field("lowerThreshold", &MinigameComboIncrement::LowerThreshold)
      .Field("reward", &MinigameComboIncrement::Reward)
      .Field("writingScale", &MinigameComboIncrement::WritingScale);
}

void MinigameDifficulty::Describe(Type<MinigameDifficulty>& type) {
  using Self = MinigameDifficulty;
  type.Field("difficultyId", &Self::DifficultyId).Field("difficultyName", &Self::DifficultyName);
  type.Field("gameDuration", &Self::GameDuration).Field("difficultyColor", &Self::DifficultyColor);
  type.Field("rewards", &Self::Rewards).Field("requirementController", &Self::RequirementController);
  type.Field("comboIncrements", &Self::ComboIncrements);
  // Checked as the asset is read. A fourth trophy could earn four stars, which the bound on saved
  // stars would refuse when the save is read again.
  type.AfterRead([](const MinigameDifficulty& difficulty) {
    if (difficulty.Rewards.size() > kMostStars) {
      Fail("The difficulty \"{}\" has {} trophies, and a workout gives at most {} stars.", difficulty.DifficultyId,
           difficulty.Rewards.size(), kMostStars);
    }
  });
}
HG_REGISTER(MinigameDifficulty, Asset)

void MinigamePlayer::Describe(Type<MinigamePlayer>& type) {
  type.Field("animator", &MinigamePlayer::_animator).Field("model", &MinigamePlayer::_model);
}
HG_REGISTER(MinigamePlayer, Component)

void MinigamePlayer::Resume() {
  if (_animator) {
    _animator->SetEnabled(true);
  }
}

void MinigamePlayer::Pause() {
  if (_animator) {
    _animator->SetEnabled(false);
  }
}

Animator* MinigamePlayer::GetAnimator() const {
  return _animator.Get();
}

void MinigamePlayer::SetTrigger(const std::string& name) const {
  if (_animator) {
    _animator->SetTrigger(name);
  }
}

void MinigamePlayer::BeginStartSequence(float /*waitDuration*/) {
  SetShown(true);
  // The model is dressed at the first start and keeps that look for later ones. The model is
  // tested first, so while it is missing the flag stays false and a later start can still dress
  // it.
  if (_model && !std::exchange(_isDressed, true)) {
    FootballSystem().PlayerModelManager().DressAsPlayer(_model);
  }
}

void MinigamePlayer::SetShown(bool shown) const {
  if (_model) {
    _model->SetActive(shown);
  }
}

void Minigame::Describe(Type<Minigame>& type) {
  type.Field("minigameId", &Minigame::_minigameId).Field("minigameTitle", &Minigame::_minigameTitle);
  type.Field("minigameRunner", &Minigame::_runner).Field("coutdownText", &Minigame::_coutdownText);
  type.Field("difficultySelectionMenu", &Minigame::_difficultySelectionMenu);
  type.Field("cameraController", &Minigame::_cameraController).Field("endPopUp", &Minigame::_endPopUp);
  type.Field("levelUpPopup", &Minigame::_levelUpPopup).Field("difficulties", &Minigame::_difficulties);
  type.Field("startSequenceDuration", &Minigame::_startSequenceDuration);
  type.Field("successSoundId", &Minigame::_successSoundId).Field("failSoundId", &Minigame::_failSoundId);
  type.Field("visual", &Minigame::_visual).Field("icon", &Minigame::_icon);
  type.Method("FinishCommand", &Minigame::FinishCommand);
}
HG_REGISTER(Minigame, Component)

IMinigameRunner& Minigame::Runner() const {
  // The runner has to be set, as the stages call it without a check. The level-up popup and the
  // countdown text are tested and may be left out.
  return *_runner;
}

MinigameCameraController& Minigame::CameraController() const {
  return *_cameraController;
}

DifficultySelectionMenuUX& Minigame::DifficultySelectionMenu() const {
  return *_difficultySelectionMenu;
}

void Minigame::Initialize(MinigameStation& station) {
  _station = &station;
  _difficultySelectionMenu->Initialize(*this);
  _difficultySelectionMenu->SetExitButtonListener(Bind(this, [this] {
    // Leaving from the menu goes through the station, and _state is not touched here.
    if (_station) {
      _station->ExitStation();
    }
  }));
  _runner->Initialize();
  // Comes after the menu and the runner have been initialised, since it calls both.
  RestoreInitialState();
  MiniGameInitialized.Raise();
}

void Minigame::Dispose() {
  _runner->Dispose();
}

// Resets the stage and what is on screen. It does not release the energy hold or the cursor, so
// callers that cancel a workout do that themselves.
void Minigame::RestoreInitialState() {
  _state = MinigameState::Idle;
  _runner->RestoreInitialState();
  _cameraController->Reset();
  _difficultySelectionMenu->HideSelectionUI();
  SetCountdownVisible(false);
  _endPopUp->Hide();
  if (_levelUpPopup) {
    _levelUpPopup->CancelUpgradeProcess();
  }
}

void Minigame::StartMinigameCommand(MinigameStation& station) {
  // A workout under way ignores the command, so it cannot be thrown back to the menu by a second
  // one.
  if (_state != MinigameState::Idle) {
    return;
  }
  _station = &station;
  HoldEnergy();
  // The flag pairs this with the Unregister in ReleaseEnergyHold, so the minigame is registered
  // once at a time.
  if (!std::exchange(_registered, true)) {
    PauseService::Register(this);
  }
  _state = MinigameState::DifficultySelection;
  _difficultySelectionMenu->ShowSelectionUI();
  FreeCursor();
}

void Minigame::DifficultySelected(std::shared_ptr<const MinigameDifficulty> difficulty) {
  // Set before the start sequence, because the runner is where the tiers and combo steps are read
  // from later.
  _runner->SetDifficulty(std::move(difficulty));
  _difficultySelectionMenu->HideSelectionUI();
  BeginStartSequence(_startSequenceDuration);
  // The cursor was freed for the menu; it is given back as the countdown starts, and asked for
  // again with the end popup.
  WithdrawCursor();
}

void Minigame::BeginStartSequence(float wait) {
  _state = MinigameState::StartSequence;
  SetCountdownVisible(true);
  _runner->BeginStartSequence(wait);
  _cameraController->SetCameraIndex(MinigameCameraController::kFixedCamInd);
  // A countdown still running would reach its own end and start the game a second time.
  _countdown.Stop();
  _countdown = CountDown(wait);
}

Task<> Minigame::CountDown(float wait) {
  float elapsed = 0;
  // Time counts in frames that begin unpaused, so a pause holds the countdown where it is. A wait
  // of 0 or less skips the loop and goes on to the start.
  while (elapsed < wait) {
    if (!_isPaused) {
      if (_coutdownText) {
        // Rounded up, so the text goes from the full number down to 1 and does not show 0 within
        // the loop: with a duration of 3, it reads 3 at 0.5 seconds and 1 at 2.2. This relies on
        // the wait being the start duration, as DifficultySelected passes it.
        _coutdownText->SetText(std::to_string(static_cast<int>(std::ceil(_startSequenceDuration - elapsed))));
      }
      co_await NextFrame();
      elapsed += Time::Delta();
    } else {
      // A paused countdown still gives up the frame; without this the loop would spin and never
      // let the pause end.
      co_await NextFrame();
    }
  }
  SetCountdownVisible(false);
  _runner->FinishStartSequence();
  _cameraController->SetCameraIndex(MinigameCameraController::kSmoothCamInd);
  StartMinigame();
}

void Minigame::StartMinigame() {
  _station->MinigameStarted(*this);
  _runner->StartGame(*this);
  // Set after StartGame returns, so OnUpdate does not update a game that is still being set up.
  _state = MinigameState::Running;
  MinigameStarted.Raise();
}

void Minigame::OnUpdate() {
  if (!_isPaused && _state == MinigameState::Running) {
    _runner->UpdateMinigame(Time::Delta());
  }
}

void Minigame::FinishCommand() {
  // Nothing has been played yet, so there is no score to pay, and the way out is through the
  // station.
  if (_state == MinigameState::DifficultySelection || _state == MinigameState::StartSequence) {
    if (_station) {
      _station->ExitStation();
    }
    return;
  }
  _runner->FinishGame();
  RunExitSequence();
}

void Minigame::EndNow() {
  switch (_state) {
    case MinigameState::Idle:
      break;
    case MinigameState::DifficultySelection:
    case MinigameState::StartSequence:
      FinishCommand();
      break;
    case MinigameState::Running:
      // FinishCommand pays and opens the end popup, and EndWorkout closes it at once, so the
      // result counts without waiting for a button.
      FinishCommand();
      EndWorkout();
      break;
    // The workout was paid when this stage began. Going through FinishCommand here would pay it
    // again.
    case MinigameState::EndSequence:
      EndWorkout();
      break;
  }
}

void Minigame::RunExitSequence() {
  _state = MinigameState::EndSequence;
  _runner->BeginExitSequence();
  const float score = _runner->GetScore();
  const MinigameDifficulty* difficulty = _runner->GetMinigameDifficulty();
  // Without a difficulty there are no tiers, so nothing is paid, saved or shown.
  if (!difficulty) {
    LogError("The {} workout ended without a difficulty.", _minigameId);
    return;
  }
  // The combo bonus follows the best combo of the workout, not the one held at its end.
  const MinigameComboIncrement step = GetComboIncrement(_runner->GetMaxCombo());
  // Looks through the tiers before one is chosen, because the level-up popup is initialised ahead
  // of the claim and asked about the stats after it.
  const bool paysExperience = std::ranges::any_of(difficulty->Rewards, [](const MinigameReward& tier) {
    return tier.ContainsReward([](const IReward& reward) { return Is<FloatStatXpReward>(reward); });
  });
  if (paysExperience && _levelUpPopup) {
    _levelUpPopup->Initialize(MinigamePlace::Gym);
  }
  int stars = 0;
  const MinigameReward* tier = ClaimRewords(*difficulty, score, step, stars);
  RecordBest(*difficulty, score, stars);

  EndPopUpUX::StatChanges changes;
  bool leveledUp = false;
  if (tier) {
    // The lists in changes run side by side, one entry in each per reward. An empty reward is
    // skipped for all of them, or the lines would no longer match.
    for (const std::shared_ptr<IReward>& reward : tier->Rewards) {
      if (!reward) {
        continue;
      }
      changes.titles.push_back(reward->StatNameString());
      changes.types.push_back(reward->StatTypeString());
      changes.values.push_back(reward->ValueString());
      changes.comboBonuses.push_back(step.Reward);
      changes.rewards.push_back(reward);
      if (const auto* experience = dynamic_cast<const FloatStatXpReward*>(reward.get()); experience && _levelUpPopup) {
        // Written with |= so that the call is made for each experience reward, also after an
        // earlier one has already levelled up.
        leveledUp |= _levelUpPopup->AddXpEarnedStat(experience->Stat);
      }
    }
    PlaySound(_successSoundId);
  } else {
    PlaySound(_failSoundId);
  }
  // Rebuilt for each workout in the order of the tiers, so the popup's trophies line up with the
  // star count.
  _thresholds.clear();
  for (const MinigameReward& reward : difficulty->Rewards) {
    _thresholds.push_back(reward.MinPointValueRequired);
  }

  // Set before SetScore starts the animated count. Without a level-up an empty function is stored,
  // which also replaces the one from an earlier workout.
  _endPopUp->SetDisplayFinished(leveledUp ? std::function<void()>(Bind(this, [this] { Run(ShowLevelUps()); }))
                                          : std::function<void()>());
  _endPopUp->Show();
  _endPopUp->SetDifficulty(difficulty->DifficultyId);
  _endPopUp->SetDisplayName(difficulty->DifficultyName.Text());
  // The thresholds come before the score, since the bar places the score among them.
  _endPopUp->SetTrophyValues(_thresholds);
  _endPopUp->SetScore(score, true);
  if (tier) {
    _endPopUp->SetStatChanges(changes);
  } else {
    _endPopUp->ClearStatChanges();
  }
  // Both buttons end the workout in the same way; neither starts another one from here.
  _endPopUp->SetExitButtonAction(Bind(this, &Minigame::EndWorkout));
  _endPopUp->SetPlayAgainButtonAction(Bind(this, &Minigame::EndWorkout));
  FreeCursor();
}

Task<> Minigame::ShowLevelUps() {
  _endPopUp->DisableButtons();
  // The buttons come back when this scope is left. The level-up popup needs no check below, as
  // leveledUp becomes true only when there is one.
  ScopeExit enable(this, [this] { _endPopUp->EnableButtons(); });
  co_await _levelUpPopup->StartLevelUpDisplayRoutine();
}

const MinigameReward* Minigame::ClaimRewords(const MinigameDifficulty& difficulty, float points,
                                             const MinigameComboIncrement& step, int& stars) {
  // Sent with the points of any workout, also one that reaches no tier.
  SendQuestSignal(kQuestGroup, _minigameId + difficulty.DifficultyId, points);
  stars = 0;
  // Searches from the last tier down and pays the first that the points reach, so the tiers must
  // stand in rising order. If the second of three is the highest reached, its index 1 gives 2
  // stars, and the first tier is not paid as well.
  for (int index = static_cast<int>(difficulty.Rewards.size()) - 1; index >= 0; --index) {
    const MinigameReward& tier = difficulty.Rewards[index];
    if (!tier.CheckPoint(points)) {
      continue;
    }
    tier.ClaimReward();
    stars = index + 1;
    if (step.Reward > 0) {
      for (const std::shared_ptr<IReward>& reward : tier.Rewards) {
        // An empty entry casts to null and is passed over. The combo bonus is a further claim on
        // the same stat: with a step reward of 0.5 and two such rewards in the tier, each of the
        // two stats gets 0.5 more.
        if (const auto* change = dynamic_cast<const FloatStatBaseChangeReward*>(reward.get())) {
          FloatStatBaseChangeReward bonus;
          bonus.Stat = change->Stat;
          bonus.Change = step.Reward;
          bonus.ClaimReward();
        }
      }
    }
    // Points into the difficulty, so it must not be kept longer than that. Null means that no tier
    // was reached.
    return &tier;
  }
  return nullptr;
}

void Minigame::RecordBest(const MinigameDifficulty& difficulty, float score, int stars) {
  IDataContainerManager& data = *Service<IDataContainerManager>();
  const std::string scoreKey = kHighestScorePrefix + difficulty.DifficultyId;
  // A first workout stores its score and stars even when they are 0.
  data.GetFloatData(_minigameId, scoreKey, score);
  // An equal score writes nothing. A saved value out of range is read as 0, so a score above 0
  // replaces it.
  if (score > SavedBestScore(difficulty.DifficultyId)) {
    data.SetData(_minigameId, scoreKey, score);
  }
  const std::string starKey = kStarCountPrefix + difficulty.DifficultyId;
  data.GetIntData(_minigameId, starKey, stars);
  // Stars and score are kept apart, each as its own best, so the two may come from different
  // workouts.
  if (SavedStarCount(difficulty.DifficultyId) < stars) {
    data.SetData(_minigameId, starKey, stars);
  }
}

float Minigame::SavedBestScore(const std::string& difficultyId) const {
  const std::string key = kHighestScorePrefix + difficultyId;
  const float best = Service<IDataContainerManager>()->GetFloatData(_minigameId, key, 0);
  // Asks whether the value is in range and negates that, so NaN, which fails both comparisons, is
  // refused too.
  if (!(best >= 0 && best <= kMostScore)) {
    LogWarning("The saved {} of {} is {}, which no workout scores, and is read as none.", key, _minigameId, best);
    return 0;
  }
  return best;
}

int Minigame::SavedStarCount(const std::string& difficultyId) const {
  const std::string key = kStarCountPrefix + difficultyId;
  const int stars = Service<IDataContainerManager>()->GetIntData(_minigameId, key, 0);
  // A difficulty's tiers give its stars, one for each.
  const auto difficulty =
      std::ranges::find(_difficulties, difficultyId, [](const auto& candidate) { return candidate->DifficultyId; });
  // An id missing from the list allows 0 stars. This is tighter than the bound at loading: for a
  // difficulty with two tiers, a saved 3 passes there and is refused here.
  const int most = difficulty == _difficulties.end() ? 0 : static_cast<int>((*difficulty)->Rewards.size());
  if (stars < 0 || stars > most) {
    LogWarning("The saved {} of {} is {}, outside 0..{}, and is read as none.", key, _minigameId, stars, most);
    return 0;
  }
  return stars;
}

void Minigame::EndWorkout() {
  _endPopUp->Hide();
  FinishMinigame();
  WithdrawCursor();
}

void Minigame::FinishMinigame() {
  // Idle comes first, so if the runner or the station calls EndNow in answer, it finds no workout
  // left to end.
  _state = MinigameState::Idle;
  _runner->FinishExitSequnece();
  if (_station) {
    _station->FinishMinigame();
  }
  ReleaseEnergyHold();
  WithdrawCursor();
}

void Minigame::CancelMinigame() {
  switch (_state) {
    case MinigameState::Idle:
      break;
    // The menu is still open at this stage, so the cursor it freed has to be withdrawn. In the
    // start sequence that has already happened.
    case MinigameState::DifficultySelection:
      RestoreInitialState();
      WithdrawCursor();
      break;
    case MinigameState::StartSequence:
      _runner->CancelStartSequence();
      // Stopped before the reset, or the countdown would go on and start the game that was just
      // cancelled.
      _countdown.Stop();
      RestoreInitialState();
      break;
    case MinigameState::Running:
      // The exit sequence is not run, so a cancelled game pays nothing and saves no best.
      _runner->FinishGame();
      RestoreInitialState();
      MinigameFinished.Raise();
      WithdrawCursor();
      break;
    case MinigameState::EndSequence:
      FinishMinigame();
      // FinishMinigame leaves the end popup open, and this hides it.
      RestoreInitialState();
      break;
  }
  // Reached from each state. The _registered flag keeps the second release after FinishMinigame
  // from unregistering twice.
  ReleaseEnergyHold();
}

MinigameComboIncrement Minigame::GetComboIncrement(int combo, int& index) const {
  const MinigameDifficulty* difficulty = _runner->GetMinigameDifficulty();
  const int count = difficulty ? static_cast<int>(difficulty->ComboIncrements.size()) : 0;
  // Goes from the last step down, so the steps must stand in rising order of LowerThreshold. With
  // thresholds of 5, 10 and 20, a combo of 12 gives index 1.
  for (index = count - 1; index >= 0; --index) {
    if (combo >= difficulty->ComboIncrements[index].LowerThreshold) {
      return difficulty->ComboIncrements[index];
    }
  }
  // Below the first step, or without a difficulty, the index is -1 and the step is neutral: no
  // reward, and writing at its normal scale.
  index = -1;
  return {.LowerThreshold = 0, .Reward = 0, .WritingScale = 1};
}

MinigameComboIncrement Minigame::GetComboIncrement(int combo) const {
  int index = -1;
  return GetComboIncrement(combo, index);
}

std::string Minigame::GetHighestScore(const std::string& difficultyId) {
  // The fraction is cut off, so 12.9 reads as 12. SavedBestScore stays within 0 and kMostScore,
  // which fits an int.
  return std::to_string(static_cast<int>(SavedBestScore(difficultyId)));
}

int Minigame::GetStarCount(const std::string& difficultyId) {
  return SavedStarCount(difficultyId);
}

void Minigame::Pause() {
  // The flag holds the countdown and OnUpdate; the runner is told separately to halt what it moves
  // by itself.
  _isPaused = true;
  _runner->Pause();
}

void Minigame::Resume() {
  _isPaused = false;
  _runner->Resume();
}

void Minigame::HoldEnergy() const {
  PlayerStatManager& stats = Service<IPlayerSystemManager>()->StatManager();
  if (const auto drain = stats.GetStatChangeOvertimeHandler<EnergyStat>()) {
    // Fixes the energy's change over time at 0. The minigame's id marks the modifier, and
    // ReleaseEnergyHold removes it by that id, so both must use the same one.
    drain->AddValueModifier(
        MakeModifier<FloatStatModifier>(&TypeOf<EnergyStat>(), ModifierOperationType::Equals, 0, _minigameId));
  }
}

void Minigame::ReleaseEnergyHold() {
  // Looked up and tested, so the release also works when there is no player system, and the pause
  // registration below is still undone.
  if (const auto players = FindService<IPlayerSystemManager>()) {
    if (const auto drain = players->StatManager().GetStatChangeOvertimeHandler<EnergyStat>()) {
      drain->RemoveValueModifier(_minigameId);
    }
  }
  if (std::exchange(_registered, false)) {
    PauseService::Unregister(this);
  }
}

void Minigame::FreeCursor() const {
  // Freeing and showing are separate requests, both made in this object's name. WithdrawCursor has
  // to take back the two of them.
  CursorService::FreeCursorRequest(this);
  CursorService::ShowCursorRequest(this);
}

void Minigame::WithdrawCursor() const {
  CursorService::RemoveLockCursorRequest(this);
  CursorService::RemoveVisibilityCursorRequest(this);
}

void Minigame::SetCountdownVisible(bool visible) const {
  if (_coutdownText) {
    _coutdownText->Owner().SetActive(visible);
  }
}

}  // namespace hg

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/localization/localization.h"
#include "engine/reflect/enum.h"
#include "engine/scene/component.h"
#include "engine/scene/wired_event.h"
#include "game/core/helpers/rewards.h"
#include "game/core/runtime/pause_service.h"
#include "game/player/player_system.h"
#include "game/player/requirements/requirement.h"

namespace hg {

class Animator;
class DifficultySelectionMenuUX;
class EndPopUpUX;
class IMinigameRunner;
class Minigame;
class MinigameCameraController;
class MinigameStation;
class Sprite;
class Text;
class XpLevelUpPopup;

enum class MinigameState { Idle = 0, DifficultySelection = 1, StartSequence = 2, Running = 3, EndSequence = 4 };
HG_ENUM(MinigameState, Idle, DifficultySelection, StartSequence, Running, EndSequence)

// One point tier of a difficulty: reaching its points pays its rewards.
struct MinigameReward {
  static void Describe(Type<MinigameReward>& type);

  bool CheckPoint(float points) const { return points >= MinPointValueRequired; }
  void ClaimReward() const;
  bool ContainsReward(const std::function<bool(const IReward&)>& predicate) const;

  float MinPointValueRequired = 0;
  std::vector<std::shared_ptr<IReward>> Rewards;
};

// A bonus step for a long run of right presses.
struct MinigameComboIncrement {
  static void Describe(Type<MinigameComboIncrement>& type);

  int LowerThreshold = 50;
  // Added once more to each stat that a claimed tier raises.
  float Reward = 0.5f;
  // The combo counter's scale while the step applies.
  float WritingScale = 1;
};

// How long a game lasts, what its tiers pay and who may play it. The games derive their own tuning from it.
class MinigameDifficulty : public Asset {
 public:
  static void Describe(Type<MinigameDifficulty>& type);

  bool CheckRequirements() const { return RequirementController.CheckRequirements(); }
  std::string GetFailedDescription() const { return RequirementController.GetFailedDescription().value_or(""); }
  template <class T>
  Handle<T> GetPlayerStat() const {
    return PlayerStatController().GetStat<T>();
  }

  std::string DifficultyId = "Normal";
  Term DifficultyName{"Normal"};
  float GameDuration = 60;
  Color DifficultyColor = Color::White();
  std::vector<MinigameReward> Rewards;
  hg::RequirementController RequirementController;
  std::vector<MinigameComboIncrement> ComboIncrements;
};

// What every gym game does for the state machine that runs it.
class IMinigameRunner {
 public:
  virtual ~IMinigameRunner() = default;

  virtual Minigame* GetMinigame() const = 0;
  virtual const MinigameDifficulty* GetMinigameDifficulty() const = 0;
  virtual void Initialize() = 0;
  virtual void Dispose() = 0;
  virtual void RestoreInitialState() = 0;
  virtual void SetDifficulty(std::shared_ptr<const MinigameDifficulty> difficulty) = 0;
  virtual void StartGame(Minigame& minigame) = 0;
  virtual void FinishGame() = 0;
  virtual void UpdateMinigame(float deltaTime) = 0;
  virtual void BeginStartSequence(float waitDuration) = 0;
  virtual void FinishStartSequence() = 0;
  virtual void CancelStartSequence() = 0;
  virtual void BeginExitSequence() = 0;
  virtual void FinishExitSequnece() = 0;
  virtual float GetScore() const = 0;
  virtual void Resume() = 0;
  virtual void Pause() = 0;
  virtual void SetScore(float score) = 0;
  virtual int GetMaxCombo() const = 0;
};

// The athlete on a machine: hidden until a countdown begins.
class MinigamePlayer : public Component {
 public:
  static void Describe(Type<MinigamePlayer>& type);

  virtual void RestoreInitialState() { SetShown(false); }
  virtual void Initialize(IMinigameRunner& /*runner*/) {}
  virtual void Terminate() { SetShown(false); }
  // He steps up in his club's kit.
  virtual void BeginStartSequence(float waitDuration);
  virtual void BeginExitSequence() {}
  virtual void Resume();
  virtual void Pause();

  Animator* GetAnimator() const;
  void SetTrigger(const std::string& name) const;

 protected:
  void SetShown(bool shown) const;

  Handle<Animator> _animator;
  Handle<GameObject> _model;
  bool _isDressed = false;
};

// The workout of one machine, from the difficulty cards through the countdown and the game to the end popup.
class Minigame final : public Component, public IPausable {
 public:
  static void Describe(Type<Minigame>& type);

  static constexpr const char* kHighestScorePrefix = "HighestScore";
  static constexpr const char* kStarCountPrefix = "StarCount";

  void Initialize(MinigameStation& station);
  void Dispose();
  void RestoreInitialState();
  void StartMinigameCommand(MinigameStation& station);
  void DifficultySelected(std::shared_ptr<const MinigameDifficulty> difficulty);
  // Ends the workout now: scores it when it has started, and leaves the machine before that.
  void FinishCommand();
  // Ends it at once and for good, as its end popup's button would: a game under way is scored with what it earned
  // so far, paid and charged, and one not begun yet is left.
  void EndNow();
  void CancelMinigame();
  void ChangeMiniGameState(MinigameState state) { _state = state; }

  // The step for that best combo, and its index (-1 and a step worth nothing when none applies).
  MinigameComboIncrement GetComboIncrement(int combo, int& index) const;
  MinigameComboIncrement GetComboIncrement(int combo) const;
  // The saved best score, as a whole number.
  std::string GetHighestScore(const std::string& difficultyId);
  int GetStarCount(const std::string& difficultyId);
  std::shared_ptr<Sprite> GetVisual() const { return _visual; }
  std::shared_ptr<Sprite> GetIcon() const { return _icon; }

  void Pause() override;
  void Resume() override;

  const std::string& MinigameId() const { return _minigameId; }
  const Term& MinigameTitle() const { return _minigameTitle; }
  MinigameState State() const { return _state; }
  bool IsPaused() const { return _isPaused; }
  IMinigameRunner& Runner() const;
  MinigameStation* Station() const { return _station.Get(); }
  MinigameCameraController& CameraController() const;
  const std::vector<std::shared_ptr<MinigameDifficulty>>& Difficulties() const { return _difficulties; }
  const std::vector<float>& Thresholds() const { return _thresholds; }
  DifficultySelectionMenuUX& DifficultySelectionMenu() const;

  Event<> MiniGameInitialized;
  Event<> MinigameStarted;
  Event<> MinigameFinished;

 protected:
  void OnUpdate() override;

 private:
  void BeginStartSequence(float wait);
  Task<> CountDown(float wait);
  void StartMinigame();
  void RunExitSequence();
  const MinigameReward* ClaimRewords(const MinigameDifficulty& difficulty, float points,
                                     const MinigameComboIncrement& step, int& stars);
  void RecordBest(const MinigameDifficulty& difficulty, float score, int stars);
  // The saved best score and star count of a difficulty; a value that no workout can give, from a damaged save, is
  // logged and read as none.
  float SavedBestScore(const std::string& difficultyId) const;
  int SavedStarCount(const std::string& difficultyId) const;
  void EndWorkout();
  void FinishMinigame();
  Task<> ShowLevelUps();
  void HoldEnergy() const;
  void ReleaseEnergyHold();
  void SetCountdownVisible(bool visible) const;
  void FreeCursor() const;
  void WithdrawCursor() const;

  std::string _minigameId;
  Term _minigameTitle;
  Handle<IMinigameRunner> _runner;
  Handle<Text> _coutdownText;
  Handle<DifficultySelectionMenuUX> _difficultySelectionMenu;
  Handle<MinigameCameraController> _cameraController;
  Handle<EndPopUpUX> _endPopUp;
  Handle<XpLevelUpPopup> _levelUpPopup;
  std::vector<std::shared_ptr<MinigameDifficulty>> _difficulties;
  float _startSequenceDuration = 3;
  std::string _successSoundId = "Gym_Victory";
  std::string _failSoundId = "Gym_Fail";
  std::shared_ptr<Sprite> _visual;
  std::shared_ptr<Sprite> _icon;

  MinigameState _state = MinigameState::Idle;
  Handle<MinigameStation> _station;
  bool _isPaused = false;
  bool _registered = false;
  Task<> _countdown;
  std::vector<float> _thresholds;
};

}  // namespace hg

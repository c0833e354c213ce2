#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace hg {

class Button;
class DifficultySelectionMenuUX;
class Image;
class RewardVisual;
class Minigame;
class MinigameDifficulty;
class Sprite;
class Text;

struct SpriteByDifficulty {
  static void Describe(Type<SpriteByDifficulty>& type);

  std::string DifficultyName;
  Color Color = Color::White();
};

// One difficulty's card: its name, what its first tier pays, his best score, his stars and its locks.
class DifficultySelectionUX final : public Component {
 public:
  static void Describe(Type<DifficultySelectionUX>& type);

  void Initialize(DifficultySelectionMenuUX& menu, std::shared_ptr<const MinigameDifficulty> difficulty,
                  const std::string& bestScore, int stars);
  void Clear();
  void SetBadge(int stars);
  void ShowFrame(bool show);
  void Clicked();

  const std::shared_ptr<const MinigameDifficulty>& Difficulty() const { return _difficulty; }

 private:
  Handle<Image> _buttonImage;
  std::vector<SpriteByDifficulty> _spriteByDifficulties;
  Handle<Button> _button;
  Handle<Text> _difficultyNameText;
  Handle<Text> _scoreValueText;
  Handle<DifficultySelectionMenuUX> _menu;
  std::shared_ptr<const MinigameDifficulty> _difficulty;
  Handle<GameObject> _requirementParent;
  Handle<GameObject> _separatorTemplate;
  Handle<GameObject> _frameImage;
  Handle<GameObject> _badgeImage;
  Handle<Text> _badgeText;
  std::string _badgeIdBase = "minigame_badge";
  std::vector<Handle<GameObject>> _spawnedObjects;
  std::vector<Handle<RewardVisual>> _rewardVisuals;
};

// A card's parts in a frame of their own, filled piece by piece; a missing part is left out. Nothing in the game
// shows one yet: the machines show their cards.
class InfoFrameUX final : public Component {
 public:
  static void Describe(Type<InfoFrameUX>& type);

  void SetTitle(const std::string& text);
  void SetScore(const std::string& text);
  void SetBgImage(std::shared_ptr<Sprite> sprite);
  void SetIcon(std::shared_ptr<Sprite> sprite);
  void SetBadge(int stars);
  // Copies of the given objects replace the area's children, with a separator between two of them.
  void SetRequirements(const std::vector<Handle<GameObject>>& visuals);
  // The energy it takes, shown as a loss.
  void SetCostText(float cost);

 private:
  Handle<Text> _title;
  Handle<Image> _bgImage;
  Handle<Image> _iconImage;
  Handle<GameObject> _badgeImage;
  Handle<Text> _badgeText;
  Handle<Text> _scoreText;
  Handle<Text> _costText;
  std::string _badgeIdBase = "minigame_badge";
  Handle<GameObject> _requirementAreaParent;
  Handle<GameObject> _separatorTemplate;
};

// The cards of a machine's difficulties; a pick shows the cost and the start button.
class DifficultySelectionMenuUX final : public Component {
 public:
  static void Describe(Type<DifficultySelectionMenuUX>& type);

  void Initialize(Minigame& minigame);
  void ShowSelectionUI();
  void HideSelectionUI();
  void DifficultySelected(DifficultySelectionUX& card);
  void SetExitButtonListener(std::function<void()> action);
  void SettingsCanvas();
  void OnStartPressed();

  std::shared_ptr<const MinigameDifficulty> CurrentSelectedDifficulty() const;
  const std::vector<Handle<DifficultySelectionUX>>& Selections() const { return _selections; }
  bool IsShown() const;

  Event<std::shared_ptr<const MinigameDifficulty>> OnDifficultySelected;

 private:
  Handle<GameObject> _panel;
  Handle<GameObject> _selectionParent;
  Handle<GameObject> _cardTemplate;
  Handle<GameObject> _buttonsParent;
  Handle<Button> _startButton;
  Handle<Button> _simulateButton;
  Handle<Button> _exitButton;
  Handle<Text> _costText;
  Handle<Text> _titleText;
  Handle<Minigame> _minigame;
  std::vector<Handle<DifficultySelectionUX>> _selections;
  Handle<DifficultySelectionUX> _activeDifficultyUX;
  std::function<void()> _exitAction;
};

}  // namespace hg

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/pool.h"

namespace hg {

class Button;
class CelebrationRadialSelectionController;
class ICutSceneData;
class Image;
class Sprite;
class Text;

class SequenceOptionsButton final : public Component {
 public:
  static void Describe(Type<SequenceOptionsButton>& type);

  void AssignValue(int value, std::string text);
  int Value() const { return _value; }

  Event<SequenceOptionsButton&> OnClicked;

 private:
  void OnCreate() override;

  Handle<Button> _button;
  Handle<Text> _text;
  int _value = 0;
};

// A scenario's choice: one button for each option that can be selected.
class SequenceOptionsUI : public Component {
 public:
  static constexpr int kSkip = -1;

  static void Describe(Type<SequenceOptionsUI>& type);

  virtual void Initialize(const ICutSceneData& data);
  // Hides the choice and reports it.
  void SelectAnimation(int value);
  void Skip() { SelectAnimation(kSkip); }

  // What a scenario names in `fillerScenarioUIID`.
  std::string id;
  // The choice is timed, and slows the timeline.
  bool slowDown = false;
  // An option's id, or kSkip.
  Event<int> OnSelectionMade;

 private:
  void OnButtonClicked(const SequenceOptionsButton& button) { SelectAnimation(button.Value()); }
  Handle<SequenceOptionsButton> CreateButton();

  Handle<GameObject> _buttonParent;
  Handle<SequenceOptionsButton> _buttonPrefab;
  Pool<SequenceOptionsButton> _buttonPool{[this] { return CreateButton(); }};
};

// Offers nothing but its skip button, which content wires to Skip.
class SkipScenarioUI final : public SequenceOptionsUI {
 public:
  void Initialize(const ICutSceneData& /*data*/) override {}
};

// Offers the player's equipped celebrations on the wheel.
class CelebrationSelectionUI final : public SequenceOptionsUI {
 public:
  void Initialize(const ICutSceneData& data) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void ShowCelebrationButtons();

  // Held from Initialize until the choice is hidden again.
  Handle<CelebrationRadialSelectionController> _selectionController;
};

// One slice of a chooser that follows the pointer's direction from the middle of the screen. No screen uses it yet.
class CelebrationSelectionButton final : public Component {
 public:
  static void Describe(Type<CelebrationSelectionButton>& type);

  void AssignValue(int value, std::shared_ptr<Sprite> icon);
  void TriggerSelection() const { _optionsUI->OnSelectionMade.Raise(_value); }

 private:
  void OnUpdate() override;

  Handle<SequenceOptionsUI> _optionsUI;
  Handle<GameObject> _hoverImage;
  Handle<Image> _iconImage;
  // Degrees clockwise from the top.
  float _minAngle = 0;
  float _maxAngle = 0;
  int _value = 0;
};

class SequenceUIContainer final : public Asset {
 public:
  static void Describe(Type<SequenceUIContainer>& type);

  // The template with that id, or null.
  Handle<SequenceOptionsUI> GetUI(const std::string& uiid) const;

 private:
  std::vector<Handle<SequenceOptionsUI>> _sequenceUIs;
};

// Lends out the choice screens of a container.
class SequenceUIHandler final : public Component {
 public:
  static void Describe(Type<SequenceUIHandler>& type);

  // An unknown id is an Error.
  Handle<SequenceOptionsUI> ShowUI(const std::string& id) const;
  void HideUI(SequenceOptionsUI& ui) const;

 private:
  std::shared_ptr<SequenceUIContainer> _container;
};

}  // namespace hg

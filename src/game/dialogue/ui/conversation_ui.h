#pragma once

#include <memory>
#include <optional>

#include "engine/scene/pool.h"
#include "game/dialogue/dialog_ui.h"
#include "game/world/input/input_manager.h"

namespace hg {

class Button;
class Image;
class InputAction;
class Slider;
class TMPTypeWriterEffect;
class Text;

// A numbered answer.
class DialogOptionButton final : public Component {
 public:
  static void Describe(Type<DialogOptionButton>& type);

  void Initialize(DialogUIBase& ui, const ChoiceOption& option);
  void OnClicked();

 private:
  Handle<Text> _text;
  Handle<Text> _numberText;
  Handle<DialogUIBase> _dialogUI;
  int _index = 0;
  // When the answer came up, on the wall clock.
  double _shownAt = 0;
};

// The conversation panel. The first line after a start or a choice shows by itself; the player asks for the others.
class ConversationDialogUI final : public DialogUIBase {
 public:
  static void Describe(Type<ConversationDialogUI>& type);

  ConversationDialogUI();

  void Initialize() override;
  void Show() override;
  void Hide() override;
  void StartDialog(DialogController& controller) override;
  void EndDialog(std::function<void()> endAction) override;
  void Close() override;
  // Completes the line that is being typed, or shows the next, or closes after the last.
  void SkipAction() override;
  void SubtitlesRequest(const SubtitleRequest& request) override;
  void MultipleChoiceRequest(const ChoiceRequest& request) override;
  void WaitRequest(const SubtitleRequest& request) override;
  void OptionSelected(int index) override;
  void DialogueStarted(DialogueTree& tree) override;

  void SetAutoShow(bool autoShow) { _autoShowSubtitle = autoShow; }
  // Shows the pending line.
  void ProgressToNext();
  void SkipButtonClicked();
  void ExitButtonClicked();
  // Null when lines are set at once.
  Handle<TMPTypeWriterEffect> TypeWriter() const { return _useTypeWriterEffect ? _typeWriterEffect : nullptr; }

  Event<> OnDialogSkipped;

 private:
  void OnInteract();
  void ShowSpeaker(const IDialogueActor* actor);
  void ShowSocialScore(const IDialogueActor* actor);
  void TypeOut(const std::string& text, float speed, void (ConversationDialogUI::*onTyped)());
  void OnLineFinished();
  void TypeWaitingText();
  void ClearButtons();
  // The key of an answer's number; a number with no answer does nothing.
  void OptionKeyPressed(int index);

  bool _useTypeWriterEffect = true;
  Handle<TMPTypeWriterEffect> _typeWriterEffect;
  Handle<Text> _actorSpeech;
  Handle<Text> _actorName;
  Handle<Image> _actorPortrait;
  Handle<Slider> _socialScoreSlider;
  Handle<Text> _socialScorePercentText;
  float _waitingCharPeerSeconds = 3;
  Color _playerActorColor = Color::White();
  Color _npcActorColor = Color::White();
  Handle<GameObject> _optionsGroup;
  Handle<DialogOptionButton> _optionButton;
  Handle<Button> _skipButton;

  Pool<DialogOptionButton> _buttons;
  float _charPerSecondDefault = 0;
  std::optional<SubtitleRequest> _currentSubtitleRequest;
  std::optional<ChoiceRequest> _currentChoiceRequest;
  std::function<void()> _endAction;
  std::string _waitingText;
  bool _autoShowSubtitle = false;
  bool _isInitialized = false;
  // The panel holds the input while it is up, so it reads the player's interact button through a copy of its own.
  std::shared_ptr<InputAction> _skipInput;
  // Holds the digit keys' subscriptions while answers are offered.
  Scope _answerKeys;
  std::int64_t _choiceFrame = -1;
};

}  // namespace hg

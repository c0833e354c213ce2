/*
 * Runs the conversation panel: it types out one line at a time, offers answers, and hands the
 * player's progress back to the dialogue. A line's request is continued as soon as the line is
 * typed out, so the next line or the end can arrive while the old one is still being read. It then
 * waits in _currentSubtitleRequest or _endAction for SkipAction, which the skip button and the
 * interact button share. _autoShowSubtitle marks the times with no line to read, when the next
 * line shows, or the panel closes, by itself.
 */
#include "game/dialogue/ui/conversation_ui.h"

#include "engine/base/context.h"
#include "engine/base/time.h"
#include "engine/input/input_action.h"
#include "engine/input/input_devices.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/dialogue/dialog_bridge.h"
#include "game/dialogue/dialog_controller.h"
#include "game/dialogue/ui/typewriter.h"
#include "game/ui/ui_ids.h"

namespace hg {
namespace {

// The focus comes to the first answer by itself. A press of the submit button this soon after the answers came up
// was meant for what stood there before: he has not read them yet.
constexpr double kAnswerReadingSeconds = 0.35;

bool IsSubmitPress() {
  const InputDevices& devices = Use<InputDevices>();
  return devices.WasPressed(Key::Enter) || devices.WasPressed(Key::PadSouth);
}

std::optional<float> SocialScoreOf(const IDialogueActor* actor) {
  const auto* user = dynamic_cast<const DialogUser*>(actor);
  return user ? user->SocialScore() : std::nullopt;
}

}  // namespace

void DialogOptionButton::Describe(Type<DialogOptionButton>& type) {
  type.Field("text", &DialogOptionButton::_text).Field("numberText", &DialogOptionButton::_numberText);
  type.Method("OnClicked", &DialogOptionButton::OnClicked);
}
HG_REGISTER(DialogOptionButton, Component)

void DialogOptionButton::Initialize(DialogUIBase& ui, const ChoiceOption& option) {
  _dialogUI = &ui;
  _index = option.index;
  _text->SetText(option.text);
  _numberText->SetText(FormatNumber(option.index + 1, "0", Use<Localization>().GetCulture()));
  _shownAt = Time::UnscaledNow();
}

// Drops an early submit press only; a mouse click passes at once. With the answers up at 10.0 s,
// Enter at 10.2 is ignored and at 10.4 selects. The clock is unscaled, so slowed game time does
// not stretch the wait.
void DialogOptionButton::OnClicked() {
  if (!IsSubmitPress() || Time::UnscaledNow() - _shownAt >= kAnswerReadingSeconds) {
    _dialogUI->OptionSelected(_index);
  }
}

void ConversationDialogUI::Describe(Type<ConversationDialogUI>& type) {
  using Self = ConversationDialogUI;
  type.Field("useTypeWriterEffect", &Self::_useTypeWriterEffect).Field("typeWriterEffect", &Self::_typeWriterEffect);
  type.Field("actorSpeech", &Self::_actorSpeech).Field("actorName", &Self::_actorName);
  type.Field("actorPortrait", &Self::_actorPortrait).Field("socialScoreSlider", &Self::_socialScoreSlider);
  type.Field("socialScorePercentText", &Self::_socialScorePercentText);
  type.Field("waitingCharPeerSeconds", &Self::_waitingCharPeerSeconds);
  type.Field("playerActorColor", &Self::_playerActorColor).Field("npcActorColor", &Self::_npcActorColor);
  type.Field("optionsGroup", &Self::_optionsGroup).Field("optionButton", &Self::_optionButton);
  type.Field("skipButton", &Self::_skipButton);
  type.Method("SkipButtonClicked", &Self::SkipButtonClicked).Method("ExitButtonClicked", &Self::ExitButtonClicked);
}
HG_REGISTER(ConversationDialogUI, DialogUIBase)

ConversationDialogUI::ConversationDialogUI()
    : DialogUIBase(UIIDs::kConversationDialogUI,
                   {.inputGroup = ActionMapGroups::kUIPanelGroup, .hidesHud = true, .freesPointer = true}) {}

void ConversationDialogUI::Initialize() {
  if (std::exchange(_isInitialized, true)) {
    return;
  }
  _buttons = Pool<DialogOptionButton>(_optionButton, _optionsGroup);
  _skipButton->Owner().SetActive(false);
  // Read once, before TypeOut puts a waiting text's speed into the typewriter.
  _charPerSecondDefault = TypeWriter() ? TypeWriter()->GetSpeed() : 0;
  if (const InputAction* interact = Service<IInputManager>()->GetActionFromMaps("Player", "Interact_1")) {
    _skipInput = interact->Clone();
    _skipInput->Started.Subscribe(this, &ConversationDialogUI::OnInteract);
  }
}

void ConversationDialogUI::Show() {
  if (_skipInput) {
    _skipInput->Enable();
  }
  DialogUIBase::Show();
}

void ConversationDialogUI::Hide() {
  // Before the base hides the panel: a typewriter that is disabled while typing raises OnEnd,
  // which would continue the dialogue or start the waiting text again.
  if (TypeWriter()) {
    TypeWriter()->OnEnd.Unsubscribe(this);
  }
  if (_skipInput) {
    _skipInput->Disable();
  }
  DialogUIBase::Hide();
}

void ConversationDialogUI::OnInteract() {
  // A press that a control takes, the skip button included, is that control's alone.
  const UiInput& ui = Use<UiInput>();
  const bool byMouse = _skipInput->ActiveDevice() != DeviceKind::Gamepad;
  const bool taken = byMouse ? ui.IsPointerOverUI() : ui.Focused() != nullptr;
  // An answer chosen in this frame has already cleared the focus, so the same press would look
  // free and skip the line that the answer brought.
  if (!taken && _choiceFrame != Time::FrameCount()) {
    SkipAction();
  }
}

void ConversationDialogUI::StartDialog(DialogController& controller) {
  // The UI manager prepares only the panels that it makes, not one that stands in a scene.
  Initialize();
  Show();
  _actorSpeech->SetText({});
  ShowSpeaker(controller.DialogUser);
}

void ConversationDialogUI::DialogueStarted(DialogueTree&) {
  _autoShowSubtitle = true;
  _currentSubtitleRequest.reset();
  _currentChoiceRequest.reset();
  _endAction = nullptr;
}

void ConversationDialogUI::ShowSpeaker(const IDialogueActor* actor) {
  ShowSocialScore(actor);
  _actorName->SetText(actor ? actor->ActorName() : "");
  // Only a speaker with a social score gets the NPC colour.
  _actorName->SetColor(SocialScoreOf(actor) ? _npcActorColor : _playerActorColor);
  const std::shared_ptr<Sprite> portrait = actor ? actor->ActorPortrait() : nullptr;
  _actorPortrait->SetSprite(portrait);
  _actorPortrait->Owner().SetActive(portrait != nullptr);
}

void ConversationDialogUI::ShowSocialScore(const IDialogueActor* actor) {
  const std::optional<float> score = SocialScoreOf(actor);
  _socialScoreSlider->Owner().Parent()->SetActive(score.has_value());
  if (score) {
    // A score of 73.6 fills the slider to 0.736 and reads 73, since the cast drops the fraction.
    _socialScoreSlider->SetValue(*score / 100);
    _socialScorePercentText->SetText(std::to_string(static_cast<int>(*score)));
  }
}

void ConversationDialogUI::SubtitlesRequest(const SubtitleRequest& request) {
  _currentSubtitleRequest = request;
  ShowSocialScore(request.actor);
  // The flag falls before the line shows. Without a typewriter the line finishes inside
  // ProgressToNext, and a request that arrives during that call must find the flag down and wait
  // for the player.
  if (std::exchange(_autoShowSubtitle, false)) {
    ProgressToNext();
  }
}

void ConversationDialogUI::ProgressToNext() {
  if (!_currentSubtitleRequest) {
    return;
  }
  _skipButton->Owner().SetActive(true);
  _skipButton->Select();
  ShowSpeaker(_currentSubtitleRequest->actor);
  TypeOut(_currentSubtitleRequest->text, _charPerSecondDefault, &ConversationDialogUI::OnLineFinished);
  // A line that is set at once counts as typed out.
  if (!TypeWriter()) {
    OnLineFinished();
  }
}

void ConversationDialogUI::TypeOut(const std::string& text, float speed, void (ConversationDialogUI::*onTyped)()) {
  if (TMPTypeWriterEffect* typewriter = TypeWriter()) {
    // One callback at a time: a waiting text's loop must not outlive the next line.
    typewriter->OnEnd.Unsubscribe(this);
    typewriter->OnEnd.Subscribe(this, onTyped);
    typewriter->SetSpeed(speed);
    typewriter->StartTyping(text);
  } else {
    _actorSpeech->SetText(text);
  }
}

void ConversationDialogUI::OnLineFinished() {
  if (TypeWriter()) {
    TypeWriter()->OnEnd.Unsubscribe(this);
  }
  // Emptied before Continue, which may bring the next request at once; emptying it afterwards
  // would lose that one.
  if (const std::optional<SubtitleRequest> read = std::exchange(_currentSubtitleRequest, std::nullopt)) {
    read->Continue();
  }
}

void ConversationDialogUI::SkipAction() {
  if (!Owner().IsActiveInHierarchy()) {
    return;
  }
  if (_endAction) {
    Close();
  } else if (_currentSubtitleRequest && TypeWriter() && TypeWriter()->IsPlaying()) {
    // Stop raises OnEnd, so OnLineFinished continues the dialogue just as after a line typed to
    // its end. The next line is only stored, and needs another press.
    TypeWriter()->Stop();
    OnDialogSkipped.Raise();
  } else {
    ProgressToNext();
  }
}

void ConversationDialogUI::SkipButtonClicked() {
  LogInfo("OnClicked");
  SkipAction();
}

void ConversationDialogUI::ExitButtonClicked() {
  Service<IDialogBridge>()->StopDialog();
  // EndDialog holds the end action back while a line is on show; a player who leaves does not wait
  // for it.
  if (_endAction) {
    Close();
  }
}

void ConversationDialogUI::MultipleChoiceRequest(const ChoiceRequest& request) {
  _currentChoiceRequest = request;
  _autoShowSubtitle = true;
  _skipButton->Owner().SetActive(false);
  ShowSocialScore(request.actor);
  for (const ChoiceOption& option : request.options) {
    _buttons.Get()->Initialize(*this, option);
  }
  // front() needs at least one option in the request.
  _buttons.InUse().front()->GetComponent<Button>()->Select();
  const std::array<InputAction*, 9>& digits = GetInputs().UI.Answers;
  // All nine keys are bound, however few the answers; OptionKeyPressed sorts out the rest.
  for (std::size_t i = 0; i < digits.size(); ++i) {
    digits[i]->Performed.Subscribe(&_answerKeys, [this, index = static_cast<int>(i)] { OptionKeyPressed(index); });
  }
}

void ConversationDialogUI::OptionKeyPressed(int index) {
  // Compares the options' own indices, not their places: options 0 and 2 answer to the keys for 1
  // and 3, as on their buttons, and the key for 2 does nothing. Unlike a submit press on a button,
  // a digit has no reading delay.
  const auto offered = [index](const ChoiceOption& option) { return option.index == index; };
  if (Owner().IsActiveInHierarchy() && _currentChoiceRequest &&
      std::ranges::any_of(_currentChoiceRequest->options, offered)) {
    OptionSelected(index);
  }
}

void ConversationDialogUI::OptionSelected(int index) {
  _choiceFrame = Time::FrameCount();
  // The buttons go first, because the answer may lead straight to another choice.
  ClearButtons();
  // Taken out before the call, since the answer may bring a new choice that must stay. A second
  // selection finds nothing and is dropped.
  if (const std::optional<ChoiceRequest> request = std::exchange(_currentChoiceRequest, std::nullopt)) {
    request->SelectOption(index);
  }
}

void ConversationDialogUI::ClearButtons() {
  _answerKeys.Reset();
  if (!_buttons.InUse().empty()) {
    _buttons.ReleaseAll();
    Use<UiInput>().Focus(nullptr);
  }
}

void ConversationDialogUI::WaitRequest(const SubtitleRequest& request) {
  // Lets the next line replace the waiting text by itself.
  _autoShowSubtitle = true;
  _waitingText = request.text;
  TypeWaitingText();
}

// It is its own callback, so the text types itself over and over until TypeOut sets another
// callback or Hide removes it. At the default 3 characters a second, a text of three takes about a
// second a round. Without a typewriter it is set once.
void ConversationDialogUI::TypeWaitingText() {
  TypeOut(_waitingText, _waitingCharPeerSeconds, &ConversationDialogUI::TypeWaitingText);
}

void ConversationDialogUI::EndDialog(std::function<void()> endAction) {
  _endAction = std::move(endAction);
  // With no line on show since the start or the last choice, there is nothing left to read.
  if (_autoShowSubtitle) {
    Close();
  }
}

void ConversationDialogUI::Close() {
  ClearButtons();
  _currentSubtitleRequest.reset();
  DialogUIBase::EndDialog(std::exchange(_endAction, nullptr));
}

}  // namespace hg

/*
 * Runs a typed conversation with an NPC, with a controller that asks the conversation service and
 * a window that shows the lines. A reply goes from the window to the controller, which checks the
 * quota, sends the talk so far, records the answer and hands it back through SubtitlesRequest. The
 * window takes no input between WaitRequest and SubtitlesRequest, so a request has to end in a
 * line, even an error or an empty one. EndDialog raises the conversation number, by which a
 * request that is still waiting learns that its talk is over. It also has the talk summarised, and
 * later talks send that summary first.
 */
#include "game/people/ai/npc_ai_dialog.h"

#include <fmt/format.h>

#include "engine/base/context.h"
#include "engine/base/text.h"
#include "engine/base/time.h"
#include "engine/input/input_action.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "game/core/services.h"
#include "game/dialogue/ui/typewriter.h"
#include "game/people/ai/ai_dialog_data.h"
#include "game/people/npc_controller.h"
#include "game/people/npc_data.h"
#include "game/people/npc_dialog.h"
#include "game/people/people_chance.h"
#include "game/services/network/connectivity.h"
#include "game/ui/ui_ids.h"
#include "game/ui/ui_manager.h"
#include "game/world/input/input_manager.h"

namespace hg {
namespace {

constexpr char kTopic[] = "General";

std::string Language() {
  return Use<Localization>().Language();
}

// The window, when it is showing this conversation.
Handle<AIDialogUI> OpenWindowFor(const NPCAIDialogController& controller) {
  // The window may exist and yet be hidden or belong to another NPC, and in both cases a line from
  // this controller must not reach it.
  const Handle<AIDialogUI> window = UI().GetElement<AIDialogUI>(UIIDs::kAIDialogUI);
  return window && window->IsFor(controller) && window->IsVisible() ? window : nullptr;
}

}  // namespace

bool HasConversationService() {
  // A setting of nothing but spaces counts as no service.
  return !Trim(App().Setting("conversation.url")).empty();
}

void NPCAIDialogController::Describe(Type<NPCAIDialogController>& /*type*/) {}
HG_REGISTER(NPCAIDialogController, Component)

std::string NPCAIDialogController::ServerId() const {
  return _npcController->GetNPCData().ServerId;
}

bool NPCAIDialogController::CheckRemainingCount() {
  // Credits the units that have come back since the last check, so a player is not refused over a
  // stale count.
  AIDialogSettings::HandleRemainingDialogCount();
  return GetRemainingDialogCount() > 0;
}

int NPCAIDialogController::GetRemainingDialogCount() {
  return AIDialogSettings::GetNpcAIDialogData().RemainingCount;
}

// Builds what the service is told: the summaries of past talks, then this talk, then the NPC's
// parameters as they are now. It is not a plain getter, since it also adds those parameters to
// _dialogEntries, so call it once per request.
std::vector<DialogNetwork::DialogEntry> NPCAIDialogController::GetHistory() {
  std::vector<DialogNetwork::DialogEntry> history;
  for (const AIDialogHistoryEntry& summary : _npcController->GetNPCData().AIDialogHistory->History) {
    history.push_back({summary.Role, summary.Content});
  }
  for (const DialogNetwork::DialogEntry& entry : _dialogEntries) {
    // Blank lines carry nothing for the service and are left out.
    if (!Trim(entry.content).empty()) {
      history.push_back(entry);
    }
  }
  DialogNetwork::DialogEntry standing{kSystemRole, _npcController->GetNPCData().GetParameters()};
  history.push_back(standing);
  _dialogEntries.push_back(std::move(standing));
  return history;
}

void NPCAIDialogController::StartConversation() {
  const Handle<AIDialogUI> window = UI().GetElement<AIDialogUI>(UIIDs::kAIDialogUI);
  if (!window) {
    LogError("There is no conversation window.");
    return;
  }
  // Showing the window and giving it this controller both come before Open, because OpenWindowFor
  // finds nothing until both are done and the first line would be lost.
  window->Show();
  window->SetController(*this);
  window->DialogueStarted();
  DialogStarted.Raise();
  // Bound to the career too: an answer after the career was left finds nothing to touch.
  hg::Run(CareerScope(), Open(_conversation));
}

Task<> NPCAIDialogController::Open(int conversation) {
  if (!CheckRemainingCount()) {
    SendConversationUnavailableMessage();
    co_return;
  }
  DialogNetwork::Message answer;
  try {
    answer = co_await DialogNetwork::Service::StartConversation(ServerId(), Language(), kTopic, GetHistory());
  } catch (const Error& error) {
    LogError("The conversation service's answer could not be read: {}", error.what());
    // HandleResponse has no case of its own for 4, so an unreadable answer ends in the data
    // processing text, and the window is still released.
    answer = {.statusCode = 4};
  }
  const DialogNetwork::DialogEntry line = HandleResponse(answer, conversation);
  // The talk may have ended during the wait; its opening line must not turn up in the next one.
  if (conversation == _conversation) {
    SendMessageToUI(line.content);
  }
}

Task<> NPCAIDialogController::SendReply(std::string message) {
  // Noted before the wait, to be compared with the member when the answer is in.
  const int conversation = _conversation;
  if (const Handle<AIDialogUI> window = OpenWindowFor(*this)) {
    window->WaitRequest();
  }
  if (!CheckRemainingCount()) {
    SendConversationUnavailableMessage();
    co_return;
  }
  // Taken before the player's message is recorded, because the message is passed on its own and
  // would otherwise be sent twice.
  const std::vector<DialogNetwork::DialogEntry> history = GetHistory();
  DialogNetwork::Message answer;
  try {
    answer = co_await DialogNetwork::Service::SendMessage(ServerId(), Language(), kTopic, message, history);
  } catch (const Error& error) {
    LogError("The conversation service's answer could not be read: {}", error.what());
    answer = {.statusCode = 4};
  }
  // A conversation that has ended keeps nothing of a late answer.
  if (conversation != _conversation) {
    co_return;
  }
  // Recorded whatever the status, and ahead of HandleResponse, so the question stands before its
  // answer in the history.
  _dialogEntries.push_back({kUserRole, message});
  if (answer.value != 0) {
    NPCData& npc = _npcController->GetNPCData();
    // The score changes before the line is shown, since SubtitlesRequest reads the standing again
    // for the slider.
    npc.SocialData.ChangeScore(answer.value);
    npc.InvokeDataUpdated();
  }
  SendMessageToUI(HandleResponse(answer, conversation).content);
}

DialogNetwork::DialogEntry NPCAIDialogController::HandleResponse(const DialogNetwork::Message& message,
                                                                 int conversation) {
  // Only an answer with status 200 joins the talk and costs a unit. The error texts below are
  // shown as the NPC's line but are neither recorded nor charged.
  if (message.statusCode == 200) {
    DialogNetwork::DialogEntry line{kAssistantRole, message.message};
    if (conversation == _conversation) {
      _dialogEntries.push_back(line);
    }
    AIDialogSettings::DecrementRemainingCount();
    return line;
  }
  const char* term = message.statusCode == 2   ? "Dialog/ConnectionError"
                     : message.statusCode == 3 ? "Dialog/ProtocolError"
                                               : "Dialog/DataProcessingError";
  return {kAssistantRole, Translate(term)};
}

void NPCAIDialogController::SendConversationUnavailableMessage() {
  const std::vector<std::string>& lines = _npcController->GetNPCData().UnavailableAIDialogs;
  const std::string line =
      lines.empty() ? std::string() : Translate(lines[PeopleChance().Range(0, static_cast<int>(lines.size()))]);
  // With no lines to choose from an empty one is still sent, because SubtitlesRequest is what lets
  // the player type again.
  SendMessageToUI(line);
}

void NPCAIDialogController::SendMessageToUI(const std::string& line) {
  if (const Handle<AIDialogUI> window = OpenWindowFor(*this)) {
    window->SubtitlesRequest(line);
  }
}

void NPCAIDialogController::EndDialog() {
  if (const Handle<AIDialogUI> window = OpenWindowFor(*this)) {
    window->DialogueFinished();
  }
  // The lines are gathered before the talk is cleared, as the summary is made from them after the
  // controller has moved on.
  std::vector<DialogNetwork::DialogEntry> lines;
  for (const DialogNetwork::DialogEntry& entry : _dialogEntries) {
    if (!Trim(entry.content).empty()) {
      lines.push_back(entry);
    }
  }
  _dialogEntries.clear();
  // From here an answer still under way belongs to an old number, so SendReply drops it and Open
  // does not show it.
  ++_conversation;
  // Raised once the talk is cleared and renumbered, so a listener that starts a new one begins
  // with an empty history.
  DialogEnded.Raise();
  if (!lines.empty()) {
    hg::Run(CareerScope(), Summarise(std::move(lines)));
  }
}

// Tried twice; a failure leaves no summary.
Task<> NPCAIDialogController::Summarise(std::vector<DialogNetwork::DialogEntry> lines) {
  // Holds the NPC's data across the waits, so the summary has a place to go when it comes in.
  const std::shared_ptr<NPCData> npc = _npcController->NpcData();
  for (int attempt = 0; attempt < 2; ++attempt) {
    DialogNetwork::Message summary;
    try {
      summary = co_await DialogNetwork::Service::GenerateSummary(ServerId(), Language(), kTopic, lines);
    } catch (const Error& error) {
      LogWarning("The conversation's summary could not be read: {}", error.what());
      // An answer that cannot be read ends the attempt for good; the second try is for a status
      // other than 200.
      co_return;
    }
    if (summary.statusCode == 200) {
      // Kept under the system role, and GetHistory puts it ahead of the lines of the next talk.
      npc->AIDialogHistory->Add(kSystemRole, summary.message);
      co_return;
    }
  }
}

void AIDialogUI::Describe(Type<AIDialogUI>& type) {
  using Self = AIDialogUI;
  type.Field("userSpeechPrefab", &Self::_userSpeechPrefab).Field("actorSpeechPrefab", &Self::_actorSpeechPrefab);
  type.Field("speechParent", &Self::_speechParent).Field("scroll", &Self::_scroll);
  type.Field("actorName", &Self::_actorName).Field("actorPortrait", &Self::_actorPortrait);
  type.Field("socialScoreSlider", &Self::_socialScoreSlider);
  type.Field("socialScorePercentText", &Self::_socialScorePercentText);
  type.Field("remainingCountText", &Self::_remainingCountText).Field("maxCountText", &Self::_maxCountText);
  type.Field("timerText", &Self::_timerText).Field("connectionImage", &Self::_connectionImage);
  type.Field("inputField", &Self::_inputField).Field("submitButton", &Self::_submitButton);
  type.Field("sendButtonImage", &Self::_sendButtonImage).Field("exitButton", &Self::_exitButton);
  type.Field("waitingIndicator", &Self::_waitingIndicator);
  type.Field("fullColor", &Self::_fullColor).Field("emptyColor", &Self::_emptyColor);
  type.Field("connectedColor", &Self::_connectedColor).Field("disconnectedColor", &Self::_disconnectedColor);
  type.Field("remainingCountDefaultColor", &Self::_remainingCountDefaultColor);
  type.Field("noRemainingCountColor", &Self::_noRemainingCountColor);
  type.Field("useTypeWriterEffect", &Self::_useTypeWriterEffect);
}
HG_REGISTER(AIDialogUI, UIElement)

AIDialogUI::AIDialogUI()
    : UIElement(
          UIIDs::kAIDialogUI, UIType::Panel,
          {.holdsPlayer = true, .inputGroup = ActionMapGroups::kUIPanelGroup, .hidesHud = true, .freesPointer = true}) {
}

void AIDialogUI::OnCreate() {
  // The button and the field's own submit event share one path, so the checks in SendReply cover
  // both.
  _submitButton->Clicked.Subscribe(this, [this] { SendReply(_inputField->GetText()); });
  _exitButton->Clicked.Subscribe(this, &AIDialogUI::Exit);
  _inputField->Submitted.Subscribe(this, [this] { SendReply(_inputField->GetText()); });
  _inputField->ValueChanged.Subscribe(this, &AIDialogUI::UpdateSendButton);
  if (_maxCountText) {
    _maxCountText->SetText(fmt::format("/{}", AIDialogSettings::kMaxAIDialogCount));
  }
  // The two line prefabs serve as hidden patterns; AddLine switches on its copy of them.
  _userSpeechPrefab->Owner().SetActive(false);
  _actorSpeechPrefab->Owner().SetActive(false);
  if (const InputAction* interact = Service<IInputManager>()->GetActionFromMaps("Player", "Interact_1")) {
    // The window turns its own copy on and off and so leaves the player's action as it is. Without
    // that action, typing simply cannot be skipped.
    _skipInput = interact->Clone();
    _skipInput->Started.Subscribe(this, &AIDialogUI::SkipTyping);
  }
}

void AIDialogUI::Show() {
  if (_skipInput) {
    _skipInput->Enable();
  }
  UIElement::Show();
  ClearLines();
  // Set without a notification, so the send button has to be brought up to date by hand on the
  // next line.
  _inputField->SetTextWithoutNotify("");
  UpdateSendButton();
  WaitRequest();
}

void AIDialogUI::Hide() {
  if (_typing) {
    _typing->Stop();
  }
  if (_skipInput) {
    _skipInput->Disable();
  }
  // Without a controller IsFor answers no, so an answer that arrives after closing finds no window
  // to write to.
  _controller = nullptr;
  UIElement::Hide();
}

void AIDialogUI::SkipTyping() {
  // Interact_1 may be pressed at any time while the window is up, so it counts only when a line is
  // being typed.
  if (IsVisible() && _typing && _typing->IsPlaying()) {
    _typing->Stop();
  }
}

void AIDialogUI::OnDisable() {
  // Completed and not just dropped, so the count is not left at a size between two steps of the
  // swell.
  _countAnimation.Complete();
}

void AIDialogUI::SetController(NPCAIDialogController& controller) {
  _controller = &controller;
  ShowSpeaker();
  CheckTimer();
  SetRemainingCount(NPCAIDialogController::GetRemainingDialogCount(), false);
}

bool AIDialogUI::IsFor(const NPCAIDialogController& controller) const {
  return _controller.Get() == &controller;
}

void AIDialogUI::DialogueStarted() {
  WaitRequest();
}

// The name, portrait and standing of the NPC spoken to.
void AIDialogUI::ShowSpeaker() {
  const NPCController* npc = _controller ? _controller->Npc() : nullptr;
  // If a link from the controller to its speaker is missing, the window keeps what it showed
  // before.
  const DialogUser* speaker = npc && npc->DialogController() ? npc->DialogController()->DialogUser.Get() : nullptr;
  if (!speaker) {
    return;
  }
  _actorName->SetText(speaker->ActorName());
  if (_actorPortrait) {
    const std::shared_ptr<Sprite> portrait = speaker->ActorPortrait();
    // A speaker without a portrait hides the picture, so the last speaker's face does not stay.
    _actorPortrait->Owner().SetActive(portrait != nullptr);
    _actorPortrait->SetSprite(portrait);
  }
  const float score = npc->SocialScore();
  if (_socialScoreSlider) {
    _socialScoreSlider->SetValueWithoutNotify(score);
  }
  if (_socialScorePercentText) {
    _socialScorePercentText->SetText(std::to_string(static_cast<int>(score)));
  }
}

void AIDialogUI::WaitRequest() {
  // The flag does more than the disabled controls: SendReply refuses while it is set, and
  // UpdateSendButton keeps the button off.
  _isWaiting = true;
  _inputField->Deactivate();
  _inputField->SetInteractable(false);
  _submitButton->SetInteractable(false);
  if (_waitingIndicator) {
    _waitingIndicator->SetActive(true);
  }
}

void AIDialogUI::SubtitlesRequest(const std::string& line) {
  // Cleared first, because UpdateSendButton at the end reads it.
  _isWaiting = false;
  if (_waitingIndicator) {
    _waitingIndicator->SetActive(false);
  }
  // The answer may have moved the score, so name, portrait and standing are read again.
  ShowSpeaker();
  SetRemainingCount(NPCAIDialogController::GetRemainingDialogCount(), true);
  AddLine(_actorSpeechPrefab, line, _useTypeWriterEffect);
  _inputField->SetInteractable(true);
  _inputField->SetTextWithoutNotify("");
  _inputField->Activate();
  UpdateSendButton();
}

void AIDialogUI::SendReply(const std::string& text) {
  const std::string message(Trim(text));
  // Guards against a second request while one is out, a message of nothing but spaces, and a
  // window whose talk has ended.
  if (_isWaiting || message.empty() || !_controller) {
    return;
  }
  _inputField->SetTextWithoutNotify("");
  UpdateSendButton();
  AddLine(_userSpeechPrefab, message, false);
  hg::Run(CareerScope(), _controller->SendReply(message));
}

// The newest line stands at the bottom, in view.
void AIDialogUI::AddLine(const Handle<Text>& prefab, const std::string& text, bool typed) {
  const Handle<GameObject> line = Instantiate(&prefab->Owner(), _speechParent.Get());
  line->SetActive(true);
  // Both sides of a free talk are outside input, his typing and the service's answers: a tag in them is text.
  line->GetComponent<Text>()->SetRichText(false);
  const Handle<TypeWriterEffectBase> typewriter = line->GetComponent<TypeWriterEffectBase>();
  if (typed && typewriter) {
    // One line types at a time: the earlier one is stopped before the new one takes its place in
    // _typing.
    if (_typing) {
      _typing->Stop();
    }
    _typing = typewriter;
    typewriter->StartTyping(text);
  } else {
    line->GetComponent<Text>()->SetText(text);
  }
  if (_scroll) {
    _scroll->SetNormalizedPosition(0);
  }
}

void AIDialogUI::ClearLines() {
  // Counted down, so that removing a child cannot shift the ones still to be visited.
  for (int child = _speechParent->ChildCount() - 1; child >= 0; --child) {
    GameObject& line = _speechParent->Child(child);
    // The patterns may stand under the same parent and must survive, or AddLine would have nothing
    // to copy.
    if (&line != &_userSpeechPrefab->Owner() && &line != &_actorSpeechPrefab->Owner()) {
      Destroy(&line);
    }
  }
}

void AIDialogUI::UpdateSendButton() {
  if (_sendButtonImage) {
    _sendButtonImage->SetColor(Trim(_inputField->GetText()).empty() ? _emptyColor : _fullColor);
  }
  // Needs both a finished request and some text, so the button stays off right after an answer,
  // when the field is empty.
  _submitButton->SetInteractable(!_isWaiting && !Trim(_inputField->GetText()).empty());
}

void AIDialogUI::Exit() {
  // With a talk under way closing goes through EndDialog, so its lines are summarised; otherwise
  // there is nothing to end and the window just hides.
  if (const Handle<NPCAIDialogController> controller = _controller) {
    controller->EndDialog();
  } else {
    Hide();
  }
}

// A rise or a fall of the count swells it for a moment; at none left it turns to its warning colour.
void AIDialogUI::SetRemainingCount(int count, bool animate) {
  if (!_remainingCountText) {
    return;
  }
  // A negative _lastCount means that there is no earlier number to compare with, so no swell is
  // shown.
  if (animate && count != _lastCount && _lastCount >= 0) {
    // The running swell is finished first, so the next one starts from the resting size and
    // repeated changes do not add up. Two yoyo loops go to 1.1 in 0.3 seconds and back in another
    // 0.3.
    _countAnimation.Complete();
    _countAnimation = TweenScale(&_remainingCountText->Owner(), 1.1f, 0.3f).SetLoops(2, LoopType::Yoyo).SetLink(this);
  }
  _lastCount = count;
  _remainingCountText->SetText(std::to_string(count));
  _remainingCountText->SetColor(count < 1 ? _noRemainingCountColor : _remainingCountDefaultColor);
}

void AIDialogUI::ShowTimer(int seconds) {
  if (_timerText) {
    // 75 seconds read as 01:15 and 5 seconds as 00:05.
    _timerText->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
  }
}

// The quota catches up with the clock; while units are missing the time to the next one counts down.
void AIDialogUI::CheckTimer() {
  AIDialogSettings::HandleRemainingDialogCount();
  const int missing = AIDialogSettings::SecondsToNextUnit();
  // A full quota has no unit to wait for, so the timer rests at the whole interval, 00:30, and not
  // at zero.
  ShowTimer(missing > 0 ? missing : AIDialogSettings::kIncreaseSeconds);
  if (_connectionImage) {
    const Handle<INetworkConnectivityChecker> network = FindService<INetworkConnectivityChecker>();
    // Without a connectivity service the light shows connected.
    _connectionImage->SetColor(!network || network->IsConnected() ? _connectedColor : _disconnectedColor);
  }
  SetRemainingCount(NPCAIDialogController::GetRemainingDialogCount(), true);
}

void AIDialogUI::OnUpdate() {
  // Unscaled time keeps the countdown going when the game's own time is slowed or stopped.
  _sinceCheck += Time::UnscaledDelta();
  if (_sinceCheck >= 0.25f) {
    // The remainder may be dropped, since this only paces the checks and the quota itself is
    // worked out from the clock.
    _sinceCheck = 0;
    CheckTimer();
  }
}

}  // namespace hg

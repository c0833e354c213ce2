#include "game/people/ai/npc_ai_dialog.h"

#include <fmt/format.h>

#include "engine/base/context.h"
#include "engine/base/text.h"
#include "engine/base/time.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "game/core/services.h"
#include "game/people/ai/ai_dialog_data.h"
#include "game/people/npc_controller.h"
#include "game/people/npc_data.h"
#include "game/people/people_chance.h"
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
  const Handle<AIDialogUI> window = UI().GetElement<AIDialogUI>(UIIDs::kAIDialogUI);
  return window && window->IsFor(controller) && window->IsVisible() ? window : nullptr;
}

}  // namespace

bool HasConversationService() {
  return !Trim(App().Setting("conversation.url")).empty();
}

void NPCAIDialogController::Describe(Type<NPCAIDialogController>& /*type*/) {}
HG_REGISTER(NPCAIDialogController, Component)

std::string NPCAIDialogController::ServerId() const {
  return _npcController->GetNPCData().ServerId;
}

bool NPCAIDialogController::CheckRemainingCount() {
  AIDialogSettings::HandleRemainingDialogCount();
  return GetRemainingDialogCount() > 0;
}

int NPCAIDialogController::GetRemainingDialogCount() {
  return AIDialogSettings::GetNpcAIDialogData().RemainingCount;
}

std::vector<DialogNetwork::DialogEntry> NPCAIDialogController::GetHistory() {
  std::vector<DialogNetwork::DialogEntry> history;
  for (const AIDialogHistoryEntry& summary : _npcController->GetNPCData().AIDialogHistory->History) {
    history.push_back({summary.Role, summary.Content});
  }
  for (const DialogNetwork::DialogEntry& entry : _dialogEntries) {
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
  window->Show();
  window->SetController(*this);
  window->DialogueStarted(_npcController->DialogController()->DialogUser->ActorName());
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
    answer = {.statusCode = 4};
  }
  const DialogNetwork::DialogEntry line = HandleResponse(answer, conversation);
  if (conversation == _conversation) {
    SendMessageToUI(line.content);
  }
}

Task<> NPCAIDialogController::SendReply(std::string message) {
  const int conversation = _conversation;
  if (const Handle<AIDialogUI> window = OpenWindowFor(*this)) {
    window->WaitRequest();
  }
  if (!CheckRemainingCount()) {
    SendConversationUnavailableMessage();
    co_return;
  }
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
  _dialogEntries.push_back({kUserRole, message});
  if (answer.value != 0) {
    NPCData& npc = _npcController->GetNPCData();
    npc.SocialData.ChangeScore(answer.value);
    npc.InvokeDataUpdated();
  }
  SendMessageToUI(HandleResponse(answer, conversation).content);
}

DialogNetwork::DialogEntry NPCAIDialogController::HandleResponse(const DialogNetwork::Message& message,
                                                                 int conversation) {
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
  SendMessageToUI(line);
}

void NPCAIDialogController::SendMessageToUI(const std::string& line) {
  if (const Handle<AIDialogUI> window = OpenWindowFor(*this)) {
    window->ShowLine(line);
  }
}

void NPCAIDialogController::EndDialog() {
  if (const Handle<AIDialogUI> window = OpenWindowFor(*this)) {
    window->DialogueFinished();
  }
  std::vector<DialogNetwork::DialogEntry> lines;
  for (const DialogNetwork::DialogEntry& entry : _dialogEntries) {
    if (!Trim(entry.content).empty()) {
      lines.push_back(entry);
    }
  }
  _dialogEntries.clear();
  ++_conversation;
  DialogEnded.Raise();
  if (!lines.empty()) {
    hg::Run(CareerScope(), Summarise(std::move(lines)));
  }
}

// Tried twice; a failure leaves no summary.
Task<> NPCAIDialogController::Summarise(std::vector<DialogNetwork::DialogEntry> lines) {
  const std::shared_ptr<NPCData> npc = _npcController->NpcData();
  for (int attempt = 0; attempt < 2; ++attempt) {
    DialogNetwork::Message summary;
    try {
      summary = co_await DialogNetwork::Service::GenerateSummary(ServerId(), Language(), kTopic, lines);
    } catch (const Error& error) {
      LogWarning("The conversation's summary could not be read: {}", error.what());
      co_return;
    }
    if (summary.statusCode == 200) {
      npc->AIDialogHistory->Add(kSystemRole, summary.message);
      co_return;
    }
  }
}

void AIDialogUI::Describe(Type<AIDialogUI>& type) {
  type.Field("speaker", &AIDialogUI::_speaker).Field("line", &AIDialogUI::_line).Field("input", &AIDialogUI::_input);
  type.Field("send", &AIDialogUI::_send).Field("exit", &AIDialogUI::_exit).Field("count", &AIDialogUI::_count);
  type.Field("countdown", &AIDialogUI::_countdown).Field("waiting", &AIDialogUI::_waiting);
}
HG_REGISTER(AIDialogUI, UIElement)

AIDialogUI::AIDialogUI()
    : UIElement(
          UIIDs::kAIDialogUI, UIType::Panel,
          {.holdsPlayer = true, .inputGroup = ActionMapGroups::kUIPanelGroup, .hidesHud = true, .freesPointer = true}) {
}

void AIDialogUI::OnCreate() {
  _send->Clicked.Subscribe(this, &AIDialogUI::Send);
  _exit->Clicked.Subscribe(this, &AIDialogUI::Exit);
  _input->Submitted.Subscribe(this, &AIDialogUI::Send);
}

void AIDialogUI::SetController(NPCAIDialogController& controller) {
  _controller = &controller;
}

bool AIDialogUI::IsFor(const NPCAIDialogController& controller) const {
  return _controller.Get() == &controller;
}

void AIDialogUI::DialogueStarted(const std::string& speaker) {
  _speaker->SetText(speaker);
  _line->SetText("");
  _input->SetTextWithoutNotify("");
  WaitRequest();
}

void AIDialogUI::WaitRequest() {
  _isWaiting = true;
  _waiting->SetActive(true);
  _send->SetInteractable(false);
  ShowQuota();
}

void AIDialogUI::ShowLine(const std::string& line) {
  _isWaiting = false;
  _waiting->SetActive(false);
  _line->SetText(line);
  _send->SetInteractable(true);
  _input->Activate();
  ShowQuota();
}

void AIDialogUI::DialogueFinished() {
  _controller = nullptr;
  Hide();
}

void AIDialogUI::Send() {
  const std::string message(Trim(_input->GetText()));
  if (_isWaiting || message.empty() || !_controller) {
    return;
  }
  _input->SetTextWithoutNotify("");
  hg::Run(CareerScope(), _controller->SendReply(message));
}

void AIDialogUI::Exit() {
  if (const Handle<NPCAIDialogController> controller = _controller) {
    controller->EndDialog();
  } else {
    Hide();
  }
}

// Once a second, the quota catches up with the clock.
void AIDialogUI::OnUpdate() {
  _sinceCheck += Time::UnscaledDelta();
  if (_sinceCheck >= 1) {
    _sinceCheck = 0;
    AIDialogSettings::HandleRemainingDialogCount();
    ShowQuota();
  }
}

void AIDialogUI::ShowQuota() {
  const int left = NPCAIDialogController::GetRemainingDialogCount();
  _count->SetText(fmt::format("{}/{}", left, AIDialogSettings::kMaxAIDialogCount));
  _count->SetColor(ThemeColor(left == 0 ? "red" : "text"));
  const int seconds = AIDialogSettings::SecondsToNextUnit();
  _countdown->Owner().SetActive(seconds > 0);
  _countdown->SetText(Translate("Dialog/NextMessageIn", seconds));
}

}  // namespace hg

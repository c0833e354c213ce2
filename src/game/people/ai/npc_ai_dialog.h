#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "game/dialogue/service/conversation_service.h"
#include "game/ui/ui_element.h"

// Free conversations with a townsperson through the conversation service, under the shared quota.
namespace hg {

class AIDialogUI;
class Button;
class InputField;
class NPCController;
class Text;

class NPCAIDialogController final : public Component {
 public:
  static constexpr char kSystemRole[] = "system";
  static constexpr char kUserRole[] = "user";
  static constexpr char kAssistantRole[] = "assistant";

  static void Describe(Type<NPCAIDialogController>& type);

  void Initialize(NPCController& npcController) { _npcController = &npcController; }
  void StartConversation();
  Task<> SendReply(std::string message);
  void EndDialog();

  // Brings the quota up to date; true while a unit is left.
  static bool CheckRemainingCount();
  static int GetRemainingDialogCount();
  // The history a request carries: the saved summaries, the lines so far, and the NPC's present standing.
  std::vector<DialogNetwork::DialogEntry> GetHistory();
  const std::vector<DialogNetwork::DialogEntry>& DialogEntries() const { return _dialogEntries; }

  Event<> DialogEnded;

 private:
  Task<> Open(int conversation);
  Task<> Summarise(std::vector<DialogNetwork::DialogEntry> lines);
  // Turns an answer into the line shown; only a real answer is remembered and uses a unit.
  DialogNetwork::DialogEntry HandleResponse(const DialogNetwork::Message& message, int conversation);
  void SendConversationUnavailableMessage();
  void SendMessageToUI(const std::string& line);
  Handle<AIDialogUI> Window() const;
  std::string ServerId() const;

  Handle<NPCController> _npcController;
  std::vector<DialogNetwork::DialogEntry> _dialogEntries;
  // Counts the conversations, so that an answer to one that has ended is dropped.
  int _conversation = 0;
};

// The conversation window: the NPC's last line, the player's line being typed, and the quota with its countdown.
class AIDialogUI final : public UIElement {
 public:
  static void Describe(Type<AIDialogUI>& type);
  AIDialogUI();

  void SetController(NPCAIDialogController& controller);
  bool IsFor(const NPCAIDialogController& controller) const;
  void DialogueStarted(const std::string& speaker);
  void WaitRequest();
  void ShowLine(const std::string& line);
  void DialogueFinished();

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void Send();
  void Exit();
  void ShowQuota();

  Handle<Text> _speaker;
  Handle<Text> _line;
  Handle<InputField> _input;
  Handle<Button> _send;
  Handle<Button> _exit;
  Handle<Text> _count;
  Handle<Text> _countdown;
  Handle<GameObject> _waiting;
  Handle<NPCAIDialogController> _controller;
  float _sinceCheck = 0;
  bool _isWaiting = false;
};

// Whether a conversation service is set; without one no townsperson offers free talk.
bool HasConversationService();

}  // namespace hg

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/dialogue/service/conversation_service.h"
#include "game/ui/ui_element.h"

// Free conversations with a townsperson through the conversation service, under the shared quota.
namespace hg {

class AIDialogUI;
class Button;
class Image;
class InputAction;
class InputField;
class NPCController;
class ScrollView;
class Slider;
class Text;
class TypeWriterEffectBase;

class NPCAIDialogController final : public Component {
 public:
  static constexpr char kSystemRole[] = "system";
  static constexpr char kUserRole[] = "user";
  static constexpr char kAssistantRole[] = "assistant";

  static void Describe(Type<NPCAIDialogController>& type);

  void Initialize(NPCController& npcController) { _npcController = &npcController; }
  NPCController* Npc() const { return _npcController ? _npcController.Get() : nullptr; }
  void StartConversation();
  Task<> SendReply(std::string message);
  void EndDialog();

  // Brings the quota up to date; true while a unit is left.
  static bool CheckRemainingCount();
  static int GetRemainingDialogCount();
  // The history a request carries: the saved summaries, the lines so far, and the NPC's present standing.
  std::vector<DialogNetwork::DialogEntry> GetHistory();
  const std::vector<DialogNetwork::DialogEntry>& DialogEntries() const { return _dialogEntries; }

  Event<> DialogStarted;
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

// The conversation window: the lines so far, the NPC's name, portrait and standing, the player's line being typed,
// and the quota with the time to its next unit.
class AIDialogUI final : public UIElement {
 public:
  static void Describe(Type<AIDialogUI>& type);
  AIDialogUI();

  // Opens empty, waiting for the first line.
  void Show() override;
  void Hide() override;
  void SetController(NPCAIDialogController& controller);
  bool IsFor(const NPCAIDialogController& controller) const;
  void DialogueStarted();
  void WaitRequest();
  // The NPC's line, with his standing as this answer left it.
  void SubtitlesRequest(const std::string& line);
  void DialogueFinished() { Hide(); }
  // A blank text sends nothing.
  void SendReply(const std::string& text);
  void SetRemainingCount(int count, bool animate);

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDisable() override;
  void ShowSpeaker();
  // The NPC's lines type themselves out when the window says so; the player's show whole.
  void AddLine(const Handle<Text>& prefab, const std::string& text, bool typed);
  // A press while a line types shows it whole.
  void SkipTyping();
  void ClearLines();
  void UpdateSendButton();
  void Exit();
  void CheckTimer();
  void ShowTimer(int seconds);

  Handle<Text> _userSpeechPrefab;
  Handle<Text> _actorSpeechPrefab;
  Handle<GameObject> _speechParent;
  Handle<ScrollView> _scroll;
  Handle<Text> _actorName;
  Handle<Image> _actorPortrait;
  Handle<Slider> _socialScoreSlider;
  Handle<Text> _socialScorePercentText;
  Handle<Text> _remainingCountText;
  Handle<Text> _maxCountText;
  Handle<Text> _timerText;
  Handle<Image> _connectionImage;
  Handle<InputField> _inputField;
  Handle<Button> _submitButton;
  Handle<Image> _sendButtonImage;
  Handle<Button> _exitButton;
  Handle<GameObject> _waitingIndicator;
  Color _fullColor{1, 1, 1, 1};
  Color _emptyColor{1, 1, 1, 1};
  Color _connectedColor{1, 1, 1, 1};
  Color _disconnectedColor{1, 1, 1, 1};
  Color _remainingCountDefaultColor{1, 1, 1, 1};
  Color _noRemainingCountColor{1, 0, 0, 1};
  bool _useTypeWriterEffect = true;

  Handle<NPCAIDialogController> _controller;
  Handle<TypeWriterEffectBase> _typing;
  std::shared_ptr<InputAction> _skipInput;
  Tween _countAnimation;
  int _lastCount = -1;
  float _sinceCheck = 0;
  bool _isWaiting = false;
};

// Whether a conversation service is set; without one no townsperson offers free talk.
bool HasConversationService();

}  // namespace hg

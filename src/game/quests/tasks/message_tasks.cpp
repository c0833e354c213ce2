// The tasks through which a quest speaks to the player: a text message on his phone, a newspaper, a notification,
// the reminder board, the tutorial panel and the popups.

#include "engine/base/random.h"
#include "engine/localization/localization.h"
#include "game/core/notifications.h"
#include "game/core/time/calendar.h"
#include "game/football/news_flash.h"
#include "game/phone/messages/messenger.h"
#include "game/quests/tasks/relative_time.h"
#include "game/quests/tasks/saved_tasks.h"
#include "game/town/reminders/reminders.h"
#include "game/ui/popups/info_popup.h"
#include "game/ui/popups/tutorial_panel.h"
#include "game/ui/ui_manager.h"
#include "game/world/input/key_text.h"

namespace hg {
namespace {

// Carries a quest's words to the phone, the newspaper and the screen. MessageSender is the task
// that lives on after it starts: OnExecute sets a delivery time, the game clock calls UpdateTime
// until that time, OnUpdate hands the message to the messenger, and the MessageSent event brings
// back the answer that ends the task. The others do what they have to do in OnExecute and end
// there. Those for notifications, reminders, the tutorial and popups ask CheckSaved first and skip
// their effect when it answers true.
constexpr const char* kLastMessage = "lastMessage";

// A message from someone, a few game minutes after the task starts, with "typing..." before it. With answers it
// waits for the player's choice and writes its index to `playerResponse`. The quest remembers a delivered message in
// "lastMessage", by its sender and untranslated term, so that a quest loaded after the delivery neither sends it
// again nor forgets to wait for the answer; one saved before the delivery sends it after the load.
class MessageSender final : public ActionTask, public ITimeSubscriber {
 public:
  static void Describe(Type<MessageSender>& type) {
    using Self = MessageSender;
    type.Field("term", &Self::_term).Field("messageFrom", &Self::_messageFrom).Field("messageTo", &Self::_messageTo);
    type.Field("platform", &Self::_platform).Field("playerAnswers", &Self::_playerAnswers);
    type.Field("playerResponse", &Self::_playerResponse).Field("messageDelay", &Self::_messageDelay);
    type.Field("randomWaitMinMinute", &Self::_randomWaitMinMinute);
    type.Field("randomWaitMaxMinute", &Self::_randomWaitMaxMinute);
  }

  // Called by the clock after OnExecute subscribes. It only raises flags and shows the typing
  // sign; the delivery itself is left to OnUpdate.
  void UpdateTime(DateTime time) override {
    if (time >= _resumeTime) {
      GameClock()->Unsubscribe(this);
      _messageWaitDone = true;
    }
    // Typing shows once less than ten minutes remain. For a delivery at 12:30, a call at 12:20
    // still shows nothing and one at 12:21 does. With the default wait of a few minutes the first
    // call already shows it. A clock that jumps past the delivery time makes the difference
    // negative, so the sign is still announced once.
    if (!_isTyping && _resumeTime - time < TimeSpan::FromMinutes(10)) {
      _isTyping = true;
      Service<IMessengerComponent>()->TypingMessage(Get(_messageFrom), Get(_messageTo), _platform, true);
    }
  }

 private:
  // Identifies a delivered message in the quest's variables. Changing this format would make
  // messages recorded in existing saves look undelivered.
  std::string Summary() const { return Get(_messageFrom) + " : " + Get(_term); }

  void OnExecute() override {
    // Until the player answers, -1 stands for no choice, since valid indices start at 0. The flags
    // below are cleared too, because the same task object can be executed again.
    Set(_playerResponse, -1);
    _messageWaitDone = false;
    _messageSent = false;
    _isTyping = false;
    _messageData = BuildMessage();
    // The variable holds one summary, that of the latest delivery. Two steps in a row with the
    // same sender and term therefore count as a single delivery.
    if (const std::string* last = Variables().Find<std::string>(kLastMessage); last && *last == Summary()) {
      if (_playerAnswers.empty()) {
        End();
      } else {
        // Keeps OnUpdate from sending the message a second time while the answer is awaited.
        _messageSent = true;
        ListenForAnswer();
      }
      return;
    }
    RelativeTimeData delay = Get(_messageDelay);
    // A delay written in the content wins; the random wait applies only when it has no entries.
    if (delay.relativeTimeDataEntries.empty()) {
      delay.relativeTimeDataEntries.push_back(
          {.timeType = DateTimeType::Minute, .amount = Rng().Range(_randomWaitMinMinute, _randomWaitMaxMinute)});
    }
    _resumeTime = delay.CalculateRealTime(Variables());
    GameClock()->Subscribe(this, TimeChangeTypes::Minute, true);
  }

  // Without answers a plain message is enough. With them, the replies are added in the order of
  // _playerAnswers and with the same text, because OnPlayerMessageSent finds the choice by
  // comparing texts.
  std::shared_ptr<BaseMessage> BuildMessage() const {
    if (_playerAnswers.empty()) {
      auto message = std::make_shared<BaseMessage>();
      message->Text = Get(_term);
      return message;
    }
    auto message = std::make_shared<BaseAnswerableMessage>();
    message->Text = Get(_term);
    for (const std::string& answer : _playerAnswers) {
      auto reply = std::make_shared<BaseMessage>();
      reply->Text = answer;
      message->Answers.push_back(std::move(reply));
    }
    return message;
  }

  void OnUpdate() override {
    // Runs past this point once per execution: after UpdateTime has raised _messageWaitDone and
    // before _messageSent is set.
    if (!_messageWaitDone || _messageSent) {
      return;
    }
    _messageSent = true;
    // Listening starts before the message is handed over, so that an answer sent during
    // ResolveMessage is not missed.
    if (!_playerAnswers.empty()) {
      ListenForAnswer();
    }
    Service<IMessengerComponent>()->ResolveMessage(Get(_messageFrom), Get(_messageTo), _platform, _messageData);
    // Recorded before End, so that the quest already remembers the delivery when it moves on.
    Variables().Set(kLastMessage, Summary());
    if (_playerAnswers.empty()) {
      End();
    }
  }

  void ListenForAnswer() {
    Service<IMessengerComponent>()->MessageSent.Subscribe(this, &MessageSender::OnPlayerMessageSent);
  }

  void OnPlayerMessageSent(const std::string& sender, const std::string& receiver, Platform platform,
                           const std::shared_ptr<BaseMessage>& message) {
    // An answer travels the opposite way, so sender and receiver are compared crosswise. Other
    // conversations and other platforms raise the same event and are ignored here.
    if (sender != Get(_messageTo) || receiver != Get(_messageFrom) || platform != _platform) {
      return;
    }
    const auto found = std::ranges::find(_playerAnswers, message->Text);
    // The player may write something else in the same conversation; the task then goes on waiting.
    if (found == _playerAnswers.end()) {
      return;
    }
    Service<IMessengerComponent>()->MessageSent.Unsubscribe(this);
    // The position in _playerAnswers is the result: with "Yes" and "No", choosing "No" writes 1.
    // If two answers have the same text, the lower index is written.
    Set(_playerResponse, static_cast<int>(found - _playerAnswers.begin()));
    End();
  }

  // Covers a state left early, when the clock or the messenger would otherwise go on calling a
  // stopped task. The services are looked up with FindService and tested, since either may be gone
  // by then. Both Unsubscribe calls also run when the task is no longer subscribed.
  void OnStop() override {
    if (const Handle<IMessengerComponent> messenger = FindService<IMessengerComponent>()) {
      messenger->MessageSent.Unsubscribe(this);
    }
    if (const Handle<ITimeManager> clock = FindService<ITimeManager>()) {
      clock->Unsubscribe(this);
    }
  }

  Param<std::string> _term = std::string("Term");
  Param<std::string> _messageFrom = std::string(IMessengerComponent::kPlayer);
  // Both ends default to the player, so a step has to name only the other party.
  Param<std::string> _messageTo = std::string(IMessengerComponent::kPlayer);
  Platform _platform = Platform::SMS;
  std::vector<std::string> _playerAnswers;
  Param<int> _playerResponse;
  Param<RelativeTimeData> _messageDelay;
  int _randomWaitMinMinute = 3;
  int _randomWaitMaxMinute = 6;

  DateTime _resumeTime;
  bool _messageWaitDone = false;
  bool _messageSent = false;
  bool _isTyping = false;
  std::shared_ptr<BaseMessage> _messageData;
};
HG_REGISTER(MessageSender, ActionTask)

// Schedules a newspaper page between two moments counted from now.
class NewsTask final : public SavableActionTaskBase {
 public:
  static void Describe(Type<NewsTask>& type) {
    type.Field("newsPaperData", &NewsTask::_newsPaperData).Field("scheduledDate", &NewsTask::_scheduledDate);
    type.Field("expirationDate", &NewsTask::_expirationDate);
  }

 private:
  void OnExecute() override {
    // Works on a copy, so the page from the content stays unchanged and a second run computes
    // fresh dates.
    NewsFlashData flash = _newsPaperData;
    flash.ScheduledDate = Get(_scheduledDate).CalculateRealTime(Variables());
    flash.ExpirationDate = Get(_expirationDate).CalculateRealTime(Variables());
    Service<INewsFlashManager>()->Schedule(std::move(flash));
    End();
  }

  NewsFlashData _newsPaperData;
  Param<RelativeTimeData> _scheduledDate;
  Param<RelativeTimeData> _expirationDate;
};
HG_REGISTER(NewsTask, SavableActionTaskBase)

// A notification, due at once.
class QuestNotificationTask final : public SavableActionTaskBase {
 public:
  static void Describe(Type<QuestNotificationTask>& type) {
    type.Field("notificationData", &QuestNotificationTask::_notificationData);
  }

 private:
  void OnExecute() override {
    // End stands outside the condition, so the quest moves on even when the notification is
    // skipped.
    if (!CheckSaved()) {
      _notificationData.Send();
    }
    End();
  }

  QuestNotificationData _notificationData;
};
HG_REGISTER(QuestNotificationTask, SavableActionTaskBase)

class ShowReminderUITask final : public SavableActionTaskBase {
 public:
  static void Describe(Type<ShowReminderUITask>& /*type*/) {}

 private:
  void OnExecute() override {
    if (!CheckSaved()) {
      Service<IReminderManager>()->ShowPanel();
    }
    End();
  }
};
HG_REGISTER(ShowReminderUITask, SavableActionTaskBase)

class HideReminderUITask final : public SavableActionTaskBase {
 public:
  static void Describe(Type<HideReminderUITask>& /*type*/) {}

 private:
  void OnExecute() override {
    if (!CheckSaved()) {
      Service<IReminderManager>()->HidePanel();
    }
    End();
  }
};
HG_REGISTER(HideReminderUITask, SavableActionTaskBase)

// Shows the tutorial panel with a text, whose {0}, {1}... are its parameters.
class TutorialMessageTask final : public SavableActionTaskBase {
 public:
  static void Describe(Type<TutorialMessageTask>& type) {
    type.Field("PopupGroup", &TutorialMessageTask::_popupGroup).Field("message", &TutorialMessageTask::_message);
    type.Field("parameters", &TutorialMessageTask::_parameters);
  }

 private:
  void OnExecute() override {
    if (!CheckSaved()) {
      const Handle<TutorialMessagePanel> panel = UI().GetElement<TutorialMessagePanel>(_popupGroup);
      // The panel is used right below without another check, so this relies on Fail not returning.
      if (!panel) {
        Fail("There is no tutorial panel {}.", _popupGroup);
      }
      panel->Show();
      // With an empty message the panel is still shown, but its text is not touched.
      if (!_message.empty()) {
        std::vector<std::string> arguments;
        // The order of the parameters decides their numbers. "Press {0} to open {1}" with "E" and
        // "the map" becomes "Press E to open the map".
        for (const Param<std::string>& parameter : _parameters) {
          arguments.push_back(Get(parameter));
        }
        // The pattern is translated before the values go in, so a translation may put the
        // placeholders in another order. The values themselves are not translated here.
        panel->MessageTextUpdate(CustomFormat(Translate(_message), arguments));
      }
    }
    End();
  }

  std::string _popupGroup = "TutorialPopupUI";
  std::string _message;
  std::vector<Param<std::string>> _parameters;
};
HG_REGISTER(TutorialMessageTask, SavableActionTaskBase)

// Shows a popup of the library by its id.
class PopupTask final : public SavableActionTaskBase {
 public:
  static void Describe(Type<PopupTask>& type) {
    type.Field("PopupID", &PopupTask::_popupId).Field("PopupGroup", &PopupTask::_popupGroup);
  }

 private:
  void OnExecute() override {
    if (!CheckSaved()) {
      // A missing screen is reported as a failure, whereas a step skipped by CheckSaved does not
      // look for the screen at all.
      if (const Handle<PopupUI> popups = UI().GetElement<PopupUI>(_popupGroup)) {
        popups->ShowPopup(_popupId);
      } else {
        Fail("There is no popup screen {}.", _popupGroup);
      }
    }
    End();
  }

  std::string _popupId;
  std::string _popupGroup = "InfoPopupUI";
};
HG_REGISTER(PopupTask, SavableActionTaskBase)

// Ends at once; a quest may use it to mark a step.
class LoggerTask final : public SavableActionTaskBase {
 public:
  static void Describe(Type<LoggerTask>& type) {
    type.Field("subChannel", &LoggerTask::_subChannel).Field("log", &LoggerTask::_log);
  }

 private:
  void OnExecute() override { End(); }

  std::string _subChannel;
  std::string _log;
};
HG_REGISTER(LoggerTask, SavableActionTaskBase)

}  // namespace
}  // namespace hg

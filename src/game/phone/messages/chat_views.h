#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/pool.h"
#include "game/phone/messages/messenger.h"
#include "game/phone/shell/phone_calls.h"

namespace hg {

class Button;
class Image;
class RecyclingList;
class ScrollView;
class Text;
class Toggle;

// One chat in the list of the messages app: who, his latest message, when, and whether it is unread.
class SMSMessengerItemView final : public Component {
 public:
  static void Describe(Type<SMSMessengerItemView>& type);
  void SetMessage(const std::string& source, const MessageKvp& entry);
  const std::string& Source() const { return _source; }

  Event<const std::string&> Selected;

 private:
  void OnCreate() override;

  Handle<Text> _nameText;
  Handle<Text> _photoText;
  // Covers the initials when the person has a portrait; so in the chat and the contacts.
  Handle<Image> _photoImage;
  Handle<Text> _messageText;
  Handle<Text> _timeText;
  Handle<GameObject> _indicator;
  std::string _source;
};

// One answer the player may send, as a switch.
class SelectableAnswerView final : public Component {
 public:
  static void Describe(Type<SelectableAnswerView>& type);
  void SetAnswer(std::shared_ptr<BaseMessage> answer);
  Toggle& GetToggle() const { return *_toggle; }
  const std::shared_ptr<BaseMessage>& Answer() const { return _answer; }

 private:
  Handle<Toggle> _toggle;
  Handle<Text> _text;
  Handle<Image> _image;
  std::shared_ptr<BaseMessage> _answer;
};

class BaseAnswerAreaController;
class InputAreaTabManager;
class Slider;

// The player's standing with the person of a chat: a bar that follows it, under the score it had when the chat opened.
class RelationshipBar final : public Component {
 public:
  static void Describe(Type<RelationshipBar>& type);
  // Hidden for someone who is not one of the townspeople.
  void Initialize(const std::string& npcId);
  void SetSliderValue(float score);
  void Dispose() { _listening.Reset(); }

 private:
  Handle<Slider> _slider;
  Handle<Text> _numberText;
  Scope _listening;
};

// A chat with one person: his messages and the player's as bubbles, "typing..." while he writes, and the answers the
// player may send to his last question.
class SMSMessagePopup final : public BasePopup {
 public:
  static void Describe(Type<SMSMessagePopup>& type);

  void ShowChat(const std::string& source);
  void Hide() override;
  const std::string& Source() const { return _source; }
  int RowCount() const { return static_cast<int>(_rows.size()); }

 private:
  struct Row {
    MessageKvp entry;
    bool isTyping = false;
  };

  void OnDestroy() override;
  void FillRow(GameObject& row, int index);
  void OnMessageAppended(const MessageKvp& entry, const std::string& person);
  void OnTyping(const std::string& sender, bool isTyping);
  void Refresh(bool toEnd);
  void OpenAnswers(const MessageKvp* newest);
  void OnAnswerToggled(SelectableAnswerView& view, bool isOn);
  // Writing freely, when he has no question to answer: a text and photos, each on a tab.
  void OpenFreeAnswers();
  void Switch(AnswerType kind);
  void InternalClose();
  void UpdateSendButton();
  void SendAnswer();
  Messenger* GetMessenger() const;

  Handle<Text> _nameText;
  Handle<Text> _initialsText;
  Handle<Image> _photoImage;
  Handle<RecyclingList> _chat;
  Handle<ScrollView> _chatScroll;
  Handle<GameObject> _answerArea;
  Handle<GameObject> _answerParent;
  Handle<SelectableAnswerView> _answerTemplate;
  Handle<Button> _sendButton;
  Handle<Button> _writeButton;
  Handle<RelationshipBar> _relationshipBar;
  Handle<InputAreaTabManager> _tabs;
  Handle<BaseAnswerAreaController> _freeText;
  Handle<BaseAnswerAreaController> _pictures;
  BaseAnswerAreaController* _currentAnswerArea = nullptr;

  std::string _source;
  std::vector<Row> _rows;  // Oldest first.
  Pool<SelectableAnswerView> _answers;
  bool _hasPool = false;
  MessageBuilder _builder;
  Scope _listening;
};

// The list of chats; choosing one opens it over the list.
class MessagesApp final : public BaseApp {
 public:
  static void Describe(Type<MessagesApp>& type);
  void OnOpened() override;
  void OnClosed() override;

 private:
  void Rebuild();
  void OnSelected(const std::string& source);

  Handle<GameObject> _list;
  Handle<SMSMessengerItemView> _rowTemplate;
  Handle<GameObject> _emptyNote;
  Pool<SMSMessengerItemView> _rows;
  bool _hasPool = false;
  Handle<SMSMessagePopup> _popup;
  Scope _listening;
};

// A person in the contacts: his name and standing, and the buttons to write to him and to call him.
class ContactsAppFriendsBar final : public Component {
 public:
  static void Describe(Type<ContactsAppFriendsBar>& type);
  void Initialize(Phone& phone, const std::string& person);

 private:
  void OnCreate() override;

  Handle<Text> _nameText;
  Handle<Text> _initialsText;
  Handle<Image> _photoImage;
  Handle<Image> _scoreImage;
  Handle<Text> _scoreText;
  Handle<Button> _callButton;
  Handle<Button> _messageButton;
  Handle<Button> _infoButton;
  Phone* _phone = nullptr;
  std::string _person;
};

// Everyone the player has met through a message.
class ContactsApp final : public BaseApp {
 public:
  static void Describe(Type<ContactsApp>& type);
  void Open() override;
  void OnOpened() override {}
  void OnClosed() override { _bars.ReleaseAll(); }

 private:
  Handle<GameObject> _list;
  Handle<ContactsAppFriendsBar> _barTemplate;
  Handle<GameObject> _emptyNote;
  Pool<ContactsAppFriendsBar> _bars;
  bool _hasPool = false;
};

}  // namespace hg

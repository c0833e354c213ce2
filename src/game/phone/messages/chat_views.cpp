/*
 * Draws the phone's text messages: a list of chats, a popup with one chat, and a contact list
 * whose bars open the same kind of popup. The views keep no messages of their own beyond copies;
 * they read them from the SMS messenger and follow its events. A sent answer goes out through the
 * messenger component and comes back as an appended message, and only then becomes a bubble. List
 * rows, contact bars and answer switches are pooled, so each fill must overwrite whatever the
 * previous use left behind.
 */
#include "game/phone/messages/chat_views.h"

#include "engine/base/text.h"
#include "engine/reflect/type.h"
#include "engine/ui/image.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/people_lookup/npc_world.h"
#include "game/phone/messages/answer_areas.h"
#include "game/phone/shell/phone.h"

namespace hg {
namespace {

constexpr const char* kSmsPopup = "SMSMessagePopup";

// Null while the messenger service is absent or has not yet made its SMS messenger, so callers
// check the result before use.
Messenger* SmsMessenger() {
  const Handle<IMessengerComponent> messenger = FindService<IMessengerComponent>();
  return messenger ? messenger->GetMessenger(Platform::SMS) : nullptr;
}

void SetText(GameObject& row, std::string_view path, const std::string& text) {
  // A row without this part is left alone, but a part that is found must carry a Text component.
  if (const Handle<GameObject> part = row.Find(path)) {
    part->GetComponent<Text>()->SetText(text);
  }
}

// A person's portrait over his initials, or the initials alone when he has none or the view shows no portrait.
void ShowPortrait(const Handle<Image>& photo, const std::string& person) {
  if (!photo) {
    return;
  }
  const Handle<INPCManager> npcs = FindService<INPCManager>();
  const std::shared_ptr<Sprite> portrait = npcs ? npcs->GetPortrait(person) : nullptr;
  // The image covers the initials, so without a portrait its object is switched off rather than
  // left with an empty sprite.
  photo->Owner().SetActive(portrait != nullptr);
  photo->SetSprite(portrait);
}

}  // namespace

void SMSMessengerItemView::Describe(Type<SMSMessengerItemView>& type) {
  using Self = SMSMessengerItemView;
  type.Namespace("MessageSystem").Field("nameText", &Self::_nameText).Field("photoText", &Self::_photoText);
  type.Field("photoImage", &Self::_photoImage)
      .Field("messageText", &Self::_messageText)
      .Field("timeText", &Self::_timeText);
  type.Field("indicatorImage", &Self::_indicator);
}
HG_REGISTER(SMSMessengerItemView, Component)

void SMSMessengerItemView::OnCreate() {
  if (const Handle<Button> button = GetComponent<Button>()) {
    // The handler reads _source at the moment of the click, so one subscription serves a pooled
    // row for whichever person it shows by then.
    button->Clicked.Subscribe(this, [this] { Selected.Raise(_source); });
  }
}

void SMSMessengerItemView::SetMessage(const std::string& source, const MessageKvp& entry) {
  _source = source;
  const std::string name = PersonName(source);
  Owner().SetName(source);
  // AppendMessage leaves a message Delivered and MarkRead turns it to Read, so the mark stays
  // until the chat has been shown with this message as its newest.
  _indicator->SetActive(entry.Message->Status == MessageStatus::Delivered);
  _nameText->SetText(name);
  _photoText->SetText(InitialsOf(name));
  ShowPortrait(_photoImage, source);
  // A text of nothing but blanks counts as empty, so a message holding only a picture gets the
  // general media label here.
  _messageText->SetText(Trim(entry.Message->Text).empty() ? Translate("UI/Phone/Messages/Media")
                                                          : entry.Message->LocalizedText());
  _timeText->SetText(entry.Message->SentTime.ToString("HH:mm"));
}

void SelectableAnswerView::Describe(Type<SelectableAnswerView>& type) {
  using Self = SelectableAnswerView;
  type.Namespace("MessageSystem").Field("toggle", &Self::_toggle).Field("text", &Self::_text);
  type.Field("image", &Self::_image);
}
HG_REGISTER(SelectableAnswerView, Component)

void SelectableAnswerView::SetAnswer(std::shared_ptr<BaseMessage> answer) {
  _answer = std::move(answer);
  // A view from the pool may still carry the handler of its previous question. Switching it off
  // silently keeps that handler from running while the new answer is being set.
  _toggle->SetIsOnWithoutNotify(false);
  const std::vector<const Attachment*> images = _answer->GetAttachmentsByType(AttachmentType::Image);
  if (_image) {
    // With several pictures the switch shows the first one. The sprite is cleared when there is
    // none, since the view may have shown another answer before.
    _image->Owner().SetActive(!images.empty());
    _image->SetSprite(images.empty() ? nullptr : images.front()->GetFile());
  }
  _text->Owner().SetActive(!_answer->Text.empty());
  _text->SetText(_answer->LocalizedText());
}

void RelationshipBar::Describe(Type<RelationshipBar>& type) {
  type.Namespace("PhoneSystem.Popup").Field("slider", &RelationshipBar::_slider);
  type.Field("numberText", &RelationshipBar::_numberText);
}
HG_REGISTER(RelationshipBar, Component)

void RelationshipBar::Initialize(const std::string& npcId) {
  // Ends the subscription for the previous person first; otherwise his score changes would go on
  // moving the bar of the new one.
  Dispose();
  const Handle<INPCManager> npcs = FindService<INPCManager>();
  const std::optional<SocialStanding> standing = npcs ? npcs->GetSocialStanding(npcId) : std::nullopt;
  Event<float>* changed = npcs ? npcs->SocialScoreChanged(npcId) : nullptr;
  Owner().SetActive(standing.has_value());
  if (!standing) {
    return;
  }
  _numberText->SetText(fmt::format("{}", standing->score));
  SetSliderValue(standing->score);
  // Only the slider follows later changes. The subscription lives in _listening, so Dispose is
  // enough to end it.
  if (changed) {
    changed->Subscribe(&_listening, [this](float score) { SetSliderValue(score); });
  }
}

void RelationshipBar::SetSliderValue(float score) {
  // Scores are scaled by a hundredth: 45 puts the slider at 0.45. It is set without notice, so
  // handlers of the slider do not take it for a change made by hand.
  _slider->SetValueWithoutNotify(score / 100);
}

void SMSMessagePopup::Describe(Type<SMSMessagePopup>& type) {
  using Self = SMSMessagePopup;
  type.Namespace("PhoneSystem.Popup").Field("nameText", &Self::_nameText).Field("initialsText", &Self::_initialsText);
  type.Field("photoImage", &Self::_photoImage).Field("chat", &Self::_chat).Field("chatScroll", &Self::_chatScroll);
  type.Field("answerArea", &Self::_answerArea);
  type.Field("answerParent", &Self::_answerParent).Field("answerTemplate", &Self::_answerTemplate);
  type.Field("sendButton", &Self::_sendButton).Field("writeButton", &Self::_writeButton);
  type.Field("relationshipBar", &Self::_relationshipBar).Field("tabs", &Self::_tabs);
  type.Field("freeText", &Self::_freeText).Field("pictures", &Self::_pictures);
  // SendAnswer and OpenFreeAnswers are offered under the names Send and Write, which differ from
  // the method names. Renaming a method is harmless as long as its string stays.
  type.Method("Send", &Self::SendAnswer).Method("Write", &Self::OpenFreeAnswers);
}
HG_REGISTER(SMSMessagePopup, BasePopup)

Messenger* SMSMessagePopup::GetMessenger() const {
  return SmsMessenger();
}

void SMSMessagePopup::ShowChat(const std::string& source) {
  Messenger* messenger = GetMessenger();
  if (!messenger) {
    return;
  }
  // The popup can be shown again for another person without being hidden in between. Dropping the
  // old subscriptions here keeps rows and messages from being handled twice.
  _listening.Reset();
  _source = source;
  const std::string name = PersonName(source);
  _nameText->SetText(name);
  _initialsText->SetText(InitialsOf(name));
  ShowPortrait(_photoImage, source);
  if (_relationshipBar) {
    _relationshipBar->Initialize(source);
  }
  _rows.clear();
  // Index 0 with a count of -1 fetches the whole chat, newest message first.
  const std::vector<MessageKvp> chat = messenger->GetMessages(source, 0, -1);
  // Walked backwards because _rows runs the other way: a chat stored as c, b, a becomes rows a, b,
  // c, and later messages can simply be pushed at the end.
  for (auto entry = chat.rbegin(); entry != chat.rend(); ++entry) {
    _rows.push_back({*entry});
  }
  BasePopup::Show();
  _chat->RowNeeded.Subscribe(&_listening, [this](GameObject& row, int index) { FillRow(row, index); });
  messenger->MessageAppended.Subscribe(
      &_listening, [this](const MessageKvp& entry, const std::string& person) { OnMessageAppended(entry, person); });
  messenger->Typing.Subscribe(&_listening,
                              [this](const std::string& sender, bool isTyping) { OnTyping(sender, isTyping); });
  // From here on the messenger sends no notification for this person's messages; SeeNotices then
  // settles the ones already sent.
  messenger->ActiveConversationSource = source;
  messenger->SeeNotices(source);
  // An empty chat, opened from the contacts, has no newest message to mark.
  const MessageKvp* newest = chat.empty() ? nullptr : &chat.front();
  // The pointer leads into the local copy of the chat, so OpenAnswers may use it during the call
  // but must not keep it.
  OpenAnswers(newest);
  if (newest) {
    // Marking the newest message is enough to clear the mark in the chat list, which looks at no
    // older one. The copied entry shares its message with the table, so the stored status changes
    // too.
    messenger->MarkRead(*newest);
  }
  Refresh(true);
}

void SMSMessagePopup::Hide() {
  // Once no conversation is active, new messages from this person raise notifications again.
  if (Messenger* messenger = GetMessenger()) {
    messenger->ActiveConversationSource.clear();
  }
  _listening.Reset();
  BasePopup::Hide();
  _rows.clear();
  InternalClose();
  _tabs->Dispose();
  if (_relationshipBar) {
    _relationshipBar->Dispose();
  }
}

void SMSMessagePopup::OnDestroy() {
  // The mark is cleared only if it still names this popup's person, so the mark of a different
  // conversation survives the destruction of this popup.
  if (Messenger* messenger = GetMessenger(); messenger && messenger->ActiveConversationSource == _source) {
    messenger->ActiveConversationSource.clear();
  }
}

void SMSMessagePopup::Refresh(bool toEnd) {
  // The list learns only the number of rows here and asks for their content through RowNeeded, so
  // _rows must be up to date before this call.
  _chat->SetCount(static_cast<int>(_rows.size()));
  if (toEnd) {
    // Position 0 is the end of the scroll range, where the newest row stands.
    _chatScroll->SetNormalizedPosition(0);
  }
}

void SMSMessagePopup::FillRow(GameObject& row, int index) {
  // The index is not checked: it must be below the count last given to the list, and _rows must
  // not have shrunk since.
  const Row& shown = _rows[static_cast<size_t>(index)];
  const bool mine = !shown.isTyping && shown.entry.IsMine;
  // Rows are recycled, so all three layouts are set every time and exactly one is left on.
  row.Find("Mine")->SetActive(mine);
  row.Find("Other")->SetActive(!mine && !shown.isTyping);
  row.Find("Typing")->SetActive(shown.isTyping);
  // A typing row has no message. Returning here keeps the code below from following a null
  // pointer.
  if (shown.isTyping) {
    return;
  }
  const BaseMessage& message = *shown.entry.Message;
  const std::string side = mine ? "Mine" : "Other";
  std::string text = Trim(message.Text).empty() ? std::string() : message.LocalizedText();
  for (const Attachment& attachment : message.Attachments.value_or(std::vector<Attachment>{})) {
    if (attachment.type != AttachmentType::Image) {
      // One attachment that is not an image is enough to replace the whole text with the notice,
      // even when the message has words or pictures as well.
      text = Translate("UI/Phone/Messages/Unsupported");
    }
  }
  // With a picture the text stands beside it; with several pictures the last one shows.
  const std::vector<const Attachment*> images = message.GetAttachmentsByType(AttachmentType::Image);
  // An image that could not be loaded gives a null sprite; the row is then laid out as plain text.
  const std::shared_ptr<Sprite> picture = images.empty() ? nullptr : images.back()->GetFile();
  // Both places are written each time, one of them with an empty string, so a recycled row does
  // not keep the words of the message it showed before.
  SetText(row, side + "/Bubble/Text", picture ? std::string() : text);
  SetText(row, side + "/Bubble/Caption", picture ? text : std::string());
  SetText(row, side + "/Time", message.SentTime.ToString("HH:mm"));
  if (const Handle<GameObject> shownPicture = row.Find(side + "/Bubble/Picture")) {
    shownPicture->SetActive(picture != nullptr);
    shownPicture->GetComponent<Image>()->SetSprite(picture);
  }
}

void SMSMessagePopup::OnMessageAppended(const MessageKvp& entry, const std::string& person) {
  if (person != _source) {
    return;
  }
  // The typing row has to go before the new one is added, since OnTyping looks only at the last
  // row. In the other order the chat would read: old message, typing, new message.
  OnTyping(_source, false);
  _rows.push_back({entry});
  // The player's own message passes through here too. It is no question, so the offered answers
  // close, the draft is emptied and the write button returns.
  OpenAnswers(&entry);
  if (Messenger* messenger = GetMessenger()) {
    messenger->MarkRead(entry);
  }
  Refresh(true);
}

void SMSMessagePopup::OnTyping(const std::string& sender, bool isTyping) {
  if (sender != _source) {
    return;
  }
  // Any typing row is removed before one is added, so a repeated typing signal still leaves a
  // single row, and a signal that typing has ended without such a row changes nothing.
  if (!_rows.empty() && _rows.back().isTyping) {
    _rows.pop_back();
  }
  if (isTyping) {
    // The entry carries no message, only the flag; FillRow must test isTyping before it touches
    // the entry's message.
    _rows.push_back({MessageKvp{sender, nullptr, _source, false}, true});
  }
  Refresh(true);
}

// The answers of the newest message, when it is a question from the other person; a fresh set clears any earlier
// choice, so that nothing chosen for one question rides on another.
void SMSMessagePopup::OpenAnswers(const MessageKvp* newest) {
  // Besides closing what is open, this creates the pool on first use, so it must come before
  // _answers.Get().
  InternalClose();
  _tabs->Dispose();
  _builder.Clear();
  UpdateSendButton();
  // Null in three cases: the chat is empty, the newest message is the player's, or it is an
  // ordinary message that offers no answers.
  const auto* question =
      newest && !newest->IsMine ? dynamic_cast<const BaseAnswerableMessage*>(newest->Message.get()) : nullptr;
  _answerArea->SetActive(question != nullptr);
  // While a question waits he answers it, so that a word of his own does not hide its answers.
  _writeButton->Owner().SetActive(question == nullptr);
  if (!question) {
    return;
  }
  // InternalClose has just hidden this parent, so it has to be shown again for the switches under
  // it.
  _answerParent->SetActive(true);
  for (const std::shared_ptr<BaseMessage>& answer : question->Answers) {
    const Handle<SelectableAnswerView> view = _answers.Get();
    // A pooled view may stand anywhere among its siblings. Moving each one to the end as it is
    // taken keeps the answers in the order the question lists them.
    view->Owner().SetAsLastSibling();
    view->SetAnswer(answer);
    // A reused view may still hold the subscription from an earlier question; without this step
    // one click would be handled twice.
    view->GetToggle().ValueChanged.Unsubscribe(this);
    view->GetToggle().ValueChanged.Subscribe(this,
                                             [this, raw = view.Get()](bool isOn) { OnAnswerToggled(*raw, isOn); });
  }
}

void SMSMessagePopup::OnAnswerToggled(SelectableAnswerView& view, bool isOn) {
  if (!isOn) {
    return;
  }
  // The switches act as one group: turning one on turns the rest off, silently, so OnAnswerToggled
  // is not entered again for them.
  for (const Handle<SelectableAnswerView>& other : _answers.InUse()) {
    if (other.Get() != &view) {
      other->GetToggle().SetIsOnWithoutNotify(false);
    }
  }
  // The text goes in untranslated, because LocalizedText looks up the translation when the bubble
  // is drawn. Text and attachments are both replaced, so a picture from the answer chosen before
  // does not stay in the draft.
  _builder.SetText(view.Answer()->Text);
  _builder.SetAttachments(view.Answer()->Attachments.value_or(std::vector<Attachment>{}));
  UpdateSendButton();
}

void SMSMessagePopup::OpenFreeAnswers() {
  InternalClose();
  _answerArea->SetActive(true);
  _writeButton->Owner().SetActive(false);
  std::vector<AnswerType> kinds;
  // An area that is not assigned gets no tab, so a layout with only one of the two still works.
  for (const auto& [kind, controller] :
       {std::pair{AnswerType::FreeText, _freeText.Get()}, {AnswerType::Image, _pictures.Get()}}) {
    if (controller) {
      kinds.push_back(kind);
    }
  }
  _tabs->Initialize(kinds, [this](AnswerType kind) { Switch(kind); });
}

void SMSMessagePopup::Switch(AnswerType kind) {
  // The old area closes before the next opens. Both are given the same _builder, and the callback
  // lets the open area refresh the send button as the draft changes.
  if (_currentAnswerArea) {
    _currentAnswerArea->Close();
  }
  _currentAnswerArea = kind == AnswerType::FreeText ? _freeText.Get()
                       : kind == AnswerType::Image  ? _pictures.Get()
                                                    : nullptr;
  if (_currentAnswerArea) {
    _currentAnswerArea->Open(_builder, [this] { UpdateSendButton(); });
  }
}

// Every way of answering is closed, the offered answers too.
void SMSMessagePopup::InternalClose() {
  // The pool needs the template and the parent, so it is built on the first close instead of with
  // the popup.
  if (!_hasPool) {
    _answers = Pool<SelectableAnswerView>(_answerTemplate, _answerParent);
    _hasPool = true;
  }
  _answers.ReleaseAll();
  _answerParent->SetActive(false);
  // Both areas are closed, not just the current one, so the result does not depend on what
  // _currentAnswerArea holds.
  for (const Handle<BaseAnswerAreaController>& controller : {_freeText, _pictures}) {
    if (controller) {
      controller->Close();
    }
  }
  _currentAnswerArea = nullptr;
}

void SMSMessagePopup::UpdateSendButton() {
  _sendButton->SetInteractable(_builder.HasMessage());
}

void SMSMessagePopup::SendAnswer() {
  // The same test that enables the button is made again, so a call by name with an empty draft
  // sends nothing.
  if (!_builder.HasMessage()) {
    return;
  }
  const std::shared_ptr<BaseMessage> message = _builder.GetMessage();
  // GetMessage has already built a separate message, so clearing the draft does not touch it. The
  // bubble is not added here: ResolveMessage leads to MessageAppended, and OnMessageAppended adds
  // the row.
  _builder.Clear();
  Service<IMessengerComponent>()->ResolveMessage(IMessengerComponent::kPlayer, _source, Platform::SMS, message);
}

void MessagesApp::Describe(Type<MessagesApp>& type) {
  using Self = MessagesApp;
  type.Namespace("PhoneSystem").Field("list", &Self::_list).Field("rowTemplate", &Self::_rowTemplate);
  type.Field("emptyNote", &Self::_emptyNote);
}
HG_REGISTER(MessagesApp, BaseApp)

void MessagesApp::OnOpened() {
  // Opening twice in a row must not leave two subscriptions, each rebuilding the list for every
  // message.
  _listening.Reset();
  if (Messenger* messenger = SmsMessenger()) {
    messenger->MessageAppended.Subscribe(&_listening, [this](const MessageKvp&, const std::string&) { Rebuild(); });
  }
  Rebuild();
}

void MessagesApp::OnClosed() {
  _listening.Reset();
  if (_popup && _popup->IsOpen()) {
    _popup->Hidden = nullptr;
    _popup->Hide();
  }
}

void MessagesApp::Rebuild() {
  if (!_hasPool) {
    _rows = Pool<SMSMessengerItemView>(_rowTemplate, _list);
    _hasPool = true;
  }
  _rows.ReleaseAll();
  Messenger* messenger = SmsMessenger();
  // Without a messenger the list is empty and the note appears. The decltype only names the type;
  // it does not call through the null pointer.
  const auto chats = messenger ? messenger->GetPreviousMessages() : decltype(messenger->GetPreviousMessages()){};
  for (const auto& [person, entry] : chats) {
    const Handle<SMSMessengerItemView> row = _rows.Get();
    row->Owner().SetAsLastSibling();
    row->SetMessage(person, entry);
    // Rows return from the pool with their earlier subscription, so it is removed before a new one
    // is made.
    row->Selected.Unsubscribe(this);
    row->Selected.Subscribe(this, &MessagesApp::OnSelected);
  }
  _emptyNote->SetActive(chats.empty());
}

void MessagesApp::OnSelected(const std::string& source) {
  Phone& phone = GetPhone();
  if (!_popup) {
    // Fetched on the first choice and kept; later choices show another person in the same popup.
    _popup = phone.PopupService().GetPopup<SMSMessagePopup>(kSmsPopup);
  }
  _list->SetActive(false);
  _popup->ShowChat(source);
  phone.PopupService().InvokeChange();
  _popup->Hidden = [this] {
    _popup->Hidden = nullptr;
    _list->SetActive(true);
    Rebuild();
    GetPhone().PopupService().InvokeChange();
  };
}

void ContactsAppFriendsBar::Describe(Type<ContactsAppFriendsBar>& type) {
  using Self = ContactsAppFriendsBar;
  type.Namespace("PhoneSystem").Field("nameText", &Self::_nameText).Field("initialsText", &Self::_initialsText);
  type.Field("photoImage", &Self::_photoImage);
  type.Field("scoreImage", &Self::_scoreImage).Field("scoreText", &Self::_scoreText);
  type.Field("callButton", &Self::_callButton).Field("messageButton", &Self::_messageButton);
  type.Field("infoButton", &Self::_infoButton);
}
HG_REGISTER(ContactsAppFriendsBar, Component)

void ContactsAppFriendsBar::OnCreate() {
  // The buttons are wired once, when the bar is created, and read _phone and _person when clicked.
  // Initialize must therefore have run before any click, and may run again for another person.
  _callButton->Clicked.Subscribe(this, [this] { _phone->CallService().Call(_person); });
  _messageButton->Clicked.Subscribe(this, [this] {
    const Handle<SMSMessagePopup> popup = _phone->PopupService().GetPopup<SMSMessagePopup>(kSmsPopup);
    popup->ShowChat(_person);
    popup->Hidden = [this] { _phone->PopupService().InvokeChange(); };
    _phone->PopupService().InvokeChange();
  });
  _infoButton->Clicked.Subscribe(this, [this] { _phone->ShowComingSoonPanel(1); });
}

void ContactsAppFriendsBar::Initialize(Phone& phone, const std::string& person) {
  _phone = &phone;
  _person = person;
  Owner().SetName(person);
  const std::string name = PersonName(person);
  _nameText->SetText(name);
  _initialsText->SetText(InitialsOf(name));
  ShowPortrait(_photoImage, person);
  float score = 0;
  if (const Handle<INPCManager> npcs = FindService<INPCManager>()) {
    score = npcs->GetSocialStanding(person).value_or(SocialStanding{}).score;
  }
  // The number drops its fraction while the fill keeps it: a score of 45.7 reads 45 and fills
  // 0.457. Someone without a standing gets the score of a default SocialStanding.
  _scoreText->SetText(std::to_string(static_cast<int>(score)));
  _scoreImage->SetFillAmount(score / 100);
}

void ContactsApp::Describe(Type<ContactsApp>& type) {
  using Self = ContactsApp;
  type.Namespace("PhoneSystem").Field("list", &Self::_list).Field("barTemplate", &Self::_barTemplate);
  type.Field("emptyNote", &Self::_emptyNote);
}
HG_REGISTER(ContactsApp, BaseApp)

void ContactsApp::Open() {
  if (!_hasPool) {
    _bars = Pool<ContactsAppFriendsBar>(_barTemplate, _list);
    _hasPool = true;
  }
  // The bars are filled anew at each opening and then stay as they are; unlike the chat list, this
  // one does not follow new messages while open.
  _bars.ReleaseAll();
  Messenger* messenger = SmsMessenger();
  const std::vector<std::string> persons = messenger ? messenger->GetPersons() : std::vector<std::string>{};
  for (const std::string& person : persons) {
    const Handle<ContactsAppFriendsBar> bar = _bars.Get();
    bar->Owner().SetAsLastSibling();
    bar->Initialize(GetPhone(), person);
  }
  _emptyNote->SetActive(persons.empty());
  BaseApp::Open();
}

}  // namespace hg

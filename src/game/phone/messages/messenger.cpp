/*
 * Keeps the chats of a platform and carries messages between the player and other people.
 * ResolveMessage stamps a message and hands it to the platform's Messenger, which stores it at the
 * front of the person's chat, may send a notification, and raises the event the views listen to.
 * Each chat is stored newest first, and the reading methods rely on that order. Messages are
 * shared between the table and the copies given out, so a status changed through a copy changes
 * the stored message as well.
 */
#include "game/phone/messages/messenger.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/base/context.h"
#include "engine/base/text.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "game/core/data/data_manager.h"
#include "game/core/helpers/media.h"
#include "game/core/helpers/sprite_library.h"
#include "game/core/notifications.h"
#include "game/core/time/game_clock.h"
#include "game/people_lookup/npc_world.h"
#include "game/phone/shell/phone_calls.h"

namespace hg {

// The loaded sprite is not among the described fields; GetFile can find it again from the path and
// the type.
void Attachment::Describe(Type<Attachment>& type) {
  type.Namespace("MessageSystem").Field("path", &Attachment::path).Field("type", &Attachment::type);
}

std::shared_ptr<Sprite> Attachment::GetFile() const {
  // A sprite once loaded is kept and returned at once. Anything that is not an image is never
  // looked up.
  if (file || type != AttachmentType::Image) {
    return file;
  }
  const std::string_view folder = kPhotoFolder;
  // The path must hold the folder, one separator and at least one character of a name. With a
  // folder of 6 characters that means 8 or more, and the name starts at index 7. Other paths are
  // taken as names in the sprite library.
  if (path.starts_with(folder) && path.size() > folder.size() + 1) {
    // A damaged photo leaves its message without a picture; the chat goes on.
    try {
      file = LoadImageAttachment(std::string(folder), path.substr(folder.size() + 1));
    } catch (const Error& error) {
      // The sprite stays null after a failure, so the next call tries to load the photo again.
      LogWarning("The photo {} of a message cannot be shown: {}", path, error.what());
    }
  } else if (const Handle<ISpriteLibrary> library = FindService<ISpriteLibrary>()) {
    file = library->GetSprite(path);
  }
  return file;
}

void BaseMessage::Describe(Type<BaseMessage>& type) {
  type.Namespace("MessageSystem").Field("Text", &BaseMessage::Text).Field("Attachments", &BaseMessage::Attachments);
  type.Field("Status", &BaseMessage::Status).Field("SentTime", &BaseMessage::SentTime);
}
HG_REGISTER(BaseMessage)

std::string BaseMessage::LocalizedText() const {
  // The text itself serves as the key. Words the player typed normally have no entry and come back
  // unchanged, and a blank translation is treated as none.
  const std::optional<std::string> translation = Use<Localization>().Find(Text);
  return translation && !Trim(*translation).empty() ? *translation : Text;
}

std::vector<const Attachment*> BaseMessage::GetAttachmentsByType(AttachmentType kind) const {
  // The pointers lead into this message's own attachments and hold only while the message lives
  // and its list is unchanged. The order is kept, so callers can take the first or the last
  // picture.
  std::vector<const Attachment*> found;
  if (Attachments) {
    for (const Attachment& attachment : *Attachments) {
      if (attachment.type == kind) {
        found.push_back(&attachment);
      }
    }
  }
  return found;
}

void BaseAnswerableMessage::Describe(Type<BaseAnswerableMessage>& type) {
  type.Namespace("MessageSystem").Field("Answers", &BaseAnswerableMessage::Answers);
}
HG_REGISTER(BaseAnswerableMessage, BaseMessage)

void MessageKvp::Describe(Type<MessageKvp>& type) {
  type.Namespace("MessageSystem").Field("Source", &MessageKvp::Source).Field("Sender", &MessageKvp::Sender);
  type.Field("IsMine", &MessageKvp::IsMine).Field("Message", &MessageKvp::Message);
}

void ChatDataTable::Describe(Type<ChatDataTable>& type) {
  type.Namespace("MessageSystem.Data").Field("Data", &ChatDataTable::Data);
  // Every message shown in a chat is one that was sent.
  type.AfterRead([](const ChatDataTable& table) {
    // The code that sorts and shows chats follows Message without a check, so a table with an
    // empty entry is refused as soon as it is read.
    for (const auto& [person, chat] : table.Data) {
      if (std::ranges::any_of(chat, [](const MessageKvp& entry) { return !entry.Message; })) {
        Fail("The chat with \"{:.60}\" holds an entry without a message.", person);
      }
    }
  });
}
HG_REGISTER(ChatDataTable, BaseAbstractData)
HG_REGISTER(SMSChatDataTable, ChatDataTable)
HG_REGISTER(TinderChatDataTable, ChatDataTable)
HG_REGISTER(MessengerCollection, GameData)

Messenger::Messenger(Platform platform, std::string owner, std::shared_ptr<ChatDataTable> table)
    : _platform(platform), _owner(std::move(owner)), _table(std::move(table)) {}

void Messenger::AppendMessage(const std::string& sender, const std::string& receiver,
                              std::shared_ptr<BaseMessage> message) {
  // A chat is filed under the other person whichever way the message goes: from the owner to Ann
  // or from Ann to the owner, the key is Ann.
  const bool isMine = sender == _owner;
  const std::string& person = isMine ? receiver : sender;
  message->Status = MessageStatus::Delivered;
  std::vector<MessageKvp>& chat = _table->Data[person];
  // Inserted at the front because front() is read as the newest message, here and in
  // GetPreviousMessages.
  chat.insert(chat.begin(), MessageKvp{sender, std::move(message), person, isMine});
  _table->UpdateSelf();
  // A copy, since a handler may append to the same chat, and that would move the stored entries
  // while later handlers still use this one.
  const MessageKvp entry = chat.front();
  NotifyNewMessage(entry, person);
  MessageAppended.Raise(entry, person);
}

void Messenger::NotifyNewMessage(const MessageKvp& entry, const std::string& person) const {
  // No notification for what the owner wrote himself, nor for the person whose chat is open.
  if (entry.Sender == _owner || ActiveConversationSource == person) {
    return;
  }
  if (const Handle<INotificationManager> notifications = FindService<INotificationManager>()) {
    // The sender's name is the only parameter, and SeeNotices finds the notification by exactly
    // this list. The two must change together.
    notifications->Send({.Title = "New Message",
                         .Description = "You have received a new message",
                         .DescriptionParams = {PersonName(entry.Sender)},
                         .Type = NotificationType::Info,
                         .Tag = NotificationTag::Message,
                         .IsSave = true});
  }
}

void Messenger::SeeNotices(const std::string& person) const {
  const Handle<INotificationManager> notifications = FindService<INotificationManager>();
  if (!notifications) {
    return;
  }
  const std::vector<std::string> params{PersonName(person)};
  for (const std::shared_ptr<NotificationData>& notice : notifications->GetList(false)) {
    if (notice->Tag == NotificationTag::Message && notice->DescriptionParams == params) {
      notifications->MarkAsSeen(notice->Id);
    }
  }
}

void Messenger::TypingMessage(const std::string& sender, bool isTyping) {
  Typing.Raise(sender, isTyping);
}

void Messenger::MarkRead(const MessageKvp& entry) {
  // A message already read leaves the table alone, so showing a chat again causes no needless
  // update. The entry must hold a message.
  if (entry.Message->Status == MessageStatus::Read) {
    return;
  }
  entry.Message->Status = MessageStatus::Read;
  _table->UpdateSelf();
}

std::vector<MessageKvp> Messenger::GetMessages(const std::string& person, int index, int count) const {
  const std::vector<MessageKvp>* chat = _table->Data.Find(person);
  // Positions count from the newest message, and a negative index counts as 0. A negative count
  // means up to the oldest. In a chat of 5, index 3 with count 4 gives start 3 and end 5, so two
  // messages come back.
  const size_t start = static_cast<size_t>(std::max(index, 0));
  if (!chat || start >= chat->size()) {
    return {};
  }
  const size_t end = count < 0 ? chat->size() : std::min(chat->size(), start + static_cast<size_t>(count));
  return {chat->begin() + static_cast<std::ptrdiff_t>(start), chat->begin() + static_cast<std::ptrdiff_t>(end)};
}

std::vector<std::string> Messenger::GetPersons() const {
  std::vector<std::string> persons;
  // People whose chat is still empty are included here, while GetPreviousMessages leaves them out.
  for (const auto& [person, chat] : _table->Data) {
    persons.push_back(person);
  }
  return persons;
}

std::vector<std::pair<std::string, MessageKvp>> Messenger::GetPreviousMessages() const {
  std::vector<std::pair<std::string, MessageKvp>> latest;
  for (const auto& [person, chat] : _table->Data) {
    if (!chat.empty()) {
      latest.emplace_back(person, chat.front());
    }
  }
  // The most recently active chat comes first; chats with equal times keep the order of the table.
  std::ranges::stable_sort(
      latest, [](const auto& a, const auto& b) { return a.second.Message->SentTime > b.second.Message->SentTime; });
  return latest;
}

Task<> MessengerComponent::InitializeOnGameStartAsync() {
  const Handle<IDataManager> data = Service<IDataManager>();
  // The stored tables must be loaded before the messenger is made, or ChatsOf would find none and
  // start an empty one. Until this finishes GetMessenger returns null.
  co_await data->LoadData<MessengerCollection>();
  _sms = CreateMessenger(Platform::SMS, kPlayer, *data);
}

namespace {

template <class Table>
std::shared_ptr<ChatDataTable> ChatsOf(IDataManager& data) {
  std::shared_ptr<Table> table = data.GetData<Table>(ChatDataTable::kRootId);
  // When nothing is stored yet, as in a new game, an empty table is made and registered, so the
  // messenger is never given a null table.
  if (!table) {
    table = std::make_shared<Table>();
    table->RegisterSelf();
  }
  return table;
}

}  // namespace

std::unique_ptr<Messenger> CreateMessenger(Platform platform, std::string owner, IDataManager& data) {
  switch (platform) {
    case Platform::SMS:
      return std::make_unique<Messenger>(platform, std::move(owner), ChatsOf<SMSChatDataTable>(data));
    case Platform::Tinder:
      return std::make_unique<Messenger>(platform, std::move(owner), ChatsOf<TinderChatDataTable>(data));
    default:
      LogError("No messenger is made for {} messages.", EnumName(platform));
      return nullptr;
  }
}

Messenger* MessengerComponent::GetMessenger(Platform platform) {
  // Only SMS has a messenger in this component; for other platforms the result is null even where
  // CreateMessenger could make one.
  return platform == Platform::SMS ? _sms.get() : nullptr;
}

void MessengerComponent::ResolveMessage(const std::string& sender, const std::string& receiver, Platform platform,
                                        std::shared_ptr<BaseMessage> message) {
  Messenger* messenger = GetMessenger(platform);
  if (!messenger) {
    LogError("No messenger carries {} messages.", EnumName(platform));
    return;
  }
  // The time must be set before the message is stored, because the chat list sorts by it. The Sent
  // status is brief: AppendMessage turns it into Delivered.
  message->SentTime = GameTime();
  message->Status = MessageStatus::Sent;
  // The pointer is copied, not moved, because MessageSent still needs the message. Its listeners
  // are told after the chat already holds it.
  messenger->AppendMessage(sender, receiver, message);
  MessageSent.Raise(sender, receiver, platform, message);
}

void MessengerComponent::TypingMessage(const std::string& sender, const std::string& /*receiver*/, Platform platform,
                                       bool isTyping) {
  // Without a messenger the signal is dropped silently, while ResolveMessage logs an error, since
  // there a whole message is lost.
  if (Messenger* messenger = GetMessenger(platform)) {
    messenger->TypingMessage(sender, isTyping);
  }
}

std::string PersonName(const std::string& personId) {
  // When the NPC service exists its answer is final. The telephone book is consulted only without
  // it, and the bare id is the last resort.
  if (const Handle<INPCManager> npcs = FindService<INPCManager>()) {
    return npcs->GetNPCName(personId);
  }
  if (const std::shared_ptr<TelephoneBook> book = Load<TelephoneBook>("PhoneSystem/TelephoneBookSO")) {
    if (const TelephoneContact* contact = book->Find(personId)) {
      return contact->Name;
    }
  }
  return personId;
}

bool MessageBuilder::HasMessage() const {
  // Two blanks and no attachment are no message; the same blanks with one photo are.
  return !Trim(_text).empty() || !_attachments.empty();
}

void MessageBuilder::RemoveAttachment(const Attachment& attachment) {
  std::erase_if(_attachments, [&attachment](const Attachment& kept) {
    // Equal paths are enough when there is a path. Photos without one all share the empty path, so
    // the file decides between them; otherwise removing one would remove them all.
    return kept.path == attachment.path && (!kept.path.empty() || kept.file == attachment.file);
  });
}

void MessageBuilder::Clear() {
  _text.clear();
  _attachments.clear();
}

std::shared_ptr<BaseMessage> MessageBuilder::GetMessage() const {
  auto message = std::make_shared<BaseMessage>();
  message->Text = _text;
  // Attachments stay unset when there are none, rather than holding an empty list. The message
  // gets copies, so the builder can be cleared or changed afterwards.
  if (!_attachments.empty()) {
    message->Attachments = _attachments;
  }
  return message;
}

}  // namespace hg

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "engine/reflect/enum.h"
#include "game/core/data/records.h"
#include "game/core/services.h"

namespace hg {

class Sprite;

enum class MessageStatus : std::uint8_t { Pending, Sent, Delivered, Read, Removed, Failed };
HG_ENUM(MessageStatus, Pending, Sent, Delivered, Read, Removed, Failed)

enum class Platform : std::uint8_t { SMS, Instagram, Tinder };
HG_ENUM(Platform, SMS, Instagram, Tinder)

enum class AnswerType : std::uint8_t { FreeText, Selectable, Image };
HG_ENUM(AnswerType, FreeText, Selectable, Image)

enum class AttachmentType : std::uint8_t { Image };
HG_ENUM(AttachmentType, Image)

// A picture that rides on a message: a name in the sprite library, or a photo of the career's own under
// kPhotoFolder.
struct Attachment {
  static void Describe(Type<Attachment>& type);
  static constexpr std::string_view kPhotoFolder = "Media/Images";

  // Null for a kind other than a picture, and for a photo that is no longer there.
  std::shared_ptr<Sprite> GetFile() const;
  void SetFile(std::shared_ptr<Sprite> picture) const { file = std::move(picture); }

  std::string path;
  AttachmentType type = AttachmentType::Image;
  mutable std::shared_ptr<Sprite> file;  // Loaded at first use; never saved.
};

// A message. Its text is a term, shown in the player's language, or as it stands when it has no translation.
struct BaseMessage {
  static void Describe(Type<BaseMessage>& type);
  virtual ~BaseMessage() = default;

  std::string LocalizedText() const;
  std::vector<const Attachment*> GetAttachmentsByType(AttachmentType kind) const;

  std::string Text;
  std::optional<std::vector<Attachment>> Attachments;
  MessageStatus Status = MessageStatus::Sent;
  DateTime SentTime;
};

// A message with answers for the player to choose from.
struct BaseAnswerableMessage : BaseMessage {
  static void Describe(Type<BaseAnswerableMessage>& type);

  std::vector<std::shared_ptr<BaseMessage>> Answers;
};

// A message in a chat. The source is the other person, whoever sent it.
struct MessageKvp {
  static void Describe(Type<MessageKvp>& type);

  std::string Sender;
  std::shared_ptr<BaseMessage> Message;
  std::string Source;
  bool IsMine = false;
};

class ChatDataTable : public BaseAbstractData {
 public:
  static void Describe(Type<ChatDataTable>& type);
  static constexpr char kRootId[] = "MessengerCollection";
  std::string RootID() const override { return kRootId; }

  // Each chat newest first.
  OrderedMap<std::string, std::vector<MessageKvp>> Data;
};

class SMSChatDataTable final : public ChatDataTable {};
// The dating platform's chats, kept apart from the SMS ones. The game makes no messenger for that platform.
class TinderChatDataTable final : public ChatDataTable {};

// Every chat of the career, in a file of its own.
class MessengerCollection final : public GameData {
 public:
  MessengerCollection() : GameData(ChatDataTable::kRootId, SavePlace::Career) {}
};

// The player's chats on one platform.
class Messenger {
 public:
  Messenger(Platform platform, std::string owner, std::shared_ptr<ChatDataTable> table);

  Platform GetPlatform() const { return _platform; }
  const std::string& Owner() const { return _owner; }
  // The person whose chat is open on screen; empty when none is.
  std::string ActiveConversationSource;

  void AppendMessage(const std::string& sender, const std::string& receiver, std::shared_ptr<BaseMessage> message);
  void TypingMessage(const std::string& sender, bool isTyping);
  // Marks a message as read, his own as well, and tells the table so that the next save keeps it.
  void MarkRead(const MessageKvp& entry);
  // Opening a person's chat shows what their new-message notices announced: those still waiting to pop up are seen.
  void SeeNotices(const std::string& person) const;
  // From `index`, newest first; a count of -1 goes to the end.
  std::vector<MessageKvp> GetMessages(const std::string& person, int index, int count) const;
  std::vector<std::string> GetPersons() const;
  // Each chat's newest message, the latest chat first.
  std::vector<std::pair<std::string, MessageKvp>> GetPreviousMessages() const;

  // The entry, and the person whose chat it went to.
  Event<const MessageKvp&, const std::string&> MessageAppended;
  Event<const std::string&, bool> Typing;

 private:
  void NotifyNewMessage(const MessageKvp& entry, const std::string& person) const;

  Platform _platform;
  std::string _owner;
  std::shared_ptr<ChatDataTable> _table;
};

class IDataManager;

// A messenger for a platform with chats of its own, over its table in the career's chats: SMS, and the dating
// platform, for which nothing asks. Any other platform is a fault, logged, and makes none.
std::unique_ptr<Messenger> CreateMessenger(Platform platform, std::string owner, IDataManager& data);

// Carries messages between the player and the people of the town. Only the SMS messenger exists.
class IMessengerComponent : public IManager {
 public:
  static constexpr const char* kPlayer = "Player";

  // Null for a platform without one, and outside a career.
  virtual Messenger* GetMessenger(Platform platform) = 0;
  // Stamps the message with the game's time, appends it to its chat and then announces it.
  virtual void ResolveMessage(const std::string& sender, const std::string& receiver, Platform platform,
                              std::shared_ptr<BaseMessage> message) = 0;
  virtual void TypingMessage(const std::string& sender, const std::string& receiver, Platform platform,
                             bool isTyping) = 0;

  Event<const std::string&, const std::string&, Platform, const std::shared_ptr<BaseMessage>&> MessageSent;
};

class MessengerComponent final : public Object, public IMessengerComponent, public IInGameManager {
 public:
  Task<> InitializeOnGameStartAsync() override;
  void DisposeOnGameExit() override { _sms.reset(); }

  Messenger* GetMessenger(Platform platform) override;
  void ResolveMessage(const std::string& sender, const std::string& receiver, Platform platform,
                      std::shared_ptr<BaseMessage> message) override;
  void TypingMessage(const std::string& sender, const std::string& receiver, Platform platform, bool isTyping) override;

 private:
  std::unique_ptr<Messenger> _sms;
};

// A person's name as the player knows it: the townspeople's own, else the telephone book's, else the id.
std::string PersonName(const std::string& personId);

// What the player is writing: the text and the pictures of the answer he picked.
// The kind of attachment that each kind of answer adds.
constexpr std::optional<AttachmentType> AnswerTypeAttachmentMapper(AnswerType answer) {
  return answer == AnswerType::Image ? std::optional(AttachmentType::Image) : std::nullopt;
}

class MessageBuilder {
 public:
  // Blanks alone are no message.
  bool HasMessage() const;
  void SetText(std::string text) { _text = std::move(text); }
  void SetAttachments(const std::vector<Attachment>& attachments) { _attachments = attachments; }
  void AddAttachment(const Attachment& attachment) { _attachments.push_back(attachment); }
  // Every attachment with that path; a photo that was never kept is matched by its picture.
  void RemoveAttachment(const Attachment& attachment);
  void ClearAttachments() { _attachments.clear(); }
  const std::string& Text() const { return _text; }
  const std::vector<Attachment>& Attachments() const { return _attachments; }
  void Clear();
  std::shared_ptr<BaseMessage> GetMessage() const;

 private:
  std::string _text;
  std::vector<Attachment> _attachments;
};

}  // namespace hg

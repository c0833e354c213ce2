/*
 * Describes the notification types' fields for reflection and turns a notification written by
 * content into one for INotificationManager.
 */
#include "game/core/notifications.h"

#include "engine/reflect/type.h"
#include "game/core/time/game_clock.h"

namespace hg {

void NotificationData::Describe(hg::Type<NotificationData>& type) {
  using Self = NotificationData;
  type.Namespace("NotificationSystem").Field("Id", &Self::Id);
  type.Field("Title", &Self::Title).Field("TitleParams", &Self::TitleParams);
  type.Field("Description", &Self::Description).Field("DescriptionParams", &Self::DescriptionParams);
  type.Field("Date", &Self::Date).Field("Type", &Self::Type).Field("Tag", &Self::Tag);
  type.Field("IsRead", &Self::IsRead).Field("IsSave", &Self::IsSave).Field("IsUnique", &Self::IsUnique);
}
HG_REGISTER(NotificationData)

void QuestNotificationData::Describe(hg::Type<QuestNotificationData>& type) {
  using Self = QuestNotificationData;
  type.Field("notificationTitle", &Self::notificationTitle).Field("notificationInfo", &Self::notificationInfo);
  type.Field("notificationType", &Self::notificationType).Field("notificationTag", &Self::notificationTag);
}

void QuestNotificationData::Send() const {
  // The current game time makes it due at once, and IsSave lets it enter the history. No
  // parameters are passed, so the terms get no values for placeholders. IsUnique stays false, so
  // pending notifications of the same title are left alone. The named initialisers must follow the
  // order in which NotificationData declares its fields.
  Service<INotificationManager>()->Send({.Title = notificationTitle,
                                         .Description = notificationInfo,
                                         .Date = GameTime(),
                                         .Type = notificationType,
                                         .Tag = notificationTag,
                                         .IsSave = true});
}

}  // namespace hg

/*
 * Draws notifications as cards that slide in and leave by themselves, as a history panel of pooled
 * cards, and as a bell that swings while something is unread. A card gets its data through Set,
 * which fills in texts and colours and reports the entry to INotificationManager as seen; Show
 * then starts the animation, so Set has to come first. The panel adds the read mark. The bell
 * remembers nothing about the entries and asks the manager afresh at each Check.
 */
#include "game/phone/notifications/notification_cards.h"

#include "engine/base/context.h"
#include "engine/reflect/type.h"
#include "engine/scene/object_pool.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/people_lookup/npc_world.h"

namespace hg {
namespace {

constexpr float kReadAlpha = 0.5f;
constexpr float kRevealSeconds = 0.15f;
constexpr float kRevealStagger = 0.075f;
constexpr float kStaySeconds = 2;
constexpr float kQuietBellAlpha = 0.4f;
constexpr float kSwingDegrees = 10;
constexpr int kSwings = 6;

std::string Word(const std::string& key, const std::vector<std::string>& parameters) {
  // A key without a translation is shown itself, with its parameters filled in and a marker behind
  // it, so the gap is visible on screen. An empty key gets no marker.
  const std::optional<std::string> translation = Use<Localization>().Find("Notifications/" + key);
  const std::string text = FormatList(translation.value_or(key), parameters);
  return translation || key.empty() ? text : text + "(No Localized)";
}

}  // namespace

void NotificationCard::Describe(Type<NotificationCard>& type) {
  using Self = NotificationCard;
  type.Field("titleText", &Self::_titleText).Field("descriptionText", &Self::_descriptionText);
  type.Field("typeText", &Self::_typeText).Field("lineImage", &Self::_lineImage).Field("iconImage", &Self::_iconImage);
  type.Field("group", &Self::_group).Field("infoColor", &Self::_infoColor);
  type.Field("warningColor", &Self::_warningColor).Field("reminderColor", &Self::_reminderColor);
}
HG_REGISTER(NotificationCard, Component)

void NotificationCard::Set(std::shared_ptr<NotificationData> data, bool isNew) {
  _data = std::move(data);
  _isNew = isNew;
  if (const Handle<INPCManager> npcs = FindService<INPCManager>()) {
    for (std::string& parameter : _data->DescriptionParams) {
      parameter = npcs->GetNPCName(parameter);
    }
  }
  Localize();
  const Color color = ColorOfType();
  _typeText->SetColor(color);
  _iconImage->SetColor(color);
  _lineImage->SetColor(_data->IsRead ? color.WithAlpha(kReadAlpha) : color);
  // For an entry that comes from the history this finds nothing pending and changes nothing.
  Service<INotificationManager>()->MarkAsSeen(_data->Id);
}

void NotificationCard::Show(float delay) {
  // A pooled card may still be fading from its last use, so that tween ends before the alpha
  // starts again from 0.
  _animation.Kill();
  _group->SetAlpha(0);
  _animation = TweenFade(_group, 1, kRevealSeconds).SetDelay(delay);
}

void NotificationCard::OnCreate() {
  Use<Localization>().LanguageChanged.Subscribe(this, &NotificationCard::Localize);
}

void NotificationCard::Localize() {
  // A change of language can arrive before the first Set, when there is nothing to translate.
  if (!_data) {
    return;
  }
  const std::string type = Translate("UI/Notification/Type/" + EnumName(_data->Type));
  _typeText->SetText(ToUpper(_isNew ? fmt::format("{} ({})", type, Translate("Common/New")) : type));
  _titleText->SetText(Word(_data->Title, _data->TitleParams));
  _descriptionText->SetText(Word(_data->Description, _data->DescriptionParams));
}

Color NotificationCard::ColorOfType() const {
  switch (_data->Type) {
    case NotificationType::Warning:
      return _warningColor;
    case NotificationType::Reminder:
      return _reminderColor;
    default:
      return _infoColor;
  }
}

void NotificationCardWithAnimation::Describe(Type<NotificationCardWithAnimation>& type) {
  type.Field("showAnimationDuration", &NotificationCardWithAnimation::_showAnimationDuration);
  type.Field("hideAnimationDuration", &NotificationCardWithAnimation::_hideAnimationDuration);
}
HG_REGISTER(NotificationCardWithAnimation, NotificationCard)

void NotificationCardWithAnimation::Show(float delay) {
  _animation.Kill();
  const Handle<RectTransform> rect = &RectOf(*this);
  const Vec2 resting = rect->AnchoredPosition();
  // Closed means one card width to the right: resting at 20 with a width of 300, the card starts
  // and ends at 320.
  const float closedX = resting.x + rect->Width();
  rect->SetAnchoredPosition({closedX, resting.y});
  // After the delay the default durations give 0.5 seconds in, 2 of rest and 0.2 out, so the card
  // returns to the pool 2.7 seconds later.
  _animation = Sequence(this)
                   .AppendInterval(delay)
                   .Append(TweenAnchorPosX(rect, resting.x, _showAnimationDuration).SetEase(Ease::OutBack))
                   .AppendInterval(kStaySeconds)
                   .Append(TweenAnchorPosX(rect, closedX, _hideAnimationDuration).SetEase(Ease::InBack))
                   .OnComplete([this] { ObjectPool::Return(&Owner()); });
}

void NotificationCardPanel::Describe(Type<NotificationCardPanel>& type) {
  type.Field("itemTemplate", &NotificationCardPanel::_itemTemplate);
  type.Field("scrollView", &NotificationCardPanel::_scrollView).Field("emptyNote", &NotificationCardPanel::_emptyNote);
}
HG_REGISTER(NotificationCardPanel, Component)

void NotificationCardPanel::Show() {
  Owner().SetActive(true);
  _emptyNote->SetActive(true);
  const Handle<INotificationManager> queue = Service<INotificationManager>();
  const INotificationManager::List history = queue->GetList(true);
  // The list is newest first and the newest waits longest: three entries get 0.225, 0.15 and 0.075
  // seconds, so the cards appear from the bottom up.
  float delay = kRevealStagger * static_cast<float>(history.size());
  for (const std::shared_ptr<NotificationData>& entry : history) {
    // Marked before the card is made, so that Set finds IsRead true and dims the line.
    queue->MarkAsRead(entry->Id);
    AddCard(entry, false).Show(delay);
    delay -= kRevealStagger;
  }
  _scrollView->SetOffset(0);
}

void NotificationCardPanel::Hide() {
  if (_pool) {
    _pool->ReleaseAll();
  }
  Owner().SetActive(false);
}

void NotificationCardPanel::ShowNewNotification(std::shared_ptr<NotificationData> data) {
  NotificationCard& card = AddCard(data, true);
  card.Owner().SetAsFirstSibling();
  card.Show(0);
  // AddCard has by now moved an entry that is to be kept into the history, where the read mark
  // looks for it; marked earlier, it would stay unread.
  Service<INotificationManager>()->MarkAsRead(data->Id);
}

NotificationCard& NotificationCardPanel::AddCard(std::shared_ptr<NotificationData> data, bool isNew) {
  if (!_pool) {
    _pool.emplace(_itemTemplate, &_scrollView->Content()->Owner());
  }
  _emptyNote->SetActive(false);
  NotificationCard& card = *_pool->Get();
  card.Owner().SetAsLastSibling();
  card.Set(std::move(data), isNew);
  return card;
}

void NotificationsShowButton::Describe(Type<NotificationsShowButton>& type) {
  type.Field("lineImage", &NotificationsShowButton::_lineImage)
      .Field("iconImage", &NotificationsShowButton::_iconImage);
}
HG_REGISTER(NotificationsShowButton, Component)

void NotificationsShowButton::Check() {
  const Handle<INotificationManager> queue = FindService<INotificationManager>();
  const bool hasUnread = queue && !queue->GetListFilterByRead(false).empty();
  _lineImage->SetAlpha(hasUnread ? 1 : kQuietBellAlpha);
  _iconImage->SetAlpha(hasUnread ? 1 : kQuietBellAlpha);
  // Stopped first in either case, so that a repeated Check does not leave two swings running.
  StopSwinging();
  if (hasUnread) {
    Swing();
  }
}

void NotificationsShowButton::Swing() {
  _swing = TweenShakeRotation(_iconImage, {0, 0, kSwingDegrees}, 1, kSwings).SetDelay(1);
  // Each swing starts the next on completion, delay included, so the bell goes on until
  // StopSwinging kills the tween.
  _swing.OnComplete(Bind(this, &NotificationsShowButton::Swing));
}

void NotificationsShowButton::StopSwinging() {
  _swing.Kill();
  if (_iconImage) {
    // A tween killed midway would leave the icon tilted.
    _iconImage->Owner().SetLocalEuler(Vec3(0));
  }
}

}  // namespace hg

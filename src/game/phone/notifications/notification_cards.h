#pragma once

#include <memory>
#include <optional>

#include "engine/scene/pool.h"
#include "engine/tween/tween.h"
#include "game/core/notifications.h"

namespace hg {

class CanvasGroup;
class Image;
class ScrollView;
class Text;

// Shows one notification.
class NotificationCard : public Component {
 public:
  static void Describe(Type<NotificationCard>& type);

  // Showing a notification is what makes it seen.
  void Set(std::shared_ptr<NotificationData> data, bool isNew);
  const std::shared_ptr<NotificationData>& Data() const { return _data; }
  // Fades in after the delay.
  virtual void Show(float delay);

 protected:
  void OnCreate() override;

  Tween _animation;

 private:
  void Localize();
  Color ColorOfType() const;

  Handle<Text> _titleText;
  Handle<Text> _descriptionText;
  Handle<Text> _typeText;
  Handle<Image> _lineImage;
  Handle<Image> _iconImage;
  Handle<CanvasGroup> _group;
  Color _infoColor;
  Color _warningColor;
  Color _reminderColor;
  std::shared_ptr<NotificationData> _data;
  bool _isNew = false;
};

// Slides in from the right, stays for a moment, slides out and goes back to the object pool.
class NotificationCardWithAnimation final : public NotificationCard {
 public:
  static void Describe(Type<NotificationCardWithAnimation>& type);

  void Show(float delay) override;

 private:
  void OnDisable() override { _animation.Kill(); }

  float _showAnimationDuration = 0.5f;
  float _hideAnimationDuration = 0.2f;
};

// The history, newest on top.
class NotificationCardPanel final : public Component {
 public:
  static void Describe(Type<NotificationCardPanel>& type);

  // Marks all that it lists as read.
  void Show();
  void Hide();
  void ShowNewNotification(std::shared_ptr<NotificationData> data);

 private:
  NotificationCard& AddCard(std::shared_ptr<NotificationData> data, bool isNew);

  Handle<NotificationCard> _itemTemplate;
  Handle<ScrollView> _scrollView;
  Handle<GameObject> _emptyNote;
  std::optional<Pool<NotificationCard>> _pool;
};

// The bell, which swings while the history holds something unread.
class NotificationsShowButton final : public Component {
 public:
  static void Describe(Type<NotificationsShowButton>& type);

  void Check();

 private:
  void OnEnable() override { Check(); }
  void OnDisable() override { StopSwinging(); }
  void Swing();
  void StopSwinging();

  Handle<Image> _lineImage;
  Handle<Image> _iconImage;
  Tween _swing;
};

}  // namespace hg

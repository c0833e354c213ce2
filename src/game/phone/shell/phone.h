#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/core/runtime/pause_service.h"
#include "game/core/time/game_clock.h"
#include "game/phone/shell/phone_app.h"
#include "game/ui/phone_canvas.h"
#include "game/world/input/input_manager.h"
#include "game/world/player/player_interface.h"

namespace hg {

class CanvasGroup;
class InputAction;
class NotificationView;
class PhoneCallService;
class PhonePopupService;
class TelephoneBook;
class Text;
class UIElement;

// Shows the in-phone banners, one pool of views per kind. Hiding the phone clears them at once.
class PhoneNotificationService {
 public:
  explicit PhoneNotificationService(Phone& phone) : _phone(&phone) {}

  void ShowNotification(const SystemNotification& notification);
  void ClearAllNotifications();
  void OnViewDisposed(NotificationView& view);

 private:
  Phone* _phone;
  std::map<NotificationViewType, std::vector<Handle<NotificationView>>> _free;
  std::map<NotificationViewType, std::vector<Handle<NotificationView>>> _busy;
};

// A banner over the phone's screen, hidden after its notification's duration.
class NotificationView final : public Component {
 public:
  static void Describe(Type<NotificationView>& type);

  void SetNotification(const SystemNotification& notification);
  void Show();
  void Hide();
  void Dispose();
  const SystemNotification& Notification() const { return _notification; }

  Event<NotificationView&> Disposed;

 private:
  Task<> HideLater(float seconds);
  Task<> FadeOut();

  Handle<Image> _icon;
  Handle<GameObject> _iconObject;
  Handle<Text> _title;
  Handle<Text> _message;
  SystemNotification _notification;
  Task<> _pendingHide;
};

// The time, "HH:mm", in the phone's status bar.
class PhoneTopClock final : public Component, public ITimeSubscriber {
 public:
  static void Describe(Type<PhoneTopClock>& type);
  void UpdateTime(DateTime time) override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Handle<Text> _timeText;
};

// A clock face's two hands. The hour hand jumps from hour to hour, as a station clock's does.
class AnalogClock final : public Component {
 public:
  static void Describe(Type<AnalogClock>& type);
  // Degrees about the screen's axis, clockwise being negative.
  static float HourHandAngle(DateTime time) { return -30.0f * static_cast<float>(time.Hour()); }
  static float MinuteHandAngle(DateTime time) { return -6.0f * static_cast<float>(time.Minute()); }

  void VisualUpdate(DateTime time);

 private:
  Handle<GameObject> _hourHand;
  Handle<GameObject> _minuteHand;
};

// The big clock of the home screen: the date, the time and, if it has one, an analogue face.
class ClockWidget final : public Component, public ITimeSubscriber {
 public:
  static void Describe(Type<ClockWidget>& type);
  void UpdateTime(DateTime time) override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::string _dateFormat = "yyyy\nMMMM, dd";
  Handle<Text> _dateText;
  Handle<Text> _timeText;
  Handle<AnalogClock> _analogClock;
};

// The player's phone. He raises it into view with the phone key; while it is up he stands still and works its apps.
class Phone final : public Component, public IPlayerPhone, public IPausable {
 public:
  static void Describe(Type<Phone>& type);
  Phone();
  ~Phone() override;

  void Initialize(IPlayerController& owner) override;
  void ConstructSystem() override;
  void DeconstructSystem() override;
  void Lock() override { _isLocked = true; }
  void Unlock() override { _isLocked = false; }
  bool IsLocked() const { return _isLocked; }
  void Pause() override { _isPaused = true; }
  void Resume() override { _isPaused = false; }
  bool IsPaused() const { return _isPaused; }

  void Show();
  void Hide();
  // Shown, or still closing.
  bool IsActive() const;
  bool IsClosing() const { return _isClosing; }

  void OpenApp(const std::string& appId);
  void CloseApp(IApp& app, bool withAnimation);
  void CloseApp(const std::string& appId, bool withAnimation);
  void CloseCurrentApp(bool withAnimation);
  void CloseAllApps();
  // The back button: the app on top slides away.
  void Back() { CloseCurrentApp(true); }
  // Null when the app is not built.
  IApp* FindApp(const std::string& appId) const;
  const std::vector<IApp*>& ShowingApps() const { return _showingApps; }
  void CheckBackButton();
  void ShowComingSoonPanel(float duration);
  void ShowNotification(const SystemNotification& notification);

  PhoneNotificationService& NotificationService() { return *_notificationService; }
  PhonePopupService& PopupService() { return *_popupService; }
  PhoneCallService& CallService() { return *_callService; }
  IPlayerController* Owner_() const { return _owner; }
  GameObject& PopupParent() const { return *_popupParent; }
  GameObject& NotificationParent() const { return *_notificationParent; }
  Handle<NotificationView> NotificationTemplate(NotificationViewType type) const;
  Handle<GameObject> PhotoCamera() const { return _photoCamera; }

  // Raised by every phone as it is shown and as it starts to close.
  static Event<>& OpenPhone() { return PhoneOpened(); }
  static Event<>& ClosedPhone() { return PhoneClosed(); }

 private:
  void OnDestroy() override;
  void SubscribeInput();
  void UnsubscribeInput();
  void OpenCloseToggle();
  void CloseCurrentAppInput();
  static bool IsTyping();
  void BounceNotch();
  Task<> FinishHide(float seconds);
  // Back on the home screen, the keys' and the gamepad's focus returns to the tile of the app just left, rather than
  // to the first tile.
  Task<> FocusTile(Handle<PhoneAppIconButton> tile);

  Handle<GameObject> _graphic;
  // Holds the player, the input and the pointer while the phone is up.
  Handle<UIElement> _screen;
  Handle<GameObject> _handset;
  Handle<GameObject> _homeScreen;
  Handle<GameObject> _backButton;
  Handle<GameObject> _iconParent;
  Handle<PhoneAppIconButton> _iconTemplate;
  Handle<GameObject> _appParent;
  Handle<GameObject> _popupParent;
  Handle<GameObject> _notificationParent;
  std::map<NotificationViewType, Handle<NotificationView>> _notificationViews;
  Handle<GameObject> _notch;
  Handle<CanvasGroup> _comingSoonPanel;
  Handle<GameObject> _photoCamera;
  std::vector<std::shared_ptr<PhoneAppData>> _appDatas;
  float _raiseSeconds = 0.25f;
  float _hideSeconds = 0.25f;

  IPlayerController* _owner = nullptr;
  std::vector<Handle<Component>> _apps;
  std::vector<IApp*> _appList;
  std::vector<IApp*> _showingApps;
  bool _isLocked = false;
  bool _isPaused = false;
  bool _isConstructed = false;
  bool _isInputSubscribed = false;
  bool _isClosing = false;
  std::shared_ptr<InputAction> _closeAction;
  std::shared_ptr<TelephoneBook> _telephoneBook;
  std::unique_ptr<PhoneNotificationService> _notificationService;
  std::unique_ptr<PhonePopupService> _popupService;
  std::unique_ptr<PhoneCallService> _callService;
  Task<> _pendingHide;
  Tween _raise;
  Tween _notchBounce;
  Tween _comingSoon;
};

}  // namespace hg

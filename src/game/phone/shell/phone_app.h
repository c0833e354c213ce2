#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/math.h"
#include "engine/localization/localization.h"
#include "engine/reflect/enum.h"
#include "engine/scene/component.h"
#include "game/core/notifications.h"
#include "game/core/runtime/pause_service.h"

namespace hg {

class Button;
class Image;
class Phone;
class Sprite;
class Text;
class IPlayerController;

enum class NotificationViewType { Default, DefaultWithCustomIcon, Call };
HG_ENUM(NotificationViewType, Default, DefaultWithCustomIcon, Call)

// A banner that an app shows over the phone's screen for a few seconds. Title and message are shown as given.
struct SystemNotification {
  NotificationViewType Type = NotificationViewType::Default;
  std::string Title;
  std::string Message;
  std::string AppId;
  float Duration = 3;
  std::shared_ptr<Sprite> Icon;

  bool operator==(const SystemNotification&) const = default;
};

// The bank's own banner, with the fields of the phone's. Nothing raises one yet: the bank shows no banners.
struct BankAppNotification {
  NotificationViewType Type = NotificationViewType::Default;
  std::string Title;
  std::string Message;
  std::string AppId;
  float Duration = 3;
  std::shared_ptr<Sprite> Icon;

  bool operator==(const BankAppNotification&) const = default;
};

// "SystemNotification { Type = Default, Title = ..., Icon = null }", for the log.
std::string ToString(const SystemNotification& notification);
std::string ToString(const BankAppNotification& notification);

using ShowNotificationAction = std::function<void(const SystemNotification&)>;

// One app of the phone, in the order the home screen lists them. Without a view it is an icon that says "soon".
class PhoneAppData final : public Asset {
 public:
  static void Describe(Type<PhoneAppData>& type);

  std::string Id;
  std::shared_ptr<Sprite> Icon;
  Term Name;
  std::string Description;
  Handle<GameObject> AppView;
  // Drawn on the tile in place of the picture, as the calendar's face shows today's date.
  Handle<GameObject> IconFace;
  bool CloseWithPhone = true;
  bool HideBackButton = false;
  bool HaveInputField = false;
  std::vector<NotificationTag> NotificationTags;
  bool locked = false;
};

// An icon of the home screen, with the red dot of its app's unread notifications.
class PhoneAppIconButton final : public Component {
 public:
  static void Describe(Type<PhoneAppIconButton>& type);

  void Initialize(Phone& phone, std::shared_ptr<PhoneAppData> data);
  void ShowRedDot();
  void HideRedDot();
  bool HasRedDot() const;
  Handle<Button> Control() const { return _button; }

 private:
  void OnDestroy() override;
  void Translate();
  void OnClicked();

  Handle<Image> _icon;
  Handle<Text> _name;
  Handle<Button> _button;
  Handle<GameObject> _redDot;
  Handle<GameObject> _lockedImage;
  Handle<Phone> _phone;
  std::shared_ptr<PhoneAppData> _data;
};

class IApp {
 public:
  virtual ~IApp() = default;

  virtual const std::shared_ptr<PhoneAppData>& AppData() const = 0;
  virtual Handle<PhoneAppIconButton> AppButton() const = 0;
  virtual void Initialize(std::shared_ptr<PhoneAppData> appData, Handle<PhoneAppIconButton> appButton,
                          IPlayerController& owner, ShowNotificationAction showNotification) = 0;
  virtual void Open() = 0;
  virtual void Close() = 0;
  virtual void OnOpened() = 0;
  virtual void OnClosed() = 0;
  virtual void CloseWithAnimation() = 0;
  virtual void CheckRedDot() = 0;
};

// What every app of the phone shares: its icon, the red dot and the pause service. The view is this object.
class BaseApp : public Component, public IApp, public IPausable {
 public:
  static void Describe(Type<BaseApp>& type);

  const std::shared_ptr<PhoneAppData>& AppData() const override { return _appData; }
  Handle<PhoneAppIconButton> AppButton() const override { return _appButton; }
  void Initialize(std::shared_ptr<PhoneAppData> appData, Handle<PhoneAppIconButton> appButton, IPlayerController& owner,
                  ShowNotificationAction showNotification) override;
  void Open() override;
  void Close() override;
  // Slides the view away, then closes it.
  void CloseWithAnimation() override;
  void CheckRedDot() override;
  void Pause() override { _isPaused = true; }
  void Resume() override { _isPaused = false; }
  bool IsPaused() const { return _isPaused; }
  bool IsOpen() const { return Owner().IsActiveSelf(); }
  // A close button of the view: the phone takes the app off the screen.
  void Leave();

 protected:
  IPlayerController& Owner_() const { return *_owner; }
  Phone& GetPhone() const;

 private:
  Task<> SlideAway();

  std::shared_ptr<PhoneAppData> _appData;
  Handle<PhoneAppIconButton> _appButton;
  IPlayerController* _owner = nullptr;
  bool _isPaused = false;
  Task<> _slide;
};

class AppWithContentTab;

// A tab of an app: selecting it colours it and shows its content.
class ContentTab final : public Component {
 public:
  static void Describe(Type<ContentTab>& type);

  void SetApp(AppWithContentTab* app) { _app = app; }
  // Clicking the tab selects it.
  void Select();
  void Deselect();

 private:
  void OnCreate() override;

  Color _selectedColor = Color::White();
  Color _deselectedColor = Color::White();
  Color _deselectedTextColor = Color::White();
  Handle<Image> _icon;
  Handle<Text> _text;
  Handle<Image> _line;
  Handle<GameObject> _content;
  AppWithContentTab* _app = nullptr;
};

class AppWithContentTab : public BaseApp {
 public:
  static void Describe(Type<AppWithContentTab>& type);

  void OnOpened() override;
  void OnClosed() override {}
  virtual void SwitchTab(ContentTab* tab);
  ContentTab* CurrentTab() const { return _currentTab; }
  const std::vector<Handle<ContentTab>>& Tabs() const { return _tabs; }

 private:
  std::vector<Handle<ContentTab>> _tabs;
  ContentTab* _currentTab = nullptr;
};

// Everything the settings app shows is content.
class SettingsApp final : public BaseApp {
 public:
  static void Describe(Type<SettingsApp>& type);
  void OnOpened() override {}
  void OnClosed() override {}
};

}  // namespace hg

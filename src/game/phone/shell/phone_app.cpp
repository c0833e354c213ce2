/*
 * Drives a phone app from its home-screen tile to its closing, and keeps the tile's red dot in
 * step with the app's unread notifications. A click on a tile goes to the phone with the app's id,
 * and Leave also goes through the phone, so a view does not take itself off the screen behind the
 * phone's back. Initialize has to come before Open, which reads the app data stored there. Apps
 * with tabs add one current tab, chosen afresh at each opening.
 */
#include "game/phone/shell/phone_app.h"

#include "engine/base/context.h"
#include "engine/reflect/type.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/phone/shell/phone.h"

namespace hg {
namespace {

// The two banner structs have no common base, only the same field names, so a template reads both.
// Doubled braces in the format print as single ones.
template <class Record>
std::string RecordText(std::string_view name, const Record& record) {
  return fmt::format("{} {{ Type = {}, Title = {}, Message = {}, AppId = {}, Duration = {}, Icon = {} }}", name,
                     EnumName(record.Type), record.Title, record.Message, record.AppId, record.Duration,
                     record.Icon ? record.Icon->AssetPath() : std::string("null"));
}

}  // namespace

std::string ToString(const SystemNotification& notification) {
  return RecordText("SystemNotification", notification);
}

std::string ToString(const BankAppNotification& notification) {
  return RecordText("BankAppNotification", notification);
}

void PhoneAppData::Describe(Type<PhoneAppData>& type) {
  type.Namespace("PhoneSystem").Field("Id", &PhoneAppData::Id).Field("Icon", &PhoneAppData::Icon);
  type.Field("Name", &PhoneAppData::Name).Field("Description", &PhoneAppData::Description);
  type.Field("AppView", &PhoneAppData::AppView).Field("IconFace", &PhoneAppData::IconFace);
  type.Field("CloseWithPhone", &PhoneAppData::CloseWithPhone);
  type.Field("HideBackButton", &PhoneAppData::HideBackButton).Field("HaveInputField", &PhoneAppData::HaveInputField);
  type.Field("NotificationTags", &PhoneAppData::NotificationTags).Field("locked", &PhoneAppData::locked);
}
HG_REGISTER(PhoneAppData, Asset)

void PhoneAppIconButton::Describe(Type<PhoneAppIconButton>& type) {
  using Self = PhoneAppIconButton;
  type.Field("icon", &Self::_icon).Field("name", &Self::_name).Field("button", &Self::_button);
  type.Field("redDot", &Self::_redDot).Field("lockedImage", &Self::_lockedImage);
}
HG_REGISTER(PhoneAppIconButton, Component)

void PhoneAppIconButton::Initialize(Phone& phone, std::shared_ptr<PhoneAppData> data) {
  _phone = &phone;
  _data = std::move(data);
  Owner().SetName(_data->Id);
  _icon->SetSprite(_data->Icon);
  // The face becomes a sibling of the picture and not its child, so that switching off the
  // picture's object leaves the face showing.
  if (_data->IconFace) {
    Instantiate(_data->IconFace.Get(), _icon->Owner().Parent())->SetAsFirstSibling();
    _icon->Owner().SetActive(false);
  }
  // The subscription covers later language changes only, so the name is set once by hand first.
  Translate();
  Use<Localization>().LanguageChanged.Subscribe(this, &PhoneAppIconButton::Translate);
  // The lock is read once, here. A change to the data's flag afterwards reaches neither the button
  // nor the lock picture.
  _button->SetInteractable(!_data->locked);
  _lockedImage->SetActive(_data->locked);
  if (!_data->locked) {
    _button->Clicked.Subscribe(this, &PhoneAppIconButton::OnClicked);
  }
}

void PhoneAppIconButton::OnDestroy() {
  // The event belongs to the localization service and not to the tile, so the tile takes its
  // subscription back as it goes.
  Use<Localization>().LanguageChanged.Unsubscribe(this);
}

void PhoneAppIconButton::Translate() {
  _name->SetText(_data->Name.Text());
}

void PhoneAppIconButton::OnClicked() {
  if (_phone) {
    _phone->OpenApp(_data->Id);
  }
}

void PhoneAppIconButton::ShowRedDot() {
  _redDot->SetActive(true);
}

void PhoneAppIconButton::HideRedDot() {
  _redDot->SetActive(false);
}

bool PhoneAppIconButton::HasRedDot() const {
  return _redDot->IsActiveSelf();
}

void BaseApp::Describe(Type<BaseApp>& type) {
  type.Namespace("PhoneSystem")
      .Method("Close", &BaseApp::Close)
      .Method("CloseWithAnimation", &BaseApp::CloseWithAnimation)
      .Method("Leave", &BaseApp::Leave);
}
HG_REGISTER(BaseApp, Component)

void BaseApp::Initialize(std::shared_ptr<PhoneAppData> appData, Handle<PhoneAppIconButton> appButton,
                         IPlayerController& owner, ShowNotificationAction /*showNotification*/) {
  _appData = std::move(appData);
  _appButton = appButton;
  _owner = &owner;
  // Last, because it needs the button and the tags stored above. It shows the dot for
  // notifications that were already waiting.
  CheckRedDot();
}

// No owner, no phone or another kind of phone all end in Fail, which names the app by its id, or
// by its object's name before Initialize.
Phone& BaseApp::GetPhone() const {
  IPlayerPhone* phone = _owner ? _owner->GetPhone() : nullptr;
  auto* typed = dynamic_cast<Phone*>(phone);
  if (!typed) {
    Fail("The app {} has no phone.", _appData ? _appData->Id : Owner().Name());
  }
  return *typed;
}

void BaseApp::Leave() {
  GetPhone().CloseApp(*this, true);
}

void BaseApp::Open() {
  // An app reopened while it slides away must drop that slide, or the Close at its end would shut
  // the app just opened. The view may be part of the way out, hence the reset to 0.
  _slide.Stop();
  RectOf(*this).SetAnchoredPosition(Vec2(0));
  RegisterToPauseService();
  // Opening the app counts as reading its notifications, so the dot goes out without asking
  // CheckRedDot.
  if (const Handle<INotificationManager> notifications = FindService<INotificationManager>()) {
    for (const NotificationTag tag : _appData->NotificationTags) {
      notifications->MarkAsRead(tag);
    }
  }
  if (_appButton) {
    _appButton->HideRedDot();
  }
  Owner().SetActive(true);
  // Runs last, so an app's own hook finds its view active and its tags marked as read.
  OnOpened();
}

void BaseApp::Close() {
  // A slide cut short leaves the view off its place; Open is what puts it back.
  _slide.Stop();
  UnregisterFromPauseService();
  Owner().SetActive(false);
  // Notifications may have come in while the app was open, so the dot is worked out again.
  CheckRedDot();
  // Also for an app that was never open: the phone closes them all when it goes, and quests hear of it.
  OnClosed();
}

void BaseApp::CloseWithAnimation() {
  // A view that is off or already sliding is left alone, so a repeated press does not restart the
  // slide.
  if (Owner().IsActiveSelf() && _slide.IsDone()) {
    _slide = StartRoutine(SlideAway());
  }
}

// The back panel slides off to the right, and the app closes once it is out of sight.
Task<> BaseApp::SlideAway() {
  // The distance is the view's own width: a view 1080 wide goes from 0 to 1080 in 0.2 seconds.
  RectTransform& rect = RectOf(*this);
  co_await TweenAnchorPosX(&rect, rect.Width(), 0.2f);
  rect.SetAnchoredPosition(Vec2(0));
  Close();
}

// Without a tile or tags the dot stays as it is. One unread tag among several is enough to show
// it, and a missing notification service counts as nothing unread.
void BaseApp::CheckRedDot() {
  if (!_appButton || _appData->NotificationTags.empty()) {
    return;
  }
  const Handle<INotificationManager> notifications = FindService<INotificationManager>();
  const bool unread = notifications && std::ranges::any_of(_appData->NotificationTags, [&](NotificationTag tag) {
                        return notifications->HasNotifications(tag);
                      });
  if (unread) {
    _appButton->ShowRedDot();
  } else {
    _appButton->HideRedDot();
  }
}

void ContentTab::Describe(Type<ContentTab>& type) {
  using Self = ContentTab;
  type.Namespace("PhoneSystem").Field("selectedColor", &Self::_selectedColor);
  type.Field("deselectedColor", &Self::_deselectedColor).Field("deselectedTextColor", &Self::_deselectedTextColor);
  type.Field("icon", &Self::_icon).Field("text", &Self::_text).Field("line", &Self::_line);
  type.Field("content", &Self::_content);
}
HG_REGISTER(ContentTab, Component)

void ContentTab::OnCreate() {
  if (const Handle<Button> button = GetComponent<Button>()) {
    // The app is read at the click, not at the subscription, because SetApp is called only when
    // the app opens. Until then a click does nothing.
    button->Clicked.Subscribe(this, [this] {
      if (_app) {
        _app->SwitchTab(this);
      }
    });
  }
}

void ContentTab::Select() {
  // Icon and line are both optional; the cast to their common base lets one loop colour the two.
  for (Graphic* part : {static_cast<Graphic*>(_icon.Get()), static_cast<Graphic*>(_line.Get())}) {
    if (part) {
      part->SetColor(_selectedColor);
    }
  }
  if (_text) {
    _text->SetColor(_selectedColor);
  }
  if (_content) {
    _content->SetActive(true);
  }
}

void ContentTab::Deselect() {
  for (Graphic* part : {static_cast<Graphic*>(_icon.Get()), static_cast<Graphic*>(_line.Get())}) {
    if (part) {
      part->SetColor(_deselectedColor);
    }
  }
  // At rest the text has a colour of its own, while a selected tab uses one colour for all its
  // parts.
  if (_text) {
    _text->SetColor(_deselectedTextColor);
  }
  if (_content) {
    _content->SetActive(false);
  }
}

void AppWithContentTab::Describe(Type<AppWithContentTab>& type) {
  type.Field("tabs", &AppWithContentTab::_tabs);
}
HG_REGISTER(AppWithContentTab, BaseApp)

void AppWithContentTab::OnOpened() {
  for (const Handle<ContentTab>& tab : _tabs) {
    tab->SetApp(this);
    tab->Deselect();
  }
  // SwitchTab ignores the tab that is already current. Without this reset, reopening the app on
  // its first tab would leave that tab deselected, as the loop has just made it.
  _currentTab = nullptr;
  SwitchTab(_tabs.empty() ? nullptr : _tabs.front().Get());
}

void AppWithContentTab::SwitchTab(ContentTab* tab) {
  if (tab == _currentTab || _tabs.empty() || !tab) {
    return;
  }
  // The old tab goes first, so that content shared by both tabs ends up visible.
  if (_currentTab) {
    _currentTab->Deselect();
  }
  _currentTab = tab;
  tab->Select();
}

void SettingsApp::Describe(Type<SettingsApp>& /*type*/) {}
HG_REGISTER(SettingsApp, BaseApp)

}  // namespace hg

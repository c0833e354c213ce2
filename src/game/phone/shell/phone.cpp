/*
 * Runs the player's phone: raising and lowering it, opening and closing its apps, and showing
 * banners and clocks. Initialize must come first, as it makes the services, the close action and
 * the app views the other methods use; ConstructSystem then connects the input and
 * DeconstructSystem disconnects it and puts the phone down at once. Apps on screen are kept in
 * _showingApps in the order opened, and the last one is what a step back closes. Hiding takes
 * time, and _isClosing marks the span in which the phone is still visible but can be neither
 * raised nor hidden again.
 */
#include "game/phone/shell/phone.h"

#include "engine/assets/assets.h"
#include "engine/base/context.h"
#include "engine/base/time.h"
#include "engine/input/input_action.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/render/sprite.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/navigation.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/quest_signals.h"
#include "game/phone/shell/phone_calls.h"
#include "game/ui/ui_element.h"
#include "game/world/input/inputs.h"

namespace hg {
namespace {

constexpr const char* kCameraApp = "cameraApp";
// The handset's vertical position when it is down; 0 is its raised position.
constexpr float kLoweredY = -1400;
// How long FocusTile keeps trying before it gives up.
constexpr float kFocusTileSeconds = 1;

std::string ClockText(DateTime time) {
  return time.ToString("HH:mm", Use<Localization>().GetCulture());
}

}  // namespace

void NotificationView::Describe(Type<NotificationView>& type) {
  using Self = NotificationView;
  type.Namespace("PhoneSystem").Field("icon", &Self::_icon).Field("iconObject", &Self::_iconObject);
  type.Field("title", &Self::_title).Field("message", &Self::_message);
  type.Method("Hide", &Self::Hide);
}
HG_REGISTER(NotificationView, Component)

void NotificationView::SetNotification(const SystemNotification& notification) {
  _notification = notification;
  _iconObject->SetActive(notification.Icon != nullptr);
  _icon->SetSprite(notification.Icon);
  _title->SetText(notification.Title);
  _message->SetText(notification.Message);
}

// Stops whatever wait or fade the view still had, and restores the alpha, which an earlier fade
// left at 0 on a view taken from the pool.
void NotificationView::Show() {
  _pendingHide.Stop();
  if (const Handle<CanvasGroup> group = GetComponent<CanvasGroup>()) {
    group->SetAlpha(1);
  }
  Owner().SetActive(true);
  _pendingHide = StartRoutine(HideLater(_notification.Duration));
}

Task<> NotificationView::HideLater(float seconds) {
  co_await Delay(seconds);
  Hide();
}

// One field holds both the wait and the fade, so starting the fade ends the wait and the view
// never has two routines working on it.
void NotificationView::Hide() {
  _pendingHide.Stop();
  _pendingHide = StartRoutine(FadeOut());
}

// The closing animation; at its end the view goes back to its pool.
Task<> NotificationView::FadeOut() {
  if (const Handle<CanvasGroup> group = GetComponent<CanvasGroup>()) {
    co_await TweenFade(group, 0, 0.2f);
  }
  Dispose();
}

// Also called directly, without the fade, when all banners are cleared. _notification is kept,
// because the listener of Disposed reads its type to find the right pool; the event comes last,
// when the view is already blank and inactive.
void NotificationView::Dispose() {
  _pendingHide.Stop();
  _icon->SetSprite(nullptr);
  _title->SetText("");
  _message->SetText("");
  Owner().SetActive(false);
  Disposed.Raise(*this);
}

// Views are pooled by notification type. Two banners of one type shown together need two views;
// once the first is disposed, a third banner takes that view again instead of making a new one.
void PhoneNotificationService::ShowNotification(const SystemNotification& notification) {
  std::vector<Handle<NotificationView>>& free = _free[notification.Type];
  // A pooled view may have been destroyed in the meantime, which leaves an empty handle that must
  // not be handed out.
  std::erase_if(free, [](const Handle<NotificationView>& view) { return !view; });
  if (free.empty()) {
    const Handle<NotificationView> original = _phone->NotificationTemplate(notification.Type);
    if (!original) {
      Fail("The phone has no banner for {} notifications.", EnumName(notification.Type));
    }
    free.push_back(Instantiate(original, &_phone->NotificationParent()));
  }
  const Handle<NotificationView> view = free.front();
  free.erase(free.begin());
  _busy[notification.Type].push_back(view);
  view->SetNotification(notification);
  view->Show();
  view->Owner().SetAsLastSibling();
  // Subscribed anew for each showing and removed in OnViewDisposed, so a reused view reports its
  // end once.
  view->Disposed.Subscribe(_phone, [this](NotificationView& disposed) { OnViewDisposed(disposed); });
}

void PhoneNotificationService::OnViewDisposed(NotificationView& view) {
  const NotificationViewType type = view.Notification().Type;
  view.Disposed.Unsubscribe(_phone);
  std::erase_if(_busy[type], [&view](const Handle<NotificationView>& busy) { return busy.Get() == &view; });
  _free[type].push_back(&view);
}

void PhoneNotificationService::ClearAllNotifications() {
  for (auto& [type, views] : _busy) {
    // Dispose raises Disposed, and OnViewDisposed takes the view out of this same list, which is
    // what makes the loop advance. A view that no longer exists raises nothing and is popped by
    // hand. An iterator over the list would not survive these removals.
    while (!views.empty()) {
      const Handle<NotificationView> view = views.back();
      if (view) {
        view->Dispose();
      } else {
        views.pop_back();
      }
    }
  }
}

void PhoneTopClock::Describe(Type<PhoneTopClock>& type) {
  type.Namespace("PhoneSystem").Field("timeText", &PhoneTopClock::_timeText);
}
HG_REGISTER(PhoneTopClock, Component)

void PhoneTopClock::OnEnable() {
  if (const Handle<ITimeManager> clock = FindService<ITimeManager>()) {
    // The text is filled from the current time right away, so that a clock just switched on does
    // not show the time at which it was switched off.
    UpdateTime(clock->GetTime());
    clock->Subscribe(this, TimeChangeTypes::Minute, true);
  }
}

void PhoneTopClock::OnDisable() {
  if (const Handle<ITimeManager> clock = FindService<ITimeManager>()) {
    clock->Unsubscribe(this);
  }
}

void PhoneTopClock::UpdateTime(DateTime time) {
  _timeText->SetText(ClockText(time));
}

void AnalogClock::Describe(Type<AnalogClock>& type) {
  type.Namespace("PhoneSystem")
      .Field("hourHand", &AnalogClock::_hourHand)
      .Field("minuteHand", &AnalogClock::_minuteHand);
}
HG_REGISTER(AnalogClock, Component)

void AnalogClock::VisualUpdate(DateTime time) {
  _hourHand->SetLocalEuler(Vec3(0, 0, HourHandAngle(time)));
  _minuteHand->SetLocalEuler(Vec3(0, 0, MinuteHandAngle(time)));
}

void ClockWidget::Describe(Type<ClockWidget>& type) {
  using Self = ClockWidget;
  type.Namespace("PhoneSystem").Field("dateFormat", &Self::_dateFormat).Field("dateText", &Self::_dateText);
  type.Field("timeText", &Self::_timeText).Field("analogClock", &Self::_analogClock);
}
HG_REGISTER(ClockWidget, Component)

void ClockWidget::OnEnable() {
  if (const Handle<ITimeManager> clock = FindService<ITimeManager>()) {
    UpdateTime(clock->GetTime());
    clock->Subscribe(this, TimeChangeTypes::Minute, true);
  }
}

void ClockWidget::OnDisable() {
  if (const Handle<ITimeManager> clock = FindService<ITimeManager>()) {
    clock->Unsubscribe(this);
  }
}

void ClockWidget::UpdateTime(DateTime time) {
  _dateText->SetText(time.ToString(_dateFormat, Use<Localization>().GetCulture()));
  // The digital text and the analog face are both optional; the date text has to be assigned.
  if (_timeText) {
    _timeText->SetText(ClockText(time));
  }
  if (_analogClock) {
    _analogClock->VisualUpdate(time);
  }
}

void Phone::Describe(Type<Phone>& type) {
  using Self = Phone;
  type.Namespace("PhoneSystem").Field("graphic", &Self::_graphic).Field("screen", &Self::_screen);
  type.Field("handset", &Self::_handset);
  type.Field("homeScreen", &Self::_homeScreen).Field("backButton", &Self::_backButton);
  type.Field("iconParent", &Self::_iconParent).Field("iconTemplate", &Self::_iconTemplate);
  type.Field("appParent", &Self::_appParent).Field("popupParent", &Self::_popupParent);
  type.Field("notificationParent", &Self::_notificationParent).Field("notificationViews", &Self::_notificationViews);
  type.Field("notch", &Self::_notch).Field("comingSoonPanel", &Self::_comingSoonPanel);
  type.Field("photoCamera", &Self::_photoCamera).Field("apps", &Self::_appDatas);
  type.Field("raiseSeconds", &Self::_raiseSeconds).Field("hideSeconds", &Self::_hideSeconds);
  type.Method("Show", &Self::Show).Method("Hide", &Self::Hide).Method("OpenApp", &Self::OpenApp);
  type.Method("Back", &Self::Back);
}
HG_REGISTER(Phone, Component, IPlayerPhone)

Phone::Phone() = default;
Phone::~Phone() = default;

// Call this once, before the phone is shown or its input is connected. The notification service
// has to exist before the apps, which receive a callback that leads to it.
void Phone::Initialize(IPlayerController& owner) {
  _owner = &owner;
  _notificationService = std::make_unique<PhoneNotificationService>(*this);
  _popupService = std::make_unique<PhonePopupService>(*this, [this] { CheckBackButton(); });
  _telephoneBook = Load<TelephoneBook>("PhoneSystem/TelephoneBookSO");
  _callService = std::make_unique<PhoneCallService>(*this, *_popupService);

  // A separate copy of the phone shortcut, enabled only while the phone is up. The shared shortcut
  // raises the phone and this copy lowers it, each with its own enabled state.
  _closeAction = GetInputs().Shortcuts.Phone.Clone();
  _closeAction->Disable();
  // SubscribeInput later replaces this handler with one that ignores the key while the player is
  // typing.
  _closeAction->Performed.Subscribe(this, &Phone::Hide);
  RegisterToPauseService();

  if (_photoCamera) {
    _photoCamera->SetActive(false);
  }
  _homeScreen->SetActive(true);
  for (const std::shared_ptr<PhoneAppData>& data : _appDatas) {
    const Handle<PhoneAppIconButton> icon = Instantiate(_iconTemplate, _iconParent.Get());
    icon->Initialize(*this, data);
    // An entry without a view still gets its icon but never joins _appList, so OpenApp answers it
    // with the coming soon panel.
    if (!data->AppView) {
      continue;
    }
    const Handle<GameObject> view = Instantiate(data->AppView.Get(), _appParent.Get());
    view->SetName(data->Id);
    view->SetActive(false);
    const Handle<BaseApp> app = view->GetComponent<BaseApp>();
    if (!app) {
      Fail("The view of the app {} has no app.", data->Id);
    }
    app->Initialize(data, icon, owner,
                    [this](const SystemNotification& notification) { ShowNotification(notification); });
    _apps.push_back(app.Get());
    _appList.push_back(app.Get());
  }
  // Each view is made when it is first active, and its screen registers as up: they are made now, and put down.
  _graphic->SetActive(true);
  for (const Handle<Component>& app : _apps) {
    app->Owner().SetActive(true);
    app->Owner().SetActive(false);
  }
  _backButton->SetActive(false);
  _screen->Hide();
  // The home screen and every app are drawn once ahead while the phone is down, so that neither the first raise nor
  // the first opening of each has new texts or pictures to draw.
  if (const Handle<Canvas> canvas = GetComponent<Canvas>()) {
    std::vector<Handle<GameObject>> shown{_graphic};
    for (const Handle<Component>& app : _apps) {
      shown.emplace_back(&app->Owner());
    }
    canvas->DrawAhead(std::move(shown));
  }
}

void Phone::ConstructSystem() {
  // Has to be set before SubscribeInput, which does nothing while the flag is false.
  _isConstructed = true;
  // Removing the handler first keeps a repeated call from hiding the phone twice for one press.
  GetInputs().UI.Exit.Performed.Unsubscribe(this);
  GetInputs().UI.Exit.Performed.Subscribe(this, &Phone::Hide);
  SubscribeInput();
  RegisterToPauseService();
}

void Phone::DeconstructSystem() {
  GetInputs().UI.Exit.Performed.Unsubscribe(this);
  UnsubscribeInput();
  // Cleared before the apps are closed: closing an app with an input field calls SubscribeInput,
  // which would otherwise connect the shortcuts again.
  _isConstructed = false;
  if (_notificationService) {
    _notificationService->ClearAllNotifications();
  }
  UnregisterFromPauseService();
  CloseAllApps();
  // A hide that was waiting for its animation ends now.
  _pendingHide.Stop();
  _raise.Kill();
  // Does at once what FinishHide would have done after the animation. The flag must be reset here,
  // since the routine that normally resets it has just been stopped and Show refuses while it is
  // set.
  if (_isClosing || _graphic->IsActiveSelf()) {
    _screen->Hide();
    _closeAction->Disable();
    _isClosing = false;
  }
}

void Phone::OnDestroy() {
  UnsubscribeInput();
  GetInputs().UI.Exit.Performed.Unsubscribe(this);
}

void Phone::SubscribeInput() {
  // Safe to call repeatedly, as CloseApp does after every app with an input field; the handlers
  // are added once, and only between ConstructSystem and DeconstructSystem.
  if (_isInputSubscribed || !_isConstructed) {
    return;
  }
  _isInputSubscribed = true;
  GetInputs().Shortcuts.Phone.Performed.Subscribe(this, &Phone::OpenCloseToggle);
  GetInputs().UI.PreviousMenu.Performed.Subscribe(this, &Phone::CloseCurrentAppInput);
  if (_closeAction) {
    _closeAction->Performed.Unsubscribe(this);
    _closeAction->Performed.Subscribe(this, [this] {
      if (!IsTyping()) {
        Hide();
      }
    });
  }
}

// Used on teardown and also while an app with an input field is open. The Exit action is left
// alone here, so it can still put the phone away from such an app.
void Phone::UnsubscribeInput() {
  _isInputSubscribed = false;
  if (FindService<IInputManager>()) {
    GetInputs().Shortcuts.Phone.Performed.Unsubscribe(this);
    GetInputs().UI.PreviousMenu.Performed.Unsubscribe(this);
  }
  if (_closeAction) {
    _closeAction->Performed.Unsubscribe(this);
  }
}

void Phone::OpenCloseToggle() {
  // Only raises the phone, despite the name; lowering it by the same key is left to _closeAction.
  if (!_isPaused && !IsActive()) {
    Show();
  }
}

bool Phone::IsActive() const {
  return _graphic && _graphic->IsActiveSelf();
}

void Phone::Show() {
  // A phone on its way down is not raised again until it is gone.
  if (_isLocked || _isClosing) {
    return;
  }
  if (!IsActive()) {
    _closeAction->Enable();
    _screen->Show();
    // The apps' red dots are brought up to date on each raise, before the player sees the home
    // screen.
    for (IApp* app : _appList) {
      app->CheckRedDot();
    }
    RectTransform& handset = RectOf(*_handset);
    // The rise starts from the lowered position whatever the last animation left behind; only the
    // height is changed.
    handset.SetAnchoredPosition(Vec2(handset.AnchoredPosition().x, kLoweredY));
    _raise.Kill();
    _raise = TweenAnchorPosY(&handset, 0, _raiseSeconds).SetEase(Ease::OutCubic);
    SendQuestSignal("Phone", "PhoneOpen");
  }
  // Raised on every accepted call, even when the phone was already up and nothing was animated.
  OpenPhone().Raise();
}

// The first half of lowering the phone: input, apps, calls and banners end now, while the handset
// slides down. The screen itself is hidden by FinishHide, so IsActive can still be true after this
// returns.
void Phone::Hide() {
  if (!IsActive() || _isClosing) {
    return;
  }
  _isClosing = true;
  _closeAction->Disable();
  // Walks a copy, because CloseApp erases from _showingApps. Apps that do not close with the phone
  // stay in the list and are still open at the next raise.
  for (IApp* app : std::vector<IApp*>(_showingApps)) {
    if (app->AppData()->CloseWithPhone) {
      CloseApp(*app, false);
    }
  }
  if (_photoCamera) {
    _photoCamera->SetActive(false);
  }
  _callService->PhoneClosed();
  _notificationService->ClearAllNotifications();
  _raise.Kill();
  _raise = TweenAnchorPosY(&RectOf(*_handset), kLoweredY, _hideSeconds).SetEase(Ease::InCubic);
  // Waits as long as the slide takes. The routine is kept so that DeconstructSystem can cancel it.
  _pendingHide = StartRoutine(FinishHide(_hideSeconds));
  SendQuestSignal("Phone", "PhoneClose");
  ClosedPhone().Raise();
}

Task<> Phone::FinishHide(float seconds) {
  co_await Delay(seconds);
  _screen->Hide();
  if (_photoCamera) {
    _photoCamera->SetActive(false);
  }
  // Only from here on can Show raise the phone again.
  _isClosing = false;
}

IApp* Phone::FindApp(const std::string& appId) const {
  const auto found = std::ranges::find(_appList, appId, [](IApp* app) { return app->AppData()->Id; });
  return found == _appList.end() ? nullptr : *found;
}

// An unknown id is logged, an id that has data but no view brings up the coming soon panel, and
// the rest are opened on top of whatever app is showing.
void Phone::OpenApp(const std::string& appId) {
  IApp* app = FindApp(appId);
  if (!app) {
    if (std::ranges::find(_appDatas, appId, &PhoneAppData::Id) != _appDatas.end()) {
      ShowComingSoonPanel(1);
    } else {
      LogError("App not found");
    }
    return;
  }
  // An app on screen already stays where it is, once.
  if (std::ranges::find(_showingApps, app) != _showingApps.end()) {
    return;
  }
  // The lens starts drawing as its app opens, which shows what it draws.
  if (appId == kCameraApp && _photoCamera) {
    _photoCamera->SetActive(true);
  }
  app->Open();
  _backButton->SetActive(!app->AppData()->HideBackButton);
  _showingApps.push_back(app);
  // The shortcut keys could be letters in the text being typed, so they are disconnected until the
  // app is closed.
  if (app->AppData()->HaveInputField) {
    UnsubscribeInput();
  }
  _homeScreen->SetActive(false);
}

// Also accepts an app that is not showing, as CloseAllApps passes them; the erase then finds
// nothing. The home screen returns only when no app is left, otherwise the back button is set for
// the app now on top.
void Phone::CloseApp(IApp& app, bool withAnimation) {
  if (withAnimation) {
    app.CloseWithAnimation();
    BounceNotch();
  } else {
    app.Close();
  }
  if (app.AppData()->HaveInputField) {
    SubscribeInput();
  }
  std::erase(_showingApps, &app);
  if (_showingApps.empty()) {
    _backButton->SetActive(false);
    _homeScreen->SetActive(true);
    StartRoutine(FocusTile(app.AppButton())).Forget();
  } else {
    CheckBackButton();
  }
  if (app.AppData()->Id == kCameraApp && _photoCamera) {
    _photoCamera->SetActive(false);
  }
}

Task<> Phone::FocusTile(Handle<PhoneAppIconButton> tile) {
  // The tile takes the pointer once the home screen has been laid out again and the app has slid away from it.
  for (float waited = 0; waited < kFocusTileSeconds; waited += Time::UnscaledDelta()) {
    co_await NextFrame();
    Selectable* control = tile ? tile->Control().Get() : nullptr;
    if (!control || !Use<UiInput>().IsFocusVisible()) {
      co_return;
    }
    if (IsReachable(*control)) {
      control->Select();
      co_return;
    }
  }
}

void Phone::CloseApp(const std::string& appId, bool withAnimation) {
  if (IApp* app = FindApp(appId)) {
    CloseApp(*app, withAnimation);
  }
}

// The letters of the phone's keys are text while he types a message or an address.
bool Phone::IsTyping() {
  return Use<UiInput>().IsTyping();
}

void Phone::CloseCurrentAppInput() {
  if (_isPaused || IsTyping()) {
    return;
  }
  // A popup over the apps is the first step back: a chat closes as its arrow does, a call hangs up. From the home
  // screen the step back puts the phone away.
  if (_popupService->GoBack()) {
    return;
  }
  if (_showingApps.empty()) {
    Hide();
    return;
  }
  // An app that hides its back button cannot be left with this key either; the camera is the
  // exception.
  if (!_backButton->IsActiveSelf() && _showingApps.back()->AppData()->Id != kCameraApp) {
    return;
  }
  CloseCurrentApp(true);
}

void Phone::CloseCurrentApp(bool withAnimation) {
  if (!_showingApps.empty()) {
    CloseApp(*_showingApps.back(), withAnimation);
  }
}

void Phone::CloseAllApps() {
  // Goes through every app made, not only those showing, in reverse order of creation. _appList
  // does not change while CloseApp edits _showingApps, so the walk stays valid.
  for (auto app = _appList.rbegin(); app != _appList.rend(); ++app) {
    CloseApp(**app, false);
  }
  _showingApps.clear();
}

// The popup service calls this through the callback given in Initialize. An open popup hides the
// button even over an app that has one.
void Phone::CheckBackButton() {
  const bool shown =
      !_popupService->IsAnyPopupActive() && !_showingApps.empty() && !_showingApps.back()->AppData()->HideBackButton;
  _backButton->SetActive(shown);
}

void Phone::BounceNotch() {
  if (!_notch) {
    return;
  }
  _notchBounce.Kill();
  // A bounce cut short leaves the notch at an odd scale, and the next punch would start from
  // there.
  _notch->SetLocalScale(Vec3(1));
  _notchBounce = TweenPunchScale(_notch.Get(), Vec3(0.15f, 0.3f, 0), 0.35f, 4);
}

// With a duration of 1 the panel fades in for a third of a second, stays for one second and fades
// out for a quarter, about 1.58 seconds in all. A second call in that time kills the sequence and
// starts again from transparent.
void Phone::ShowComingSoonPanel(float duration) {
  _comingSoon.Kill();
  _comingSoonPanel->Owner().SetActive(true);
  _comingSoonPanel->SetAlpha(0);
  _comingSoon = Sequence(_comingSoonPanel)
                    .Append(TweenFade(_comingSoonPanel, 1, duration / 3))
                    .AppendInterval(duration)
                    .Append(TweenFade(_comingSoonPanel, 0, duration * 0.25f))
                    .OnComplete([panel = _comingSoonPanel] { panel->Owner().SetActive(false); });
}

void Phone::ShowNotification(const SystemNotification& notification) {
  LogInfo("Phone banner: {}", ToString(notification));
  _notificationService->ShowNotification(notification);
}

// Null for a type without a banner, which the notification service reports as a failure.
Handle<NotificationView> Phone::NotificationTemplate(NotificationViewType type) const {
  const auto found = _notificationViews.find(type);
  return found == _notificationViews.end() ? nullptr : found->second;
}

}  // namespace hg

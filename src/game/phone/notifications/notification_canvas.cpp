#include "game/phone/notifications/notification_canvas.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/base/context.h"
#include "engine/base/time.h"
#include "engine/input/input_action.h"
#include "engine/reflect/type.h"
#include "engine/scene/object_pool.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/phone/shell/phone.h"
#include "game/world/audio/audio_manager.h"
#include "game/world/input/inputs.h"

namespace hg {
namespace {

constexpr float kStackStep = 1.1f;  // In card heights.
// How far apart, in canvas units, the places are that the first pop-up tries when its own would hide something.
constexpr float kClearStep = 8;
constexpr float kSideStep = 32;

}  // namespace

void NotificationCanvas::Describe(Type<NotificationCanvas>& type) {
  type.Field("notificationCardPrefab", &NotificationCanvas::_notificationCardPrefab);
  type.Field("notificationsShowButton", &NotificationCanvas::_notificationsShowButton);
  type.Field("notificationCardPanel", &NotificationCanvas::_notificationCardPanel);
  type.Field("updateInterval", &NotificationCanvas::_updateInterval)
      .Field("popUpOffset", &NotificationCanvas::_popUpOffset);
  type.Method("ToggleList", &NotificationCanvas::ToggleList);
  type.Method("OpenListAsPanel", &NotificationCanvas::OpenListAsPanel);
}
HG_REGISTER(NotificationCanvas, UIElement)

NotificationCanvas::NotificationCanvas() : UIElement(kId, UIType::Popup) {}

void NotificationCanvas::Show() {
  // A screen that gives back what it put away, as a drill's level list, does not bring it into a place that hides it.
  if (const Handle<INotificationManager> queue = FindService<INotificationManager>(); queue && !queue->IsViewShown()) {
    return;
  }
  Owner().SetActive(true);
  _notificationsShowButton->Owner().SetActive(true);
  InputAction& shortcut = GetInputs().Shortcuts.Notification;
  shortcut.Performed.Unsubscribe(this);
  shortcut.Performed.Subscribe(this, &NotificationCanvas::ToggleList);
  _closeAction = shortcut.Clone();
  _closeAction->Performed.Subscribe(this, &NotificationCanvas::ToggleList);
  _isPaused = false;
  UnregisterFromPauseService();
  RegisterToPauseService();
  Phone::OpenPhone().Unsubscribe(this);
  Phone::ClosedPhone().Unsubscribe(this);
  Phone::OpenPhone().Subscribe(this, [this] { SetUnderPhone(true); });
  Phone::ClosedPhone().Subscribe(this, [this] { SetUnderPhone(false); });
}

void NotificationCanvas::Hide() {
  SetListShowing(false);
  // The pop-ups still up have not been read: they come again where the view shows.
  PutBackPopUps();
  Owner().SetActive(false);
  GetInputs().Shortcuts.Notification.Performed.Unsubscribe(this);
  Phone::OpenPhone().Unsubscribe(this);
  Phone::ClosedPhone().Unsubscribe(this);
  _isUnderPhone = false;
  _closeAction = nullptr;
  UnregisterFromPauseService();
}

void NotificationCanvas::Pause() {
  SetListShowing(false);
  _isPaused = true;
}

void NotificationCanvas::ToggleList() {
  // The shortcut and its copy may both report one press.
  if (std::exchange(_lastToggleFrame, Time::FrameCount()) == Time::FrameCount()) {
    return;
  }
  if (_isListShowing) {
    SetListShowing(false);
  } else {
    OpenListAsPanel();
  }
}

void NotificationCanvas::OpenListAsPanel() {
  // Where this canvas is hidden, as at a match, the list does not open.
  if (_isPaused || _isListShowing || !IsVisible()) {
    return;
  }
  SetListShowing(true);
  for (InputAction* key : {&GetInputs().UI.Exit, &GetInputs().UI.Cancel}) {
    key->Performed.Subscribe(&_panelKeys, [this] { SetListShowing(false); });
  }
  // However the list is closed, the canvas hears of it.
  ListScreen().Hidden.Subscribe(&_panelKeys, [this](IUIElement& /*list*/) { SetListShowing(false); });
}

void NotificationCanvas::OnUpdate() {
  if (Time::Now() - _lastPoll <= _updateInterval) {
    return;
  }
  _lastPoll = Time::Now();
  ForgetFinishedPopUps();
  // The raised phone stands where the pop-ups come in: they wait in the queue until it is put away.
  const bool isHeld = _isUnderPhone && !_isListShowing;
  if (std::shared_ptr<NotificationData> due = isHeld ? nullptr : Service<INotificationManager>()->Get();
      due && _isListShowing) {
    _notificationCardPanel->ShowNewNotification(std::move(due));
  } else if (due) {
    ShowNotification(std::move(due));
  }
  _notificationsShowButton->Owner().SetActive(_popUps.empty() && !_isListShowing);
}

void NotificationCanvas::ShowNotification(std::shared_ptr<NotificationData> notification) {
  for (const Handle<NotificationCard>& older : _popUps) {
    RectTransform& rect = RectOf(*older);
    rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2(0, kStackStep * rect.Height()));
  }
  const bool isFirst = _popUps.empty();
  const Handle<NotificationCard> card = ObjectPool::Spawn(_notificationCardPrefab, &Owner());
  _stackFoot = isFirst ? StackFoot(card) : _stackFoot;
  RectOf(*card).SetAnchoredPosition(_stackFoot);
  PlaySound(EnumName(notification->Type));
  card->Set(std::move(notification), false);
  card->Show(0);
  _popUps.push_back(card);
}

// Beside the show button, unless a pop-up there would hide what the screens beneath show, as the names of the places
// on the map, or stand beneath what those above show, as a tip: then at the nearest place above or to its left that
// hides nothing and is hidden by nothing, or failing that beside the button. It never goes over the side bar's buttons
// to its right, nor off the screen.
Vec2 NotificationCanvas::StackFoot(const Handle<NotificationCard>& card) const {
  const Vec2 beside = RectOf(*_notificationsShowButton).AnchoredPosition() + _popUpOffset;
  RectTransform& rect = RectOf(*card);
  rect.SetAnchoredPosition(beside);
  const Canvas* canvas = rect.FindCanvas();
  if (!canvas) {
    return beside;
  }
  // Never lower, where the key hints stand over it, and the rest rise from there.
  const float scale = canvas->ScaleFactor();
  const Rect place = rect.ScreenRect();
  const Rect screen = RectOf(Owner()).ScreenRect();
  const Rect room = Rect::FromCorners(Vec2(screen.x, place.y), Vec2(place.Max().x, screen.Max().y));
  std::vector<ShownArea> shown = Use<Canvases>().ShownBeneath(*canvas);
  std::ranges::copy(Use<Canvases>().ShownAbove(*canvas), std::back_inserter(shown));
  const std::optional<Vec2> shift = ShiftClear(shown, place, room, kClearStep * scale, kSideStep * scale);
  return beside + shift.value_or(Vec2(0)) / scale;
}

void NotificationCanvas::SetListShowing(bool showing) {
  if (std::exchange(_isListShowing, showing) == showing) {
    return;
  }
  if (showing) {
    ReturnPopUps();
    _notificationsShowButton->Owner().SetActive(false);
    // The screen first, and last when closing: it is shown while its object is active.
    ListScreen().Show();
    _notificationCardPanel->Show();
    if (_closeAction) {
      _closeAction->Enable();
    }
  } else {
    ListScreen().Hide();
    _notificationCardPanel->Hide();
    // Not there while the canvas is hidden, which a pause may find it.
    if (_closeAction) {
      _closeAction->Disable();
    }
    _panelKeys.Reset();
  }
}

IUIElement& NotificationCanvas::ListScreen() {
  const Handle<IUIElement> screen = _notificationCardPanel->GetComponent<IUIElement>();
  if (!screen) {
    Fail("The notification list {} is no screen.", _notificationCardPanel->Owner().Path());
  }
  return *screen;
}

void NotificationCanvas::ForgetFinishedPopUps() {
  std::erase_if(_popUps, [](const Handle<NotificationCard>& card) { return !card || !card->Owner().IsActiveSelf(); });
}

void NotificationCanvas::SetUnderPhone(bool isUnder) {
  _isUnderPhone = isUnder;
  if (isUnder) {
    PutBackPopUps();
  }
}

void NotificationCanvas::PutBackPopUps() {
  ForgetFinishedPopUps();
  if (const Handle<INotificationManager> queue = FindService<INotificationManager>()) {
    for (const Handle<NotificationCard>& card : _popUps) {
      queue->PutBack(card->Data());
    }
  }
  ReturnPopUps();
}

void NotificationCanvas::ReturnPopUps() {
  ForgetFinishedPopUps();
  for (const Handle<NotificationCard>& card : std::exchange(_popUps, {})) {
    ObjectPool::Return(&card->Owner());
  }
}

}  // namespace hg

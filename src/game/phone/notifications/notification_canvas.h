#pragma once

#include <memory>
#include <vector>

#include "game/core/runtime/pause_service.h"
#include "game/phone/notifications/notification_cards.h"
#include "game/ui/ui_element.h"
#include "game/ui/ui_ids.h"
#include "game/world/input/input_manager.h"

namespace hg {

class InputAction;

// Pops up each notification as it falls due, and opens the history on the player's shortcut or at a click on the bell.
class NotificationCanvas final : public UIElement, public IPausable {
 public:
  static constexpr const char* kId = UIIDs::kNotificationCanvas;

  static void Describe(Type<NotificationCanvas>& type);
  NotificationCanvas();

  void Show() override;
  void Hide() override;
  void Pause() override;
  void Resume() override { _isPaused = false; }

  // Opening does nothing while the game is paused.
  void ToggleList();
  // The shortcut's and the quick menu's way in. The list takes the input as a panel does, so that Esc or a gamepad's
  // back button closes it and nothing more, and a gamepad can scroll it.
  void OpenListAsPanel();
  bool IsNotificationListShowing() const { return _isListShowing; }

 private:
  void OnUpdate() override;
  void ShowNotification(std::shared_ptr<NotificationData> notification);
  // Where the first of a run of pop-ups comes in, the rest coming in at the same place.
  Vec2 StackFoot(const Handle<NotificationCard>& card) const;
  void SetListShowing(bool showing);
  // While the phone is up, the pop-ups already shown go back to the queue and no new one comes.
  void SetUnderPhone(bool isUnder);
  void ForgetFinishedPopUps();
  // Those still up, unread, back to the queue.
  void PutBackPopUps();
  void ReturnPopUps();
  // The list is a screen of its own, which holds the input while it is open.
  IUIElement& ListScreen();

  Handle<NotificationCard> _notificationCardPrefab;
  Handle<NotificationsShowButton> _notificationsShowButton;
  Handle<NotificationCardPanel> _notificationCardPanel;
  float _updateInterval = 0.1f;
  // Where a pop-up comes in, from the show button's place: clear of whatever stands above the button.
  Vec2 _popUpOffset{0};

  // A copy of the shortcut, so that the same key closes the list whichever action maps are on.
  std::shared_ptr<InputAction> _closeAction;
  Scope _panelKeys;
  std::vector<Handle<NotificationCard>> _popUps;
  Vec2 _stackFoot{0};
  double _lastPoll = 0;
  std::int64_t _lastToggleFrame = -1;
  bool _isListShowing = false;
  bool _isPaused = false;
  bool _isUnderPhone = false;
};

}  // namespace hg

#pragma once

#include "engine/tween/tween.h"
#include "game/ui/ui_element.h"

namespace hg {

// The no-connection notice. Only a successful probe takes it away: retrying merely shows that the game is trying.
class InternetCheckerCanvas final : public UIElement {
 public:
  static void Describe(Type<InternetCheckerCanvas>& type);
  InternetCheckerCanvas();

  void Show() override;
  void Hide() override { Owner().SetActive(false); }
  void RetryButton();

 private:
  Task<> FakeReconnect();
  void ShowSpinner(bool spinning);

  Handle<GameObject> _retryButton;
  Handle<GameObject> _retryGiphy;
  Scope _reconnecting;
  Tween _giphyTween;
};

enum class InternetConnectionState { NONE, Connected, Disconnected };

// Shows the notice while the device is offline.
class InternetCheckerManager final : public Object {
 public:
  InternetCheckerManager();

  InternetConnectionState State() const { return _internetConnectionState; }
  void Dispose() { EndLife(); }

 private:
  Task<> FirstCheck();
  void OnConnectionStatusChanged(bool isConnected);

  InternetConnectionState _internetConnectionState = InternetConnectionState::NONE;
  Handle<InternetCheckerCanvas> _internetCheckerCanvas;
};

}  // namespace hg

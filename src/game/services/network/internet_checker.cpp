/*
 * Puts up a notice when the connection is lost and takes it down when it returns. The manager
 * follows the connectivity checker's event, asks it once more by itself shortly after
 * construction, and shows or hides the canvas accordingly. The canvas's retry button plays a
 * spinner for a few seconds and sends no probe.
 */
#include "game/services/network/internet_checker.h"

#include "engine/base/random.h"
#include "engine/reflect/type.h"
#include "engine/tween/transform_tweens.h"
#include "game/services/network/connectivity.h"
#include "game/ui/ui_manager.h"

namespace hg {

InternetCheckerCanvas::InternetCheckerCanvas() : UIElement(UIIDs::kInternetChecker, UIType::InternetChecker) {}

void InternetCheckerCanvas::Describe(Type<InternetCheckerCanvas>& type) {
  type.Field("retryButton", &InternetCheckerCanvas::_retryButton);
  type.Field("retryGiphy", &InternetCheckerCanvas::_retryGiphy);
  type.Method("RetryButton", &InternetCheckerCanvas::RetryButton);
}
HG_REGISTER(InternetCheckerCanvas, UIElement)

void InternetCheckerCanvas::Show() {
  Owner().SetActive(true);
  // Ends the wait of an earlier retry, which would otherwise finish later and stop a newer
  // spinner.
  _reconnecting.Reset();
  ShowSpinner(false);
}

void InternetCheckerCanvas::RetryButton() {
  _reconnecting.Reset();
  hg::Run(_reconnecting, FakeReconnect());
}

Task<> InternetCheckerCanvas::FakeReconnect() {
  ShowSpinner(true);
  co_await DelayRealtime(std::chrono::milliseconds(Rng().Range(3000, 4500)));
  ShowSpinner(false);
}

void InternetCheckerCanvas::ShowSpinner(bool spinning) {
  constexpr float kSecondsPerTurn = 3;
  _retryButton->SetActive(!spinning);
  _retryGiphy->SetActive(spinning);
  _giphyTween.Kill();
  if (spinning) {
    // One turn of 360 degrees takes 3 seconds, so 120 degrees a second. Linear easing keeps the
    // speed even where one loop meets the next, and unscaled time keeps it turning while the game
    // is paused.
    _giphyTween = TweenLocalRotate(_retryGiphy, Vec3(0, 0, 360), kSecondsPerTurn, Turn::Beyond360)
                      .SetRelative()
                      .SetEase(Ease::Linear)
                      .SetUnscaled()
                      .SetLoops(-1);
  }
}

InternetCheckerManager::InternetCheckerManager() {
  if (const auto checker = Service<INetworkConnectivityChecker>()) {
    checker->OnConnectionStatusChanged.Subscribe(this, &InternetCheckerManager::OnConnectionStatusChanged);
    // A status raised before this object subscribed would be missed, so the state is also read
    // directly.
    FirstCheck().Forget();
  }
}

Task<> InternetCheckerManager::FirstCheck() {
  co_await DelayRealtime(1s);
  OnConnectionStatusChanged(Service<INetworkConnectivityChecker>()->IsConnected());
}

void InternetCheckerManager::OnConnectionStatusChanged(bool isConnected) {
  _internetConnectionState = isConnected ? InternetConnectionState::Connected : InternetConnectionState::Disconnected;
  // The canvas is fetched at the first loss of connection; until then there is nothing to hide.
  if (!isConnected && !_internetCheckerCanvas) {
    _internetCheckerCanvas = UI().GetElement<InternetCheckerCanvas>(UIIDs::kInternetChecker);
  }
  if (!_internetCheckerCanvas) {
    return;
  }
  if (isConnected) {
    _internetCheckerCanvas->Hide();
  } else {
    _internetCheckerCanvas->Show();
  }
}

}  // namespace hg

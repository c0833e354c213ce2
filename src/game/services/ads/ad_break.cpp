/*
 * Runs an ad break from the announcement to the reward. Request shows the popup and the blocker;
 * the popup's confirmation asks the ad manager for the interstitial, and its closing runs the
 * caller's callback and pays. AdBreakService::Initialize has to come first, since it creates the
 * canvas that Request uses. InterstitialShowWorker starts the same path from a scene, and its
 * first-half version does so after enough matches.
 */
#include "game/services/ads/ad_break.h"

#include "engine/assets/preferences.h"
#include "engine/base/context.h"
#include "engine/reflect/type.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/core/data/data_container.h"
#include "game/core/helpers/text_format.h"
#include "game/economy/finance/finance.h"
#include "game/player/player_system.h"
#include "game/services/remote_config/remote_config.h"

namespace hg {
namespace {

constexpr const char* kMatchCounterKey = "matchCounter";

// One break at a time: from the request until its interstitial closes or is refused.
class AdBreak final : public Object {
 public:
  void Initialize() {
    const Handle<GameObject> canvas = Instantiate("AdBreak/AdBreakCanvas");
    KeepAcrossScenes(*canvas);
    _breakCanvas = canvas->GetComponent<AdBreakCanvas>();
    _breakCanvas->BreakPopup().OnConfirm.Subscribe(this, &AdBreak::OnConfirmed);
  }

  void Request(std::function<void()> onClose) {
    // A second request is dropped together with its callback, not queued.
    if (_isBreakPopupShowing) {
      LogWarning("AdBreakService: Break popup is already showing. Cannot show interstitial ad at this time.");
      return;
    }
    // Checked before the popup opens, so no reward is announced when no ad is ready.
    if (!Service<IAdManager>()->IsInterstitialAdReady()) {
      LogWarning("AdBreakService: Interstitial ad is not ready. Cannot show interstitial ad at this time.");
      return;
    }
    _onBreakPopupClosed = std::move(onClose);
    _isBreakPopupShowing = true;
    _breakCanvas->ShowBlocker();
    _breakCanvas->BreakPopup().Show(kAdBreakReward);
  }

 private:
  void OnConfirmed() {
    if (!Service<IAdManager>()->TryShowInterstitial(Bind(this, &AdBreak::OnInterstitialClosed),
                                                    Bind(this, &AdBreak::OnRefused))) {
      // False means no ad is on its way, so the break is wound up here; left open, its flag would
      // turn away each later request.
      OnRefused();
    }
  }

  void OnRefused() {
    _breakCanvas->HideBlocker();
    _breakCanvas->BreakPopup().Close(true);
    _onBreakPopupClosed = nullptr;
    _isBreakPopupShowing = false;
  }

  void OnInterstitialClosed() {
    _isBreakPopupShowing = false;
    _breakCanvas->BreakPopup().Close(false);
    _breakCanvas->HideBlocker();
    // The flag is already down and the slot is emptied before the call, so onClose may request the
    // next break without having its callback wiped.
    if (const std::function<void()> onClose = std::exchange(_onBreakPopupClosed, nullptr)) {
      onClose();
    }
    // Payment comes after the callback, and an Error while paying is only logged, so a failed
    // reward does not disturb the flow that called. The count rises only once EarnMoney has
    // returned.
    try {
      // Through the currencies alone: the bank history shows no ad break.
      PlayerExchange().EarnMoney(kAdBreakReward);
      IDataContainerManager& containers = *Service<IDataContainerManager>();
      containers.SetData(kUnbookedPayments, kAdBreaksPaid,
                         containers.GetIntData(kUnbookedPayments, kAdBreaksPaid, 0) + 1);
    } catch (const Error& error) {
      LogWarning("AdBreakService: Failed to earn money from ad break reward. Exception: {}", error.what());
    }
  }

  Handle<AdBreakCanvas> _breakCanvas;
  bool _isBreakPopupShowing = false;
  std::function<void()> _onBreakPopupClosed;
};

}  // namespace

void AdBreakService::Initialize() {
  Use<AdBreak>().Initialize();
}

void AdBreakService::ShowInterstitial(std::function<void()> onClose) {
  Use<AdBreak>().Request(std::move(onClose));
}

void AdBreakPopup::Describe(Type<AdBreakPopup>& type) {
  type.Field("confirmButton", &AdBreakPopup::_confirmButton).Field("rewardText", &AdBreakPopup::_rewardText);
  type.Field("autoConfirmDuration", &AdBreakPopup::_autoConfirmDuration);
}
HG_REGISTER(AdBreakPopup, Component)

void AdBreakPopup::Show(float rewardAmount) {
  // Clears the timer and the subscription of an earlier Show, so one press cannot confirm twice.
  StopWaitingForConfirmation();
  _confirmButton->SetInteractable(true);
  _confirmButton->Clicked.Subscribe(this, &AdBreakPopup::OnConfirmButtonClicked);
  _rewardText->SetText(ToShortCurrency(rewardAmount));
  // An animated Close leaves the scale at 0; the opening grows from 1 to 1.1.
  Owner().SetLocalScale(Vec3(1));
  Owner().SetActive(true);
  // A shrink still running from Close would end by hiding the popup just opened.
  _openTween.Kill();
  _openTween = TweenScale(Owner(), 1.1f, 0.5f).SetEase(Ease::OutBack);
  if (_autoConfirmDuration > -1) {
    _autoConfirm = DelayedCall(this, _autoConfirmDuration, [this] { OnConfirmButtonClicked(); });
  }
}

void AdBreakPopup::OnConfirmButtonClicked() {
  // Button and timer both end up here; stopping both first lets just one of them confirm.
  StopWaitingForConfirmation();
  _confirmButton->SetInteractable(false);
  OnConfirm.Raise();
}

void AdBreakPopup::StopWaitingForConfirmation() {
  _autoConfirm.Kill();
  _confirmButton->Clicked.Unsubscribe(this);
}

void AdBreakPopup::Close(bool animated) {
  StopWaitingForConfirmation();
  _openTween.Kill();
  if (animated) {
    _openTween = TweenScale(Owner(), 0.0f, 0.25f).SetEase(Ease::OutBack).OnComplete([this] { Close(false); });
  } else {
    Owner().SetActive(false);
  }
}

void AdBreakRewardPopup::Describe(Type<AdBreakRewardPopup>& type) {
  type.Field("rewardText", &AdBreakRewardPopup::_rewardText);
  type.Field("autoCloseDuration", &AdBreakRewardPopup::_autoCloseDuration);
}
HG_REGISTER(AdBreakRewardPopup, Component)

void AdBreakRewardPopup::Show(float rewardAmount) {
  _rewardText->SetText(ToShortCurrency(rewardAmount));
  Owner().SetActive(true);
  DelayedCall(this, _autoCloseDuration, [this] { Close(); });
}

void AdBreakRewardPopup::Close() {
  OnClose.Raise();
  Owner().SetActive(false);
}

void AdBreakCanvas::Describe(Type<AdBreakCanvas>& type) {
  type.Field("breakPopup", &AdBreakCanvas::_breakPopup).Field("blocker", &AdBreakCanvas::_blocker);
}
HG_REGISTER(AdBreakCanvas, Component)

void AdBreakCanvas::OnCreate() {
  _breakPopup->Close(false);
  HideBlocker();
}

void InterstitialShowWorker::Describe(Type<InterstitialShowWorker>& type) {
  type.Method("ShowInterstitial", &InterstitialShowWorker::ShowInterstitial);
}
HG_REGISTER(InterstitialShowWorker, Component)
HG_REGISTER(FirstHalfShowInterstitial, InterstitialShowWorker)

void FirstHalfShowInterstitial::OnCreate() {
  _interstitialCounter = RemoteConfig<AdConfig>().MatchFirstHalfShowInterstitial;
  _matchCounter = Use<Preferences>().GetInt(kMatchCounterKey, 1);
}

void FirstHalfShowInterstitial::ShowInterstitial() {
  // With a setting of 3 the stored count goes 1, 2, 3: two matches pass, the third is due and sets
  // it back to 1. A setting of 1 or less makes each match due.
  const bool isDue = _matchCounter >= _interstitialCounter;
  // Written before the request, so the count starts over even when the break is refused. The field
  // stays as loaded, so a repeated call does not count the match twice.
  Use<Preferences>().SetInt(kMatchCounterKey, isDue ? 1 : _matchCounter + 1);
  if (isDue) {
    InterstitialShowWorker::ShowInterstitial();
  }
}

}  // namespace hg

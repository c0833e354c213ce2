#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/services/ads/ads.h"

namespace hg {

class Button;
class Text;

namespace AdBreakService {
// Creates the break's canvas, which stays for the whole run.
void Initialize();
}  // namespace AdBreakService

// Announces the break and its reward. It is confirmed once: by its button or by its timer.
class AdBreakPopup final : public Component {
 public:
  static void Describe(Type<AdBreakPopup>& type);

  void Show(float rewardAmount);
  void Close(bool animated);

  Event<> OnConfirm;

 private:
  void OnConfirmButtonClicked();
  void StopWaitingForConfirmation();

  Handle<Button> _confirmButton;
  Handle<Text> _rewardText;
  // At -1 or less it waits for the button.
  float _autoConfirmDuration = 5;
  Tween _openTween;
  Tween _autoConfirm;
};

// Shows a reward for a moment. The break pays without it at present.
class AdBreakRewardPopup final : public Component {
 public:
  static void Describe(Type<AdBreakRewardPopup>& type);

  void Show(float rewardAmount);
  void Close();

  Event<> OnClose;

 private:
  Handle<Text> _rewardText;
  float _autoCloseDuration = 2;
};

class AdBreakCanvas final : public Component {
 public:
  static void Describe(Type<AdBreakCanvas>& type);

  AdBreakPopup& BreakPopup() const { return *_breakPopup; }
  void ShowBlocker() { _blocker->SetActive(true); }
  void HideBlocker() { _blocker->SetActive(false); }

 private:
  void OnCreate() override;

  Handle<AdBreakPopup> _breakPopup;
  Handle<GameObject> _blocker;
};

// Lets a scene ask for an ad break through a wired call.
class InterstitialShowWorker : public Component {
 public:
  static void Describe(Type<InterstitialShowWorker>& type);

  virtual void ShowInterstitial() { AdBreakService::ShowInterstitial(); }
};

// Asks for the break only in every so many matches, counted on this device.
class FirstHalfShowInterstitial final : public InterstitialShowWorker {
 public:
  void ShowInterstitial() override;

 private:
  void OnCreate() override;

  int _interstitialCounter = 0;
  int _matchCounter = 0;
};

}  // namespace hg

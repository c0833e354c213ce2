#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/ui/ui_element.h"

namespace hg {

class Button;
class GameObject;
class Image;
class Text;

// One pip of an offer's claims: yellow once claimed in the window, grey before.
class WatchToEarnCounter final : public Component {
 public:
  static void Describe(Type<WatchToEarnCounter>& type);
  void Enable(bool on);

 private:
  Handle<Image> _image;
};

// A rewarded offer on a screen: its title and picture for the next claim, the claims made in the window, and while it
// cannot be claimed the time until the window ends. A click shows the rewarded ad, after the offer's popup when it
// has one, and claims the offer once the ad is through. Screens that change `id` call Initialize again.
class WatchToEarnButton final : public Component {
 public:
  static constexpr float UpdateInterval = 0.5f;

  static void Describe(Type<WatchToEarnButton>& type);

  void Initialize();
  void SetClaimable(bool claimable);
  void UpdateProps();
  void SetCounters(int claims);
  void Claim();

  void SetId(std::string id) { _id = std::move(id); }
  const std::string& Id() const { return _id; }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  void FindButton();
  void ShowRewarded();
  void OnRewardedCompleted();

  Handle<Button> _button;
  std::string _id;
  Handle<Text> _titleText;
  Handle<Text> _remainingTimeText;
  Handle<Image> _icon;
  Handle<Text> _claimCountText;
  Handle<Text> _buttonText;
  Handle<Image> _buttonIcon;
  std::vector<Handle<WatchToEarnCounter>> _counters;
  bool _canCloseTitle = false;
  Handle<GameObject> _freeTextObject;
  Handle<GameObject> _ticketTextObject;

  int _maxClaimCount = 0;
  float _timer = 0;
  bool _claimable = false;
  bool _canShowTime = false;
  bool _clickBound = false;
};

// Asks before a rewarded offer's ad: what the offer gives, and whether an ad or a ticket pays for it.
class WatchToEarnPopUp final : public UIElement {
 public:
  using Action = std::function<void()>;

  static void Describe(Type<WatchToEarnPopUp>& type);
  WatchToEarnPopUp();

  void ApplyData(const std::string& description, Action cancelAction, Action continueAction);
  void Show() override;
  void Hide() override;
  void DestroyUI() override;
  void OnCancelClicked();
  void OnContinueClicked();

 private:
  Action _cancelAction;
  Action _continueAction;
  Handle<Text> _descriptionText;
  Handle<GameObject> _adRewardObject;
  Handle<GameObject> _ticketRewardObject;
};

}  // namespace hg

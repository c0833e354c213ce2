#pragma once

#include <string>
#include <vector>

#include "engine/scene/pool.h"
#include "engine/tween/tween.h"
#include "game/core/helpers/serializable_values.h"
#include "game/phone/shell/phone_app.h"

namespace hg {

class Image;
class IStat;
class Text;

// A stat of the profile: its name and value, and for a stat with a top a bar that swells and fills when it changes.
class ProfileAppStatBar final : public Component {
 public:
  static void Describe(Type<ProfileAppStatBar>& type);
  void Initialize(const SerializableType& stat);
  void UpdateInfo();
  void Dispose();

 private:
  void OnChanged();
  void OnDestroy() override { Dispose(); }

  Handle<Text> _nameText;
  Handle<Text> _valueText;
  Handle<GameObject> _progressBar;
  Handle<Image> _filler;
  Handle<IStat> _stat;
  Tween _sequence;
};

// The profile: the player's stats, in panels. While it is open the clock stands still and the HUD is hidden.
class ProfileApp final : public BaseApp {
 public:
  static void Describe(Type<ProfileApp>& type);
  void Open() override;
  void Close() override;
  void OnOpened() override {}
  void OnClosed() override {}

 private:
  std::vector<SerializableType> _stats;
  Handle<GameObject> _barParent;
  Handle<ProfileAppStatBar> _barTemplate;
  Handle<Text> _nameText;
  std::vector<Handle<ProfileAppStatBar>> _bars;
  bool _pausedTime = false;
};

// The browser's start page: its sites, each of which is still coming.
class WebElement final : public Component {
 public:
  static void Describe(Type<WebElement>& type);
  void SetAction(ShowNotificationAction action) { _action = std::move(action); }

 private:
  void OnCreate() override;

  std::string _elementName;
  std::shared_ptr<Sprite> _elementIcon;
  ShowNotificationAction _action;
};

// An address as the browser compares it: lower case, without "https://", "http://", "www." or blanks.
std::string FormatUrl(std::string url);

class BrowserApp final : public BaseApp {
 public:
  static void Describe(Type<BrowserApp>& type);
  void Initialize(std::shared_ptr<PhoneAppData> appData, Handle<PhoneAppIconButton> appButton, IPlayerController& owner,
                  ShowNotificationAction showNotification) override;
  void OnOpened() override;
  void OnClosed() override;

 private:
  Handle<GameObject> _elementParent;
};

// A collectable card: its picture when the player owns it, a lock when not.
class CollectibleItem final : public Component {
 public:
  static void Describe(Type<CollectibleItem>& type);
  void Initialize(const std::string& itemName);
  void UpdateCardLock();

 private:
  Handle<Text> _nameText;
  Handle<GameObject> _lockedObject;
  Handle<GameObject> _unlockedObject;
  std::string _itemName;
};

// The player's collection: every card that the shops sell, owned or not.
class CollectibleApp final : public BaseApp {
 public:
  static void Describe(Type<CollectibleApp>& type);
  void Initialize(std::shared_ptr<PhoneAppData> appData, Handle<PhoneAppIconButton> appButton, IPlayerController& owner,
                  ShowNotificationAction showNotification) override;
  void OnOpened() override;
  void OnClosed() override {}

 private:
  std::vector<std::string> _itemLabels;
  Handle<GameObject> _layout;
  Handle<CollectibleItem> _cardTemplate;
  Handle<GameObject> _emptyNote;
  std::vector<Handle<CollectibleItem>> _cards;
};

}  // namespace hg

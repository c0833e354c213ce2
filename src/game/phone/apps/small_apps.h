#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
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
  // The filler's own colour, taken from the template at the first initialisation: the green of a change fades back
  // to it.
  std::optional<Color> _fillerColor;
};

// A page of the profile's stats: its name and a bar for each of its stats, made at its first opening and kept.
class ProfileAppStatPanel final : public Component {
 public:
  static void Describe(Type<ProfileAppStatPanel>& type);
  // Watches the stats again after a Dispose.
  void Initialize();
  void Open();
  void Dispose();

 private:
  void OnEnable() override;

  std::string _panelName;
  Handle<Text> _nameText;
  std::vector<SerializableType> _stats;
  Handle<ProfileAppStatBar> _barTemplate;
  Handle<GameObject> _barParent;
  std::vector<Handle<ProfileAppStatBar>> _bars;
};

// The tabs of the character panel, of which the profile shows a copy: the panel's next and previous keys switch them.
class ICharacterPanelTabController {
 public:
  virtual ~ICharacterPanelTabController() = default;
  // Binds the tab keys, resets every tab and shows the first.
  virtual void Initialize() = 0;
  // Unbinds the tab keys and goes back to the first tab, with none active.
  virtual void Dispose() = 0;
};

// The profile: the player's stats, in panels under tabs. While it is open the clock stands still and the HUD is hidden.
class ProfileApp final : public BaseApp {
 public:
  static void Describe(Type<ProfileApp>& type);
  void Initialize(std::shared_ptr<PhoneAppData> appData, Handle<PhoneAppIconButton> appButton, IPlayerController& owner,
                  ShowNotificationAction showNotification) override;
  void Open() override;
  void Close() override;
  void OnOpened() override {}
  void OnClosed() override {}

 private:
  Handle<Text> _nameText;
  std::vector<Handle<ProfileAppStatPanel>> _panels;
  bool _pausedTime = false;
  Handle<ICharacterPanelTabController> _tabController;
  bool _tabsDisposed = true;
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

class BrowserApp;
class InputField;

// A page of the browser, made from its site's template when the site is first opened and kept.
class BaseWebsite : public Component {
 public:
  static void Describe(Type<BaseWebsite>& type);

  virtual void Initialize(BrowserApp& browser) { _browser = &browser; }
  virtual void Open() { Owner().SetActive(true); }
  virtual void Close() { Owner().SetActive(false); }
  // A link of the page: the browser goes to that address.
  void Redirect(const std::string& url);

 private:
  BrowserApp* _browser = nullptr;
};

// The kinds of page, which show what their templates hold.
class HomeWebpage final : public BaseWebsite {
 public:
  static void Describe(Type<HomeWebpage>& /*type*/) {}
};

class CarShopWebpage final : public BaseWebsite {
 public:
  static void Describe(Type<CarShopWebpage>& /*type*/) {}
};

// What an address that no site has opens.
class Webpage_404 final : public BaseWebsite {
 public:
  static void Describe(Type<Webpage_404>& /*type*/) {}
};

// A site of the town's web, found by its address.
class WebsiteDataSO final : public Asset {
 public:
  static void Describe(Type<WebsiteDataSO>& type);

  std::string Url;
  std::string Title;
  std::string Description;
  Handle<GameObject> Website;
  bool IsSecure = true;
  std::shared_ptr<Sprite> Icon;
};

// The browser: a start page of the town's sites, and an address bar that opens their pages.
class BrowserApp final : public BaseApp {
 public:
  static void Describe(Type<BrowserApp>& type);
  static constexpr std::string_view ResourcesPath = "PhoneSystem/Browser/";

  void Initialize(std::shared_ptr<PhoneAppData> appData, Handle<PhoneAppIconButton> appButton, IPlayerController& owner,
                  ShowNotificationAction showNotification) override;
  void OnOpened() override;
  void OnClosed() override;

  // Opens the page of the address, or the not-found page; the address bar shows the address as it was compared.
  void SearchUrl(const std::string& url);
  void SearchUrlFromInput();
  void HideAllWebsites();
  // Back to the start page.
  void ShowStartPage();

 private:
  Handle<BaseWebsite> LoadWebsite(const std::string& url, const Handle<GameObject>& page);

  Handle<GameObject> _elementParent;
  Handle<InputField> _searchField;
  Handle<GameObject> _pageParent;
  Handle<GameObject> _notFoundPage;
  std::vector<std::shared_ptr<WebsiteDataSO>> _websites;
  std::map<std::string, Handle<BaseWebsite>> _loadedWebsites;
  std::vector<std::string> _shownUrls;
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

class ItemVendor;

// The player's collection: every card of every collection vendor, owned or not, under its vendor's title.
class CollectibleApp final : public BaseApp {
 public:
  static void Describe(Type<CollectibleApp>& type);
  void Initialize(std::shared_ptr<PhoneAppData> appData, Handle<PhoneAppIconButton> appButton, IPlayerController& owner,
                  ShowNotificationAction showNotification) override;
  void OnOpened() override;
  void OnClosed() override {}

 private:
  // The vendors that have a layout and a title, in order.
  size_t ShownVendorCount() const;
  void TranslateTitles();

  std::vector<std::shared_ptr<ItemVendor>> _vendors;
  std::vector<Handle<Text>> _titles;
  std::vector<Handle<GameObject>> _layouts;
  Handle<CollectibleItem> _cardTemplate;
  Handle<GameObject> _emptyNote;
  std::vector<Handle<CollectibleItem>> _cards;
};

}  // namespace hg

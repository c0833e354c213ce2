/*
 * Runs three apps of the phone: the profile with its stat bars, the browser with its pages, and
 * the collection of cards. ProfileApp hands its opening and closing down to its panels, which hand
 * them to their bars; a bar may listen to its stat until Dispose. BrowserApp brings a typed
 * address or a page's link into one form, finds the site by it, and keeps the page it makes for
 * later visits. CollectibleApp makes its cards at initialisation and settles at each opening which
 * are locked. Profile and browser also send quest signals as they open and close.
 */
#include "game/phone/apps/small_apps.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/base/text.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/render/sprite.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/quest_signals.h"
#include "game/core/time/game_clock.h"
#include "game/economy/items/inventory.h"
#include "game/economy/items/item_data.h"
#include "game/player/player_system.h"
#include "game/player/stats/stat_controller.h"
#include "game/player/stats/stat_kinds.h"
#include "game/world/player/player_controller.h"

namespace hg {

void ProfileAppStatBar::Describe(Type<ProfileAppStatBar>& type) {
  using Self = ProfileAppStatBar;
  type.Namespace("PhoneSystem").Field("nameText", &Self::_nameText).Field("valueText", &Self::_valueText);
  type.Field("progressBar", &Self::_progressBar).Field("filler", &Self::_filler);
}
HG_REGISTER(ProfileAppStatBar, Component)

void ProfileAppStatBar::Initialize(const SerializableType& stat) {
  // Drops the earlier subscription first, so that a bar initialised at each opening of the profile
  // never listens twice.
  Dispose();
  // Read once only: a later reading could catch the filler while a change has it green, and that
  // green would become its own colour.
  if (!_fillerColor) {
    _fillerColor = _filler->GetColor();
  }
  _stat = PlayerStatController().GetStat(stat);
  if (!_stat) {
    return;
  }
  Owner().SetName(_stat->NameString());
  UpdateInfo();
  // Only a stat with a top announces its changes to the bar. The others are rewritten when the
  // panel opens.
  if (dynamic_cast<LimitedFloatStat*>(_stat.Get())) {
    _stat->OnBaseValueChanged.Subscribe(this, [this](IStat&) { OnChanged(); });
  }
}

void ProfileAppStatBar::UpdateInfo() {
  if (!_stat) {
    return;
  }
  _nameText->SetText(_stat->NameString());
  _valueText->SetText(_stat->ValueString());
  const auto* limited = dynamic_cast<const LimitedFloatStat*>(_stat.Get());
  _progressBar->SetActive(limited != nullptr);
  // Guards the division: 30 of 120 fills the bar to 0.25, while a top of 0 leaves the fill as it
  // was.
  if (limited && limited->MaxValue() > 0) {
    _filler->SetFillAmount(limited->ModifiedValue() / limited->MaxValue());
  }
}

// The bar swells, turns green and fills to the new value, then takes its own colour again.
void ProfileAppStatBar::OnChanged() {
  // A change that comes while the bar still moves ends the running sequence first, so that two
  // never pull at the same bar.
  _sequence.Complete();
  UpdateInfo();
  // Not tested for null, because Initialize subscribes this method to a LimitedFloatStat and to no
  // other kind.
  const auto* limited = dynamic_cast<const LimitedFloatStat*>(_stat.Get());
  GameObject& bar = *_progressBar;
  // Colour and fill run together for 0.5 seconds. Over them the bar grows to 1.1 in the first 0.25
  // seconds and shrinks back to 1.0 in the second.
  _sequence = Sequence(this)
                  .Append(TweenColor(_filler.Get(), {0, 1, 0, 1}, 0.5f))
                  .Join(TweenFillAmount(_filler.Get(), limited->ModifiedValue() / limited->MaxValue(), 0.5f))
                  .Insert(0, TweenScale(&bar, 1.1f, 0.25f))
                  .Insert(0.25f, TweenScale(&bar, 1.0f, 0.25f).SetEase(Ease::InBack))
                  .OnComplete([this] { _filler->SetColor(*_fillerColor); });
}

// Also run when the bar is destroyed, since the stat's callback and the sequence both hold a bare
// pointer to it. The stat itself is kept, so UpdateInfo still works afterwards.
void ProfileAppStatBar::Dispose() {
  if (_stat) {
    _stat->OnBaseValueChanged.Unsubscribe(this);
  }
  _sequence.Kill();
}

void ProfileAppStatPanel::Describe(Type<ProfileAppStatPanel>& type) {
  using Self = ProfileAppStatPanel;
  type.Namespace("PhoneSystem").Field("panelName", &Self::_panelName).Field("nameText", &Self::_nameText);
  type.Field("stats", &Self::_stats).Field("barTemplate", &Self::_barTemplate).Field("barParent", &Self::_barParent);
}
HG_REGISTER(ProfileAppStatPanel, Component)

void ProfileAppStatPanel::Initialize() {
  if (_nameText) {
    _nameText->Owner().SetActive(!_panelName.empty());
    _nameText->SetText(Translate(_panelName));
  }
  // The bars are made once, one for each stat in the same order, so that an index means the same
  // in both lists. Later calls only bind the existing bars again.
  if (_bars.empty()) {
    for (size_t index = 0; index < _stats.size(); ++index) {
      _bars.push_back(Instantiate(_barTemplate, _barParent.Get()));
    }
  }
  for (size_t index = 0; index < _stats.size(); ++index) {
    _bars[index]->Initialize(_stats[index]);
  }
}

// Needs the bars that Initialize makes; before that it does nothing.
void ProfileAppStatPanel::Open() {
  for (const Handle<ProfileAppStatBar>& bar : _bars) {
    bar->UpdateInfo();
  }
}

void ProfileAppStatPanel::Dispose() {
  for (const Handle<ProfileAppStatBar>& bar : _bars) {
    bar->Dispose();
  }
}

// Has the parent lay out its children again whenever the panel is enabled.
void ProfileAppStatPanel::OnEnable() {
  if (GameObject* parent = Owner().Parent()) {
    RectOf(*parent).RebuildLayout();
  }
}

void ProfileApp::Describe(Type<ProfileApp>& type) {
  using Self = ProfileApp;
  type.Namespace("PhoneSystem").Field("nameText", &Self::_nameText).Field("panels", &Self::_panels);
  type.Field("tabController", &Self::_tabController);
}
HG_REGISTER(ProfileApp, BaseApp)

void ProfileApp::Initialize(std::shared_ptr<PhoneAppData> appData, Handle<PhoneAppIconButton> appButton,
                            IPlayerController& owner, ShowNotificationAction showNotification) {
  BaseApp::Initialize(std::move(appData), appButton, owner, std::move(showNotification));
  if (_tabController) {
    _tabController->Initialize();
    // Marks the tabs as bound, so that the first Open doesn't bind them a second time.
    _tabsDisposed = false;
  }
}

// Each close lets the tabs and the stats go, so a later visit binds them again.
void ProfileApp::Open() {
  BaseApp::Open();
  if (_tabController && std::exchange(_tabsDisposed, false)) {
    _tabController->Initialize();
  }
  // The flag pairs one PauseTime with one ResumeTime: opening twice in a row pauses the clock
  // once, and closing an app that never paused it resumes nothing.
  if (!_pausedTime) {
    GameClock()->PauseTime();
    _pausedTime = true;
  }
  Owner_().GetPlayer().HidePlayerHUD();
  _nameText->SetText(PlayerStat<NameStat>().BaseValue());
  for (const Handle<ProfileAppStatPanel>& panel : _panels) {
    panel->Initialize();
    panel->Open();
  }
  SendQuestSignal("CharacterPanel", "PanelOpened");
}

void ProfileApp::Close() {
  if (std::exchange(_pausedTime, false)) {
    GameClock()->ResumeTime();
  }
  // Asked before BaseApp::Close at the end, while the app still counts as open. Closing an app
  // that isn't open leaves the HUD alone.
  if (IsOpen()) {
    Owner_().GetPlayer().ShowPlayerHUD();
  }
  if (_tabController && !std::exchange(_tabsDisposed, true)) {
    _tabController->Dispose();
  }
  for (const Handle<ProfileAppStatPanel>& panel : _panels) {
    panel->Dispose();
  }
  SendQuestSignal("CharacterPanel", "PanelClosed");
  BaseApp::Close();
}

std::string FormatUrl(std::string url) {
  url = ToLower(url);
  for (const std::string_view part : {"https://", "http://", "www.", " "}) {
    for (size_t at = url.find(part); at != std::string::npos; at = url.find(part)) {
      url.erase(at, part.size());
    }
  }
  return url;
}

void WebElement::Describe(Type<WebElement>& type) {
  type.Field("elementName", &WebElement::_elementName).Field("elementIcon", &WebElement::_elementIcon);
}
HG_REGISTER(WebElement, Component)

void WebElement::OnCreate() {
  GetComponent<Button>()->Clicked.Subscribe(this, [this] {
    // Tested at the click, because the action arrives from BrowserApp::Initialize and not when the
    // element is created.
    if (_action) {
      _action(
          {NotificationViewType::Default, _elementName, Translate("UI/Phone/Browser/ComingSoon"), "", 3, _elementIcon});
    }
  });
}

void BaseWebsite::Describe(Type<BaseWebsite>& type) {
  type.Namespace("PhoneSystem.Browser").Method("Redirect", &BaseWebsite::Redirect);
}
HG_REGISTER(BaseWebsite, Component)
HG_REGISTER(HomeWebpage, BaseWebsite)
HG_REGISTER(CarShopWebpage, BaseWebsite)
HG_REGISTER(Webpage_404, BaseWebsite)

void BaseWebsite::Redirect(const std::string& url) {
  if (_browser) {
    _browser->SearchUrl(url);
  }
}

void WebsiteDataSO::Describe(Type<WebsiteDataSO>& type) {
  using Self = WebsiteDataSO;
  type.Namespace("PhoneSystem.Browser").Field("Url", &Self::Url).Field("Title", &Self::Title);
  type.Field("Description", &Self::Description).Field("Website", &Self::Website);
  type.Field("IsSecure", &Self::IsSecure).Field("Icon", &Self::Icon);
}
HG_REGISTER(WebsiteDataSO, Asset)

void BrowserApp::Describe(Type<BrowserApp>& type) {
  using Self = BrowserApp;
  type.Namespace("PhoneSystem").Field("elementParent", &Self::_elementParent).Field("searchField", &Self::_searchField);
  type.Field("pageParent", &Self::_pageParent).Field("notFoundPage", &Self::_notFoundPage);
  type.Method("Search", &Self::SearchUrlFromInput).Method("StartPage", &Self::ShowStartPage);
}
HG_REGISTER(BrowserApp, BaseApp)

void BrowserApp::Initialize(std::shared_ptr<PhoneAppData> appData, Handle<PhoneAppIconButton> appButton,
                            IPlayerController& owner, ShowNotificationAction showNotification) {
  _loadedWebsites.clear();
  _shownUrls.clear();
  // The folder is passed without the closing slash of ResourcesPath, as "PhoneSystem/Browser".
  _websites = LoadAll<WebsiteDataSO>(ResourcesPath.substr(0, ResourcesPath.size() - 1));
  for (const Handle<WebElement>& element :
       _elementParent->GetComponentsInChildren<WebElement>(Search::IncludeInactive)) {
    // Each element gets its own copy of the action. This has to come before the move into
    // BaseApp::Initialize below, which leaves the parameter spent.
    element->SetAction(showNotification);
  }
  _searchField->Submitted.Subscribe(this, [this](const std::string&) { SearchUrlFromInput(); });
  BaseApp::Initialize(std::move(appData), appButton, owner, std::move(showNotification));
}

void BrowserApp::OnOpened() {
  ShowStartPage();
  SendQuestSignal("Phone", "BrowserOpen");
}

void BrowserApp::OnClosed() {
  HideAllWebsites();
  SendQuestSignal("Phone", "BrowserClosed");
}

// Blank input is ignored, and whatever is on the screen stays there.
void BrowserApp::SearchUrlFromInput() {
  if (!Trim(_searchField->GetText()).empty()) {
    SearchUrl(_searchField->GetText());
  }
}

void BrowserApp::SearchUrl(const std::string& url) {
  const std::string address = FormatUrl(url);
  HideAllWebsites();
  const auto site = std::ranges::find_if(_websites, [&address](const std::shared_ptr<WebsiteDataSO>& record) {
    return FormatUrl(record->Url) == address;
  });
  const Handle<BaseWebsite> page =
      site != _websites.end() ? LoadWebsite(address, (*site)->Website) : LoadWebsite(std::string(), _notFoundPage);
  _searchField->SetTextWithoutNotify(address);
  if (!page) {
    return;
  }
  _elementParent->SetActive(false);
  page->Open();
  // Must be the key under which LoadWebsite keeps the page, or HideAllWebsites won't find it to
  // close: the address for a known site, the empty one for the not-found page.
  _shownUrls.push_back(site != _websites.end() ? address : std::string());
}

// The not-found page is kept under the empty address.
Handle<BaseWebsite> BrowserApp::LoadWebsite(const std::string& url, const Handle<GameObject>& page) {
  // A kept page counts only while its handle still holds; otherwise the page is made anew and
  // takes the old one's place.
  if (const auto loaded = _loadedWebsites.find(url); loaded != _loadedWebsites.end() && loaded->second) {
    return loaded->second;
  }
  if (!page) {
    LogError("The browser has no page for \"{}\".", url);
    return nullptr;
  }
  const Handle<BaseWebsite> website = Instantiate(page.Get(), _pageParent.Get())->GetComponent<BaseWebsite>();
  if (!website) {
    LogError("The page of \"{}\" is not a website.", url);
    return nullptr;
  }
  website->Initialize(*this);
  // A new page starts hidden, and SearchUrl opens it once the start page is out of the way.
  website->Close();
  _loadedWebsites[url] = website;
  return website;
}

void BrowserApp::HideAllWebsites() {
  // The list is emptied as it is taken, so a second call in a row closes nothing again.
  for (const std::string& url : std::exchange(_shownUrls, {})) {
    if (const auto loaded = _loadedWebsites.find(url); loaded != _loadedWebsites.end() && loaded->second) {
      loaded->second->Close();
    }
  }
}

void BrowserApp::ShowStartPage() {
  HideAllWebsites();
  _searchField->SetTextWithoutNotify("");
  _elementParent->SetActive(true);
}

void CollectibleItem::Describe(Type<CollectibleItem>& type) {
  using Self = CollectibleItem;
  type.Namespace("PhoneSystem").Field("nameText", &Self::_nameText).Field("lockedObject", &Self::_lockedObject);
  type.Field("unlockedObject", &Self::_unlockedObject);
}
HG_REGISTER(CollectibleItem, Component)

void CollectibleItem::Initialize(const std::string& itemName) {
  // Kept because UpdateCardLock looks the item up by this name at each opening.
  _itemName = itemName;
  Owner().SetName(itemName);
  const std::shared_ptr<ItemData> item = ItemCatalogue().Get(itemName);
  _nameText->SetText(item->LocalizedDisplayName());
  if (const Handle<Image> picture = _unlockedObject->GetComponent<Image>()) {
    picture->SetSprite(item->Icon);
  }
}

// Shows exactly one of the two objects. An item that the catalogue doesn't know counts as not
// owned and stays locked.
void CollectibleItem::UpdateCardLock() {
  const std::shared_ptr<ItemData> item = ItemCatalogue().Get(_itemName);
  const bool owned = item && PlayerStash().Exists(item->Guid);
  _lockedObject->SetActive(!owned);
  _unlockedObject->SetActive(owned);
}

void CollectibleApp::Describe(Type<CollectibleApp>& type) {
  using Self = CollectibleApp;
  type.Namespace("PhoneSystem").Field("vendors", &Self::_vendors).Field("titles", &Self::_titles);
  type.Field("layouts", &Self::_layouts).Field("cardTemplate", &Self::_cardTemplate);
  type.Field("emptyNote", &Self::_emptyNote);
}
HG_REGISTER(CollectibleApp, BaseApp)

size_t CollectibleApp::ShownVendorCount() const {
  // The shortest list decides, so that one index is valid in all three: 4 vendors with 3 layouts
  // and 5 titles show 3 vendors.
  return std::min({_vendors.size(), _layouts.size(), _titles.size()});
}

void CollectibleApp::Initialize(std::shared_ptr<PhoneAppData> appData, Handle<PhoneAppIconButton> appButton,
                                IPlayerController& owner, ShowNotificationAction showNotification) {
  BaseApp::Initialize(std::move(appData), appButton, owner, std::move(showNotification));
  // Too few titles set this off as well as too few layouts. The vendors left over get no cards.
  if (ShownVendorCount() < _vendors.size()) {
    LogError("CollectableApp: Not enough layouts for vendors");
  }
  for (size_t index = 0; index < ShownVendorCount(); ++index) {
    for (const std::shared_ptr<ItemData>& item : _vendors[index]->GetAll()) {
      const Handle<CollectibleItem> card = Instantiate(_cardTemplate, _layouts[index].Get());
      card->Initialize(item->Name);
      _cards.push_back(card);
    }
  }
  TranslateTitles();
  _emptyNote->SetActive(_cards.empty());
}

void CollectibleApp::OnOpened() {
  for (const Handle<CollectibleItem>& card : _cards) {
    card->UpdateCardLock();
  }
  // Translated again at each opening, so that the titles follow the language in force by then.
  TranslateTitles();
}

void CollectibleApp::TranslateTitles() {
  for (size_t index = 0; index < ShownVendorCount(); ++index) {
    _titles[index]->SetText(Translate("UI/CharacterPanel/Collection/" + _vendors[index]->VendorName));
  }
}

}  // namespace hg

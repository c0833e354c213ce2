/*
 * Runs the decoration picker: a row of entries, one of them selected, and a label that says what
 * deciding on it would do. An entry raises Selected and WantsDecision; the panel turns these into
 * an index and raises its own SelectionChanged and WantsDecision for whoever opened it. Open
 * subscribes to the entries and the inputs before it selects anything, and closing drops the
 * inputs at once but the entries after the base panel has closed. DecorationModeCanvas is the
 * screen for the mode and lends its money labels to the player HUD while shown.
 */
#include "game/shops/decoration_panel.h"

#include "engine/base/context.h"
#include "engine/base/time.h"
#include "engine/localization/localization.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/economy/items/inventory.h"
#include "game/economy/items/item_data.h"
#include "game/hud/player_hud.h"
#include "game/hud/stat_counter.h"
#include "game/ui/ui_manager.h"
#include "game/world/input/inputs.h"

namespace hg {
namespace {

constexpr float kScrollSeconds = 0.5f;
// The scroll target for entries near the end of the row, whose plain ratio would stop short of it.
constexpr float kLastScrollPosition = 0.99f;

}  // namespace

void DecorationItemGUI::Describe(Type<DecorationItemGUI>& type) {
  using Self = DecorationItemGUI;
  type.Field("icon", &Self::_icon).Field("selectedImage", &Self::_selectedImage);
  type.Field("placedImage", &Self::_placedImage).Field("countParent", &Self::_countParent);
  type.Field("nameText", &Self::_nameText).Field("countText", &Self::_countText).Field("priceText", &Self::_priceText);
  type.Field("canBuyColor", &Self::_canBuyColor).Field("cannotBuyColor", &Self::_cannotBuyColor);
  type.Method("OnPressed", &Self::OnPressed);
}
HG_REGISTER(DecorationItemGUI, Component)

void DecorationItemGUI::Initialize(const DisplayItemArgs& args) {
  _index = args.Index;
  _itemData = args.ItemData;
  _icon->SetSprite(_itemData->Icon);
  _nameText->SetText(_itemData->LocalizedDisplayName());
  Repaint(args.Info);
  // Lights the mark without raising Selected. If several entries are placed, the first real
  // selection in the panel clears the marks of the others.
  if (args.Info.IsPlaced) {
    _selectedImage->SetActive(true);
  }
}

// Redraws ownership and price but leaves the selection mark alone, so an entry can be repainted
// while it is selected.
void DecorationItemGUI::Repaint(const Info& info) {
  _info = info;
  _countParent->SetActive(info.Exists);
  _placedImage->SetActive(info.IsPlaced);
  _countText->SetText(info.Count > 0 ? fmt::format("x{}", info.Count) : "");
  // Any sign of ownership replaces the price, even when the count is 0 because the piece is in
  // place.
  if (info.Exists || info.IsPlaced || info.Count >= 1) {
    _priceText->SetText(ToUpper(Translate("UI/DecorationPanel/Owned")));
  } else {
    const Color color = info.CanBuy ? _canBuyColor : _cannotBuyColor;
    _priceText->SetText(fmt::format("<color=#{}>$ {}</color>", color.ToHex(true), ToText(_itemData->Price)));
  }
}

void DecorationItemGUI::OnPressed() {
  // Selecting comes first, so that the panel's index already points at this entry when
  // WantsDecision is raised.
  Select();
  // Unscaled time keeps the double click at the same real length when the game's time is slowed or
  // paused.
  const double now = Time::UnscaledNow();
  if (_lastClickTime >= 0 && now - _lastClickTime < kDoubleClickSeconds) {
    // Forgetting the time keeps a third quick click from pairing with the second. For clicks at
    // 10.0, 10.1 and 10.2 within the limit, the second decides and the third starts a new pair.
    _lastClickTime = -1;
    WantsDecision.Raise();
  } else {
    _lastClickTime = now;
  }
}

void DecorationItemGUI::Select() {
  // The panel's handler clears the marks of the other entries and not of this one, which is lit
  // next.
  Selected.Raise(*this);
  _selectedImage->SetActive(true);
}

void DecorationItemGUI::Deselect() {
  _selectedImage->SetActive(false);
}

void DecorationItemGUI::Release() {
  _icon->SetSprite(nullptr);
  for (const Handle<Text>& text : {_nameText, _countText, _priceText}) {
    text->SetText({});
  }
  _selectedImage->SetActive(false);
  _itemData = nullptr;
  // Otherwise the first click on the entry's next item could count as the second half of an old
  // double click.
  _lastClickTime = -1;
}

void DecorationPanelGUI::Describe(Type<DecorationPanelGUI>& type) {
  using Self = DecorationPanelGUI;
  type.Field("closeButton", &Self::_closeButton).Field("interactionText", &Self::_interactionText);
  type.Field("scrollRect", &Self::_scrollRect).Field("headerText", &Self::_headerText);
  type.Field("headerIcon", &Self::_headerIcon);
  type.Field("lastElementSlideCheckNumber", &Self::_lastElementSlideCheckNumber);
  type.Method("Close", &Self::Close).Method("Decide", &Self::Decide);
  type.Method("SelectPrevious", &Self::SelectPrevious).Method("SelectNext", &Self::SelectNext);
}
HG_REGISTER(DecorationPanelGUI, LayoutPanelTemplate<DecorationItemGUI>)

Handle<DecorationPanelGUI> DecorationPanelGUI::Find() {
  const Handle<GameObject> root = Service<IInventoryService>()->Root();
  // Inactive objects are searched as well, so that a hidden panel is found and no second one is
  // created.
  if (Handle<DecorationPanelGUI> panel = root->GetComponentInChildren<DecorationPanelGUI>(Search::IncludeInactive)) {
    return panel;
  }
  return Instantiate(kResourcePath, root.Get())->GetComponent<DecorationPanelGUI>();
}

void DecorationPanelGUI::OnAwake() {
  // The label is built from a stored key, so it can be translated again when the language changes.
  Use<Localization>().LanguageChanged.Subscribe(this, &DecorationPanelGUI::SetText);
}

void DecorationPanelGUI::OnDestroy() {
  // Covers a panel that is destroyed while open, when Close has not removed these handlers.
  GetInputs().UI.Exit.Performed.Unsubscribe(this);
  GetInputs().UI.Action.Performed.Unsubscribe(this);
}

void DecorationPanelGUI::Open(const std::string& headerName,
                              const std::vector<DecorationItemGUI::DisplayItemArgs>& displayItems,
                              std::shared_ptr<Sprite> headerIcon) {
  // A panel that is still closing may be opened again. An empty list is refused because the
  // selection below needs at least one entry.
  if (IsOpening() || (IsOpen() && !IsClosing()) || displayItems.empty()) {
    return;
  }
  // A closing that has not finished leaves its entries behind.
  Flush();
  _elements.clear();
  _headerText->SetText(headerName);
  if (_headerIcon) {
    // The icon is remembered once, before it is first replaced, so that opening without an icon
    // brings back the original and not that of the previous opening.
    if (!_defaultHeaderIcon) {
      _defaultHeaderIcon = _headerIcon->GetSprite();
    }
    _headerIcon->SetSprite(headerIcon ? std::move(headerIcon) : _defaultHeaderIcon);
  }
  GetInputs().UI.Exit.Performed.Subscribe(this, &DecorationPanelGUI::Close);
  GetInputs().UI.Action.Performed.Subscribe(this, &DecorationPanelGUI::Decide);
  for (const DecorationItemGUI::DisplayItemArgs& args : displayItems) {
    const Handle<DecorationItemGUI> entry = Get();
    // Subscribed before the first Select below, which has to reach OnGUISelected to set the index.
    entry->Selected.Subscribe(this, &DecorationPanelGUI::OnGUISelected);
    entry->WantsDecision.Subscribe(this, &DecorationPanelGUI::Decide);
    entry->Initialize(args);
    _elements.push_back(entry);
  }
  // Selects the first placed entry, or the first entry when none is placed. This waits until the
  // list is complete, because the handler looks the entry up there. SelectionChanged is therefore
  // raised before the base panel starts to open.
  const auto placed = std::ranges::find_if(_elements, [](const auto& entry) { return entry->CurrentInfo().IsPlaced; });
  (placed == _elements.end() ? _elements.front() : *placed)->Select();
  _closeButton->SetActive(true);
  LayoutPanelTemplate::Open().Forget();
}

void DecorationPanelGUI::Close() {
  if (IsClosing() || !IsOpen()) {
    return;
  }
  _closeButton->SetActive(false);
  // The inputs are dropped before the closing begins, so that no key press closes or decides a
  // second time while it runs.
  GetInputs().UI.Exit.Performed.Unsubscribe(this);
  GetInputs().UI.Action.Performed.Unsubscribe(this);
  CloseAndFlush().Forget();
}

Task<> DecorationPanelGUI::CloseAndFlush() {
  // The entries stay until the base panel has closed, so they do not vanish from it early.
  co_await LayoutPanelTemplate::Close();
  _elements.clear();
  _selectedIndex = -1;
  Flush();
}

void DecorationPanelGUI::OnRelease(DecorationItemGUI& entry) {
  // Open subscribes to each entry it gets, so a released entry must not keep the old subscription.
  entry.Selected.Unsubscribe(this);
  entry.WantsDecision.Unsubscribe(this);
  entry.Release();
}

void DecorationPanelGUI::OnGUISelected(DecorationItemGUI& entry) {
  const auto found = std::ranges::find_if(_elements, [&entry](const auto& other) { return other.Get() == &entry; });
  // An entry that is not in the current list changes nothing.
  if (found == _elements.end()) {
    return;
  }
  _selectedIndex = static_cast<int>(found - _elements.begin());
  SelectionChanged.Raise(_selectedIndex);
  for (const Handle<DecorationItemGUI>& other : _elements) {
    if (other.Get() != &entry) {
      other->Deselect();
    }
  }
  // The running scroll is stopped first; otherwise two tweens would set the position at the same
  // time.
  _scrollTween.Kill();
  // The index is divided by the count, so the ratio never reaches 1: the last of ten entries gives
  // 0.9. With a threshold of 0.85, entry 8 scrolls to 0.8 and entry 9 to 0.99.
  const float ratio = static_cast<float>(_selectedIndex) / static_cast<float>(_elements.size());
  const float to = ratio > _lastElementSlideCheckNumber ? kLastScrollPosition : ratio;
  _scrollTween = TweenValue(
      this, [scroll = _scrollRect] { return scroll->NormalizedPosition(); },
      [scroll = _scrollRect](float position) { scroll->SetNormalizedPosition(position); }, to, kScrollSeconds);
}

void DecorationPanelGUI::SelectIndex(int index) {
  // An index out of range is ignored, which also covers SelectPrevious and SelectNext on an empty
  // list, where they pass -1 and 0.
  if (index >= 0 && index < std::ssize(_elements)) {
    _elements[static_cast<size_t>(index)]->Select();
  }
}

void DecorationPanelGUI::SelectPrevious() {
  const int count = static_cast<int>(_elements.size());
  // Wraps round: with four entries, 0 leads to 3, and so does -1, when nothing is selected.
  SelectIndex(_selectedIndex <= 0 ? count - 1 : _selectedIndex - 1);
}

void DecorationPanelGUI::SelectNext() {
  const int count = static_cast<int>(_elements.size());
  // Wraps the other way: with four entries 3 leads to 0, and -1 leads to 0 as well.
  SelectIndex(_selectedIndex + 1 >= count ? 0 : _selectedIndex + 1);
}

void DecorationPanelGUI::Decide() {
  // The entries and the index remain during closing, so that state has to be ruled out explicitly.
  if (IsOpen() && !IsClosing() && _selectedIndex >= 0) {
    WantsDecision.Raise(_selectedIndex);
  }
}

void DecorationPanelGUI::RepaintItem(const DecorationItemGUI::Info& info) {
  RepaintItem(info, _selectedIndex);
  // Here a placed item stands both for a filled station and for the same item, which gives
  // "Remove". For an item that is not placed the label is "Place", "Buy & Place" or "Not enough
  // money".
  ArrangeControlButtons(info, info.IsPlaced, info.IsPlaced);
}

void DecorationPanelGUI::RepaintItem(const DecorationItemGUI::Info& info, int index) {
  if (index >= 0 && index < std::ssize(_elements)) {
    _elements[static_cast<size_t>(index)]->Repaint(info);
  }
}

void DecorationPanelGUI::ArrangeControlButtons(const DecorationItemGUI::Info& info, bool stationHoldsItem,
                                               bool isSameItem) {
  // The order decides: removing comes before owning, and owning before buying, so an owned piece
  // is never offered for sale. An owned item on a station that holds another one gives "Replace";
  // one that is not owned but affordable gives "Buy & Replace".
  if (stationHoldsItem && isSameItem) {
    _localizedKey = "Remove";
  } else if (info.Exists) {
    _localizedKey = stationHoldsItem ? "Replace" : "Place";
  } else if (info.CanBuy) {
    _localizedKey = stationHoldsItem ? "Buy & Replace" : "Buy & Place";
  } else {
    _localizedKey = "Not enough money";
  }
  SetText();
}

void DecorationPanelGUI::SetText() {
  // The key is empty until the first arrangement, and a language change before that leaves the
  // text alone.
  if (!_localizedKey.empty()) {
    _interactionText->SetText(Translate("UI/DecorationPanel/" + _localizedKey));
  }
}

DecorationModeCanvas::DecorationModeCanvas() : UIElement(UIIDs::kDecorationMode, UIType::Panel, {.hidesHud = true}) {}

void DecorationModeCanvas::Describe(Type<DecorationModeCanvas>& type) {
  type.Field("moneyText", &DecorationModeCanvas::_moneyText).Field("diamondText", &DecorationModeCanvas::_diamondText);
  type.Method("SettingsCanvas", &DecorationModeCanvas::SettingsCanvas);
}
HG_REGISTER(DecorationModeCanvas, UIElement)

void DecorationModeCanvas::Show() {
  // The HUD is given this screen's labels before the screen appears; without a HUD the screen
  // still opens. Hide makes the opposite call with the same labels.
  if (const Handle<PlayerHUDCanvas> hud = UI().GetElement<PlayerHUDCanvas>(UIIDs::kPlayerHUD)) {
    hud->SetMoneyDiamondForShop(_moneyText.Get(), _diamondText.Get());
  }
  UIElement::Show();
}

void DecorationModeCanvas::Hide() {
  if (const Handle<PlayerHUDCanvas> hud = UI().GetElement<PlayerHUDCanvas>(UIIDs::kPlayerHUD)) {
    hud->SetMoneyDiamondForPlayerHud(_moneyText.Get(), _diamondText.Get());
  }
  UIElement::Hide();
}

void DecorationModeCanvas::SettingsCanvas() {
  // Goes through Hide so that the labels are handed back to the HUD before the settings open.
  Hide();
  UI().OpenUI(UIIDs::kMobileSettingsCanvas);
}

}  // namespace hg

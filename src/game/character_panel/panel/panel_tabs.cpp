/*
 * Runs the tab bar of a panel: one page is open at a time, and each page shows either its main
 * view or one of its sub-pages. Clicks on a tab and the next and previous keys all end in
 * SetActiveTab, which closes the old page, opens the new one and listens to it. A page that opens
 * a sub-page raises OnOpenSubContent, from which the controller sets the title and, if need be,
 * moves the focus. Going back to the main view clears the title again. The controller's Initialize
 * has to run before a tab's clicks do anything, since it hands each tab its controller.
 */
#include "game/character_panel/panel/panel_tabs.h"

#include <algorithm>

#include "engine/base/context.h"
#include "engine/input/input_action.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/navigation.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/world/input/inputs.h"

namespace hg {

void CharacterPanelTitleController::Describe(Type<CharacterPanelTitleController>& type) {
  type.Field("titleText", &CharacterPanelTitleController::_titleText);
}
HG_REGISTER(CharacterPanelTitleController, Component)

void CharacterPanelTitleController::Initialize() {
  // Unsubscribing first keeps a repeated Initialize from leaving two subscriptions.
  Use<Localization>().LanguageChanged.Unsubscribe(this);
  Use<Localization>().LanguageChanged.Subscribe(this, &CharacterPanelTitleController::SetText);
}

void CharacterPanelTitleController::Dispose() {
  Use<Localization>().LanguageChanged.Unsubscribe(this);
}

// The keys go too: a language change on a main view must not bring back the title of a sub-page that has closed.
void CharacterPanelTitleController::Reset() {
  _titleKeys.clear();
  _titleText->SetText("");
}

// Replaces the keys held, then draws at once. The key is kept rather than its translation, so that
// a language change can translate it anew.
void CharacterPanelTitleController::SetKey(std::string key) {
  _titleKeys = {std::move(key)};
  SetText();
}

// Also runs on a language change. With no keys the title comes out empty. A key "career" without a
// translation, or with an empty one, shows as "// career (Missing Translation)".
void CharacterPanelTitleController::SetText() {
  std::string title;
  for (const std::string& key : _titleKeys) {
    const std::string translation = Use<Localization>().Find(key).value_or("");
    title += "// " + (translation.empty() ? key + " (Missing Translation)" : translation);
  }
  _titleText->SetText(std::move(title));
}

void CharacterPanelTabSubContent::Describe(Type<CharacterPanelTabSubContent>& type) {
  type.Base<AnimatedMonoGUITemplate>();
  type.Field("subContentName", &CharacterPanelTabSubContent::_subContentName);
}
HG_REGISTER(CharacterPanelTabSubContent, AnimatedMonoGUITemplate)

void CharacterPanelTabSubContent::Open() {
  if (!IsOpen()) {
    // The qualified name reaches the base's task, which this class's own void Open hides. Nobody
    // waits for it, so the caller goes on while the opening runs.
    AnimatedMonoGUITemplate::Open().Forget();
  }
}

// Does nothing on a closed sub-page, so a page can close its whole list without knowing which one
// is open.
void CharacterPanelTabSubContent::Close() {
  if (IsOpen()) {
    AnimatedMonoGUITemplate::Close().Forget();
  }
}

void CharacterPanelTabContentBase::Describe(Type<CharacterPanelTabContentBase>& type) {
  type.Base<AnimatedMonoGUITemplate>();
  type.Field("subContents", &CharacterPanelTabContentBase::_subContents);
  type.Field("mainContent", &CharacterPanelTabContentBase::_mainContent);
  type.Method("OpenSubContent", &CharacterPanelTabContentBase::OpenSubContent);
}
HG_REGISTER(CharacterPanelTabContentBase, AnimatedMonoGUITemplate)
HG_REGISTER(BasicCharacterPanelContent, CharacterPanelTabContentBase)

void CharacterPanelTabContentBase::Open() {
  AnimatedMonoGUITemplate::Open().Forget();
  CloseAllSubContents();
  OpenMainContent();
}

void CharacterPanelTabContentBase::Close() {
  // Dropped first, so that a FocusOpener still waiting for its frame finds nothing to focus and
  // the next opening of the page starts without an old card.
  _opener = nullptr;
  CloseAllSubContents();
  HideMainContent();
  AnimatedMonoGUITemplate::Close().Forget();
}

// Leaves the flag set. It falls in OpenMainContent, so callers that want the main view back call
// the two in this order.
void CharacterPanelTabContentBase::CloseAllSubContents() {
  if (!_isOpenSubContent) {
    return;
  }
  for (const Handle<CharacterPanelTabSubContent>& subContent : _subContents) {
    subContent->Close();
  }
}

// Walks the whole list, so that opening one sub-page also closes whichever was open before. Going
// straight from one sub-page to another keeps the first card as the opener, because the focus is
// then no longer inside the main view.
void CharacterPanelTabContentBase::OpenSubContent(Handle<CharacterPanelTabSubContent> subContent) {
  for (const Handle<CharacterPanelTabSubContent>& listed : _subContents) {
    if (listed != subContent) {
      listed->Close();
      continue;
    }
    // Hiding the main view makes the focus forget its card.
    if (Selectable* focused = Use<UiInput>().Focused();
        focused && _mainContent && focused->Owner().IsChildOf(*_mainContent)) {
      _opener = focused;
    }
    listed->Open();
    HideMainContent();
    _isOpenSubContent = true;
    // Raised last, with the flag set and the main view hidden: the controller's listener searches
    // the page for controls to press, and the cards of the main view should not count.
    OnOpenSubContent.Raise(listed->SubContentName());
  }
}

void CharacterPanelTabContentBase::OpenMainContent() {
  if (_mainContent) {
    _mainContent->SetActive(true);
  }
  _isOpenSubContent = false;
  if (_opener) {
    StartRoutine(FocusOpener()).Forget();
  }
}

Task<> CharacterPanelTabContentBase::FocusOpener() {
  // The card takes the pointer once the main view has been laid out again.
  co_await NextFrame();
  // Taken out even if it is not focused below, so a card is tried once and does not come back on a
  // later return.
  const Handle<Selectable> opener = std::exchange(_opener, nullptr);
  if (opener && Use<UiInput>().IsFocusVisible() && IsReachable(*opener)) {
    opener->Select();
  }
}

void CharacterPanelTabContentBase::HideMainContent() {
  if (_mainContent) {
    _mainContent->SetActive(false);
  }
}

void CharacterPanelTab::Describe(Type<CharacterPanelTab>& type) {
  type.Field("toggle", &CharacterPanelTab::_toggle);
}
HG_REGISTER(CharacterPanelTab, Component)

void CharacterPanelTab::Initialize(CharacterPanelTabController& controller) {
  // Looking the toggle up and subscribing go together, so a second Initialize adds no second
  // subscription. The controller and the look are set each time.
  if (!_toggle) {
    _toggle = Owner().GetComponent<Toggle>();
    _toggle->ValueChanged.Subscribe(this, &CharacterPanelTab::OnToggled);
    _toggle->Pressed.Subscribe(this, &CharacterPanelTab::OnPressed);
  }
  _controller = &controller;
  ResetTab();
}

void CharacterPanelTab::ResetTab() {
  _selected = false;
  // The toggle may be missing when the tab is reset before its first Initialize. It is set without
  // notifying, so that this does not come back through OnToggled.
  if (_toggle) {
    _toggle->SetIsOnWithoutNotify(false);
  }
}

void CharacterPanelTab::Activate() {
  _selected = true;
  if (_toggle) {
    _toggle->SetIsOnWithoutNotify(true);
  }
}

Selectable* CharacterPanelTab::Control() const {
  return _toggle.Get();
}

// On a tab not yet selected the toggle's change does the work. Should the press arrive after that
// change, SetActiveTab finds the tab active with no sub-page open and merely redraws it.
void CharacterPanelTab::OnPressed() {
  if (_selected && _controller) {
    _controller->SetActiveTab(this);
  }
}

// The toggle turns on under a click or the submit key; the controller decides what shows.
void CharacterPanelTab::OnToggled(bool on) {
  if (on && _controller) {
    _controller->SetActiveTab(this);
  } else if (!on && _selected) {
    // A press on the selected tab switches its toggle off; it is put back on, since a tab gives up
    // its look through ResetTab when another one opens.
    _toggle->SetIsOnWithoutNotify(true);
  }
}

void StatsContentTab::Describe(Type<StatsContentTab>& type) {
  using Self = StatsContentTab;
  type.Base<ObserverSelectable>();
  type.Field("label", &Self::_label).Field("tinted", &Self::_tinted);
  type.Field("selectedTextColor", &Self::_selectedTextColor).Field("unselectedTextColor", &Self::_unselectedTextColor);
  type.Field("hoverTextColor", &Self::_hoverTextColor);
  type.Field("selectedStyle", &Self::_selectedStyle).Field("unselectedStyle", &Self::_unselectedStyle);
}
HG_REGISTER(StatsContentTab, ObserverSelectable)

void StatsContentTab::OnEnable() {
  ObserverSelectable::OnEnable();
  // A button still flagged as selected is drawn unselected here too; its page has to call Activate
  // again to restore the look.
  ResetButton();
}

void StatsContentTab::ResetButton() {
  SetLabelColor(_unselectedTextColor);
  // An empty style name leaves the image as it is, and the colours alone then tell the states
  // apart.
  if (!_unselectedStyle.empty() && GetImage()) {
    GetImage()->SetStyle(_unselectedStyle);
  }
}

// The flag also shields the look from the pointer: while it is set, hovering and leaving change no
// colour.
void StatsContentTab::Activate() {
  _selected = true;
  SetLabelColor(_selectedTextColor);
  if (!_selectedStyle.empty() && GetImage()) {
    GetImage()->SetStyle(_selectedStyle);
  }
}

void StatsContentTab::DeActivate() {
  _selected = false;
  ResetButton();
}

void StatsContentTab::InternalDeActivated(ObserverSelectable& /*control*/) {
  DeActivate();
}

void StatsContentTab::SetText(std::string text) {
  if (_label) {
    _label->SetText(std::move(text));
  }
}

void StatsContentTab::OnPointerEnter(const PointerEventData& event) {
  ObserverSelectable::OnPointerEnter(event);
  if (!_selected) {
    SetLabelColor(_hoverTextColor);
  }
}

void StatsContentTab::OnPointerExit(const PointerEventData& event) {
  ObserverSelectable::OnPointerExit(event);
  // A button deactivated under the pointer takes the unselected colour at once and shows the hover
  // colour when the pointer next enters.
  if (!_selected) {
    ResetButton();
  }
}

void StatsContentTab::SetLabelColor(Color color) {
  if (_label) {
    _label->SetColor(color);
  }
  if (_tinted) {
    _tinted->SetColor(color);
  }
}

void CharacterPanelTabController::TabEntry::Describe(Type<TabEntry>& type) {
  type.Field("tab", &TabEntry::tab).Field("content", &TabEntry::content);
}

void CharacterPanelTabController::Describe(Type<CharacterPanelTabController>& type) {
  type.Field("tabs", &CharacterPanelTabController::_tabs);
  type.Field("titleController", &CharacterPanelTabController::_titleController);
  type.Method("NextTab", &CharacterPanelTabController::NextTab);
  type.Method("PreviousTab", &CharacterPanelTabController::PreviousTab);
}
HG_REGISTER(CharacterPanelTabController, Component, ICharacterPanelTabController)

void CharacterPanelTabController::Initialize() {
  // The flag pairs with the one in Dispose, so the keys are bound once however often Initialize
  // runs, and Dispose unbinds them just if they were bound.
  if (!std::exchange(_keysBound, true)) {
    GetInputs().UI.Next.Performed.Subscribe(this, &CharacterPanelTabController::NextTab);
    GetInputs().UI.Previous.Performed.Subscribe(this, &CharacterPanelTabController::PreviousTab);
  }
  for (TabEntry& entry : _tabs) {
    entry.tab->Initialize(*this);
  }
  // The reset took the look from a first tab that was already active: it is made the active tab afresh.
  _activeTab = nullptr;
  if (!_tabs.empty()) {
    SetActiveTab(_tabs.front().tab);
  }
}

void CharacterPanelTabController::Dispose() {
  if (std::exchange(_keysBound, false)) {
    GetInputs().UI.Next.Performed.Unsubscribe(this);
    GetInputs().UI.Previous.Performed.Unsubscribe(this);
  }
  // The first page is left open on its main view, with the sub-pages closed. This comes before the
  // unsubscribing below, because the switch itself subscribes to that page.
  if (!_tabs.empty()) {
    SetActiveTab(_tabs.front().tab);
  }
  if (const Handle<CharacterPanelTabContentBase> content = ActiveContent()) {
    content->OnOpenSubContent.Unsubscribe(this);
  }
  _activeTab = nullptr;
}

void CharacterPanelTabController::OnEnable() {
  // Each time the panel is enabled it starts on the first tab. If that tab is still active, this
  // leads back from its open sub-page.
  if (!_tabs.empty()) {
    SetActiveTab(_tabs.front().tab);
  }
}

void CharacterPanelTabController::SetActiveTab(Handle<CharacterPanelTab> tab) {
  // A tab that is null, not listed or without a page ends here, before anything has changed, so
  // the current page stays open.
  const Handle<CharacterPanelTabContentBase> content = ContentOf(tab);
  if (!content) {
    LogError("The character panel has no page for that tab.");
    return;
  }
  if (tab == _activeTab) {
    if (content->IsOpenSubContent()) {
      content->CloseAllSubContents();
      content->OpenMainContent();
      if (_titleController) {
        _titleController->Reset();
      }
    }
    // Turns the toggle on again in case the press that led here switched it off.
    tab->Activate();
    return;
  }
  // Empty on the first activation, when there is no page to leave.
  if (const Handle<CharacterPanelTabContentBase> old = ActiveContent()) {
    _activeTab->ResetTab();
    old->Close();
    old->OnOpenSubContent.Unsubscribe(this);
  }
  tab->Activate();
  content->Open();
  _activeTab = tab;
  if (_titleController) {
    _titleController->Reset();
  }
  // Subscribed after the page has opened and the title has been cleared, so the title follows
  // sub-pages opened from now on.
  content->OnOpenSubContent.Subscribe(this, &CharacterPanelTabController::OnSubContentOpened);
}

void CharacterPanelTabController::NextTab() {
  // Without an active tab the index is -1 and the key does nothing. On the last of three tabs, 2 +
  // 1 < 3 fails and the tab stays.
  const int index = IndexOf(_activeTab);
  if (index >= 0 && index + 1 < static_cast<int>(_tabs.size())) {
    SetActiveTab(_tabs[index + 1].tab);
  }
}

void CharacterPanelTabController::PreviousTab() {
  const Handle<CharacterPanelTabContentBase> content = ActiveContent();
  if (content && content->IsOpenSubContent()) {
    // From a sub-page the key first leads back to the main view; a second press then goes to the
    // tab before.
    SetActiveTab(_activeTab);
    return;
  }
  const int index = IndexOf(_activeTab);
  if (index > 0) {
    SetActiveTab(_tabs[index - 1].tab);
  }
}

Handle<CharacterPanelTabContentBase> CharacterPanelTabController::ActiveContent() const {
  return _activeTab ? ContentOf(_activeTab) : nullptr;
}

int CharacterPanelTabController::IndexOf(const Handle<CharacterPanelTab>& tab) const {
  const auto found = std::ranges::find(_tabs, tab, &TabEntry::tab);
  // A null tab is turned away explicitly, since it would otherwise match an entry whose own tab is
  // null.
  return !tab || found == _tabs.end() ? -1 : static_cast<int>(found - _tabs.begin());
}

Handle<CharacterPanelTabContentBase> CharacterPanelTabController::ContentOf(
    const Handle<CharacterPanelTab>& tab) const {
  const int index = IndexOf(tab);
  return index < 0 ? nullptr : _tabs[index].content;
}

void CharacterPanelTabController::OnSubContentOpened(const std::string& key) {
  if (_titleController) {
    _titleController->SetKey(key);
  }
  FocusOpenTab();
}

void CharacterPanelTabController::FocusOpenTab() {
  const Handle<CharacterPanelTabContentBase> content = ActiveContent();
  Selectable* tab = _activeTab ? _activeTab->Control() : nullptr;
  if (!content || !tab || !Use<UiInput>().IsFocusVisible()) {
    return;
  }
  const auto isPressable = [](const Handle<Selectable>& control) {
    return control->IsNavigable() && control->IsInteractable();
  };
  // A page with no controls at all passes this test too, and the tab takes the focus.
  if (std::ranges::none_of(content->Owner().GetComponentsInChildren<Selectable>(), isPressable)) {
    tab->Select();
  }
}

}  // namespace hg

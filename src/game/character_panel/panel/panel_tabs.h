#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "engine/base/task.h"
#include "engine/ui/pointer_events.h"
#include "game/phone/apps/small_apps.h"
#include "game/ui/animated_panel.h"
#include "game/ui/widgets/control_behaviours.h"

namespace hg {

class CharacterPanelTabController;
class Graphic;
class Text;
class Toggle;

// The title line over the pages: "// " and the open sub-page's name, empty on a page's main view.
class CharacterPanelTitleController final : public Component {
 public:
  static void Describe(Type<CharacterPanelTitleController>& type);

  // Follows language changes until Dispose.
  void Initialize();
  void Dispose();
  // An empty title, which a language change leaves empty.
  void Reset();
  void SetKey(std::string key);
  void SetText();

 private:
  void OnDestroy() override { Dispose(); }

  Handle<Text> _titleText;
  std::vector<std::string> _titleKeys;
};

// A page of the panel: its main view, whose selection cards open its sub-pages one at a time.
class CharacterPanelTabSubContent : public AnimatedMonoGUITemplate {
 public:
  static void Describe(Type<CharacterPanelTabSubContent>& type);

  virtual void Open();
  virtual void Close();
  const std::string& SubContentName() const { return _subContentName; }

 private:
  std::string _subContentName;
};

class CharacterPanelTabContentBase : public AnimatedMonoGUITemplate {
 public:
  static void Describe(Type<CharacterPanelTabContentBase>& type);

  virtual void Open();
  virtual void Close();
  virtual void CloseAllSubContents();
  // Content calls this from a selection card; a sub-page not listed opens nothing.
  virtual void OpenSubContent(Handle<CharacterPanelTabSubContent> subContent);
  virtual void OpenMainContent();
  virtual void HideMainContent();
  bool IsOpenSubContent() const { return _isOpenSubContent; }

  // With the title term of the sub-page that opened.
  Event<const std::string&> OnOpenSubContent;

 private:
  // Back on the main view, the keys' and the gamepad's focus returns to the card that led away from it.
  Task<> FocusOpener();

  std::vector<Handle<CharacterPanelTabSubContent>> _subContents;
  Handle<GameObject> _mainContent;
  bool _isOpenSubContent = false;
  Handle<Selectable> _opener;
};

// A page with nothing of its own beyond its views.
class BasicCharacterPanelContent final : public CharacterPanelTabContentBase {
 public:
  static void Describe(Type<BasicCharacterPanelContent>& type) { type.Base<CharacterPanelTabContentBase>(); }
};

// A button of the panel's tab bar. Its toggle gives its look; a click makes it the active tab.
class CharacterPanelTab final : public Component {
 public:
  static void Describe(Type<CharacterPanelTab>& type);

  void Initialize(CharacterPanelTabController& controller);
  void ResetTab();
  void Activate();
  bool IsSelected() const { return _selected; }
  Selectable* Control() const;

 private:
  // A press on the tab that is already open, by pointer, finger or the submit button, leads back from a sub-page to
  // the tab's own page, as the previous-tab key does: a finger has no other way back.
  void OnPressed();
  void OnToggled(bool on);

  // The tab's own toggle, found at the first Initialize.
  Handle<Toggle> _toggle;
  CharacterPanelTabController* _controller = nullptr;
  bool _selected = false;
};

// A button of the second row of tabs inside a page. Its page listens to its Selected, raised by a click, by the focus
// arriving there and by Select, and makes it look active; it only draws its states.
class StatsContentTab final : public ObserverSelectable {
 public:
  static void Describe(Type<StatsContentTab>& type);

  void Activate();
  void DeActivate();
  // The unselected look; the selected flag stays as it is.
  void ResetButton();
  void SetText(std::string text);
  // The same as DeActivate, for a control's Deselected; no page of ours sends it one.
  void InternalDeActivated(ObserverSelectable& control);
  bool IsActivated() const { return _selected; }

  void OnPointerEnter(const PointerEventData& event) override;
  void OnPointerExit(const PointerEventData& event) override;

 protected:
  void OnEnable() override;

 private:
  void SetLabelColor(Color color);

  Handle<Text> _label;
  // Takes the label's colour, as an icon beside it does.
  Handle<Graphic> _tinted;
  Color _selectedTextColor = Color::Black();
  Color _unselectedTextColor = Color::White();
  Color _hoverTextColor = Color::White();
  // Box styles of the theme for its own image, selected and not; either may be left out.
  std::string _selectedStyle;
  std::string _unselectedStyle;
  bool _selected = false;
};

// A page with a second row of tabs, each of which opens one view of the page. Every opening of the page and every
// return to its main view shows the first view, opened again when it is the active one so that it draws what changed
// since. A view's Open must therefore draw it afresh when it is open already.
template <class View>
class TabbedCharacterPanelContent : public CharacterPanelTabContentBase {
 public:
  struct TabEntry {
    static void Describe(Type<TabEntry>& type) {
      type.Field("tab", &TabEntry::tab).Field("content", &TabEntry::content);
    }
    Handle<StatsContentTab> tab;
    Handle<View> content;
  };

  static void Describe(Type<TabbedCharacterPanelContent>& type) {
    type.template Base<CharacterPanelTabContentBase>();
    type.Field("tabContents", &TabbedCharacterPanelContent::_tabContents);
  }

  void OpenMainContent() override {
    CharacterPanelTabContentBase::OpenMainContent();
    if (_tabContents.empty()) {
      return;
    }
    if (_activeIndex == 0) {
      const TabEntry& first = _tabContents.front();
      first.content->Open();
      Focus(*first.tab);
      first.tab->Activate();
    } else {
      ActivateTab(_tabContents.front().tab);
    }
  }

  void ActivateTab(const Handle<StatsContentTab>& tab) {
    const int index = IndexOf(tab);
    if (index < 0) {
      return;
    }
    if (index == _activeIndex) {
      tab->Activate();
      return;
    }
    if (_activeIndex >= 0) {
      DeActivateTab(_tabContents[_activeIndex]);
    }
    _activeIndex = index;
    _tabContents[index].content->Open();
    Focus(*tab);
    tab->Activate();
  }

  void InternalActivateTab(ObserverSelectable& control) {
    if (auto* tab = dynamic_cast<StatsContentTab*>(&control)) {
      ActivateTab(tab);
    }
  }

  Handle<StatsContentTab> ActiveTab() const { return _activeIndex < 0 ? nullptr : _tabContents[_activeIndex].tab; }
  Handle<View> ActiveContent() const { return _activeIndex < 0 ? nullptr : _tabContents[_activeIndex].content; }

 protected:
  void OnEnable() override {
    for (const TabEntry& entry : _tabContents) {
      entry.tab->Selected.Subscribe(this, &TabbedCharacterPanelContent::InternalActivateTab);
    }
    StartRoutine(KeepActiveLook()).Forget();
  }

  void OnDisable() override {
    for (const TabEntry& entry : _tabContents) {
      entry.tab->Selected.Unsubscribe(this);
    }
  }

 private:
  // The buttons draw themselves unselected when they become active, which may come after the page's own activation.
  Task<> KeepActiveLook() {
    co_await NextFrame();
    if (const Handle<StatsContentTab> tab = ActiveTab()) {
      tab->Activate();
    }
  }

  // The view's closing goes on by itself; a switch made meanwhile does not wait for it.
  static void DeActivateTab(const TabEntry& entry) {
    entry.tab->DeActivate();
    CloseView(*entry.content);
  }

  // Only a button in sight takes the focus: the panel also opens its first page while it closes.
  static void Focus(StatsContentTab& tab) {
    if (tab.IsActiveAndEnabled()) {
      tab.Select();
    }
  }

  static void CloseView(View& view) {
    if constexpr (std::is_void_v<decltype(view.Close())>) {
      view.Close();
    } else {
      view.Close().Forget();
    }
  }

  int IndexOf(const Handle<StatsContentTab>& tab) const {
    for (size_t index = 0; index < _tabContents.size(); ++index) {
      if (_tabContents[index].tab == tab) {
        return static_cast<int>(index);
      }
    }
    return -1;
  }

  std::vector<TabEntry> _tabContents;
  int _activeIndex = -1;
};

// Switches the panel's pages. The phone's profile holds a second one with tabs of its own.
class CharacterPanelTabController final : public Component, public ICharacterPanelTabController {
 public:
  struct TabEntry {
    static void Describe(Type<TabEntry>& type);
    Handle<CharacterPanelTab> tab;
    Handle<CharacterPanelTabContentBase> content;
  };

  static void Describe(Type<CharacterPanelTabController>& type);

  void Initialize() override;
  void Dispose() override;
  // The one way tabs change: a click, the keys, Initialize and Dispose. The active tab again returns to its main view.
  void SetActiveTab(Handle<CharacterPanelTab> tab);
  // Neither wraps round.
  void NextTab();
  void PreviousTab();

  Handle<CharacterPanelTab> ActiveTab() const { return _activeTab; }
  Handle<CharacterPanelTabContentBase> ActiveContent() const;

 private:
  void OnEnable() override;
  int IndexOf(const Handle<CharacterPanelTab>& tab) const;
  Handle<CharacterPanelTabContentBase> ContentOf(const Handle<CharacterPanelTab>& tab) const;
  void OnSubContentOpened(const std::string& key);
  // A sub-page with nothing to press gives the keys' and the gamepad's focus to the open tab, whose press leads back,
  // rather than to the header's buttons.
  void FocusOpenTab();

  std::vector<TabEntry> _tabs;
  Handle<CharacterPanelTitleController> _titleController;
  Handle<CharacterPanelTab> _activeTab;
  bool _keysBound = false;
};

}  // namespace hg

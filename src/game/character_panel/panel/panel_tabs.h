#pragma once

#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "game/phone/apps/small_apps.h"
#include "game/ui/animated_panel.h"

namespace hg {

class CharacterPanelTabController;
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
  std::vector<Handle<CharacterPanelTabSubContent>> _subContents;
  Handle<GameObject> _mainContent;
  bool _isOpenSubContent = false;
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

 private:
  void OnToggled(bool on);

  // The tab's own toggle, found at the first Initialize.
  Handle<Toggle> _toggle;
  CharacterPanelTabController* _controller = nullptr;
  bool _selected = false;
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

  std::vector<TabEntry> _tabs;
  Handle<CharacterPanelTitleController> _titleController;
  Handle<CharacterPanelTab> _activeTab;
  bool _keysBound = false;
};

}  // namespace hg

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/pool.h"
#include "game/ui/ui_element.h"

namespace hg {

class Button;
class CanvasGroup;
class Text;

// The front page of the main-menu scene. The menus only ask for careers; the game flow starts them.
class MainMenu final : public UIElement {
 public:
  static void Describe(Type<MainMenu>& type);
  MainMenu();

  void Show() override;
  // Takes the lowest free slot.
  void OnNewGameClicked();
  void OnLoadGameClicked();
  void OnQuitClicked();

 private:
  int _maxSaves = 4;
  Handle<CanvasGroup> _input;
};

// "SaveFile_" and a moment written yyyyMMdd_HHmmss: that moment as "dd.MM.yyyy HH:mm". None for any other name.
std::optional<std::string> SaveFileLabel(std::string_view folder);

// One save folder in the load menu, with its load and delete buttons. A career's folder is labelled with its player
// and loads and deletes that career; any other folder is shown by its moment or its name, and the game neither opens
// nor removes what it did not make.
class LoadSelectBG final : public Component {
 public:
  static void Describe(Type<LoadSelectBG>& type);

  void Initialize(const std::string& folder);
  void OnLoadClicked();
  void OnDeleteClicked();

 private:
  void Delete();

  Handle<Text> _label;
  Handle<Text> _details;
  Handle<Button> _loadButton;
  Handle<Button> _deleteButton;
  // None for a folder that is not a career's.
  std::optional<std::string> _profileId;
};

// Lists the save folders, also those whose profile is lost.
class LoadGameMenu final : public UIElement {
 public:
  static void Describe(Type<LoadGameMenu>& type);
  LoadGameMenu();

  void Show() override;
  void Hide() override;
  void OnBackButtonClicked();

 private:
  void OnCreate() override { _entries = {_entryTemplate, _entriesParent}; }
  void BuildEntries();

  Handle<LoadSelectBG> _entryTemplate;
  Handle<GameObject> _entriesParent;
  Handle<GameObject> _emptyNote;
  Pool<LoadSelectBG> _entries;
};

// Keeps the scene's two menus registered with the UI manager, and opens the first.
class MainMenuController final : public Component {
 public:
  static void Describe(Type<MainMenuController>& type);

 private:
  void OnStart() override;
  void OnDestroy() override;

  Handle<MainMenu> _mainMenu;
  Handle<LoadGameMenu> _loadGameMenu;
  bool _isRegistered = false;
};

}  // namespace hg

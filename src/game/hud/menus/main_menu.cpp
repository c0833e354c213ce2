/*
 * Runs the main menu and the list of saves. MainMenuController registers both menus and opens the
 * first; they switch to each other by id through the UI manager. New game and load only raise
 * signals, with a slot or a profile id. LoadGameMenu fills one pooled LoadSelectBG per save
 * folder, and builds the list again when a row reports a deletion through OnSaveDeleted.
 */
#include "game/hud/menus/main_menu.h"

#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/core/data/profiles.h"
#include "game/core/data/save_storage.h"
#include "game/core/signals.h"
#include "game/core/time/time_utilities.h"
#include "game/hud/menus/save_slots.h"
#include "game/ui/popups/are_you_sure_popup.h"
#include "game/ui/popups/floating_text_canvas.h"
#include "game/ui/ui_manager.h"

namespace hg {
namespace {

constexpr char kOwnerId[] = "MainMenuController";

}  // namespace

void MainMenu::Describe(Type<MainMenu>& type) {
  type.Field("maxSaves", &MainMenu::_maxSaves).Field("input", &MainMenu::_input);
  type.Method("OnNewGameClicked", &MainMenu::OnNewGameClicked)
      .Method("OnLoadGameClicked", &MainMenu::OnLoadGameClicked)
      .Method("OnQuitClicked", &MainMenu::OnQuitClicked);
}
HG_REGISTER(MainMenu, UIElement)

MainMenu::MainMenu() : UIElement(UIIDs::kMainMenu, UIType::Menu) {}

void MainMenu::Show() {
  // OnNewGameClicked turns the input off, so showing the menu again must turn it on.
  _input->SetInteractable(true);
  UIElement::Show();
}

void MainMenu::OnNewGameClicked() {
  for (int slot = 0; slot < _maxSaves; ++slot) {
    if (IsSlotFree(slot)) {
      // Off before the signal, so a second tap cannot ask for another career. With slots 0 and 1
      // taken, the signal carries 2.
      _input->SetInteractable(false);
      Signals().Raise(NewGameButtonPressed{slot});
      return;
    }
  }
  ShowToast(Translate("UI/MainMenu/SlotsFull"));
}

void MainMenu::OnLoadGameClicked() {
  UI().SwitchUI(UIIDs::kLoadGameMenu);
}

void MainMenu::OnQuitClicked() {
  App().RequestQuit();
}

// "SaveFile_20240305_142530" gives "05.03.2024 14:25"; the seconds are checked but not shown.
std::optional<std::string> SaveFileLabel(std::string_view folder) {
  constexpr std::string_view kPrefix = "SaveFile_";
  // yyyyMMdd_HHmmss
  constexpr std::size_t kStampSize = 15;
  // Position of the underscore in the stamp, counted from 0; the time of day starts one after it,
  // at 9.
  constexpr std::size_t kSeparator = 8;
  if (!folder.starts_with(kPrefix) || folder.size() != kPrefix.size() + kStampSize) {
    return std::nullopt;
  }
  const std::string_view stamp = folder.substr(kPrefix.size());
  for (std::size_t i = 0; i < stamp.size(); ++i) {
    const bool isDigit = stamp[i] >= '0' && stamp[i] <= '9';
    if (i == kSeparator ? stamp[i] != '_' : !isDigit) {
      return std::nullopt;
    }
  }
  const auto number = [stamp](std::size_t at, std::size_t digits) {
    int value = 0;
    for (const char digit : stamp.substr(at, digits)) {
      value = value * 10 + (digit - '0');
    }
    return value;
  };
  const int year = number(0, 4);
  const int month = number(4, 2);
  const int day = number(6, 2);
  const int hour = number(9, 2);
  const int minute = number(11, 2);
  const int second = number(13, 2);
  // The month is tested before DaysInMonth is called with it, so 13 never gets there. 20240231
  // fails on the day, since February 2024 has 29.
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > DateTime::DaysInMonth(year, month) || hour > 23 ||
      minute > 59 || second > 59) {
    return std::nullopt;
  }
  return DateTime(year, month, day, hour, minute, second).ToString("dd.MM.yyyy HH:mm");
}

void LoadSelectBG::Describe(Type<LoadSelectBG>& type) {
  type.Field("label", &LoadSelectBG::_label).Field("details", &LoadSelectBG::_details);
  type.Field("loadButton", &LoadSelectBG::_loadButton).Field("deleteButton", &LoadSelectBG::_deleteButton);
  type.Method("OnLoadClicked", &LoadSelectBG::OnLoadClicked).Method("OnDeleteClicked", &LoadSelectBG::OnDeleteClicked);
}
HG_REGISTER(LoadSelectBG, Component)

void LoadSelectBG::Initialize(const std::string& folder) {
  _profileId = ProfileIdOf(folder);
  Owner().SetName(folder);
  // Rows come from a pool, so the buttons are set in both cases; a row that last showed a folder
  // without a career would otherwise stay disabled.
  _loadButton->SetInteractable(_profileId.has_value());
  _deleteButton->SetInteractable(_profileId.has_value());
  if (!_profileId) {
    _label->SetText(SaveFileLabel(folder).value_or(folder));
    _details->SetText(Translate("UI/MainMenu/NotACareer"));
    return;
  }
  // The profile may be missing although the folder is a career's; the row then reads as unnamed,
  // without a date, and can still be loaded or deleted.
  const std::shared_ptr<ProfileData> profile = FindProfile(*_profileId);
  const bool isNamed = profile && !profile->PlayerName.empty();
  _label->SetText(isNamed ? profile->PlayerName : Translate("UI/MainMenu/Unnamed"));
  // Slots count from 0 and are shown from 1: id "2" reads as slot 3. stoi throws on an id that
  // does not begin with a number.
  const std::string slot = Translate("UI/MainMenu/Slot", std::stoi(*_profileId) + 1);
  _details->SetText(profile ? slot + "   " + FormatRealTime(profile->LastLoadDate) : slot);
}

void LoadSelectBG::OnLoadClicked() {
  if (_profileId) {
    Signals().Raise(LoadGameButtonPressed{*_profileId});
  }
}

void LoadSelectBG::OnDeleteClicked() {
  if (_profileId) {
    AskToDelete({"UI/MainMenu/Delete_Desc"}, Bind(this, &LoadSelectBG::Delete));
  }
}

void LoadSelectBG::Delete() {
  if (_profileId && Service<IDataManager>()->DeleteCareer(*_profileId)) {
    // LoadGameMenu answers by releasing all its rows, this one included, so nothing after the
    // raise may count on the row.
    Signals().Raise(OnSaveDeleted{});
  } else {
    ShowToast(Translate("UI/MainMenu/DeleteFailed"));
  }
}

void LoadGameMenu::Describe(Type<LoadGameMenu>& type) {
  type.Field("entryTemplate", &LoadGameMenu::_entryTemplate).Field("entriesParent", &LoadGameMenu::_entriesParent);
  type.Field("emptyNote", &LoadGameMenu::_emptyNote);
  type.Method("OnBackButtonClicked", &LoadGameMenu::OnBackButtonClicked);
}
HG_REGISTER(LoadGameMenu, UIElement)

LoadGameMenu::LoadGameMenu() : UIElement(UIIDs::kLoadGameMenu, UIType::Menu) {}

void LoadGameMenu::Show() {
  UIElement::Show();
  // Showing twice without a Hide between could otherwise leave two subscriptions, and one deletion
  // would build the list twice.
  Signals().UnsubscribeFrom<OnSaveDeleted>(this);
  Signals().SubscribeTo<OnSaveDeleted>(this, &LoadGameMenu::BuildEntries);
  BuildEntries();
}

void LoadGameMenu::Hide() {
  Signals().UnsubscribeFrom<OnSaveDeleted>(this);
  UIElement::Hide();
}

void LoadGameMenu::OnBackButtonClicked() {
  UI().SwitchUI(UIIDs::kMainMenu);
}

void LoadGameMenu::BuildEntries() {
  _entries.ReleaseAll();
  for (const std::string& folder : Service<ISaveLoadManager>()->GetAllSaves()) {
    _entries.Get()->Initialize(folder);
  }
  _emptyNote->SetActive(_entries.InUse().empty());
}

void MainMenuController::Describe(Type<MainMenuController>& type) {
  type.Field("mainMenu", &MainMenuController::_mainMenu).Field("loadGameMenu", &MainMenuController::_loadGameMenu);
}
HG_REGISTER(MainMenuController, Component)

void MainMenuController::OnStart() {
  UI().AddUI(*_mainMenu, kOwnerId, /*destroyWhenUnregistered=*/false, /*hideOnRegister=*/true);
  UI().AddUI(*_loadGameMenu, kOwnerId, /*destroyWhenUnregistered=*/false, /*hideOnRegister=*/true);
  _isRegistered = true;
  UI().OpenUI(UIIDs::kMainMenu);
}

void MainMenuController::OnDestroy() {
  // OnStart may not have run when the object is destroyed; then there is nothing to remove.
  if (_isRegistered) {
    UI().RemoveUI(UIIDs::kMainMenu);
    UI().RemoveUI(UIIDs::kLoadGameMenu);
  }
}

}  // namespace hg

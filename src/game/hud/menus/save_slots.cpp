/*
 * Turns the stored careers into a panel of slots, each showing either a career's card or a button
 * that starts a new one. The panel gives every slot its index, the slot asks IsSlotFree which of
 * the two to show, and a taken slot fills its card from the profile found under that index.
 * Presses to start or load leave as signals that carry the slot or the profile id. A deletion goes
 * through a confirmation popup to the data manager and comes back as OnDeleted, on which the slot
 * draws itself again.
 */
#include "game/hud/menus/save_slots.h"

#include "engine/base/text.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/ui/text.h"
#include "game/core/data/profiles.h"
#include "game/core/data/save_storage.h"
#include "game/core/helpers/text_format.h"
#include "game/core/signals.h"
#include "game/core/time/time_utilities.h"
#include "game/hud/menus/confirmation_popup.h"
#include "game/ui/popups/floating_text_canvas.h"
#include "game/ui/ui_manager.h"

namespace hg {

bool IsSlotFree(int slot) {
  const std::string id = std::to_string(slot);
  const Handle<ISaveLoadManager> storage = Service<ISaveLoadManager>();
  const bool hasFolder = std::ranges::count(storage->GetAllSaves(), SaveFolderOf(id)) > 0;
  // Either a profile or a valid folder takes the slot. A folder that fails IsSaveValid leaves it
  // free, and the check is asked only about a folder the storage has listed.
  return !FindProfile(id) && !(hasFolder && storage->IsSaveValid(SaveFolderOf(id)));
}

void LoadGameButtonDesktopUI::Describe(Type<LoadGameButtonDesktopUI>& type) {
  using Card = LoadGameButtonDesktopUI;
  type.Field("buttons", &Card::_buttons).Field("playerName", &Card::_playerName).Field("teamName", &Card::_teamName);
  type.Field("money", &Card::_money).Field("diamonds", &Card::_diamonds);
  type.Field("fame", &Card::_fame).Field("overall", &Card::_overall);
  type.Field("lastSaveDate", &Card::_lastSaveDate).Field("totalTimePlayed", &Card::_totalTimePlayed);
  type.Method("OnLoadGamePressed", &Card::OnLoadGamePressed).Method("OnDeleteClicked", &Card::OnDeleteClicked);
}
HG_REGISTER(LoadGameButtonDesktopUI, Component)

void LoadGameButtonDesktopUI::Initialize(const ProfileData& profile) {
  _profileId = profile.Id();
  _playerName->SetText(profile.PlayerName.empty() ? Translate("UI/MainMenu/Unnamed") : profile.PlayerName);
  _teamName->SetText(profile.TeamName);
  _money->SetText(NumberExtensions::Format(profile.Money));
  _diamonds->SetText(NumberExtensions::Format(profile.Diamond));
  _fame->SetText("<sprite=0>" + FormatNumber(profile.Fame, "0.#"));
  _overall->SetText("<sprite=0>" + ToText(profile.Overall));
  // Every save writes this moment beside the text of LastSaveDate, which keeps its invariant form for the file.
  _lastSaveDate->SetText(FormatRealTime(profile.LastLoadDate));
  _totalTimePlayed->SetText(FormatTimeSpan(profile.TotalTimePlayed));
}

void LoadGameButtonDesktopUI::OnLoadGamePressed() {
  // Blocks a second press from raising the signal again. OnDisable calls Cancel, so a card that is
  // hidden and shown later can be pressed once more.
  _buttons->SetInteractable(false);
  Signals().Raise(LoadGameButtonPressed{_profileId});
}

void LoadGameButtonDesktopUI::OnDeleteClicked() {
  const Handle<AreYouSurePopUpDesktopUI> popup =
      UI().OpenUI<AreYouSurePopUpDesktopUI>(UIIDs::kAreYouSurePopUpDesktopUI);
  if (!popup) {
    return;
  }
  popup->ApplyData(Translate("UI/MainMenu/Delete_Desc"), Translate("Common/Cancel"), Translate("Common/Delete"),
                   Bind(this, &LoadGameButtonDesktopUI::Cancel), Bind(this, &LoadGameButtonDesktopUI::Delete));
  popup->ShowAsDestructive();
  // Reached only when the popup has opened, because its two answers are what make the buttons
  // usable again.
  _buttons->SetInteractable(false);
}

void LoadGameButtonDesktopUI::Delete() {
  // Comes before the deletion so that the card is usable whichever way that ends: after a failure
  // it stays on screen under the toast.
  Cancel();
  if (Service<IDataManager>()->DeleteCareer(_profileId)) {
    OnDeleted.Raise();
  } else {
    ShowToast(Translate("UI/MainMenu/DeleteFailed"));
  }
}

void LoadGameButtonDesktopUI::Cancel() {
  _buttons->SetInteractable(true);
}

void LoadPanelSlot::Describe(Type<LoadPanelSlot>& type) {
  type.Field("newGameButton", &LoadPanelSlot::_newGameButton).Field("loadButton", &LoadPanelSlot::_loadButton);
  type.Method("NewGameClicked", &LoadPanelSlot::NewGameClicked);
}
HG_REGISTER(LoadPanelSlot, Component)

void LoadPanelSlot::OnCreate() {
  // Initialize runs again whenever the panel is enabled, so the subscription is made here and not
  // there.
  _loadButton->OnDeleted.Subscribe(this, &LoadPanelSlot::ShowProfile);
}

void LoadPanelSlot::Initialize(int slotId) {
  _slotId = slotId;
  ShowProfile();
}

void LoadPanelSlot::ShowProfile() {
  const bool isFree = IsSlotFree(_slotId);
  _newGameButton->SetActive(isFree);
  _loadButton->Owner().SetActive(!isFree);
  if (!isFree) {
    // A slot can be taken by its folder alone. This blank profile, holding just the slot number,
    // yields the id to search by, and fills the card if no profile is found.
    ProfileData lost;
    lost.SaveSlot = _slotId;
    const std::shared_ptr<ProfileData> profile = FindProfile(lost.Id());
    _loadButton->Initialize(profile ? *profile : lost);
  }
}

// A second press finds the slot taken, and the game flow ignores it.
void LoadPanelSlot::NewGameClicked() {
  Signals().Raise(NewGameButtonPressed{_slotId});
}

void LoadPanel::Describe(Type<LoadPanel>& type) {
  type.Field("loadPanelSlots", &LoadPanel::_loadPanelSlots);
}
HG_REGISTER(LoadPanel, Component)

void LoadPanel::Initialize() {
  for (int slot = 0; slot < std::ssize(_loadPanelSlots); ++slot) {
    // A slot's position in the list is its save slot number, from 0. Reordering the list in the
    // content shows the careers on other cards.
    _loadPanelSlots[slot]->Initialize(slot);
  }
}

}  // namespace hg

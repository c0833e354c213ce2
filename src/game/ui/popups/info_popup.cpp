/*
 * Shows a designed popup, looked up by id in a library asset, until the player presses continue.
 * ShowPopup finds the template and ShowTemplate puts an instance of it under the popup's parent
 * object, in place of the one before. Finish, which the button and leaving the game both reach,
 * hides the popup and destroys that content.
 */
#include "game/ui/popups/info_popup.h"

#include "engine/assets/assets.h"
#include "engine/ui/selectable.h"
#include "game/core/signals.h"
#include "game/ui/ui_manager.h"

namespace hg {

void PopupUnit::Describe(Type<PopupUnit>& type) {
  type.Field("id", &PopupUnit::PopupId).Field("popup", &PopupUnit::Template);
}

void PopupLibrary::Describe(Type<PopupLibrary>& type) {
  type.Field("popups", &PopupLibrary::_popups).AfterRead(&PopupLibrary::CheckIds);
}
HG_REGISTER(PopupLibrary, Asset)

Handle<GameObject> PopupLibrary::GetPopup(std::string_view popupId) {
  const std::shared_ptr<PopupLibrary> library = LoadRequired<PopupLibrary>("UI/Popup Library");
  // The search stops at the first match, which is the only one because CheckIds refuses duplicates
  // after the asset is read.
  const auto found = std::ranges::find(library->_popups, popupId, &PopupUnit::PopupId);
  return found == library->_popups.end() ? nullptr : found->Template;
}

void PopupLibrary::CheckIds() const {
  for (const PopupUnit& popup : _popups) {
    // The count includes the entry itself, so 1 is normal and 2 means a duplicate.
    if (std::ranges::count(_popups, popup.PopupId, &PopupUnit::PopupId) > 1) {
      Fail("The popup library lists \"{}\" more than once.", popup.PopupId);
    }
  }
}

void PopupUI::Describe(Type<PopupUI>& type) {
  type.Field("popupParent", &PopupUI::_popupParent).Field("continueButton", &PopupUI::_continueButton);
}
HG_REGISTER(PopupUI, UIElement)

PopupUI::PopupUI() : UIElement(UIIDs::kInfoPopupUI, UIType::Popup, {.pauses = true, .freesPointer = true}) {}

void PopupUI::ShowPopup(const std::string& popupId) {
  // The content is cleared only in ShowTemplate, so an unknown id leaves an open popup as it is.
  if (const Handle<GameObject> popup = PopupLibrary::GetPopup(popupId)) {
    ShowTemplate(*popup);
  }
}

void PopupUI::ShowTemplate(const GameObject& popup) {
  ClearContent();
  // A template that replaces another while the popup is open only swaps the content, without a
  // second Show.
  if (!IsVisible()) {
    Show();
  }
  Instantiate(&popup, _popupParent);
}

void PopupUI::Initialize() {
  _continueButton->Clicked.Subscribe(this, &PopupUI::Finish);
  Signals().SubscribeTo<hg::OnExitedGame>(this, &PopupUI::OnExitedGame);
}

void PopupUI::Hide() {
  ClearContent();
  UIElement::Hide();
}

void PopupUI::ClearContent() {
  for (const Handle<GameObject>& child : _popupParent->Children()) {
    // Switched off first, so that the old content is out of sight even if its destruction takes
    // effect later.
    child->SetActive(false);
    Destroy(child);
  }
}

void PopupUI::OnExitedGame() {
  if (IsVisible()) {
    Finish();
  }
}

void PopupTester::Describe(Type<PopupTester>& type) {
  type.Field("popupId", &PopupTester::_popupId).Method("ShowPopup", &PopupTester::ShowPopup);
}
HG_REGISTER(PopupTester, Component)

void PopupTester::ShowPopup() {
  UI().GetElement<PopupUI>(UIIDs::kInfoPopupUI)->ShowPopup(_popupId);
}

}  // namespace hg

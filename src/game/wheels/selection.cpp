/*
 * Carries the player's actions from a choice's visual to the choice, which raises its events or
 * runs its callback. A visual without a choice ignores them all.
 */
#include "game/wheels/selection.h"

#include "engine/reflect/type.h"
#include "game/services/store/goods.h"
#include "game/services/store/payer_service.h"

namespace hg {

void SelectionData::ConfirmSelection() const {
  // A copy runs, since the callback may rebuild the menu and so dispose of this choice.
  if (const std::function<void()> callback = SelectedCallback) {
    callback();
  }
}

void SelectionData::ExplainLock() const {
  if (const std::function<void()> callback = LockedCallback) {
    callback();
  }
}

// Name, picture and price stay. With the check gone, IsUnlocked answers true.
void SelectionData::Dispose() {
  Source = nullptr;
  UnlockedCheck = nullptr;
  LockedCallback = nullptr;
  SelectedCallback = nullptr;
}

Selection::Selection(SelectionData data, Handle<SelectionUIVisual> selectionVisual)
    : Data(std::move(data)), SelectionVisual(std::move(selectionVisual)) {}

bool Selection::IsReadyForSelection() const {
  // A negative amount is ready without asking the payer; zero is still asked about.
  return !Data.Price || Data.Price->Amount < 0 || PayerService::CanPay(*Data.Price, PriceType::InGame);
}

void Selection::Dispose() {
  // Makes the visual forget this choice, so later input on it no longer reaches the events here.
  if (SelectionVisual) {
    SelectionVisual->Dispose();
  }
  Data.Dispose();
}

HG_REGISTER(SelectionUIVisual, Component)

void SelectionUIVisual::Unhighlight() {
  if (_selection) {
    _selection->Unhighlight();
  }
}

void SelectionUIVisual::Highlight() {
  if (_selection) {
    _selection->Highlight();
  }
}

void SelectionUIVisual::Deselect() {
  if (_selection) {
    _selection->Deselect();
  }
}

void SelectionUIVisual::Select() {
  if (_selection) {
    _selection->Select();
  }
}

void SelectionUIVisual::ConfirmSelection() {
  if (_selection) {
    _selection->ConfirmSelection();
  }
}

}  // namespace hg

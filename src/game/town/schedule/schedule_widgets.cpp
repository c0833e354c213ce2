/*
 * Fills the widgets of a schedule: a dropdown of activities, rows and a popup of expected stat
 * changes, and a mark that walks along the days. The summary panel cuts the results into pairs for
 * its rows, which pass them on to their elements, while the popup fills its elements directly.
 * Panel and popup clear themselves before each fill, because filling activates only what it uses.
 * The popup also keeps the action to run on confirmation.
 */
#include "game/town/schedule/schedule_widgets.h"

#include <algorithm>

#include "engine/base/time.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/core/helpers/sprite_library.h"

namespace hg {

void DropDownRefresher::Describe(Type<DropDownRefresher>& type) {
  type.Field("dropdown", &DropDownRefresher::_dropdown).Field("candidates", &DropDownRefresher::_candidates);
}
HG_REGISTER(DropDownRefresher, Component)

void DropDownRefresher::OnCreate() {
  // Refilled at each opening, since the activities that CheckAmounts allows may have changed since
  // the last fill.
  _dropdown->Opening.Subscribe(this, &DropDownRefresher::FillDaySummary);
}

void DropDownRefresher::SetActivity(ActivityType activity, bool isInit) {
  // Set before any refill, because FillDaySummary keeps the current activity on offer even when
  // CheckAmounts refuses it.
  _curr = activity;
  if (isInit) {
    FillDaySummary();
  }
  const auto found = std::ranges::find(_activeTypes, activity);
  _dropdown->SetValueWithoutNotify(found == _activeTypes.end() ? 0 : static_cast<int>(found - _activeTypes.begin()));
  FillDaySummary();
}

// The index refers to the list as last filled, not to the candidates: if the second of A, B, C was
// left out, index 1 is C.
ActivityType DropDownRefresher::GetActivity(int index) const {
  return index >= 0 && index < std::ssize(_activeTypes) ? _activeTypes[index] : ActivityType::None;
}

void DropDownRefresher::FillDaySummary() {
  _activeTypes.clear();
  std::vector<std::string> options;
  for (const ActivityType candidate : _candidates) {
    if (candidate == _curr || work_plan::CheckAmounts(candidate)) {
      // Both lists grow together, so an option's index in the dropdown is also its activity's
      // index.
      _activeTypes.push_back(candidate);
      options.push_back(Translate("System/Schedule/" + EnumName(candidate)));
    }
  }
  const auto found = std::ranges::find(_activeTypes, _curr);
  // An activity that is not among the candidates is not found; the first option is then selected
  // while _curr keeps its value.
  const int index = found == _activeTypes.end() ? 0 : static_cast<int>(found - _activeTypes.begin());
  // An unchanged list is left alone. The texts are translated, so a change of language also counts
  // as a difference. Icons follow SetOptions because they are assigned by option index.
  if (options != _dropdown->Options()) {
    _dropdown->SetOptions(std::move(options));
    for (int i = 0; i < std::ssize(_activeTypes); ++i) {
      _dropdown->SetOptionIcon(i, Service<ISpriteLibrary>()->GetSprite("Schedule/" + EnumName(_activeTypes[i])));
    }
  }
  // Set without notifying, so that a refill is not reported as a new choice.
  _dropdown->SetValueWithoutNotify(index);
}

void DaySummaryElement::Describe(Type<DaySummaryElement>& type) {
  type.Field("icon", &DaySummaryElement::_icon).Field("text", &DaySummaryElement::_text);
  type.Field("label", &DaySummaryElement::_label);
}
HG_REGISTER(DaySummaryElement, Component)

void DaySummaryElement::FillElement(const PlanResult& result) {
  Owner().SetActive(true);
  _icon->SetSprite(Service<ISpriteLibrary>()->GetSprite(result.iconName));
  _text->SetText(fmt::format("+{}", result.addValue));
  if (_label) {
    _label->SetText(Translate("Stats/" + result.statName));
  }
}

void DaySummaryElement::ClearElement() {
  Owner().SetActive(false);
}

void DaySummaryRaw::Describe(Type<DaySummaryRaw>& type) {
  type.Field("elements", &DaySummaryRaw::_elements).Field("line", &DaySummaryRaw::_line);
}
HG_REGISTER(DaySummaryRaw, Component)

void DaySummaryRaw::FillDaySummary(const std::vector<PlanResult>& results) {
  Owner().SetActive(true);
  // Stops at the shorter list. With one result and two elements the second keeps its state, so the
  // row should be cleared before it is filled.
  for (std::size_t i = 0; i < results.size() && i < _elements.size(); ++i) {
    _elements[i]->FillElement(results[i]);
  }
  if (_line) {
    // The line separates two elements, so a single result goes without it.
    _line->SetActive(results.size() == 2);
  }
}

void DaySummaryRaw::ClearDaySummaryRaw() {
  for (const Handle<DaySummaryElement>& element : _elements) {
    element->ClearElement();
  }
  if (_line) {
    _line->SetActive(false);
  }
  // An empty row takes no room.
  Owner().SetActive(false);
}

void DaySummaryPanel::Describe(Type<DaySummaryPanel>& type) {
  type.Field("rows", &DaySummaryPanel::_rows).Field("emptyNote", &DaySummaryPanel::_emptyNote);
  type.Field("refusal", &DaySummaryPanel::_refusal);
}
HG_REGISTER(DaySummaryPanel, Component)

void DaySummaryPanel::FillDaySummaryPanel(const std::vector<PlanResult>& results) {
  // Rows that the loop below does not reach stay inactive because of this.
  ClearDaySummaryPanel();
  if (_emptyNote) {
    _emptyNote->SetActive(results.empty());
  }
  std::size_t next = 0;
  for (const Handle<DaySummaryRaw>& row : _rows) {
    if (next >= results.size()) {
      break;
    }
    // Five results give the rows 0 and 1, then 2 and 3, then 4 alone. Results beyond the last row
    // are not shown.
    const std::size_t end = std::min(next + 2, results.size());
    row->FillDaySummary(
        {results.begin() + static_cast<std::ptrdiff_t>(next), results.begin() + static_cast<std::ptrdiff_t>(end)});
    next = end;
  }
}

void DaySummaryPanel::ShowRefusal(const std::string& text) {
  if (_refusal) {
    _refusal->SetText(text);
    _refusal->Owner().SetActive(!text.empty());
  }
}

// Clears the rows only. The empty note is set by each fill, and a refusal stays until ShowRefusal
// is called again.
void DaySummaryPanel::ClearDaySummaryPanel() {
  for (const Handle<DaySummaryRaw>& row : _rows) {
    row->ClearDaySummaryRaw();
  }
}

void PopupResultContainer::Describe(Type<PopupResultContainer>& type) {
  type.Field("elements", &PopupResultContainer::_elements).Field("refusal", &PopupResultContainer::_refusal);
  type.Field("confirmButton", &PopupResultContainer::_confirmButton);
  type.Method("ConnfirmEvent", &PopupResultContainer::ConnfirmEvent);
  type.Method("ClearDaySummaryRaw", &PopupResultContainer::ClearDaySummaryRaw);
}
HG_REGISTER(PopupResultContainer, Component)

void PopupResultContainer::FillDaySummary(const std::vector<PlanResult>& results, std::function<void()> confirmAction,
                                          const std::string& refusal) {
  // Has to come before the activation, since it deactivates the popup itself as well as the
  // elements.
  ClearDaySummaryRaw();
  Owner().SetActive(true);
  _confirmAction = std::move(confirmAction);
  if (_confirmButton) {
    _confirmButton->SetInteractable(static_cast<bool>(_confirmAction));
  }
  if (_refusal) {
    _refusal->SetText(refusal);
    _refusal->Owner().SetActive(!refusal.empty());
  }
  for (std::size_t i = 0; i < results.size() && i < _elements.size(); ++i) {
    _elements[i]->FillElement(results[i]);
  }
}

// Leaves _confirmAction in place; the next fill replaces it, and ConnfirmEvent takes it out before
// calling this.
void PopupResultContainer::ClearDaySummaryRaw() {
  Owner().SetActive(false);
  for (const Handle<DaySummaryElement>& element : _elements) {
    element->ClearElement();
  }
}

void PopupResultContainer::ConnfirmEvent() {
  // The confirmation may close the whole panel, this popup with it.
  const std::function<void()> confirm = std::exchange(_confirmAction, nullptr);
  // Hidden before the action runs, so an action that fills the popup again leaves it shown. A
  // repeated call finds no action and only hides the popup.
  ClearDaySummaryRaw();
  if (confirm) {
    confirm();
  }
}

bool PopupResultContainer::IsShown() const {
  return Owner().IsActiveSelf();
}

void DayHighlightEntry::Describe(Type<DayHighlightEntry>& type) {
  type.Field("day", &DayHighlightEntry::_day).Field("background", &DayHighlightEntry::_background);
}
HG_REGISTER(DayHighlightEntry, Component)

void DayHighlightEntry::OpenHighlight() {
  // Changes together with the background; UpdateHighlight finds the marked day by this flag.
  _isHighlighted = true;
  _background->SetActive(true);
}

void DayHighlightEntry::CloseHighlight() {
  _isHighlighted = false;
  _background->SetActive(false);
}

void HightlightController::Describe(Type<HightlightController>& type) {
  type.Field("entries", &HightlightController::_entries).Field("delay", &HightlightController::_delay);
}
HG_REGISTER(HightlightController, Component)

void HightlightController::OpenHighlight(DayOfWeek day) {
  // Ends a walk in progress, which would otherwise move the mark on from the day set here.
  _isWalking = false;
  for (const Handle<DayHighlightEntry>& entry : _entries) {
    if (entry->Day() == day) {
      entry->OpenHighlight();
    } else {
      entry->CloseHighlight();
    }
  }
}

// Marks nothing itself: the walk starts from the entry that is lit already, and its first step
// comes after one delay.
void HightlightController::StartHighlightAnim(DayOfWeek target) {
  _target = target;
  _isWalking = true;
  _nextStep = Time::FixedNow() + _delay;
}

void HightlightController::OnFixedUpdate() {
  if (_isWalking && Time::FixedNow() >= _nextStep) {
    UpdateHighlight();
  }
}

// Moves the mark one entry on, by position in the list, so the entries have to be in the order of
// the days. From Monday to Wednesday with a delay of 0.1 s, Tuesday lights up after about 0.1 s
// and Wednesday after about 0.2 s, where the walk ends.
void HightlightController::UpdateHighlight() {
  const auto lit = std::ranges::find_if(_entries, [](const auto& entry) { return entry->IsHighlighted(); });
  // Without a lit entry there is nowhere to start from, so the walk ends.
  if (lit == _entries.end()) {
    _isWalking = false;
    return;
  }
  (*lit)->CloseHighlight();
  // There is no wrap to the first entry: past the last one the walk ends with no day lit until
  // OpenHighlight marks one.
  if (lit + 1 == _entries.end()) {
    _isWalking = false;
    return;
  }
  (*(lit + 1))->OpenHighlight();
  if ((*(lit + 1))->Day() == _target) {
    _isWalking = false;
  } else {
    _nextStep = Time::FixedNow() + _delay;
  }
}

}  // namespace hg

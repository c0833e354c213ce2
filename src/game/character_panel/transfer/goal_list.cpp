/*
 * Lists the goals of a contract, one pooled row for each, with the target, the progress and a bar.
 * Show puts all rows back before it takes new ones, so it can be called again for another
 * contract.
 */
#include "game/character_panel/transfer/goal_list.h"

#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/football/contracts/contract.h"

namespace hg {

void GoalRowView::Describe(Type<GoalRowView>& type) {
  type.Field("descriptionText", &GoalRowView::_descriptionText).Field("targetText", &GoalRowView::_targetText);
  type.Field("currentText", &GoalRowView::_currentText).Field("fillImage", &GoalRowView::_fillImage);
  type.Field("defaultColor", &GoalRowView::_defaultColor).Field("activeColor", &GoalRowView::_activeColor);
  type.Field("completeColor", &GoalRowView::_completeColor);
}
HG_REGISTER(GoalRowView, Component)

void GoalRowView::Initialize(const ContractQuestData& goal) {
  _descriptionText->SetText(Translate(goal.Description, goal.TargetValue));
  SetCurrentText(goal.CurrentValue, goal.TargetValue);
  _targetText->SetText(std::to_string(goal.TargetValue));
  const auto target = static_cast<float>(goal.TargetValue);
  // Progress of 3 towards 12 fills 0.25 of the bar. A target of 0 gives a full bar and avoids the
  // division.
  _fillImage->SetFillAmount(target > 0 ? static_cast<float>(goal.CurrentValue) / target : 1);
}

void GoalRowView::SetCurrentText(int value, int targetValue) {
  _currentText->SetText(std::to_string(value));
  // Completion is tested first, so 0 of 0 gets the complete colour, in keeping with its full bar.
  if (value >= targetValue) {
    _currentText->SetColor(_completeColor);
  } else {
    _currentText->SetColor(value < 1 ? _defaultColor : _activeColor);
  }
}

void GoalListPanelView::Describe(Type<GoalListPanelView>& type) {
  type.Field("goalRowPrefab", &GoalListPanelView::_goalRowPrefab);
  type.Field("goalRowParent", &GoalListPanelView::_goalRowParent);
}
HG_REGISTER(GoalListPanelView, Component)

void GoalListPanelView::Show(const IContract* contract) {
  _goalRowPool.ReleaseAll();
  if (!contract) {
    return;
  }
  for (const std::shared_ptr<IContractClause>& clause : contract->ContractClauses) {
    const auto* quest = dynamic_cast<const ContractQuestClause*>(clause.get());
    if (!quest) {
      // The goals stand at the head of the clauses, so the first clause of another kind ends the
      // list.
      break;
    }
    const Handle<GoalRowView> row = _goalRowPool.Get();
    // A reused row may sit anywhere among its siblings. Moving it last keeps the rows in clause
    // order.
    row->Owner().SetAsLastSibling();
    row->Initialize(quest->Value);
  }
}

}  // namespace hg

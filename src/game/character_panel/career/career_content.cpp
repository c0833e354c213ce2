/*
 * Fills the career page's sub-pages: the contract, the relationships and the trophy room, along
 * with the cards that open them. Each panel reads its data afresh in Open and passes it to its row
 * or item components through their Set methods. Relationship rows, trophies and separators are
 * kept and reused between openings, hidden while spare, so Set has to overwrite what an earlier
 * use left visible.
 */
#include "game/character_panel/career/career_content.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/base/context.h"
#include "engine/base/text.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/core/helpers/text_format.h"
#include "game/economy/items/inventory.h"
#include "game/economy/items/item_data.h"
#include "game/football/contracts/contract.h"
#include "game/football/contracts/contract_managers.h"
#include "game/football/football_system.h"
#include "game/football/records/relationships.h"
#include "game/football/records/tables.h"

namespace hg {

void SubPanelSelection::Describe(Type<SubPanelSelection>& type) {
  type.Field("subContent", &SubPanelSelection::_subContent);
  type.Method("OpenSubContent", &SubPanelSelection::OpenSubContent);
}
HG_REGISTER(SubPanelSelection, Component)

void SubPanelSelection::OnCreate() {
  // A card without a button gets no click handler, but OpenSubContent is public and listed in
  // Describe, so it can still be called.
  if (const Handle<Button> button = Owner().GetComponent<Button>()) {
    button->Clicked.Subscribe(this, &SubPanelSelection::OpenSubContent);
  }
}

// The page is looked for among the card's parents, so a card works only beneath the page whose
// sub-page it opens.
void SubPanelSelection::OpenSubContent() {
  const Handle<CharacterPanelTabContentBase> page = Owner().GetComponentInParent<CharacterPanelTabContentBase>();
  if (!page || !_subContent) {
    LogError("The card {} has no page or sub-page to open.", Owner().Path());
    return;
  }
  page->OpenSubContent(_subContent);
}

void ContractQuestRow::Describe(Type<ContractQuestRow>& type) {
  type.Base<AnimatedMonoGUITemplate>();
  type.Field("questText", &ContractQuestRow::_questText).Field("progressText", &ContractQuestRow::_progressText);
}
HG_REGISTER(ContractQuestRow, AnimatedMonoGUITemplate)
HG_REGISTER(ContractQuestLayout, LayoutPanelTemplate<ContractQuestRow>)

void ContractQuestRow::Set(const std::string& quest, const std::string& progress) {
  _questText->SetText(quest);
  _progressText->SetText(progress);
  AnimatedMonoGUITemplate::Open().Forget();
}

void ContractPanel::Describe(Type<ContractPanel>& type) {
  type.Base<CharacterPanelTabSubContent>();
  type.Field("currentWageText", &ContractPanel::_currentWageText);
  type.Field("currentGoalBonusText", &ContractPanel::_currentGoalBonusText);
  type.Field("currentMatchBonusText", &ContractPanel::_currentMatchBonusText);
  type.Field("contractQuestLayout", &ContractPanel::_contractQuestLayout);
}
HG_REGISTER(ContractPanel, CharacterPanelTabSubContent)

// Read at each opening from the career's own contract.
void ContractPanel::Open() {
  // There may be no contract. The three amounts then show as 0 and the quest layout opens without
  // rows.
  const std::shared_ptr<IContract> contract = FootballSystem().ContractManager().TeamContractManager().Contract();
  const auto money = [&contract](const char* name) {
    // A contract that lacks the named clause also gives 0, so each text is written at every
    // opening and keeps no old amount.
    const FloatContractClause* clause = contract ? contract->GetContractClause<FloatContractClause>(name) : nullptr;
    return MoneyText(clause ? clause->Value : 0);
  };
  _currentWageText->SetText(money("Salary"));
  _currentGoalBonusText->SetText(money("GoalBonus"));
  _currentMatchBonusText->SetText(money("MatchBonus"));
  CharacterPanelTabSubContent::Open();
  // An open layout has its rows already, and going on would add the quests a second time. The
  // amounts above are refreshed on each call, but the quests only once Close has shut the layout.
  if (_contractQuestLayout->IsOpen()) {
    return;
  }
  _contractQuestLayout->AnimatedMonoGUITemplate::Open().Forget();
  if (!contract) {
    return;
  }
  for (const ContractQuestClause* quest : contract->GetContractClauseAll<ContractQuestClause>()) {
    const ContractQuestData& data = quest->Value;
    // The target serves twice, as the argument of the translated description and in the progress:
    // 3 of 10 reads "3/10".
    _contractQuestLayout->Get()->Set(Translate(data.Description, data.TargetValue),
                                     std::to_string(data.CurrentValue) + "/" + std::to_string(data.TargetValue));
  }
}

// Open fills the quest layout only if it finds it closed, so it has to be flushed and closed here
// for the next opening to show new progress.
void ContractPanel::Close() {
  if (_contractQuestLayout->IsOpen()) {
    _contractQuestLayout->Flush();
    _contractQuestLayout->AnimatedMonoGUITemplate::Close().Forget();
  }
  CharacterPanelTabSubContent::Close();
}

void RelationshipItem::Describe(Type<RelationshipItem>& type) {
  type.Field("relationshipNameText", &RelationshipItem::_relationshipNameText);
  type.Field("relationshipFillImage", &RelationshipItem::_relationshipFillImage);
  type.Field("relationshipImage", &RelationshipItem::_relationshipImage);
  type.Field("relationshipValueText", &RelationshipItem::_relationshipValueText);
}
HG_REGISTER(RelationshipItem, Component)

void RelationshipItem::Set(FootballRelationshipType type) {
  const float value = FootballDatabase().RelationshipTable->Get(type);
  _relationshipNameText->SetText(GetTranslation(type));
  // The number is optional and may be left unassigned; the other three parts are used without a
  // check and must be set.
  if (_relationshipValueText) {
    _relationshipValueText->SetText(ToText(value));
  }
  _relationshipImage->SetSprite(GetSprite(type));
  // The table's scale of 0 to 100 becomes a fill of 0 to 1, so 65 fills 0.65 of the bar.
  _relationshipFillImage->SetFillAmount(value / 100);
}

void RelationshipPanel::Describe(Type<RelationshipPanel>& type) {
  type.Base<CharacterPanelTabSubContent>();
  type.Field("rowTemplate", &RelationshipPanel::_rowTemplate);
  type.Field("relationshipItemParentTransform", &RelationshipPanel::_relationshipItemParentTransform);
}
HG_REGISTER(RelationshipPanel, CharacterPanelTabSubContent)

void RelationshipPanel::Open() {
  CharacterPanelTabSubContent::Open();
  const auto& relationships = FootballDatabase().RelationshipTable->RelationshipDictionary;
  // Rows are matched by position, not by type, and a new one is made only when the pool runs out.
  // After six relationships, an opening with four reuses rows 0 to 3 and hides rows 4 and 5 for
  // later.
  size_t index = 0;
  for (const auto& [type, value] : relationships) {
    if (index == _rows.size()) {
      _rows.push_back(Instantiate(_rowTemplate, _relationshipItemParentTransform.Get()));
    }
    _rows[index]->Owner().SetActive(true);
    _rows[index]->Set(type);
    ++index;
  }
  for (; index < _rows.size(); ++index) {
    _rows[index]->Owner().SetActive(false);
  }
}

// The rows are only hidden and stay in `_rows`, where the next Open finds them.
void RelationshipPanel::Close() {
  CharacterPanelTabSubContent::Close();
  for (const Handle<RelationshipItem>& row : _rows) {
    row->Owner().SetActive(false);
  }
}

void TrophyItem::Describe(Type<TrophyItem>& type) {
  type.Field("trophyImage", &TrophyItem::_trophyImage).Field("trophyName", &TrophyItem::_trophyName);
  type.Field("counterFrame", &TrophyItem::_counterFrame).Field("counterText", &TrophyItem::_counterText);
}
HG_REGISTER(TrophyItem, Component)

// A cup not won is drawn grey and faint.
void TrophyItem::Set(const TrophyItemData& data) {
  _trophyImage->SetSprite(data.trophyImage);
  _trophyName->SetTerm("Items/" + data.trophyName);
  Owner().SetName(data.trophyName);
  const bool won = data.count >= 1;
  // Both looks are set each time, since a reused item may have shown a cup of the other state
  // before.
  _trophyImage->SetGreyscale(!won);
  _trophyImage->SetAlpha(won ? 1.0f : 0.35f);
  _counterFrame->SetActive(won);
  // Without a win the old number stays in the text, unseen because its frame has just been hidden.
  if (won) {
    _counterText->SetText(std::to_string(data.count));
  }
}

void TrophyRoomPanel::Describe(Type<TrophyRoomPanel>& type) {
  using Self = TrophyRoomPanel;
  type.Base<CharacterPanelTabSubContent>();
  type.Field("cupVendor", &Self::_cupVendor).Field("trophyParent", &Self::_trophyParent);
  type.Field("trophyTemplate", &Self::_trophyTemplate).Field("separatorTemplate", &Self::_separatorTemplate);
}
HG_REGISTER(TrophyRoomPanel, CharacterPanelTabSubContent)

void TrophyRoomPanel::ClearPools() {
  for (const Handle<TrophyItem>& trophy : _trophies) {
    trophy->Owner().SetActive(false);
  }
  for (const Handle<GameObject>& separator : _separators) {
    separator->SetActive(false);
  }
  // The counters split each pool: entries below the counter are in use, those from it onwards are
  // spare. Resetting them goes with hiding the objects, as Open hands entries out again from 0.
  _activeTrophies = 0;
  _activeSeparators = 0;
}

void TrophyRoomPanel::Open() {
  CharacterPanelTabSubContent::Open();
  // This panel has no Close of its own, so the objects of the last opening may still be active and
  // counted at this point.
  ClearPools();
  ItemList cups = _cupVendor->GetAll();
  // The stable sort keeps cups of equal price in the order in which the vendor gave them.
  std::ranges::stable_sort(cups, {}, [](const std::shared_ptr<ItemData>& cup) { return cup->Price; });
  for (const std::shared_ptr<ItemData>& cup : cups) {
    // True once a trophy has been placed since the last separator. The first cup compares 0 with 0
    // and gets none, the second 0 with 1 and gets one before it, so three cups have two
    // separators.
    if (_activeSeparators < _activeTrophies) {
      if (_activeSeparators == _separators.size()) {
        _separators.push_back(Instantiate(_separatorTemplate.Get(), _trophyParent.Get()));
      }
      const Handle<GameObject>& separator = _separators[_activeSeparators++];
      separator->SetActive(true);
      // Moving each object to the end as it is used makes the order among siblings follow this
      // loop, not the order in which the pools were filled.
      separator->SetAsLastSibling();
    }
    if (_activeTrophies == _trophies.size()) {
      _trophies.push_back(Instantiate(_trophyTemplate, _trophyParent.Get()));
    }
    const Handle<TrophyItem>& trophy = _trophies[_activeTrophies++];
    trophy->Owner().SetActive(true);
    trophy->Owner().SetAsLastSibling();
    // A cup that is not in the player's stash counts as 0, which TrophyItem::Set shows as not won.
    const std::shared_ptr<StashItem> held = PlayerStash().Find(cup->Guid);
    trophy->Set({cup->Icon, cup->Name, held ? held->Quantity() : 0});
  }
}

}  // namespace hg

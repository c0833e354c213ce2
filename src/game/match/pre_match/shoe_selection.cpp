/*
 * Fills the boot chooser and carries out what is clicked in it. Initialize makes one entry for
 * each pair the vendor has and may put one that he lacks on offer for an ad. An entry changes the
 * worn pair through the equipment manager and redraws itself when OnEquipmentChanged is raised, so
 * the pair coming off and the pair going on need not know of each other. Selection runs through
 * the chooser instead: an entry raises OnSelected, and the chooser fills the detail view and marks
 * that entry alone.
 */
#include "game/match/pre_match/shoe_selection.h"

#include "engine/assets/assets.h"
#include "engine/base/text.h"
#include "engine/reflect/type.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/core/helpers/random_picks.h"
#include "game/economy/items/inventory.h"
#include "game/economy/items/item_templates.h"
#include "game/player/effects/timed_effects.h"
#include "game/player/equipment.h"
#include "game/player/player_system.h"
#include "game/services/ads/ads.h"
#include "game/services/analytics/analytics.h"
#include "game/services/watch_to_earn/watch_to_earn.h"

namespace hg {
namespace {

// Looks only at the first effect of the pair, and there at the first modifier for the stat: with 2
// and then 3 for the same stat the answer is 2, not 5. Without a prefab, shoes or a fitting effect
// the result is nullopt, since dynamic_cast passes null through.
std::optional<float> BonusOf(const ItemData& item, const SerializableType& stat) {
  const auto* shoes = dynamic_cast<const ShoesItem*>(item.VirtualItemPrefab.get());
  const auto* effect = shoes && !shoes->Effects().empty()
                           ? dynamic_cast<const ModifierEffect*>(shoes->Effects().front().get())
                           : nullptr;
  if (!effect) {
    return std::nullopt;
  }
  for (const std::shared_ptr<IModifier>& modifier : effect->Modifiers) {
    if (const auto* bonus = dynamic_cast<const FloatStatModifier*>(modifier.get()); bonus && bonus->StatType == stat) {
      return bonus->Value;
    }
  }
  return std::nullopt;
}

}  // namespace

// Only the first id in the group counts; a missing group and an empty list both mean that he wears
// none.
std::optional<SerializableGuid> WornShoes() {
  const auto group = PlayerSystem().EquipmentManager().GetEquipmentGroup<ShoesEquipmentGroup>();
  return group && !group->EquipIdList.empty() ? std::optional(group->EquipIdList.front()) : std::nullopt;
}

void PreMatchShoeItem::Describe(Type<PreMatchShoeItem>& type) {
  type.Field("shoeImage", &PreMatchShoeItem::_shoeImage)
      .Field("equipButton", &PreMatchShoeItem::_equipButton)
      .Field("selectButton", &PreMatchShoeItem::_selectButton)
      .Field("selectedFrame", &PreMatchShoeItem::_selectedFrame)
      .Field("equippedFrame", &PreMatchShoeItem::_equippedFrame)
      .Field("lockedObject", &PreMatchShoeItem::_lockedObject)
      .Field("watchToEarnObject", &PreMatchShoeItem::_watchToEarnObject);
  type.Method("TryToWatchToEarn", &PreMatchShoeItem::TryToWatchToEarn);
}
HG_REGISTER(PreMatchShoeItem, Component)

void PreMatchShoeItem::Initialize(std::shared_ptr<ItemData> itemData, bool claimable) {
  _itemData = std::move(itemData);
  _claimable = claimable;
  Owner().SetName(_itemData->Name);
  _shoeImage->SetSprite(_itemData->Icon);
  if (claimable) {
    Owner().SetAsFirstSibling();
  }
  _equipButton->Clicked.Subscribe(this, &PreMatchShoeItem::TryEquip);
  _selectButton->Clicked.Subscribe(this, &PreMatchShoeItem::OnSelectClicked);
  PlayerSystem().EquipmentManager().OnEquipmentChanged.Subscribe(this, &PreMatchShoeItem::Refresh);
  Refresh();
}

bool PreMatchShoeItem::IsOwned() const {
  return PlayerStash().Exists(_itemData->Guid);
}

// An empty optional equals no guid, so this is false when nothing is worn.
bool PreMatchShoeItem::IsEquipped() const {
  return WornShoes() == _itemData->Guid;
}

// Ownership is tested ahead of the offer, so _claimable may stay true once the pair has been
// claimed. A change in the stash does not lead here by itself; the entry waits for
// OnEquipmentChanged.
void PreMatchShoeItem::Refresh() {
  const bool isOwned = IsOwned();
  _shoeImage->SetGreyscale(!isOwned);
  _equipButton->Owner().SetActive(isOwned && !IsEquipped());
  _equippedFrame->SetActive(IsEquipped());
  _watchToEarnObject->SetActive(!isOwned && _claimable);
  _lockedObject->SetActive(!isOwned && !_claimable);
}

void PreMatchShoeItem::SetSelected(bool isSelected) {
  _isSelected = isSelected;
  _selectedFrame->SetActive(isSelected);
}

void PreMatchShoeItem::TryEquip() {
  // Read before the clearing: afterwards IsEquipped would be false, and the pair just taken off
  // would go straight back on.
  const bool wasEquipped = IsEquipped();
  PlayerEquipmentManager& equipment = PlayerSystem().EquipmentManager();
  equipment.ClearEquipments<ShoesEquipmentGroup>();
  if (!wasEquipped) {
    equipment.TryAddEquipment<ShoesEquipmentGroup>(_itemData->Guid);
  }
}

void PreMatchShoeItem::OnSelectClicked() {
  // The first click selects a pair; a further click on it while it is worn takes it off.
  if (_isSelected && IsEquipped()) {
    TryEquip();
  }
  OnSelected.Raise(*this);
}

void PreMatchShoeItem::TryToWatchToEarn() {
  Service<IAdManager>()->ShowRewarded(Bind(this, &PreMatchShoeItem::Claim));
}

void PreMatchShoeItem::Claim() {
  Service<IWatchToEarnManager>()->Claim(_itemData->Name);
  // TryEquip is a toggle, so without the IsEquipped test a pair already worn would come off here.
  // OnSelected then makes the chooser draw the pair again as an owned one, in colour.
  if (IsOwned() && !IsEquipped()) {
    TryEquip();
    OnSelected.Raise(*this);
  }
  SendAnalytics(AnalyticEvents::RVComplete("Cleats"));
}

void ShoeSelectionView::Bonus::Describe(Type<Bonus>& type) {
  type.Field("stat", &Bonus::stat).Field("line", &Bonus::line).Field("value", &Bonus::value);
}

void ShoeSelectionView::Describe(Type<ShoeSelectionView>& type) {
  type.Field("nameText", &ShoeSelectionView::_nameText)
      .Field("shoeImage", &ShoeSelectionView::_shoeImage)
      .Field("bonuses", &ShoeSelectionView::_bonuses);
}
HG_REGISTER(ShoeSelectionView, Component)

void ShoeSelectionView::Initialize(const ItemData& itemData, bool notLocked) {
  for (const Bonus& bonus : _bonuses) {
    const std::optional<float> amount = BonusOf(itemData, bonus.stat);
    // A stat without a bonus loses its whole line, so the 0 written below is not seen.
    bonus.line->SetActive(amount.has_value());
    bonus.value->SetText(ToText(amount.value_or(0)));
  }
  _shoeImage->SetSprite(itemData.Icon);
  _shoeImage->SetGreyscale(!notLocked);
  _nameText->SetText(ReplaceAll(itemData.LocalizedDisplayName(), "_", " "));
}

void PreMatchShoeSelectionUI::Describe(Type<PreMatchShoeSelectionUI>& type) {
  using Self = PreMatchShoeSelectionUI;
  type.Field("vendor", &Self::_vendor)
      .Field("shoeItemPrefab", &Self::_shoeItemPrefab)
      .Field("shoeItemParent", &Self::_shoeItemParent)
      .Field("shoesInfoPanel", &Self::_shoesInfoPanel)
      .Field("shoesNameText", &Self::_shoesNameText)
      .Field("shoesImage", &Self::_shoesImage)
      .Field("shoeSelectionView", &Self::_shoeSelectionView);
}
HG_REGISTER(PreMatchShoeSelectionUI, Component)

void PreMatchShoeSelectionUI::Initialize() {
  const ItemList pairs = _vendor->GetAll();
  // Filtered as a copy, because the loop below still lists every pair. Of 6 pairs with 3
  // claimable, 1 of them owned already, 2 go into the draw.
  ItemList claimable = pairs;
  std::erase_if(claimable, [](const std::shared_ptr<ItemData>& pair) {
    return !Service<IWatchToEarnManager>()->IsClaimable(pair->Name) || PlayerStash().Exists(pair->Guid);
  });
  const std::shared_ptr<ItemData> offered = GetRandom(claimable);
  for (const std::shared_ptr<ItemData>& pair : pairs) {
    // Stored before OnItemSelected can run, which finds the entry to mark by walking _shoeItems.
    const Handle<PreMatchShoeItem> entry = _shoeItems.emplace_back(Instantiate(_shoeItemPrefab, _shoeItemParent));
    entry->Initialize(pair, pair == offered);
    entry->OnSelected.Subscribe(this, &PreMatchShoeSelectionUI::OnItemSelected);
    // So that he sees what the ad would bring him.
    if (pair == offered) {
      OnItemSelected(*entry);
    }
  }
}

void PreMatchShoeSelectionUI::OnItemSelected(PreMatchShoeItem& entry) {
  _shoeSelectionView->Initialize(entry.Item(), entry.IsOwned());
  // Compares addresses, so marking one entry also clears the one selected before.
  for (const Handle<PreMatchShoeItem>& each : _shoeItems) {
    each->SetSelected(each.Get() == &entry);
  }
  _shoesInfoPanel->SetAlpha(entry.IsOwned() ? 1 : 0);
  _shoesNameText->SetText(entry.Item().LocalizedDisplayName());
  _shoesImage->SetSprite(entry.Item().Icon);
}

}  // namespace hg

/*
 * Fills the small pieces that item screens are put together from: stat badges, a description at
 * the pointer, an item card and tabs. FoodEffects::Of turns a food's template into whole points,
 * and ShowFoodEffects hands each stat worth showing to a StatEffectGUI, which looks up its picture
 * in a StatEffectSpriteContainer. For the tabs, InventoryTabGroup hears the clicks and tells each
 * InventoryTabButton whether it is the selected one. Initialize and Dispose of both go in pairs,
 * since they add and drop event subscriptions.
 */
#include "game/hud/item_panels/item_widgets.h"

#include "engine/assets/assets.h"
#include "engine/input/input_devices.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/economy/items/item_data.h"
#include "game/economy/items/item_templates.h"

namespace hg {

void StatEffectSpriteContainer::Describe(Type<StatEffectSpriteContainer>& type) {
  type.Field("pairs", &StatEffectSpriteContainer::_pairs);
}
HG_REGISTER(StatEffectSpriteContainer, Asset)

std::shared_ptr<Sprite> StatEffectSpriteContainer::Get(const std::string& name) const {
  const auto pair = _pairs.find(name);
  return pair == _pairs.end() ? nullptr : pair->second;
}

void StatEffectGUI::Describe(Type<StatEffectGUI>& type) {
  type.Field("spriteContainer", &StatEffectGUI::_spriteContainer).Field("iconImage", &StatEffectGUI::_iconImage);
  type.Field("amountText", &StatEffectGUI::_amountText);
}
HG_REGISTER(StatEffectGUI, Component)

void StatEffectGUI::Set(const std::string& statName, int amount, Comparison comparison) {
  _iconImage->SetSprite(_spriteContainer->Get(statName));
  const bool isGain = comparison == Comparison::Positive;
  // The sign comes from the comparison and not from the number, so the amount is passed as a
  // magnitude: 5 reads as a green +5 for Positive, a red -5 for Negative and a bare 5 for None.
  _amountText->SetText(comparison == Comparison::None ? std::to_string(amount)
                                                      : fmt::format("<color={}>{}{}</color>", isGain ? "green" : "red",
                                                                    isGain ? '+' : '-', amount));
}

void StatEffectGUI::Clear() {
  _iconImage->SetSprite(nullptr);
  _amountText->SetText({});
}

FoodEffects FoodEffects::Of(const ItemData& item) {
  const auto food = std::dynamic_pointer_cast<AmplifierConsumableVirtualItem>(item.VirtualItemPrefab);
  if (!food) {
    return {};
  }
  // Cuts the fraction off towards zero, so 2.9 points become 2, and 0.9 becomes 0, which then
  // counts as no effect.
  const auto whole = [](float points) { return static_cast<int>(std::trunc(points)); };
  return {.hunger = whole(food->HungerPoint), .toilet = whole(food->ToiletPoint), .energy = whole(food->EnergyPoint)};
}

void ShowFoodEffects(const FoodEffects& effects, StatEffectGUI& hunger, StatEffectGUI& toilet, StatEffectGUI& energy) {
  const auto show = [](StatEffectGUI& badge, const char* stat, int amount, StatEffectGUI::Comparison comparison) {
    // Set both ways, so that a badge hidden for one item comes back for the next. A hidden badge
    // keeps its old picture and text.
    badge.Owner().SetActive(amount >= 1);
    if (amount >= 1) {
      badge.Set(stat, amount, comparison);
    }
  };
  show(hunger, "hunger", effects.hunger, StatEffectGUI::Comparison::Positive);
  // Toilet points count against the item, so 3 of them show as a red -3.
  show(toilet, "toilet", effects.toilet, StatEffectGUI::Comparison::Negative);
  show(energy, "energy", effects.energy, StatEffectGUI::Comparison::Positive);
}

void HoverDescriptionGUI::Describe(Type<HoverDescriptionGUI>& type) {
  type.Field("descriptionText", &HoverDescriptionGUI::_descriptionText);
}
HG_REGISTER(HoverDescriptionGUI, Component)

void HoverDescriptionGUI::Set(std::string text) {
  // The flag goes first: SetPosition ignores calls while it is false, and OnCreate takes the
  // active state from it.
  _isShown = true;
  Owner().SetActive(true);
  _descriptionText->SetText(std::move(text));
  SetPosition(Use<InputDevices>().MousePosition());
}

void HoverDescriptionGUI::SetPosition(Vec2 screen) {
  constexpr Vec2 kOffset{-20, -20};
  if (_isShown) {
    // With the pointer at (500, 300) the description is placed at (480, 280).
    RectOf(*this).SetScreenPosition(screen + kOffset);
  }
}

void HoverDescriptionGUI::Release() {
  // A second call finds the flag already false and does nothing.
  if (std::exchange(_isShown, false)) {
    Owner().SetActive(false);
    _descriptionText->SetText({});
  }
}

void ContainerItemGUI::Describe(Type<ContainerItemGUI>& type) {
  type.Field("iconImage", &ContainerItemGUI::_iconImage).Field("nameText", &ContainerItemGUI::_nameText);
  type.Field("descriptionText", &ContainerItemGUI::_descriptionText);
}
HG_REGISTER(ContainerItemGUI, Component)

void ContainerItemGUI::Set(std::shared_ptr<ItemData> item) {
  // The item must not be null, as it is read at once. The parameter is empty after the move, hence
  // the reads through _itemData.
  _itemData = std::move(item);
  _iconImage->SetSprite(_itemData->Icon);
  _nameText->SetText(_itemData->LocalizedDisplayName());
  _descriptionText->SetText(_itemData->Description);
}

void GUIStyleContainer::Describe(Type<GUIStyleContainer>& type) {
  type.Field("selectedColor", &GUIStyleContainer::SelectedColor);
  type.Field("deselectedColor", &GUIStyleContainer::DeselectedColor);
}
HG_REGISTER(GUIStyleContainer, Asset)

void InventoryTabButton::Describe(Type<InventoryTabButton>& type) {
  type.Field("title", &InventoryTabButton::_title).Field("tabView", &InventoryTabButton::_tabView);
  type.Field("selectedImage", &InventoryTabButton::_selectedImage);
  type.Field("backgroundImage", &InventoryTabButton::_backgroundImage);
  type.Field("styleContainer", &InventoryTabButton::_styleContainer);
}
HG_REGISTER(InventoryTabButton, Button)

void InventoryTabButton::Initialize() {
  SetSelected(false);
  SetTitle();
  Use<Localization>().LanguageChanged.Subscribe(this, &InventoryTabButton::SetTitle);
}

void InventoryTabButton::Dispose() {
  Use<Localization>().LanguageChanged.Unsubscribe(this);
}

void InventoryTabButton::SetSelected(bool selected) {
  _backgroundImage->SetActive(!selected);
  _selectedImage->SetActive(selected);
  Label()->SetColor(selected ? _styleContainer->SelectedColor : _styleContainer->DeselectedColor);
  // A tab may come without a view to switch, but both images and the style container are required.
  if (_tabView) {
    _tabView->SetActive(selected);
  }
}

void InventoryTabButton::SetTitle() {
  // A title "food" is looked up as "InventoryTabButton/food"; without a translation the title
  // itself is shown, as "FOOD".
  Label()->SetText(ToUpper(Use<Localization>().Find("InventoryTabButton/" + _title).value_or(_title)));
}

void InventoryTabGroup::Describe(Type<InventoryTabGroup>& type) {
  type.Field("tabButtons", &InventoryTabGroup::_tabButtons);
  type.Method("Initialize", &InventoryTabGroup::Initialize).Method("Dispose", &InventoryTabGroup::Dispose);
}
HG_REGISTER(InventoryTabGroup, Component)

void InventoryTabGroup::Initialize() {
  for (const Handle<InventoryTabButton>& tab : _tabButtons) {
    tab->Initialize();
    // The lambda holds its own copy of the handle, because the loop's reference is gone by the
    // time of a click.
    tab->Clicked.Subscribe(this, [this, tab] { SelectTab(tab); });
  }
  if (!_tabButtons.empty()) {
    SelectTab(_tabButtons.front());
  }
}

void InventoryTabGroup::Dispose() {
  for (const Handle<InventoryTabButton>& tab : _tabButtons) {
    tab->Clicked.Unsubscribe(this);
    tab->Dispose();
  }
}

void InventoryTabGroup::SelectTab(const InventoryTabButton* selected) {
  // Tells every tab, not just the two that change, so the previous selection need not be
  // remembered.
  for (const Handle<InventoryTabButton>& tab : _tabButtons) {
    tab->SetSelected(tab == selected);
  }
}

}  // namespace hg

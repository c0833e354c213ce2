/*
 * Lets the player change a boot part by part, showing each choice on its renderers at once and
 * keeping it as an index in a working copy. Initialize must come first: it loads or creates the
 * stored entry, maps the parts' options and applies the choices. The update calls then act on the
 * part named by the last SelectShoePart: they look the index up in the boot's data, pass the value
 * to that part's option and record the index. Saving copies the working copy into the stored
 * entry, and discarding applies the stored entry again. The swatch buttons only report their index
 * through a callback.
 */
#include "game/economy/items/shoe_customization.h"

#include "engine/assets/assets.h"
#include "engine/reflect/type.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene/object_pool.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "game/core/data/data_manager.h"
#include "game/economy/items/item_data.h"
#include "game/economy/items/item_templates.h"
#include "game/economy/items/platform_items.h"

namespace hg {
namespace {

// Every write starts from what the renderer has, so that the part's other properties stay.
template <class Change>
void WriteProperties(Renderer& renderer, Change change) {
  PropertyBlock block = renderer.Properties();
  change(block);
  renderer.SetPropertyBlock(std::move(block));
}

// Null for an index outside the list, which callers take as "change nothing". With three entries,
// 0 to 2 give a pointer, while -1 and 3 give null. The pointer leads into the list itself.
template <class T>
const T* At(const std::vector<T>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? &list[index] : nullptr;
}

}  // namespace

void CustomizationOption::Describe(Type<CustomizationOption>& type) {
  type.Field("boundVisual", &CustomizationOption::_boundVisual).Field("title", &CustomizationOption::_title);
}
HG_REGISTER(CustomizationOption, Component)

void CustomizableItem::Describe(Type<CustomizableItem>& type) {
  type.Field("customizationOptions", &CustomizableItem::_options);
}
HG_REGISTER(CustomizableItem, Component)

void ShoesLogo::Describe(Type<ShoesLogo>& type) {
  type.Field("materialPropertyName", &ShoesLogo::_materialPropertyName);
  type.Field("targetRenderer", &ShoesLogo::_targetRenderer);
}
HG_REGISTER(ShoesLogo, Component)

void ShoesLogo::UpdateLogoColor(Color color) {
  if (_targetRenderer) {
    WriteProperties(*_targetRenderer, [&](PropertyBlock& block) { block.SetColor(_materialPropertyName, color); });
  }
}

void ShaderColorCutomizationOption::Describe(Type<ShaderColorCutomizationOption>& type) {
  using Self = ShaderColorCutomizationOption;
  // Brings in the fields that the base class describes, here the bound visual and the title.
  type.Base<CustomizationOption>();
  type.Field("shoePartName", &Self::_shoePartName).Field("targetRenderer", &Self::_targetRenderer);
  type.Field("materialPropertyName", &Self::_materialPropertyName);
  type.Field("baseTextureName", &Self::_baseTextureName).Field("maskTextureName", &Self::_maskTextureName);
  type.Field("logoSlot", &Self::_logoSlot);
}
HG_REGISTER(ShaderColorCutomizationOption, CustomizationOption)

Color ShaderColorCutomizationOption::CurrentColor() const {
  // Reads the colour that the renderer has now, which may be a highlight rather than the recorded
  // choice. White stands in when there is no renderer.
  return _targetRenderer ? _targetRenderer->Properties().GetColor(_materialPropertyName) : Color::White();
}

// Must run before the colour is changed, since OnCanceled goes back to what is remembered here.
// Without it, OnCanceled would write the white that the field starts with.
void ShaderColorCutomizationOption::PresentOptions() {
  _previousColor = CurrentColor();
}

void ShaderColorCutomizationOption::ApplyOption() {
  UpdateColor(_selectedColor);
}

void ShaderColorCutomizationOption::OnCanceled() {
  UpdateColor(_previousColor);
}

// Only shows the colour. The index is recorded by ShoeCustomizableItem, which is what lets a
// highlight pass through here without becoming a choice.
void ShaderColorCutomizationOption::UpdateColor(Color color) {
  if (_targetRenderer) {
    WriteProperties(*_targetRenderer, [&](PropertyBlock& block) { block.SetColor(_materialPropertyName, color); });
  }
}

void ShaderColorCutomizationOption::OnTextureSelected(const std::shared_ptr<Sprite>& texture,
                                                      const std::shared_ptr<Sprite>& mask) {
  if (!_targetRenderer) {
    return;
  }
  // Both textures go in with one write, so the base is never shown with the mask of another
  // texture. A missing sprite puts a null texture in its place.
  WriteProperties(*_targetRenderer, [&](PropertyBlock& block) {
    block.SetTexture(_baseTextureName, texture ? texture->texture : nullptr);
    block.SetTexture(_maskTextureName, mask ? mask->texture : nullptr);
  });
}

// The old logo leaves before the new one comes, so a part holds at most one. OnDestroy also comes
// through here with null, which gives the logo back to the pool before the part goes.
void ShaderColorCutomizationOption::UpdateLogo(const Handle<GameObject>& logoTemplate) {
  if (_activeLogo) {
    ObjectPool::Return(_activeLogo.Get());
    // The logo is handed back to the pool, not destroyed here, so the handle has to be cleared by
    // hand. Otherwise ShowsLogo could still say yes, and a later colour could reach a logo that is
    // in use elsewhere.
    _activeLogo = nullptr;
  }
  if (logoTemplate && _logoSlot) {
    _activeLogo = ObjectPool::Spawn(logoTemplate.Get(), _logoSlot.Get());
    // A pooled object can still carry the placement of its last use, so position, rotation and
    // scale are all reset to sit exactly in the slot.
    _activeLogo->SetLocalPosition(Vec3(0));
    _activeLogo->SetLocalRotation(Quat(1, 0, 0, 0));
    _activeLogo->SetLocalScale(Vec3(1));
    // Drawn by the camera that draws the boot.
    _activeLogo->SetLayerOfTree(_logoSlot->Layer());
  }
}

// Reaches only a logo that is on the part now, so a logo has to be put on before it is coloured.
// One without a ShoesLogo component keeps the colours it has.
void ShaderColorCutomizationOption::OnLogoColorSelected(Color color) {
  if (_activeLogo) {
    if (const Handle<ShoesLogo> logo = _activeLogo->GetComponent<ShoesLogo>()) {
      logo->UpdateLogoColor(color);
    }
  }
}

void ShoeCustomizableItem::Describe(Type<ShoeCustomizableItem>& type) {
  type.Base<CustomizableItem>();
  type.Field("highlightColor", &ShoeCustomizableItem::_highlightColor);
}
HG_REGISTER(ShoeCustomizableItem, CustomizableItem)

void ShoeCustomizableItem::Initialize(std::shared_ptr<ItemData> item) {
  _shoePartOptionsByRenderer.clear();
  _shoePartOptionsByName.clear();
  _itemData = std::move(item);
  // Null when the template is not a boot; SelectedPartData then finds nothing and the update calls
  // do nothing. The pointer does not own the template.
  _shoeItem = _itemData ? dynamic_cast<const ShoesItem*>(_itemData->VirtualItemPrefab.get()) : nullptr;
  LoadData();
  for (const Handle<CustomizationOption>& each : CustomizationOptions()) {
    if (const auto option = each.As<ShaderColorCutomizationOption>()) {
      // When two options share a renderer, or a part name, the later one in the list takes the
      // place of the earlier one in that map.
      _shoePartOptionsByRenderer[option->TargetRenderer().Get()] = option;
      _shoePartOptionsByName[option->ShoePartName()] = option;
    }
  }
  // Applying writes into the working copy, so it runs over a copy of it.
  const OrderedMap<std::string, CustomShoePartData> snapshot = _editedColors;
  Apply(snapshot);
}

std::string ShoeCustomizableItem::Id() const {
  return _itemData ? _itemData->Guid.ToString() : std::string();
}

// Fills the working copy from the stored entry, or from the boot's defaults when there is none.
// Without a data manager or a table, a fresh table stands in, so the rest of the class can work as
// usual.
void ShoeCustomizableItem::LoadData() {
  _editedColors.clear();
  const Handle<IDataManager> data = FindService<IDataManager>();
  _loadedData = data ? data->GetData<CustomShoesTable>("CustomShoesDatas") : nullptr;
  if (!_loadedData) {
    _loadedData = std::make_shared<CustomShoesTable>();
  }
  if (const std::shared_ptr<CustomShoeData> stored = _loadedData->Get(Id())) {
    // The records are copied, so edits do not touch the stored entry. It is taken as it is, with
    // no defaults mixed in: for a part that it lacks, the getters fall back to 0, or to -1 for the
    // logo.
    for (const auto& [part, record] : stored->ShoeData) {
      _editedColors.TryAdd(part, record);
    }
    return;
  }
  auto entry = std::make_shared<CustomShoeData>();
  entry->Id = Id();
  for (const Handle<CustomizationOption>& each : CustomizationOptions()) {
    const auto option = each.As<ShaderColorCutomizationOption>();
    const ShoesMeshPartColors* defaults =
        option && _shoeItem ? _shoeItem->GetShoePartDataByName(option->ShoePartName()) : nullptr;
    // Passes over options of another kind and parts that the boot's data does not name.
    if (!defaults) {
      continue;
    }
    // The defaults are stored as indexes, just like the player's choices. A part with BaseColorIdx
    // 2 starts with ColorIdx 2, and Apply then shows Colors[2].
    _editedColors.TryAdd(option->ShoePartName(), CustomShoePartData{.ColorIdx = defaults->BaseColorIdx,
                                                                    .HasTexture = defaults->HasTexture,
                                                                    .TextureIdx = defaults->BaseTextureIdx,
                                                                    .HasLogo = defaults->HasLogo,
                                                                    .LogoIdx = defaults->BaseLogoIdx,
                                                                    .LogoColorIdx = defaults->BaseLogoColorIdx});
  }
  // The entry goes into the table at once, before the player has saved anything, because SaveData
  // and DiscardChanges give up when they find no entry. UpdateSelf comes last, once the table has
  // changed.
  entry->ShoeData = _editedColors;
  _loadedData->CustomShoes.push_back(std::move(entry));
  _loadedData->UpdateSelf();
}

// A logo stored as none is taken off, so that discarding also removes a logo added since.
void ShoeCustomizableItem::Apply(const OrderedMap<std::string, CustomShoePartData>& parts) {
  for (const auto& [part, record] : parts) {
    // The update calls act on the selected part, so each part is selected in turn. The selection
    // stays on the last one, and a caller that cares must put it back.
    SelectShoePart(part);
    UpdateColor(record.ColorIdx);
    if (record.HasTexture) {
      UpdateTexture(record.TextureIdx);
    }
    if (record.HasLogo && record.LogoIdx != -1) {
      // The logo comes first, since the colour needs a logo to land on. With LogoIdx 1 and
      // LogoColorIdx 2, UpdateLogo puts on Logos[1] in the working colour, then the second call
      // paints it with LogoColors[2]. While discarding, the two colours can differ.
      UpdateLogo(record.LogoIdx);
      UpdateLogoColor(record.LogoColorIdx);
    } else if (const Handle<ShaderColorCutomizationOption> option = SelectedOption()) {
      option->UpdateLogo(nullptr);
    }
  }
}

// Null when no option carries the selected name, and also before a part has been selected, unless
// an option has an empty name.
Handle<ShaderColorCutomizationOption> ShoeCustomizableItem::SelectedOption() const {
  const auto found = _shoePartOptionsByName.find(_selectedShoePart);
  return found == _shoePartOptionsByName.end() ? nullptr : found->second;
}

const ShoesMeshPartColors* ShoeCustomizableItem::SelectedPartData() const {
  return _shoeItem ? _shoeItem->GetShoePartDataByName(_selectedShoePart) : nullptr;
}

// Shown and recorded together or not at all: with four colours, index 4 changes neither the boot
// nor the working copy. The lookup by [] adds a record for a part that had none.
void ShoeCustomizableItem::UpdateColor(int index) {
  const ShoesMeshPartColors* data = SelectedPartData();
  const Handle<ShaderColorCutomizationOption> option = SelectedOption();
  const Color* color = data ? At(data->Colors, index) : nullptr;
  if (!option || !color) {
    return;
  }
  option->UpdateColor(*color);
  _editedColors[_selectedShoePart].ColorIdx = index;
}

void ShoeCustomizableItem::UpdateTexture(int index) {
  const ShoesMeshPartColors* data = SelectedPartData();
  const Handle<ShaderColorCutomizationOption> option = SelectedOption();
  // The index leads to a platform id, and the id to the item. With ids {12, 30}, index 1 looks up
  // item 30, but it is the 1 that goes into the working copy.
  const int* id = data ? At(data->PlatformTextureIds, index) : nullptr;
  if (!option || !id) {
    return;
  }
  const auto texture = std::dynamic_pointer_cast<CleatsTextureItem>(
      PlatformItemsServices::GetPlatformItem(PlatformItemType::CleatsTexture, *id));
  if (texture) {
    option->OnTextureSelected(texture->BaseTexture, texture->MaskTexture);
  }
  _editedColors[_selectedShoePart].TextureIdx = index;
}

void ShoeCustomizableItem::UpdateLogo(int index) {
  const ShoesMeshPartColors* data = SelectedPartData();
  const Handle<ShaderColorCutomizationOption> option = SelectedOption();
  if (!option || !data) {
    return;
  }
  // Handled before the list lookup, which gives null for -1 just as for a bad index, and a bad
  // index is ignored.
  if (index == -1) {
    option->UpdateLogo(nullptr);
    _editedColors[_selectedShoePart].LogoIdx = -1;
    return;
  }
  const ShoeLogo* logo = At(data->Logos, index);
  if (!logo) {
    return;
  }
  option->UpdateLogo(logo->Logo);
  CustomShoePartData& working = _editedColors[_selectedShoePart];
  working.LogoIdx = index;
  // A new logo arrives in its template's colours, so the colour chosen for this part is painted on
  // again.
  UpdateLogoColor(working.LogoColorIdx);
}

void ShoeCustomizableItem::UpdateLogoColor(int index) {
  const ShoesMeshPartColors* data = SelectedPartData();
  const Handle<ShaderColorCutomizationOption> option = SelectedOption();
  const Color* color = data ? At(data->LogoColors, index) : nullptr;
  if (!option || !color) {
    return;
  }
  // Does nothing to a part without a logo, yet the index is still recorded below, so a logo put on
  // later takes this colour.
  option->OnLogoColorSelected(*color);
  _editedColors[_selectedShoePart].LogoColorIdx = index;
}

void ShoeCustomizableItem::Highlight(const Renderer* renderer) {
  const auto found = _shoePartOptionsByRenderer.find(renderer);
  if (found != _shoePartOptionsByRenderer.end()) {
    // Goes straight to the option and past the working copy, so the highlight cannot be saved as a
    // choice. A renderer that belongs to no option is ignored.
    found->second->UpdateColor(_highlightColor);
  }
}

// Back to the working colour, which may not be the stored one yet.
void ShoeCustomizableItem::CloseHighlight(const Renderer* renderer) {
  const auto found = _shoePartOptionsByRenderer.find(renderer);
  if (found == _shoePartOptionsByRenderer.end() || !_shoeItem) {
    return;
  }
  // The part is taken from the renderer, not from the selection, so leaving one part does not
  // disturb the part being edited.
  const std::string& part = found->second->ShoePartName();
  const ShoesMeshPartColors* data = _shoeItem->GetShoePartDataByName(part);
  if (const Color* color = data ? At(data->Colors, GetSelectedColorIdx(part)) : nullptr) {
    found->second->UpdateColor(*color);
  }
}

std::optional<std::string> ShoeCustomizableItem::GetShoePartByRenderer(const Renderer* renderer) const {
  const auto found = _shoePartOptionsByRenderer.find(renderer);
  return found == _shoePartOptionsByRenderer.end() ? std::nullopt : std::optional(found->second->ShoePartName());
}

// Points into the working copy, which Initialize refills and DiscardChanges replaces, so read it
// at once and do not keep it.
const CustomShoePartData* ShoeCustomizableItem::WorkingPart(const std::string& part) const {
  return _editedColors.Find(part);
}

// A part without a record counts as having the first colour, index 0.
int ShoeCustomizableItem::GetSelectedColorIdx(const std::string& part) const {
  const CustomShoePartData* working = WorkingPart(part);
  return working ? working->ColorIdx : 0;
}

int ShoeCustomizableItem::GetSelectedTextureIdx(const std::string& part) const {
  const CustomShoePartData* working = WorkingPart(part);
  return working ? working->TextureIdx : 0;
}

int ShoeCustomizableItem::GetSelectedLogoIdx(const std::string& part) const {
  const CustomShoePartData* working = WorkingPart(part);
  // Here the fallback is -1, which means no logo, because 0 would name the first one.
  return working ? working->LogoIdx : -1;
}

int ShoeCustomizableItem::GetSelectedLogoColorIdx(const std::string& part) const {
  const CustomShoePartData* working = WorkingPart(part);
  return working ? working->LogoColorIdx : 0;
}

// Read again from the data manager: the table may have been replaced since this boot loaded it.
void ShoeCustomizableItem::DiscardChanges() {
  const Handle<IDataManager> data = FindService<IDataManager>();
  const std::shared_ptr<CustomShoesTable> table =
      data ? data->GetData<CustomShoesTable>("CustomShoesDatas") : _loadedData;
  const std::shared_ptr<CustomShoeData> stored = table ? table->Get(Id()) : nullptr;
  if (!stored) {
    return;
  }
  // Apply moves the selection through all the stored parts, so the player's own is remembered and
  // put back at the end.
  const std::string selected = _selectedShoePart;
  Apply(stored->ShoeData);
  // Apply does not write every field: taking a logo off there leaves its old index in the working
  // copy. The assignment makes the copy match the stored entry and drops parts that the entry does
  // not have.
  _editedColors = stored->ShoeData;
  _selectedShoePart = selected;
}

void ShoeCustomizableItem::SaveData() {
  // Initialize leaves an entry in the table even for a boot that was never customised, so this
  // finds one after it has run. Before that there is no table, and nothing is saved.
  const std::shared_ptr<CustomShoeData> stored = _loadedData ? _loadedData->Get(Id()) : nullptr;
  if (!stored) {
    return;
  }
  // A copy: edits after this save stay out of the stored entry until the next one.
  stored->ShoeData = _editedColors;
  _loadedData->UpdateSelf();
}

void ShoeCustomizeColorButton::Describe(Type<ShoeCustomizeColorButton>& type) {
  type.Field("colorImage", &ShoeCustomizeColorButton::_colorImage).Field("button", &ShoeCustomizeColorButton::_button);
  type.Field("selectedIndicator", &ShoeCustomizeColorButton::_selectedIndicator);
}
HG_REGISTER(ShoeCustomizeColorButton, Component)

void ShoeCustomizeColorButton::Initilize(int index, Color color, std::function<void(int)> onColorSelected) {
  _colorIdx = index;
  _onColorSelected = std::move(onColorSelected);
  _colorImage->SetColor(color);
}

void ShoeCustomizeColorButton::SetSelected(bool selected) {
  _selectedIndicator->SetActive(selected);
}

void ShoeCustomizeColorButton::OnEnable() {
  _button->Clicked.Subscribe(this, &ShoeCustomizeColorButton::OnClicked);
}

void ShoeCustomizeColorButton::OnDisable() {
  // Pairs with OnEnable, so that switching the swatch off and on again leaves one subscription,
  // not two.
  _button->Clicked.Unsubscribe(this);
}

void ShoeCustomizeColorButton::OnClicked() {
  if (_onColorSelected) {
    _onColorSelected(_colorIdx);
  }
  // Marked after the callback, so an owner that clears the marks of all swatches there still
  // leaves this one marked. Taking the mark off the others is the owner's task.
  SetSelected(true);
}

void ShoeCustomizeTextureButton::Describe(Type<ShoeCustomizeTextureButton>& type) {
  using Self = ShoeCustomizeTextureButton;
  type.Field("colorImage", &Self::_colorImage).Field("button", &Self::_button);
  type.Field("selectedIndicator", &Self::_selectedIndicator).Field("lockedObject", &Self::_lockedObject);
}
HG_REGISTER(ShoeCustomizeTextureButton, Component)

void ShoeCustomizeTextureButton::Initilize(int index, std::shared_ptr<Sprite> sprite, bool isLocked,
                                           std::function<void(int)> onTextureSelected) {
  _textureIdx = index;
  _onTextureSelected = std::move(onTextureSelected);
  _colorImage->SetSprite(std::move(sprite));
  // The lock picture and the button are set from the same flag, so a swatch that looks locked does
  // not take clicks either. Calling this again with isLocked false opens it.
  _lockedObject->SetActive(isLocked);
  _button->SetInteractable(!isLocked);
}

void ShoeCustomizeTextureButton::SetSelected(bool selected) {
  _selectedIndicator->SetActive(selected);
}

void ShoeCustomizeTextureButton::OnEnable() {
  _button->Clicked.Subscribe(this, &ShoeCustomizeTextureButton::OnClicked);
}

void ShoeCustomizeTextureButton::OnDisable() {
  _button->Clicked.Unsubscribe(this);
}

void ShoeCustomizeTextureButton::OnClicked() {
  if (_onTextureSelected) {
    _onTextureSelected(_textureIdx);
  }
  // As with the colour swatch, the mark comes after the callback, so it outlasts any clearing done
  // there.
  SetSelected(true);
}

}  // namespace hg

/*
 * Describes the platform items and finds them in two steps, first the list of the wanted type and
 * then the item by its id within that list. PlatformItemsServices offers the same lookups on the
 * game's own container, which it fetches by asset name on each call.
 */
#include "game/economy/items/platform_items.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/render/sprite.h"

namespace hg {
namespace {

const PlatformItemsContainer& GamePlatformItems() {
  return *LoadRequired<PlatformItemsContainer>("PlatformItemsContainer");
}

}  // namespace

void BasePlatformItem::Describe(Type<BasePlatformItem>& type) {
  // Lookups go by id; platformId is only described here and plays no part in them.
  type.Field("id", &BasePlatformItem::Id).Field("name", &BasePlatformItem::Name);
  type.Field("description", &BasePlatformItem::Description).Field("platformId", &BasePlatformItem::PlatformId);
}
HG_REGISTER(BasePlatformItem)

void CleatsTextureItem::Describe(Type<CleatsTextureItem>& type) {
  type.Field("representativeSprite", &CleatsTextureItem::RepresentativeSprite);
  type.Field("baseTexture", &CleatsTextureItem::BaseTexture).Field("maskTexture", &CleatsTextureItem::MaskTexture);
}
HG_REGISTER(CleatsTextureItem, BasePlatformItem)

void PlatformItemsList::Describe(Type<PlatformItemsList>& type) {
  type.Field("platformItemType", &PlatformItemsList::PlatformItemType);
  type.Field("platformItems", &PlatformItemsList::PlatformItems);
}

void PlatformItemsContainer::Describe(Type<PlatformItemsContainer>& type) {
  type.Field("platformItemsList", &PlatformItemsContainer::PlatformItemsList);
}
HG_REGISTER(PlatformItemsContainer, Asset)

const std::vector<std::shared_ptr<BasePlatformItem>>* PlatformItemsContainer::GetPlatformItems(
    PlatformItemType type) const {
  // The first list of the type wins, so a second list of the same type is never reached. A list
  // that is there but empty gives a pointer to an empty vector, not null. None gets no special
  // treatment: it matches a list whose type was left at the default.
  const auto found = std::ranges::find(PlatformItemsList, type, &hg::PlatformItemsList::PlatformItemType);
  return found == PlatformItemsList.end() ? nullptr : &found->PlatformItems;
}

std::shared_ptr<BasePlatformItem> PlatformItemsContainer::GetPlatformItem(PlatformItemType type, int itemId) const {
  const auto* items = GetPlatformItems(type);
  if (!items) {
    return nullptr;
  }
  // The search reads Id through each pointer it passes, so the list must hold no null entry. With
  // ids {3, 5}, asking for 5 gives the second item and asking for 4 gives null.
  const auto found = std::ranges::find(*items, itemId, &BasePlatformItem::Id);
  return found == items->end() ? nullptr : *found;
}

const std::vector<std::shared_ptr<BasePlatformItem>>* PlatformItemsServices::GetPlatformItems(PlatformItemType type) {
  return GamePlatformItems().GetPlatformItems(type);
}

// The result has the base type; a caller that needs the textures has to cast it, as the boot
// customiser does with CleatsTextureItem.
std::shared_ptr<BasePlatformItem> PlatformItemsServices::GetPlatformItem(PlatformItemType type, int itemId) {
  return GamePlatformItems().GetPlatformItem(type, itemId);
}

}  // namespace hg

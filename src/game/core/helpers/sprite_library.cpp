/*
 * Looks up sprites by name in one data asset. Initialize loads that asset and must run before
 * GetSprite, which reads it without a check.
 */
#include "game/core/helpers/sprite_library.h"

#include "engine/assets/assets.h"

namespace hg {

void SpriteLibraryItem::Describe(Type<SpriteLibraryItem>& type) {
  type.Field("itemName", &SpriteLibraryItem::itemName).Field("img", &SpriteLibraryItem::img);
}

void SpriteLibraryData::Describe(Type<SpriteLibraryData>& type) {
  type.Field("items", &SpriteLibraryData::items).Field("notFoundImg", &SpriteLibraryData::notFoundImg);
}
HG_REGISTER(SpriteLibraryData, Asset)

void SpriteLibrary::Initialize() {
  _data = LoadRequired<SpriteLibraryData>("SpriteLibraryData");
}

// Scans the items in order, so the first of two with the same name wins. An unknown name is logged
// and gets the asset's `notFoundImg`.
std::shared_ptr<Sprite> SpriteLibrary::GetSprite(std::string_view itemName) const {
  const auto item = std::ranges::find(_data->items, itemName, &SpriteLibraryItem::itemName);
  if (item == _data->items.end()) {
    LogWarning("{} Not found.", itemName);
    return _data->notFoundImg;
  }
  return item->img;
}

}  // namespace hg

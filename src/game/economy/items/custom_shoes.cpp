/*
 * Keeps the chosen look of each pair of shoes in a career table and finds it again by the item's
 * id. A changed pair is reported through the table as a whole, not on its own.
 */
#include "game/economy/items/custom_shoes.h"

#include <algorithm>

#include "engine/reflect/type.h"
#include "game/core/data/data_manager.h"

namespace hg {

void CustomShoePartData::Describe(Type<CustomShoePartData>& type) {
  using Self = CustomShoePartData;
  type.Field("ColorIdx", &Self::ColorIdx).Field("HasTexture", &Self::HasTexture).Field("TextureIdx", &Self::TextureIdx);
  type.Field("HasLogo", &Self::HasLogo).Field("LogoIdx", &Self::LogoIdx).Field("LogoColorIdx", &Self::LogoColorIdx);
}

void CustomShoeData::Describe(Type<CustomShoeData>& type) {
  type.Field("Id", &CustomShoeData::Id).Field("ShoeData", &CustomShoeData::ShoeData);
}
HG_REGISTER(CustomShoeData)

void CustomShoeData::UpdateDate() const {
  // The pair is not passed along, so it has to be in the table already for its changes to count.
  Service<IDataManager>()->GetOrCreateData<CustomShoesTable>()->UpdateSelf();
}

void CustomShoesTable::Describe(Type<CustomShoesTable>& type) {
  type.Field("CustomShoes", &CustomShoesTable::CustomShoes);
}
HG_REGISTER(CustomShoesTable, BaseAbstractData)
HG_REGISTER(CustomShoesDatas, GameData)

std::shared_ptr<CustomShoeData> CustomShoesTable::Get(const std::string& id) const {
  // Empty entries are skipped, and the first match wins if an id occurs twice.
  const auto found = std::ranges::find_if(CustomShoes, [&id](const auto& shoes) { return shoes && shoes->Id == id; });
  return found == CustomShoes.end() ? nullptr : *found;
}

Task<> CustomShoesDatas::FillFirstData() {
  // Asking for the table creates it when absent, so a new career starts with an empty one.
  Service<IDataManager>()->GetOrCreateData<CustomShoesTable>()->UpdateSelf();
  co_return;
}

}  // namespace hg

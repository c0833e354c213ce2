#include "game/economy/house_data.h"

#include "engine/assets/assets.h"
#include "engine/render/sprite.h"

namespace hg {

void HouseData::Describe(Type<HouseData>& type) {
  type.Field("name", &HouseData::Name).Field("rentAmount", &HouseData::RentAmount).Field("icon", &HouseData::Icon);
  type.Field("priceColor", &HouseData::PriceColor).Field("descriptionColor", &HouseData::DescriptionColor);
  type.Field("textColor", &HouseData::TextColor).Field("gasBill", &HouseData::GasBill);
  type.Field("waterBill", &HouseData::WaterBill).Field("cableTVBill", &HouseData::CableTVBill);
}
HG_REGISTER(HouseData, Asset)

}  // namespace hg

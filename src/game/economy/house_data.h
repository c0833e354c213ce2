#pragma once

#include <memory>
#include <string>

#include "engine/assets/asset.h"
#include "engine/base/math.h"

namespace hg {

class Sprite;

// A home that can be rented. All amounts are weekly.
class HouseData final : public Asset {
 public:
  static void Describe(Type<HouseData>& type);

  // A term, and what the owned-houses stat records.
  std::string Name;
  float RentAmount = 0;
  std::shared_ptr<Sprite> Icon;
  Color PriceColor;
  Color DescriptionColor;
  Color TextColor;
  float GasBill = 0;
  float WaterBill = 0;
  float CableTVBill = 0;
};

bool OwnsHouse(const HouseData& house);
// Ends the rent and bills of the house he lives in, books this house's weekly from now, and makes it his. When the old
// rent cannot be paid off, nothing changes and false comes back: never two rents at once.
bool RentHouse(const HouseData& house);

}  // namespace hg

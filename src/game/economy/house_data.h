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

}  // namespace hg

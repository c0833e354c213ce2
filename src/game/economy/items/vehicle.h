#pragma once

#include "game/economy/items/item_templates.h"

namespace hg {

// A car, as it stands in the garage and as the town map needs it.
class Vehicle final : public WorldItemTemplate {
 public:
  static void Describe(Type<Vehicle>& type);

  // Nothing is done with a car from the stash or in the world; the garage parks it.
  void UseOnInventory(Object* /*user*/, IInventoryComponent& /*inventory*/) override {}
  void UseOnWorld(Object* /*user*/) override {}
  void Dispose() override {}

  // Travel times are divided by it.
  float Speed = 1;
  // No car uses fuel yet.
  float FuelConsumption = 0;
};

// A car's figures kept as an asset of their own, and a list of cars. Nothing reads either yet: the garage and the
// map take a car's figures from its template.
class VehicleData final : public Asset {
 public:
  static void Describe(Type<VehicleData>& type);

  SerializableGuid Guid;
  float Speed = 1;
  float FuelConsumption = 0;
};

class VehicleContainer final : public Asset {
 public:
  static void Describe(Type<VehicleContainer>& /*type*/) {}
};

}  // namespace hg

#pragma once

#include "game/player/stats/stat_kinds.h"

namespace hg {

// For the signal bus: a car has just been parked in a slot of the garage.
struct VehiclePlacedInSlotSignal {
  OwnedVehicleData PlacedVehicleData;
};

}  // namespace hg

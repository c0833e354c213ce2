#pragma once

#include "game/player/stats/stat_kinds.h"

namespace hg {

// For the signal bus. No home has a garage yet, so nothing raises it.
struct VehiclePlacedInSlotSignal {
  OwnedVehicleData PlacedVehicleData;
};

}  // namespace hg

/*
 * Runs the town map: it wires up the points, finds the one where the player is, shows the way to a
 * point under the pointer, and turns a click into a journey. The location stat ties visits
 * together, since a journey writes the destination's key and the next map looks for the point with
 * that key. Travel time comes from the distance between two points and the equipped vehicle, and
 * passes only when the destination has loaded. ReturnToMap leads from a place back to the map or
 * to another setup.
 */
#include "game/town/map/map_manager.h"

#include "engine/reflect/type.h"
#include "game/core/runtime/cursor_service.h"
#include "game/core/scenes/scene_loading.h"
#include "game/economy/items/inventory.h"
#include "game/economy/items/vehicle.h"
#include "game/player/equipment.h"
#include "game/player/player_system.h"
#include "game/player/stats/stat_kinds.h"
#include "game/town/map/map_point.h"
#include "game/town/map/travel_visualizer.h"
#include "game/world/player/player_interface.h"
#include "game/world/setup/world_setup.h"

namespace hg {
namespace {

// Only the first equipped id counts. The result is the vehicle's prefab rather than one in the
// world, good for reading its speed, and null means the player walks.
Handle<Vehicle> EquippedVehicle() {
  const auto garage = PlayerSystem().EquipmentManager().GetEquipmentGroup<VehicleEquipmentGroup>();
  if (!garage || garage->EquipIdList.empty() || garage->EquipIdList.front().IsEmpty()) {
    return nullptr;
  }
  return PlayerStash().GetItemData(garage->EquipIdList.front())->WorldItemPrefab.As<Vehicle>();
}

// Takes its arguments by value, since the map and its points may be gone when the load returns;
// the handle is tested before it is used again.
Task<> Travel(Handle<MapManager> map, std::shared_ptr<LocationData> destination, int minutes) {
  // Copied before the stat is overwritten, so a refused load can put it back. The stat changes
  // ahead of the load, so whatever reads it meanwhile sees the destination.
  const std::string origin = PlayerStat<LocationStat>().BaseValue();
  PlayerStat<LocationStat>().SetBaseValue(destination->LocationName.key);
  if (co_await Service<IWorldSetupManager>()->LoadSetup(destination->SetupName, true)) {
    if (minutes > 0) {
      GameClock()->PassTime(minutes, TimeChangeTypes::Minute);
    }
    co_return;
  }
  PlayerStat<LocationStat>().SetBaseValue(origin);
  if (map) {
    map->ToggleMapPoints(true);
  }
}

}  // namespace

void MapManager::Describe(Type<MapManager>& type) {
  type.Field("travelVisualizerPrefab", &MapManager::_travelVisualizerPrefab);
  type.Field("distanceToTimeConversionRate", &MapManager::_distanceToTimeConversionRate);
  type.Field("mapPoints", &MapManager::_mapPoints);
}
HG_REGISTER(MapManager, Component)

void MapManager::Init() {
  CursorService::RemoveLockCursorRequest(this);
  CursorService::ShowCursorRequest(this);
  _travelVisualizer = Instantiate(_travelVisualizerPrefab, &Owner());
  _travelVisualizer->Owner().SetActive(false);
  for (const Handle<MapPoint>& point : _mapPoints) {
    point->OnMouseClickUp.Subscribe(this, &MapManager::OnPointClicked);
    point->OnMouseEntered.Subscribe(this, &MapManager::OnMouseEnteredPoint);
    point->OnMouseExited.Subscribe(this, &MapManager::OnMouseExitedPoint);
    point->Initialize(*this);
  }
  // The key written by Travel. When it is empty, or no point has it, PlayerCurrentLocation stays
  // unset: durations are 0 and no way is drawn.
  const std::string& location = PlayerStat<LocationStat>().BaseValue();
  if (location.empty()) {
    return;
  }
  LogInfo("{}", location);
  for (const Handle<MapPoint>& point : _mapPoints) {
    if (point->Location().LocationName.key == location) {
      PlayerCurrentLocation = point;
      point->SetAsPlayerLocation();
      break;
    }
  }
}

void MapManager::ConstructSystem() {
  GameClock()->SetTimeSpeed(1);
  _input.Open(ActionMapGroups::kMapGroup);
}

void MapManager::DeconstructSystem() {
  for (const Handle<MapPoint>& point : _mapPoints) {
    point->UnsubscribeToTimeManager();
  }
  GameClock()->RestartTimeSpeed();
  _input.Close();
}

int MapManager::CalculateTravelDuration(const MapPoint& point) const {
  if (!PlayerCurrentLocation) {
    return 0;
  }
  // Only x and y count, so a point's depth does not lengthen the way. At the default rate a
  // distance of 50 is 15 minutes on foot, and a vehicle of speed 2 makes it 7, as 7.5 is rounded
  // down.
  const Vec2 way = point.Owner().Position() - PlayerCurrentLocation->Owner().Position();
  const int onFoot = RoundToInt(glm::length(way) * _distanceToTimeConversionRate);
  const Handle<Vehicle> vehicle = EquippedVehicle();
  return vehicle && vehicle->Speed > 0 ? FloorToInt(float(onFoot) / vehicle->Speed) : onFoot;
}

void MapManager::PassTravelTime(const MapPoint& point) const {
  if (PlayerCurrentLocation) {
    GameClock()->PassTime(CalculateTravelDuration(point), TimeChangeTypes::Minute);
  }
}

Task<> MapManager::LoadSceneFromMapPoint(const MapPoint& point) {
  // A second click must not set off a second journey.
  ToggleMapPoints(false);
  // The point is read here, before the journey begins, so the task keeps no reference to it.
  return Travel(this, point.GetTravelData(), CalculateTravelDuration(point)).BoundTo(CareerScope());
}

void MapManager::ToggleMapPoints(bool isOn) const {
  for (const Handle<MapPoint>& point : _mapPoints) {
    point->ToggleCollider(isOn);
  }
}

void MapManager::ToggleInactiveParentMapPoints(bool isOn) const {
  for (const Handle<MapPoint>& point : _mapPoints) {
    if (point->PointType() != MapPointType::Parent || point->IsSelected()) {
      continue;
    }
    point->Owner().SetActive(isOn);
    // Being switched on is not enough, as the point's place may not be visible yet; SetupVisuals
    // decides. It hides the point again while another is selected, so the selection has to be
    // cleared before this is called with true.
    if (isOn) {
      point->SetupVisuals();
    }
  }
}

bool MapManager::IsZoomedIn() const {
  return std::ranges::any_of(_mapPoints, [](const Handle<MapPoint>& point) { return point->IsSelected(); });
}

// False as well while the player is nowhere on the map, which keeps the handlers below from using
// an empty location.
bool MapManager::IsElsewhere(const MapPoint& point) const {
  return PlayerCurrentLocation && point.Location().LocationName != PlayerCurrentLocation->Location().LocationName;
}

void MapManager::OnMouseEnteredPoint(MapPoint& point) {
  if (IsElsewhere(point)) {
    _travelVisualizer->Setup(*PlayerCurrentLocation, point, CalculateTravelDuration(point));
    _travelVisualizer->Owner().SetActive(true);
  }
}

void MapManager::OnMouseExitedPoint(MapPoint& point) {
  if (IsElsewhere(point)) {
    _travelVisualizer->Owner().SetActive(false);
  }
}

void MapManager::OnPointClicked(MapPoint& point) {
  // Hidden here because the journey switches the colliders off, and the pointer's exit may then
  // not be reported.
  _travelVisualizer->Owner().SetActive(false);
  LoadSceneFromMapPoint(point).Forget();
}

void ReturnToMap::Describe(Type<ReturnToMap>& type) {
  type.Field("interacted", &ReturnToMap::Interacted).Field("setup", &ReturnToMap::_setup);
  type.Method("Interaction", &ReturnToMap::Interaction);
}
HG_REGISTER(ReturnToMap, Component)

void ReturnToMap::Interaction(Handle<IPlayerController> /*player*/, StationExit callback) {
  // The station is left before the load starts, while the place it belongs to is still there.
  callback();
  Interacted.Raise();
  Service<IWorldSetupManager>()->LoadSetup(_setup, true).Forget();
}

}  // namespace hg

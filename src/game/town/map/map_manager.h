#pragma once

#include <string>
#include <vector>

#include "game/core/scenes/scene_loading.h"
#include "game/world/input/input_manager.h"
#include "game/world/interaction/interaction.h"
#include "game/world/setup/game_world.h"

namespace hg {

class MapPoint;
class TravelVisualizer;

// The town map: it shows how long the way to each place is, and takes the player there.
class MapManager final : public Component, public IWorldSystemToGameWorld {
 public:
  static void Describe(Type<MapManager>& type);

  void Init() override;
  void ConstructSystem() override;
  void DeconstructSystem() override;

  // In game minutes, by the player's vehicle if he has one. 0 while he is nowhere on the map.
  int CalculateTravelDuration(const MapPoint& point) const;
  void PassTravelTime(const MapPoint& point) const;
  // Outlives the map, which the journey unloads. A refused journey changes nothing.
  Task<> LoadSceneFromMapPoint(const MapPoint& point);

  // While a panel or an offer is open, no point reacts to the pointer.
  void ToggleMapPoints(bool isOn) const;
  void ToggleInactiveParentMapPoints(bool isOn) const;
  bool IsZoomedIn() const;

  Handle<MapPoint> PlayerCurrentLocation;

 private:
  bool IsElsewhere(const MapPoint& point) const;
  void OnMouseEnteredPoint(MapPoint& point);
  void OnMouseExitedPoint(MapPoint& point);
  void OnPointClicked(MapPoint& point);

  Handle<TravelVisualizer> _travelVisualizerPrefab;
  float _distanceToTimeConversionRate = 0.3f;
  std::vector<Handle<MapPoint>> _mapPoints;

  Handle<TravelVisualizer> _travelVisualizer;
  InputActivation _input;
};

// The way from any place in town back to the map, or through a door to another place.
class ReturnToMap final : public Component {
 public:
  static void Describe(Type<ReturnToMap>& type);

  void Interaction(Handle<IPlayerController> player, StationExit callback);

  WiredEvent<> Interacted;

 private:
  // A door may lead to a place of its own, such as the garage beside the flat.
  std::string _setup = SceneIDs::kMapScene;
};

}  // namespace hg

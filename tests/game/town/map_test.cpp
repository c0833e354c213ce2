/*
 * Checks travel times, refused journeys, locked places and the zoomed area of the map. Most tests
 * build a small map from a template, with the player at one point and the others placed around it,
 * while the journey test uses the real map scene. Lock states are looked at again when the game
 * clock passes an hour, so tests change a requirement or the zoom first and then pass the hour.
 */
#include "engine/render/renderer.h"
#include "game/player/requirements/requirement_kinds.h"
#include "game/town/map/map_manager.h"
#include "game/town/map/map_point.h"
#include "game/world/setup/world_setup.h"
#include "town_test.h"

namespace hg {
namespace {

class MapTest : public TownTest {
 protected:
  // A map on which the player is at "Here", and home lies `distance` away.
  Handle<MapManager> SpawnMap(float distance) {
    PlayerStat<LocationStat>().SetBaseValue("UI/Map/Stadium");
    // The training ground stands in for a place that is closed.
    Service<IWorldSetupManager>()->GetSetupData("TrainingArea")->UnlockRequirement.UnlockStrategies = {
        // This strategy leaves the place locked, as nothing here unlocks it, until a test clears
        // the requirement.
        std::make_shared<ManuelUnlockStrategy>()};
    // The text goes through fmt, so doubled braces stand for single ones and the lone pair takes
    // the distance as the x position of "There".
    const auto object = Spawn(fmt::format(R"(
_point: &point {{background: Background, icon: Icon, lockedIcon: Lock, playerLocationMarker: Marker,
                 nameText: Name/Label, indicator: Indicator, locationData: Locations/Home}}
MapManager:
  travelVisualizerPrefab: {{template: map/travel_line}}
  distanceToTimeConversionRate: 0.5
  mapPoints: [Here, There, Closed, Area]
children:
  - {{template: map/point, name: Here, MapPoint: {{<<: *point, locationData: Locations/Stadium}}}}
  - {{template: map/point, name: There, position: [{}, 0, 9], MapPoint: *point}}
  - template: map/point
    name: Closed
    position: [0, 20, 0]
    MapPoint: {{<<: *point, locationData: {{locationName: UI/Map/CheapHouse, setupName: TrainingArea}}}}
  - {{template: map/point, name: Area, ParentMapPoint: {{<<: *point, exitSprite: "icon:close", mapCamera: Far, areaCamera: Near}}}}
  - {{name: Far}}
  - {{name: Near}}
)",
                                          distance));
    object->GetComponent<MapManager>()->Init();
    return object->GetComponent<MapManager>();
  }

  static Handle<SpriteRenderer> IconOf(const MapPoint& point) {
    return point.Owner().FindDescendant("Icon")->GetComponent<SpriteRenderer>();
  }
};

TEST_F(MapTest, HalfMinutesGoToTheEvenNeighbour) {
  // At half a minute per unit, 5 gives 2.5 and goes down to 2, while 7 gives 3.5 and goes up to 4.
  // The 9 on the z axis does not count, or 5 would come to about 5 minutes.
  for (const auto& [distance, minutes] : {std::pair{5.0f, 2}, {7.0f, 4}, {50.0f, 25}}) {
    const auto map = SpawnMap(distance);
    EXPECT_EQ(map->CalculateTravelDuration(*map->Owner().Find("There")->GetComponent<MapPoint>()), minutes);
  }
}

TEST_F(MapTest, AJourneyTakesItsMinutesAfterTheMapHasGone) {
  PlayerStat<LocationStat>().SetBaseValue("UI/Map/Stadium");
  GoTo("MapScene");
  const DateTime start = GameTime();
  const Handle<MapPoint> home = Find<MapPoint>("Home");

  home->OnClickUp();
  ASSERT_TRUE(RunUntil([&] { return GameTime() != start; }));
  // The handle is empty because the map is already gone when the clock moves.
  EXPECT_FALSE(home);
  EXPECT_EQ(GameTime(), start.AddMinutes(14));
  EXPECT_EQ(PlayerStat<LocationStat>().BaseValue(), "UI/Map/CheapHouse");
}

TEST_F(MapTest, ARefusedJourneyChangesNothing) {
  const auto map = SpawnMap(10);
  const DateTime start = GameTime();
  Await(map->LoadSceneFromMapPoint(*Find<MapPoint>("Closed")));
  // The refusal reports an error naming the place, which the test expects and takes.
  TakeError("TrainingArea");

  EXPECT_EQ(GameTime(), start);
  EXPECT_EQ(PlayerStat<LocationStat>().BaseValue(), "UI/Map/Stadium");
  // The other points must still accept clicks after a refusal.
  EXPECT_TRUE(Find<Collider>("There")->IsEnabled());
}

TEST_F(MapTest, AClosedPlaceIsDimmedUntilTheHourAfterItOpens) {
  SpawnMap(10);
  const Handle<MapPoint> closed = Find<MapPoint>("Closed");
  EXPECT_EQ(IconOf(*closed)->GetColor().a, 0.5f);

  // Clearing the requirement does not brighten the icon by itself. The check made on the hour
  // does.
  Service<IWorldSetupManager>()->GetSetupData("TrainingArea")->UnlockRequirement = {};
  GameClock()->PassTime(1, TimeChangeTypes::Hour);
  Settle();
  EXPECT_EQ(IconOf(*closed)->GetColor().a, 1);
}

TEST_F(MapTest, TheHourlyCheckLeavesAZoomedMapAlone) {
  SpawnMap(10);
  const Handle<MapPoint> area = Find<MapPoint>("Area");
  area->OnClickUp();
  GameClock()->PassTime(1, TimeChangeTypes::Hour);
  Settle();
  EXPECT_EQ(IconOf(*area)->GetSprite()->AssetPath(), "icon:close");
  // Zooming in hides the points outside the area, and the hourly check must not bring them back.
  EXPECT_FALSE(Find<MapPoint>("There")->Owner().IsActiveSelf());

  // A second click on the same point leaves the area and restores its icon and the other points.
  area->OnClickUp();
  EXPECT_EQ(IconOf(*area)->GetSprite()->AssetPath(), "icon:home");
  EXPECT_TRUE(Find<MapPoint>("There")->Owner().IsActiveSelf());
}

}  // namespace
}  // namespace hg

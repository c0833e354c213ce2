#pragma once

#include "engine/input/input_devices.h"
#include "engine/scene/scenes.h"
#include "game/core/services.h"
#include "game/world/player/player_controller.h"
#include "game/world/setup/world_setup.h"
#include "support/game_test.h"

namespace hg {

// A career whose home is a bare floor with the player on it, at the origin and facing +z.
class WorldTest : public GameTest {
 protected:
  void SetUp() override {
    WriteContent("scenes/HomeScene.yaml", R"(
objects:
  - {name: World, GameWorldManager: {worldName: HomeScene, worldSystemObjs: [Player]}}
  - {name: Floor, position: [0, -0.5, 0], BoxCollider: {size: [60, 1, 60]}}
  - {template: world/player})");
    WriteContent("scenes/TeamSelectionScene.yaml", "objects: [{GameWorldManager: {worldName: TeamSelectionScene}}]");
    Boot();
    Await(Service<IWorldSetupManager>()->LoadSetup("HomeScene", false));
    ASSERT_TRUE(RunUntil([] { return Player().GetCameraSystem().Enabled() && Player().HasWorldInput(); }));
  }

  static PlayerController& Player() { return *Use<Scenes>().FindComponent<PlayerController>(); }
  static IInputManager& Input() { return *Service<IInputManager>(); }

  void Hold(Key key, bool down = true) { Use<InputDevices>().Post(input_event::Button{key, down}); }
  // Long enough afterwards for the next press to count.
  void Tap(Key key) {
    Hold(key);
    Wait(0.15f);
    Hold(key, false);
    Wait(0.15f);
  }
};

}  // namespace hg

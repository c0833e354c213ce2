/*
 * Brings the game up on the practice pitch and gives tests the moves a player has there: start a
 * scenario, wait for the aim, then tap or draw with the mouse. The usual path is Play,
 * AwaitAiming, Draw and Finish. Two subscriptions made in SetUp fill `results` and `played` as
 * scenarios end, and Play empties both, so a test reads only its own run.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/input/input_devices.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "game/football/football_system.h"
#include "game/player/player_system.h"
#include "game/scenarios/scenario_manager.h"
#include "game/scenarios/shooting/football.h"
#include "game/scenarios/shooting/shooting_controller.h"
#include "game/world/input/input_manager.h"
#include "game/world/setup/world_setup.h"
#include "support/game_test.h"

namespace hg {

// The practice pitch of a career in the small world. Replays are off unless a test turns them on.
class PitchTest : public GameTest {
 protected:
  using Results = std::vector<ScenarioResult>;

  // The content folder has to be in the options before Relaunch, and the manager and controller
  // can be looked up only once the pitch's setup has loaded.
  void SetUp() override {
    options.contentFolders.push_back(Fixture("small_world"));
    Relaunch();
    Await(Service<IWorldSetupManager>()->LoadSetup("PracticePitch", false));
    Service<IInputManager>()->ActivateActionGroup(ActionMapGroups::kPlayerFootballGroup);
    manager = Use<Scenes>().FindComponent<FootballScenarioManager>();
    controller = Use<Scenes>().FindComponent<ShootingController>();
    manager->ReplayEnabled = false;
    manager->OnMainScenarioFinished.Subscribe(&App(), [this](ScenarioResult result) { results.push_back(result); });
    manager->OnAScenarioFinished.Subscribe(&App(), [this](const std::shared_ptr<FootballScenarioData>& scenario) {
      played.push_back(scenario->AssetName());
    });
    SetSkill(100);
  }

  static void SetSkill(float value) {
    PlayerStat<ShootingStat>().SetBaseValue(value);
    PlayerStat<TechniqueStat>().SetBaseValue(value);
  }

  static std::shared_ptr<FootballScenarioData> Scenario(const std::string& path) {
    return LoadRequired<FootballScenarioData>("scenarios/" + path);
  }

  // Sets the replayer's field and calls its method by name through reflection, so renaming either
  // breaks this at run time and not at compile time.
  void Play(const std::string& path) {
    results.clear();
    played.clear();
    const Handle<IScenarioReplayer> player = manager->GetComponent<IScenarioReplayer>();
    const Instance instance = InstanceOf(*player);
    instance.Field("scenario").Set(Scenario(path));
    instance.Method("PlayScenario").Invoke(nullptr);
  }

  // A failed ASSERT_TRUE leaves only this method; the calling test runs on.
  void AwaitAiming() {
    ASSERT_TRUE(RunUntil([this] { return controller->IsAiming(); }, 10));
    Frames();
  }

  // Runs on for a while, so that a second result would show.
  const Results& Finish() {
    EXPECT_TRUE(RunUntil([this] { return !results.empty(); }, 30));
    Wait(1.5f);
    return results;
  }

  void Point(Vec2 screen, bool down) {
    Use<InputDevices>().Post(input_event::MouseAt{screen});
    Use<InputDevices>().Post(input_event::Button{Key::MouseLeft, down});
    Frames();
  }

  void Tap(Vec2 screen = Vec2(300)) {
    Point(screen, true);
    Point(screen, false);
  }

  // From the ball to a point of the goal, bowing to the right by `swerve` pixels.
  void Draw(Vec2 aim, float swerve = 0) {
    // Both ends are projected before the first press, so the line keeps to the screen as it stood
    // then. With a swerve of 90 the four points are shifted by 0, 64, 90 and 64 pixels, and the
    // release at `to` by none.
    const Vec2 from = Camera::Main()->WorldToScreenPoint(BallPosition());
    const Vec2 to = Camera::Main()->WorldToScreenPoint({aim, 60});
    for (const float share : {0.0f, 0.25f, 0.5f, 0.75f}) {
      Point(Lerp(from, to, share) + Vec2(swerve * std::sin(share * kPi), 0), true);
    }
    Point(to, false);
  }

  Vec3 BallPosition() const { return manager->GetFootball()->Owner().Position(); }

  Handle<FootballScenarioManager> manager;
  Handle<ShootingController> controller;
  Results results;
  std::vector<std::string> played;
};

}  // namespace hg

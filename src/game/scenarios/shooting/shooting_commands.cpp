/*
 * Lets the console read and change the scatter sizes and the spin range of the shooting controller
 * in the loaded scenes. Reading without a controller logs a line and gives zeros, while setting
 * goes through RequireController.
 */
#include "engine/console/console.h"
#include "engine/scene/scenes.h"
#include "game/scenarios/shooting/shooting_controller.h"

namespace hg {
namespace {

Handle<ShootingController> FindController() {
  const Handle<ShootingController> controller =
      Use<Scenes>().FindComponent<ShootingController>(Search::IncludeInactive);
  if (!controller) {
    LogInfo("ShootingController not found");
  }
  return controller;
}

Vec2 GetIndicatorSizes() {
  const Handle<ShootingController> shooting = FindController();
  if (!shooting) {
    return Vec2(0);
  }
  return {shooting->TargetingData.AccuracyIndicatorMinSize, shooting->TargetingData.AccuracyIndicatorMaxSize};
}

// Setting what is not there is refused, so that the console does not report it done.
Handle<ShootingController> RequireController() {
  const Handle<ShootingController> controller = FindController();
  if (!controller) {
    Fail("There is no shooting here.");
  }
  return controller;
}

void SetIndicatorSizes(Vec2 sizes) {
  const Handle<ShootingController> shooting = RequireController();
  // Only the data for drawn shots is changed; AimTargetingData keeps its sizes.
  shooting->TargetingData.AccuracyIndicatorMinSize = sizes.x;
  shooting->TargetingData.AccuracyIndicatorMaxSize = sizes.y;
  // The getter does not show this value, so setting the old sizes again does not bring it back.
  shooting->TargetingData.AccuracyPressAndHoldDifference = 0;
}

Vec2 GetSpin() {
  const Handle<ShootingController> shooting = FindController();
  return shooting ? Vec2(shooting->SpiningData.MinSpin, shooting->SpiningData.MaxSpin) : Vec2(0);
}

void SetSpin(Vec2 spin) {
  const Handle<ShootingController> shooting = RequireController();
  // Neither order nor sign is checked: the pair is stored as typed.
  shooting->SpiningData.MinSpin = spin.x;
  shooting->SpiningData.MaxSpin = spin.y;
}

}  // namespace

HG_CONSOLE_COMMANDS(Shooting) {
  console.Property("shooting.targeting-ui", "min max", GetIndicatorSizes, SetIndicatorSizes);
  console.Property("shooting.spinning", "spinning min max", GetSpin, SetSpin);
}

}  // namespace hg

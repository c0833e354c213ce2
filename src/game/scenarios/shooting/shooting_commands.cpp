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
  return {shooting->targetingData.accuracyIndicatorMinSize, shooting->targetingData.accuracyIndicatorMaxSize};
}

void SetIndicatorSizes(Vec2 sizes) {
  if (const Handle<ShootingController> shooting = FindController()) {
    shooting->targetingData.accuracyIndicatorMinSize = sizes.x;
    shooting->targetingData.accuracyIndicatorMaxSize = sizes.y;
    shooting->targetingData.accuracyPressAndHoldDifference = 0;
  }
}

Vec2 GetSpin() {
  const Handle<ShootingController> shooting = FindController();
  return shooting ? Vec2(shooting->spiningData.minSpin, shooting->spiningData.maxSpin) : Vec2(0);
}

void SetSpin(Vec2 spin) {
  if (const Handle<ShootingController> shooting = FindController()) {
    shooting->spiningData.minSpin = spin.x;
    shooting->spiningData.maxSpin = spin.y;
  }
}

}  // namespace

HG_CONSOLE_COMMANDS(Shooting) {
  console.Property("shooting.targeting-ui", "min max", GetIndicatorSizes, SetIndicatorSizes);
  console.Property("shooting.spinning", "spinning min max", GetSpin, SetSpin);
}

}  // namespace hg

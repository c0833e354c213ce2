/*
 * Gives the town tests a career with a paused clock, a way to load a world setup and a lookup of
 * components by object name.
 */
#pragma once

#include "engine/scene/scenes.h"
#include "game/core/time/game_clock.h"
#include "game/player/player_system.h"
#include "game/player/stats/stat_kinds.h"
#include "game/world/setup/world_setup.h"
#include "support/career_test.h"

namespace hg {

// A career whose clock stands still unless something passes time.
class TownTest : public CareerTest {
 protected:
  void SetUp() override {
    CareerTest::SetUp();
    GameClock()->PauseTime();
  }

  void GoTo(const std::string& setup) {
    ASSERT_TRUE(Await(Service<IWorldSetupManager>()->LoadSetup(setup, false)));
    Wait(3);
  }

  // Inactive objects are searched too. The first component whose owner has exactly this name is
  // returned, or null if there is none.
  template <class T>
  static Handle<T> Find(std::string_view object) {
    for (const Handle<T>& component : Use<Scenes>().FindComponents<T>(Search::IncludeInactive)) {
      if (component->Owner().Name() == object) {
        return component;
      }
    }
    return nullptr;
  }
};

}  // namespace hg

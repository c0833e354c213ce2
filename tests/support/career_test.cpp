/*
 * Adds a small fixture world to the content, then boots the game and takes its new career through
 * signing, moving in and entering the home scene, so that a test starts with a player who has a
 * club.
 */
#include "career_test.h"

#include "engine/assets/assets.h"
#include "game/core/quest_signals.h"
#include "game/core/time/game_clock.h"
#include "game/economy/house_data.h"
#include "game/football/career_start/selection.h"
#include "game/football/football_system.h"
#include "game/quests/quest_records.h"
#include "game/world/setup/world_setup.h"

namespace hg {

CareerTest::CareerTest() {
  // Under the last folder, which holds what the test itself writes.
  options.contentFolders.insert(options.contentFolders.end() - 1, Fixture("small_world"));
  // The base constructor has already built a context from the old folder list, so a new one is
  // needed to take in the added folder.
  Restart();
}

void CareerTest::SetUp() {
  Boot();
  JoinClub("TR-06");
}

void CareerTest::JoinClub(const std::string& teamId) {
  SignFirstContract({.Name = "Sam Rivers",
                     .LeagueData = FootballDatabase().LeagueTable->GetLeagueFromTeam(teamId),
                     .Positioning = 53,
                     .Shooting = 53,
                     .Dribbling = 52,
                     .Technique = 52,
                     .TeamData = FootballDatabase().TeamTable->Require(teamId)});
  MoveIntoFirstHome(*LoadRequired<HouseData>("Houses/CheapHouse"));
  Await(Service<IWorldSetupManager>()->LoadSetup("HomeScene", false));
  // A new career's clock is paused, and Settle needs it running.
  GameClock()->ResumeTime();
  Settle();
  // His answer is given before the tour is offered.
  if (QuestHistory().IsQuestActive("Tutorial", "Quest_World_FirstFlow")) {
    SendQuestSignal("UI", knowsTheTown ? "Option_2" : "Option_1");
    Frames(2);
  }
}

}  // namespace hg

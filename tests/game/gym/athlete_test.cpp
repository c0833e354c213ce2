#include "engine/render/renderer.h"
#include "engine/scene/object_pool.h"
#include "game/football/football_system.h"
#include "game/football/model_generator.h"
#include "game/football/player_model_manager.h"
#include "game/gym/minigame.h"
#include "game/town/town_test.h"

namespace hg {
namespace {

class AthleteTest : public TownTest {};

// The figure that works out for him in the gym is the body he has in the cut-scenes and the match: the same skin, the
// same haircut in the same colour.
TEST_F(AthleteTest, EachWorkoutsFigureHasThePlayersOwnLooks) {
  const auto skin = [](const GameObject& figure) {
    return figure.FindDescendant("body_low_new")->GetComponent<Renderer>()->Properties().GetColor("_SkinColor").ToHex();
  };
  const auto hair = [](const GameObject& figure) {
    std::string shown;
    for (const Handle<GameObject>& part : FindModelParts(figure, "Hair_")) {
      if (part->IsActiveSelf()) {
        shown += part->Name() + " " + part->GetComponent<Renderer>()->Properties().GetColor("_BaseColor").ToHex();
      }
    }
    return shown;
  };
  GoTo("GymScene");
  const Handle<GameObject> him = FootballSystem().PlayerModelManager().GetPlayerFootballerModel();
  const std::vector<Handle<MinigamePlayer>> athletes =
      Use<Scenes>().FindComponents<MinigamePlayer>(Search::IncludeInactive);
  ASSERT_FALSE(athletes.empty());
  for (const Handle<MinigamePlayer>& athlete : athletes) {
    SCOPED_TRACE(athlete->Owner().Path());
    athlete->BeginStartSequence(0);
    const Handle<GameObject> figure = athlete->Owner().FindDescendant("Figure");
    ASSERT_TRUE(figure);
    EXPECT_EQ(skin(*figure), skin(*him));
    EXPECT_EQ(hair(*figure), hair(*him));
  }
  ObjectPool::Return(him);
}

}  // namespace
}  // namespace hg

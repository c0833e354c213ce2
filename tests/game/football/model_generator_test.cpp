/*
 * Checks the figures that are built for footballers: hair, face, shirt number, and what happens
 * when the club is unknown. Figures go back to the object pool after use, so several tests
 * generate twice and look for traces of the previous footballer. The last test covers which member
 * of a squad stands for the player.
 */
#include "game/football/model_generator.h"

#include "engine/render/renderer.h"
#include "engine/scene/object_pool.h"
#include "game/football/football_system.h"
#include "game/football/player_model_manager.h"
#include "game/football/records/tables.h"
#include "game/football/records/team.h"
#include "support/game_test.h"

namespace hg {
namespace {

class ModelGeneratorTest : public EngineTest {
 protected:
  FootballerTable _footballers;
  TeamTable _teams;
  CoachTable _coaches;
  // Declared after the tables, because members are built in this order and the tables are passed
  // to its constructor.
  FootballSystemModelGenerator _generator{_footballers, _teams, _coaches};
};

TEST_F(ModelGeneratorTest, ShowsTheHairThatTheRecordOrTheIdChoosesAlsoOnAReusedFigure) {
  FootballerData footballer;
  footballer.Id = "abcdef";
  for (const auto& [choice, expected] : {std::pair{0, "Hair_Short"}, {3, "Hair_Quiff"}, {1, ""}, {99, ""}}) {
    footballer.ModelData.HairModel = choice;
    const Handle<GameObject> model = _generator.GenerateFootballerModel(footballer);
    // The names of all active hair parts are joined, so a part left on from the previous case
    // shows up as a longer string. For 1 and 99 no hair part may be active.
    std::string shown;
    for (const Handle<GameObject>& part : FindModelParts(*model, "Hair_")) {
      if (part->IsActiveSelf()) {
        shown += part->Name();
        EXPECT_EQ(part->GetComponent<Renderer>()->Properties().GetColor("_BaseColor").ToHex(), "783421");
      }
    }
    EXPECT_EQ(shown, expected);
    ObjectPool::Return(model);
  }
}

TEST_F(ModelGeneratorTest, AReusedFigureTakesOnlyTheFaceOfItsNewFootballer) {
  FootballerData wideJaw;
  wideJaw.ModelData.BlendShapes = {{"JawWidth", 80}};
  // The first figure goes back with its jaw at 80. The next footballer sets no weights, so the 0
  // below has to come from clearing the old ones.
  ObjectPool::Return(_generator.GenerateFootballerModel(wideJaw));
  const Handle<GameObject> model = _generator.GenerateFootballerModel(FootballerData());
  EXPECT_EQ(model->FindDescendant("head_low")->GetComponent<MeshRenderer>()->GetBlendShapeWeight("JawWidth"), 0);
  ObjectPool::Return(model);
}

TEST_F(ModelGeneratorTest, PutsShirtNumbersOnTheDigitSheet) {
  // A single digit puts the same cell in both places at full scale; two digits take a cell each at
  // 0.945. A number of three digits must still give defined cells.
  for (const auto& [number, cells, scale] :
       {std::tuple{7, Vec4(0, 1, 0, 1), 1.0f}, {10, Vec4(0, 3, 1, 0), 0.945f}, {126, Vec4(0, 0, 2, 2), 0.945f}}) {
    PropertyBlock block;
    FootballSystemModelGenerator::SetFootballerNumberProperties(block, number);
    EXPECT_EQ(Vec4(block.GetFloat("_Number1_X"), block.GetFloat("_Number1_Y"), block.GetFloat("_Number2_X"),
                   block.GetFloat("_Number2_Y")),
              cells);
    EXPECT_EQ(block.GetFloat("_Float"), scale);
  }
}

TEST_F(ModelGeneratorTest, AnUnknownClubStillGivesAFigure) {
  const auto footballer = std::make_shared<FootballerData>();
  // The tables are empty, so no club can be found; the error is logged, yet a model is returned.
  EXPECT_TRUE(_generator.GenerateFootballer(footballer, "nowhere", ModelStyleCombine::Sport).Model);
  EXPECT_TRUE(TakeError("Team is null"));
}

class PlayerModelTest : public GameTest {
 protected:
  void SetUp() override {
    WriteContent("football/player.json", R"({"Footballers": [
      {"Id": "9"}, {"Id": "10"}, {"Id": "b", "Position": "Midfielder"}, {"Id": "a", "Position": "Defender"},
      {"Id": "keeper", "Position": "Goalkeeper"}]})");
    Boot();
  }
};

// Every cut-scene needs someone to stand for the player, whatever his club's squad.
TEST_F(PlayerModelTest, TheModelIsTheFirstForwardOrElseTheFirstFootballer) {
  // The choice follows the Ids in text order, not the shirt numbers: "10" sorts before "9", and
  // "a" before "b" although b wears the lower number. An Id without a record is passed over.
  const std::pair<OrderedMap<int, std::string>, const char*> cases[] = {
      {{{1, "keeper"}, {7, "9"}, {9, "10"}}, "10"},
      {{{1, "keeper"}, {4, "b"}, {5, "a"}}, "a"},
      {{{1, "keeper"}, {2, "unknown"}}, "keeper"},
  };
  const PlayerModelManager& models = FootballSystem().PlayerModelManager();
  for (const auto& [squad, expected] : cases) {
    TeamData team;
    team.Players = squad;
    const std::shared_ptr<FootballerData> chosen = models.GetFirstForwardPlayerFootballer(team);
    ASSERT_TRUE(chosen) << expected;
    EXPECT_EQ(chosen->Id, expected);
  }
  EXPECT_EQ(models.GetFirstForwardPlayerFootballer(TeamData()), nullptr);
}

}  // namespace
}  // namespace hg

/*
 * Checks how face weights get from models to footballers. Fill reads a set of blend shape weights
 * from each model into BlendShapeNameList, and FillFootballerData deals these sets out to the
 * footballers of a JSON table.
 */
#include "game/football/blend_shape_data.h"

#include "engine/assets/assets.h"
#include "engine/reflect/json.h"
#include "support/engine_test.h"

namespace hg {
namespace {

class BlendShapeDataTest : public EngineTest {};

// tests/fixtures/faces has two faces: a wide jaw, and a long nose on a narrower one.
TEST_F(BlendShapeDataTest, EachModelGivesAPairOfItsFaceWeightsThatAreNotZeroAndAModelWithoutAHeadAnEmptyOne) {
  // The fixture goes in just before the last content folder, which keeps its place at the end. The
  // changed options need the Restart.
  options.contentFolders.insert(options.contentFolders.end() - 1, Fixture("faces"));
  Restart();
  FootballerBlendShapeDataSO& data = *LoadRequired<FootballerBlendShapeDataSO>("FootballerBlendShapeData");
  // The headless model stands between the two faces: its empty entry keeps the list in step with
  // the models, so the long nose stays at index 2.
  data.BlendShapeModels.insert(data.BlendShapeModels.begin() + 1, Spawn("{name: Faceless}"));
  data.Fill();
  ASSERT_EQ(data.BlendShapeNameList.size(), 3u);
  EXPECT_EQ(data.BlendShapeNameList[0].BlendShapeDict, (std::map<std::string, float>{{"JawWidth", 60}}));
  EXPECT_TRUE(data.BlendShapeNameList[1].BlendShapeDict.empty());
  EXPECT_EQ(data.BlendShapeNameList[2].BlendShapeDict,
            (std::map<std::string, float>{{"JawWidth", 15}, {"NoseSize", 80}}));
}

TEST_F(BlendShapeDataTest, TheFootballersTakeThePairsInTurnWithAClearHairColourAndKeepTheRest) {
  FootballerBlendShapeDataSO data;
  for (const float jaw : {1, 2, 3}) {
    data.BlendShapeNameList.push_back({{{"JawWidth", jaw}}});
  }
  Value table = ParseJson(R"({"Footballers": [{"Id": "a", "ModelData": {"HairColor": "634220", "HairModel": 2}},
    {"Id": "b"}, {"Id": "c"}, {"Id": "d"}, {"Id": "e"}, {"Id": "f"}, {"Id": "g"}]})");
  data.FillFootballerData(table);
  std::vector<double> jaws;
  for (const Value& footballer : table.At("Footballers").Items()) {
    jaws.push_back(footballer.At("ModelData").At("BlendShapes").At("JawWidth").AsNumber());
    EXPECT_EQ(footballer.At("ModelData").At("HairColor").AsText(), "00000000");
  }
  // Seven footballers share three sets, so the index wraps: the fourth and the seventh start again
  // with set one.
  EXPECT_EQ(jaws, (std::vector<double>{1, 2, 3, 1, 2, 3, 1}));
  EXPECT_EQ(table.At("Footballers").Items()[0].At("ModelData").At("HairModel").AsInteger(), 2);

  // With no sets there is nothing to wrap around; the table must come back without even an empty
  // ModelData.
  FootballerBlendShapeDataSO empty;
  Value untouched = ParseJson(R"({"Footballers": [{"Id": "a"}]})");
  empty.FillFootballerData(untouched);
  EXPECT_EQ(WriteJson(untouched), R"({"Footballers":[{"Id":"a"}]})");
}

}  // namespace
}  // namespace hg

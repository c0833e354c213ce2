#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/reflect/value.h"
#include "engine/scene/game_object.h"

namespace hg {

// The face weights of one model.
struct StringIntPair {
  static void Describe(Type<StringIntPair>& type);

  std::map<std::string, float> BlendShapeDict;
};

// Copies the face blend-shape weights of model templates into the footballer seed file, for those who shape the
// footballers' looks. The tool tools/blend_shapes runs it over the content; the game itself never does.
class FootballerBlendShapeDataSO final : public Asset {
 public:
  static constexpr char kDefaultPath[] = "FootballerBlendShapeData";

  static void Describe(Type<FootballerBlendShapeDataSO>& type);

  // One pair for each model, in order: the weights that are not 0 of the mesh of its descendant "head_low", shape by
  // shape. A model without one gets an empty pair, so that the pairs stay in step with the models.
  void Fill();
  // Gives the footballers of a seed table, in order, the pairs in turn from the first again after the last, with a
  // clear hair colour. Without pairs the table is left as it is.
  void FillFootballerData(Value& table) const;

  std::vector<Handle<GameObject>> BlendShapeModels;
  std::vector<StringIntPair> BlendShapeNameList;
};

}  // namespace hg

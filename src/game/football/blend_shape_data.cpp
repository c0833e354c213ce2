#include "game/football/blend_shape_data.h"

#include "engine/reflect/json.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace hg {

void StringIntPair::Describe(Type<StringIntPair>& type) {
  type.Field("BlendShapeDict", &StringIntPair::BlendShapeDict);
}

void FootballerBlendShapeDataSO::Describe(Type<FootballerBlendShapeDataSO>& type) {
  type.Field("BlendShapeModels", &FootballerBlendShapeDataSO::BlendShapeModels);
  type.Field("BlendShapeNameList", &FootballerBlendShapeDataSO::BlendShapeNameList);
}
HG_REGISTER(FootballerBlendShapeDataSO, Asset)

void FootballerBlendShapeDataSO::Fill() {
  BlendShapeNameList.clear();
  for (const Handle<GameObject>& model : BlendShapeModels) {
    StringIntPair& pair = BlendShapeNameList.emplace_back();
    const Handle<GameObject> head = model ? model->FindDescendant("head_low") : nullptr;
    const Handle<MeshRenderer> face = head ? head->GetComponent<MeshRenderer>() : nullptr;
    if (!face || !face->GetMesh()) {
      continue;
    }
    for (const std::string& name : face->GetMesh()->BlendShapeNames()) {
      if (const float weight = face->GetBlendShapeWeight(name); weight != 0) {
        pair.BlendShapeDict[name] = weight;
      }
    }
  }
}

void FootballerBlendShapeDataSO::FillFootballerData(Value& table) const {
  if (BlendShapeNameList.empty()) {
    return;
  }
  std::size_t next = 0;
  for (Value& footballer : table["Footballers"].Items()) {
    Value& model = footballer["ModelData"];
    model["BlendShapes"] = ToValue(BlendShapeNameList[next].BlendShapeDict, JsonStyle::Plain);
    // Clear, so that the footballer's id chooses his hair.
    model["HairColor"] = "00000000";
    next = (next + 1) % BlendShapeNameList.size();
  }
}

}  // namespace hg

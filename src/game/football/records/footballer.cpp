/*
 * Names the fields of footballers and coaches for reflection and supplies their pictures. Both
 * GetLogo methods load one shared default sprite and do not consult LogoPath, so two footballers
 * always show the same picture.
 */
#include "game/football/records/footballer.h"

#include "engine/assets/assets.h"
#include "engine/render/sprite.h"
#include "game/football/football_system.h"

namespace hg {

void FootballerModelData::Describe(Type<FootballerModelData>& type) {
  type.Field("SkinColor", &FootballerModelData::SkinColor).Field("HairColor", &FootballerModelData::HairColor);
  type.Field("HairModel", &FootballerModelData::HairModel).Field("BeardModel", &FootballerModelData::BeardModel);
  type.Field("BlendShapes", &FootballerModelData::BlendShapes);
}

void FootballerData::Describe(Type<FootballerData>& type) {
  type.Field("Id", &FootballerData::Id).Field("Name", &FootballerData::Name);
  type.Field("LogoPath", &FootballerData::LogoPath).Field("Position", &FootballerData::Position);
  type.Field("Overall", &FootballerData::Overall).Field("ModelData", &FootballerData::ModelData);
}
HG_REGISTER(FootballerData)

std::shared_ptr<Sprite> FootballerData::GetLogo() const {
  return Load<Sprite>("Football/DefaultAssets/logo_player_default");
}

void FootballerData::UpdateDate() const {
  // Const, since the record itself stays as it is: the change is reported for the whole table,
  // with no word of which footballer it was. Edit the record's fields first, then call this.
  FootballDatabase().FootballerTable->UpdateSelf();
}

void CoachData::Describe(Type<CoachData>& type) {
  type.Field("Id", &CoachData::Id).Field("Name", &CoachData::Name).Field("LogoPath", &CoachData::LogoPath);
}
HG_REGISTER(CoachData)

std::shared_ptr<Sprite> CoachData::GetLogo() const {
  return Load<Sprite>("Football/DefaultAssets/logo_coach_default");
}

}  // namespace hg

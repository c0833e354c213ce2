/*
 * Builds the 3D figures of footballers and coaches and dresses footballers in their club's kit. A
 * figure is taken from a pool and given its skin, face, hair and beard at once; the kit follows in
 * a callback that runs when the club's logo has been fetched. Since a pooled figure still carries
 * the looks of its last use, each step sets a value even where the footballer has none. Failures
 * are mostly logged and answered with an empty or undressed result.
 */
#include "game/football/model_generator.h"

#include <array>

#include "engine/assets/assets.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/scene/object_pool.h"
#include "game/core/helpers/random_picks.h"
#include "game/football/records/tables.h"

namespace hg {
namespace {

// These stand in when a footballer has no hair colour of his own.
constexpr std::array kFallbackHairColors = {"#CC9F50", "#634220", "#783421", "#2E2E2E"};
constexpr std::size_t kTeamColorCount = 3;
constexpr float kTwoDigitScale = 0.945f;

// A shape that he does not list goes back to 0, for a figure from the pool keeps the face it had last.
void ApplyBlendShapes(MeshRenderer& renderer, const FootballerModelData& modelData) {
  if (!renderer.GetMesh()) {
    return;
  }
  // The loop runs over the shapes of the mesh and not over his list, so a shape that he lists but
  // this mesh lacks is ignored.
  for (const std::string& name : renderer.GetMesh()->BlendShapeNames()) {
    const auto weight = modelData.BlendShapes.find(name);
    renderer.SetBlendShapeWeight(name, weight == modelData.BlendShapes.end() ? 0 : weight->second);
  }
}

// The part must have a MeshRenderer. It is returned so that the caller can go on to set blend
// shapes on the same part.
MeshRenderer& Tint(GameObject& part, std::initializer_list<std::string_view> properties, Color color) {
  PropertyBlock block;
  for (const std::string_view property : properties) {
    block.SetColor(property, color);
  }
  MeshRenderer& renderer = *part.GetComponent<MeshRenderer>();
  renderer.SetPropertyBlock(std::move(block));
  return renderer;
}

// Shows the part that `choice` names (see FootballerModelData) and hides the others. Null when it names none.
Handle<GameObject> ShowOnePart(const GameObject& model, std::string_view prefix, int choice, std::size_t idLength) {
  const std::vector<Handle<GameObject>> parts = FindModelParts(model, prefix);
  Handle<GameObject> shown;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    // From 2 upwards the choice counts the parts, so 2 shows the first one, while 1 matches none
    // and leaves him without. At 0 or below the length of his id decides: 7 characters and 4 parts
    // give index 3, and the same footballer looks the same each time. With no parts the loop does
    // not run, so the remainder never divides by zero.
    const bool chosen = choice <= 0 ? i == idLength % parts.size() : static_cast<int>(i) == choice - 2;
    parts[i]->SetActive(chosen);
    if (chosen) {
      shown = parts[i];
    }
  }
  return shown;
}

std::shared_ptr<Sprite> UniformMask(TeamData& team, FootballerPosition position) {
  if (std::shared_ptr<Sprite> mask = team.GetUniformRGBMask(position, 0)) {
    return mask;
  }
  // A club without a mask gets a default kit, with one for keepers and one for the rest.
  LogError("Team Uniform RGB Mask is null, using default");
  const DefaultSprites& defaults = Use<DefaultSprites>();
  return position == FootballerPosition::Goalkeeper ? defaults.GaolkeeperUniformSprite : defaults.PlayerUniformSprite;
}

std::shared_ptr<Texture> TextureOf(const std::shared_ptr<Sprite>& sprite) {
  return sprite ? sprite->texture : nullptr;
}

}  // namespace

void FootballModelGeneratorBaseModelContainer::Describe(Type<FootballModelGeneratorBaseModelContainer>& type) {
  using Self = FootballModelGeneratorBaseModelContainer;
  // The keys in content start with a small letter, unlike the members.
  type.Field("baseFootballerPrefab", &Self::BaseFootballerPrefab).Field("baseCoachPrefab", &Self::BaseCoachPrefab);
  type.Field("baseGoalKeeperPrefab", &Self::BaseGoalKeeperPrefab);
}
HG_REGISTER(FootballModelGeneratorBaseModelContainer, Asset)

FootballSystemModelGenerator::FootballSystemModelGenerator(FootballerTable& footballerTable, TeamTable& teamTable,
                                                           CoachTable& coachTable)
    : _footballerTable(footballerTable),
      _teamTable(teamTable),
      _coachTable(coachTable),
      _baseModelContainer(LoadRequired<FootballModelGeneratorBaseModelContainer>("FootballBaseModelContainer")) {}

FootballSystemModelGenerator::Generated FootballSystemModelGenerator::GenerateFootballer(
    const FootballerPointer& footballerData, ModelStyleCombine style) const {
  if (!footballerData) {
    // The overload for a known club deals with the missing footballer, so the error is logged in
    // one place.
    return GenerateFootballer(footballerData, {}, style);
  }
  // Players pairs a shirt number with a footballer's id, so he is searched for by the second part.
  const auto isHim = [&footballerData](const auto& entry) { return entry.second == footballerData->Id; };
  for (const auto& [id, team] : _teamTable.TeamDictionary) {
    if (!team) {
      LogError("Team Table is null");
    } else if (std::ranges::any_of(team->Players, isHim)) {
      return GenerateFootballer(footballerData, id, style);
    }
  }
  // A footballer who is in no club still gets his figure, only without a kit.
  return {footballerData, GenerateFootballerModel(*footballerData)};
}

FootballSystemModelGenerator::Generated FootballSystemModelGenerator::GenerateFootballer(
    const FootballerPointer& footballerData, const std::string& teamId, ModelStyleCombine /*style*/) const {
  if (!footballerData) {
    LogError("Generated model is null");
    return {};
  }
  const Handle<GameObject> model = GenerateFootballerModel(*footballerData);
  // The kit depends on the logo, so the figure that is returned may not be wearing it yet.
  DressInKit(model, *footballerData, teamId);
  return {footballerData, model};
}

void FootballSystemModelGenerator::DressInKit(Handle<GameObject> model, const FootballerData& footballer,
                                              const std::string& teamId) const {
  if (const std::shared_ptr<TeamData> team = _teamTable.Get(teamId)) {
    // The number is looked up now and handed to the callback, which then needs neither the tables
    // nor the footballer.
    const int number = GetFootballerNumber(teamId, footballer.Id);
    team->GetLogo(OnLogoSpriteLoad(footballer.Position, std::move(model), team, number));
  } else {
    LogError("Team is null");
  }
}

FootballSystemModelGenerator::Generated FootballSystemModelGenerator::GenerateFootballer(
    const std::string& teamId, FootballerPosition position, ModelStyleCombine style) const {
  const std::shared_ptr<TeamData> team = _teamTable.Get(teamId);
  if (!team) {
    return {};
  }
  std::vector<FootballerPointer> candidates;
  for (const auto& [number, id] : team->Players) {
    // Ids that the table does not know are left out, as are footballers in other positions.
    if (FootballerPointer footballer = _footballerTable.Get(id); footballer && footballer->Position == position) {
      candidates.push_back(std::move(footballer));
    }
  }
  // With nobody in that position, both the data and the figure come back empty.
  return candidates.empty() ? Generated() : GenerateFootballer(GetRandom(candidates), teamId, style);
}

Handle<GameObject> FootballSystemModelGenerator::GenerateFootballerModel(const FootballerData& footballerData) const {
  const bool isKeeper = footballerData.Position == FootballerPosition::Goalkeeper;
  // Keepers have a prefab of their own; the parts that GiveLooks looks up by name must exist in
  // both.
  const Handle<GameObject> model = ObjectPool::Spawn(isKeeper ? _baseModelContainer->BaseGoalKeeperPrefab
                                                              : _baseModelContainer->BaseFootballerPrefab);
  GiveLooks(*model, footballerData);
  return model;
}

// Every hair and beard takes his colour, the one shown too, so that a figure that copies a part from this one (the
// player's own walking body wears one haircut) has it in his colour.
void FootballSystemModelGenerator::GiveLooks(GameObject& model, const FootballerData& footballerData) {
  const FootballerModelData& looks = footballerData.ModelData;
  Tint(*model.FindDescendant("body_low_new"), {"_SkinColor"}, looks.SkinColor);
  ApplyBlendShapes(Tint(*model.FindDescendant("head_low"), {"_SkinColor"}, looks.SkinColor), looks);

  const std::size_t idLength = footballerData.Id.size();
  // A clear colour means that none was set. The id length then picks one, so 6 characters give
  // index 2 and he keeps the same colour every time.
  const Color hairColor = looks.HairColor == Color::Clear()
                              ? *Color::Parse(kFallbackHairColors[idLength % kFallbackHairColors.size()])
                              : Color(looks.HairColor);
  for (const Handle<GameObject>& hair : FindModelParts(model, "Hair_")) {
    Tint(*hair, {"_Color", "_BaseColor"}, hairColor);
  }
  ShowOnePart(model, "Hair_", looks.HairModel, idLength);
  for (const Handle<GameObject>& beard : FindModelParts(model, "Beard_")) {
    // The beard takes the same shape weights as the head, so that it follows the form of the face.
    ApplyBlendShapes(Tint(*beard, {"_BaseColor"}, hairColor), looks);
  }
  ShowOnePart(model, "Beard_", looks.BeardModel, idLength);
}

FootballSystemDataModelTuple<CoachData> FootballSystemModelGenerator::GenerateCoach(const std::string& teamId,
                                                                                    ModelStyleCombine /*style*/) const {
  const std::shared_ptr<TeamData> team = _teamTable.Get(teamId);
  // The figure is spawned even when the club is unknown; only the coach's data is null then.
  return {team ? _coachTable.Get(team->Coach) : nullptr, ObjectPool::Spawn(_baseModelContainer->BaseCoachPrefab)};
}

// The result is 0 both when the club is missing or empty and when he is not in it, so a caller
// cannot tell these from a real number 0. The log does: the first is an error, the second a
// warning.
int FootballSystemModelGenerator::GetFootballerNumber(const std::string& teamId,
                                                      const std::string& footballerId) const {
  const std::shared_ptr<TeamData> team = _teamTable.Get(teamId);
  if (!team || team->Players.empty()) {
    LogError("Team Data is null or has no players");
    return 0;
  }
  for (const auto& [number, id] : team->Players) {
    if (id == footballerId) {
      return number;
    }
  }
  LogWarning("Footballer {} not found in team {}", footballerId, teamId);
  return 0;
}

void FootballSystemModelGenerator::SetFootballerNumberProperties(PropertyBlock& propertyBlock, int footballerNo) {
  // A single digit fills both places with the same digit at full scale: 7 gives 7 and 7. For 23
  // the first place gets 2, the second gets 3, and both are drawn slightly smaller.
  const bool oneDigit = std::abs(footballerNo) <= 9;
  const Vec2 ones = MapDigitToUV(footballerNo % 10);
  const Vec2 tens = oneDigit ? ones : Vec2(MapDigitToUV(footballerNo / 10));
  propertyBlock.SetFloat("_Float", oneDigit ? 1 : kTwoDigitScale);
  propertyBlock.SetFloat("_Number1_X", tens.x);
  propertyBlock.SetFloat("_Number1_Y", tens.y);
  propertyBlock.SetFloat("_Number2_X", ones.x);
  propertyBlock.SetFloat("_Number2_Y", ones.y);
}

// The sheet is laid out like a telephone's keys, counted from the bottom row.
Vec2i FootballSystemModelGenerator::MapDigitToUV(int digit) {
  // The 0 sits in the middle of the bottom row, as on a telephone. Anything else that is not a
  // digit from 1 to 9 gets the bottom left cell.
  if (digit < 1 || digit > 9) {
    return {digit == 0 ? 1 : 0, 0};
  }
  // Row 3 is the top one: 1 is at {0, 3}, 5 at {1, 2} and 9 at {2, 1}.
  return {(digit - 1) % 3, 3 - (digit - 1) / 3};
}

LogoCallback FootballSystemModelGenerator::OnLogoSpriteLoad(FootballerPosition position, Handle<GameObject> model,
                                                            std::shared_ptr<TeamData> team, int footballerNo) {
  // The callback may run long after the caller has returned, so it owns copies of all it needs:
  // the club is kept alive by its pointer, while the figure is held by a handle and may be gone.
  return [position, model, team = std::move(team), footballerNo](std::shared_ptr<Sprite> logo) {
    if (!model) {
      LogWarning("Model was destroyed before logo callback completed");
      return;
    }
    // The handle can still be valid while the figure is already being taken down, which the test
    // above does not catch.
    if (model->IsBeingDestroyed()) {
      LogWarning("Model reference is null in callback");
      return;
    }
    if (!logo) {
      LogError("Team Logo is null, using default");
      logo = Use<DefaultSprites>().TeamLogoSprite;
    }
    PropertyBlock block;
    block.SetTexture("_TeamLogo", TextureOf(logo));
    block.SetTexture("_MainTex", TextureOf(UniformMask(*team, position)));
    block.SetColor("_NumberColor", team->VisualData.NumberColor);
    const auto& colors = team->VisualData.Uniform.Color;
    // All three colours are written each time. A club that lists two gets white as its third, so
    // no colour remains from an earlier kit.
    for (std::size_t i = 0; i < kTeamColorCount; ++i) {
      block.SetColor(fmt::format("_TeamColor{}", i + 1), i < colors.size() ? Color(colors[i]) : Color::White());
    }
    SetFootballerNumberProperties(block, footballerNo);

    const Handle<GameObject> uniform = model->FindDescendant("uni");
    if (!uniform) {
      LogError("Uniform child 'uni' not found");
    } else if (const Handle<Renderer> renderer = uniform->GetComponent<Renderer>()) {
      renderer->SetPropertyBlock(std::move(block));
    } else {
      LogError("Renderer component not found on uniform child");
    }
  };
}

// The parts come in the order in which the model is visited. ShowOnePart counts along that order,
// so rearranging the parts of a prefab changes which hair or beard a stored choice shows.
std::vector<Handle<GameObject>> FindModelParts(const GameObject& model, std::string_view prefix) {
  std::vector<Handle<GameObject>> parts;
  model.Visit([&parts, prefix](GameObject& object) {
    if (object.Name().starts_with(prefix)) {
      parts.emplace_back(&object);
    }
  });
  return parts;
}

}  // namespace hg

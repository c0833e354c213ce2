#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/game_object.h"
#include "game/football/records/footballer.h"
#include "game/football/records/logos.h"

namespace hg {

class CoachTable;
class FootballerTable;
class PropertyBlock;
class TeamData;
class TeamTable;

// Both give the same model.
enum class ModelStyleCombine { Sport, Casual };

template <class T>
struct FootballSystemDataModelTuple {
  std::shared_ptr<const T> Data;
  Handle<GameObject> Model;
};

class FootballModelGeneratorBaseModelContainer final : public Asset {
 public:
  static void Describe(Type<FootballModelGeneratorBaseModelContainer>& type);

  Handle<GameObject> BaseFootballerPrefab;
  Handle<GameObject> BaseGoalKeeperPrefab;
  Handle<GameObject> BaseCoachPrefab;
};

// Turns records into figures. They come from the ObjectPool, and returning them is the caller's business.
class FootballSystemModelGenerator {
 public:
  using Generated = FootballSystemDataModelTuple<FootballerData>;
  using FootballerPointer = std::shared_ptr<const FootballerData>;

  FootballSystemModelGenerator(FootballerTable& footballerTable, TeamTable& teamTable, CoachTable& coachTable);

  // In the kit of the first club that lists him; undressed when none does.
  Generated GenerateFootballer(const FootballerPointer& footballerData, ModelStyleCombine style) const;
  // The kit is complete once the club's logo has loaded.
  Generated GenerateFootballer(const FootballerPointer& footballerData, const std::string& teamId,
                               ModelStyleCombine style) const;
  // A random one of that position; empty when the club has none.
  Generated GenerateFootballer(const std::string& teamId, FootballerPosition position, ModelStyleCombine style) const;
  Handle<GameObject> GenerateFootballerModel(const FootballerData& footballerData) const;
  // Gives a figure, generated or a scene's own, his skin, face, hair and beard.
  static void GiveLooks(GameObject& model, const FootballerData& footballerData);
  // Puts a figure that was not generated, such as a scene's own, in a footballer's kit of his club.
  void DressInKit(Handle<GameObject> model, const FootballerData& footballer, const std::string& teamId) const;
  FootballSystemDataModelTuple<CoachData> GenerateCoach(const std::string& teamId, ModelStyleCombine style) const;

  // 0 when he is not in that club.
  int GetFootballerNumber(const std::string& teamId, const std::string& footballerId) const;
  static void SetFootballerNumberProperties(PropertyBlock& propertyBlock, int footballerNo);
  // The digit's cell in the shirt-number sheet.
  static Vec2i MapDigitToUV(int digit);

 private:
  static LogoCallback OnLogoSpriteLoad(FootballerPosition position, Handle<GameObject> model,
                                       std::shared_ptr<TeamData> team, int footballerNo);

  FootballerTable& _footballerTable;
  TeamTable& _teamTable;
  CoachTable& _coachTable;
  std::shared_ptr<FootballModelGeneratorBaseModelContainer> _baseModelContainer;
};

// The descendants whose names begin with the prefix ("Hair_"), depth first.
std::vector<Handle<GameObject>> FindModelParts(const GameObject& model, std::string_view prefix);

}  // namespace hg

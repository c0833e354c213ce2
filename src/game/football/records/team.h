#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/ordered_map.h"
#include "game/football/records/footballer.h"
#include "game/football/records/logos.h"

namespace hg {

class Image;

struct UniformData {
  static void Describe(Type<UniformData>& type);

  void SetPlayerUniforms(std::vector<std::shared_ptr<Sprite>> uniforms) { PlayerUniforms = std::move(uniforms); }
  void SetGoalKeeperUniforms(std::vector<std::shared_ptr<Sprite>> uniforms) {
    GoalKeeperUniforms = std::move(uniforms);
  }

  // The colours of the mask's red, green and blue.
  std::vector<HexColor> Color;
  std::vector<std::string> Player;
  std::vector<std::string> GoalKeeper;
  // Not saved.
  std::vector<std::shared_ptr<Sprite>> PlayerUniforms;
  std::vector<std::shared_ptr<Sprite>> GoalKeeperUniforms;
};

struct TeamVisualData {
  static void Describe(Type<TeamVisualData>& type);

  HexColor Color;
  // Also the club's second colour, where a screen needs one.
  HexColor NumberColor;
  UniformData Uniform;
};

struct TeamStatData {
  static void Describe(Type<TeamStatData>& type);

  float OverallPower = 0;
};

// What the club pays when nothing is negotiated.
struct TeamContractData {
  static void Describe(Type<TeamContractData>& type);

  int BaseSalary = 0;
  int BaseBonus = 0;
  int SignOnFee = 0;
  int MatchBonus = 0;
  int ContractLength = 1;
};

struct TeamPlayerGoalPair {
  std::string TeamId;
  // Null stands for the player himself.
  std::shared_ptr<FootballerData> Player;
  int Goals = 0;
};

class TeamData {
 public:
  static void Describe(Type<TeamData>& type);

  // In the order of Players, without ids that the footballer table lacks.
  std::vector<std::shared_ptr<FootballerData>> GetFootballerDatas() const;
  std::shared_ptr<FootballerData> GetBestFootballer(FootballerPosition position) const;
  // 1 to 5, in halves.
  float GetStarAmount() const;
  // Estimates who scored the club's goals: by position, then by strength. Footballers without a goal are left out.
  std::vector<TeamPlayerGoalPair> DistributeGoals(int goals) const;
  // Holds only the id and the name.
  std::shared_ptr<TeamData> Clone() const;

  void GetLogo(const LogoCallback& onGet) const;
  // If the image is given another club before this one's logo has loaded, the late logo is dropped.
  void SetLogoImage(Image* image) const;
  std::shared_ptr<Sprite> GetUniformRGBMask(FootballerPosition position, int index);
  void LoadAllUniformRGBMasks();

  std::string Id;
  std::string Name;
  std::optional<std::string> LogoPath;
  TeamVisualData VisualData;
  TeamStatData StatData;
  std::string Coach;
  TeamContractData ContractData;
  // Footballer ids by shirt number.
  OrderedMap<int, std::string> Players;

 private:
  CachedLogo _logo;
  bool _masksLoaded = false;
};

}  // namespace hg

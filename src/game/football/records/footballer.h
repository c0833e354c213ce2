#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/base/math.h"
#include "engine/reflect/enum.h"
#include "game/core/helpers/serializable_values.h"

namespace hg {

class Sprite;

enum class FootballerPosition { Forward, Midfielder, Defender, Goalkeeper };
HG_ENUM(FootballerPosition, Forward, Midfielder, Defender, Goalkeeper)

struct FootballerModelData {
  static void Describe(Type<FootballerModelData>& type);

  HexColor SkinColor;
  // Clear lets the footballer's id choose.
  HexColor HairColor;
  // 0 lets the id choose, 1 is none, n is part n - 1.
  int HairModel = 0;
  int BeardModel = 0;
  std::map<std::string, float> BlendShapes;
};

struct FootballerData {
  static void Describe(Type<FootballerData>& type);

  std::shared_ptr<Sprite> GetLogo() const;
  // Marks the footballer table as changed.
  void UpdateDate() const;
  bool operator==(const FootballerData& other) const { return Id == other.Id; }

  std::string Id;
  std::string Name;
  std::string LogoPath;
  FootballerPosition Position = FootballerPosition::Forward;
  int Overall = 0;
  FootballerModelData ModelData;
};

struct CoachData {
  static void Describe(Type<CoachData>& type);

  std::shared_ptr<Sprite> GetLogo() const;

  std::string Id;
  std::string Name;
  std::string LogoPath;
};

}  // namespace hg

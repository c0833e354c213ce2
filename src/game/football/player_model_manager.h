#pragma once

#include <memory>

#include "engine/base/object.h"

namespace hg {

struct FootballerData;
class GameObject;
class TeamData;

// Builds the footballer who stands for the player in cut-scenes and previews.
class PlayerModelManager {
 public:
  // A new object in the kit of the player's club, or of any club while he has none.
  Handle<GameObject> GetPlayerFootballerModel() const;
  // A scene's own figure of him, as in the gym, with his looks and in the same kit; left as it is while he has no
  // club.
  void DressAsPlayer(Handle<GameObject> figure) const;
  // The forward whose id sorts first; for a club without forwards, the footballer whose id does.
  std::shared_ptr<FootballerData> GetFirstForwardPlayerFootballer(const TeamData& team) const;
  Handle<GameObject> Setup(const std::shared_ptr<FootballerData>& footballer) const;
};

}  // namespace hg

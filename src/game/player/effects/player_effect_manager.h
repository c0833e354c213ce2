#pragma once

#include <memory>

#include "game/player/effects/effect.h"

namespace hg {

class LowStatEffectController;
class PlayerStatManager;

// Restores a career's effects, keeps them saved and watches the needs for low-stat effects.
class PlayerEffectManager final : public Object {
 public:
  explicit PlayerEffectManager(PlayerStatManager& statManager);
  ~PlayerEffectManager() override;

  hg::EffectController& EffectController() { return _effectController; }
  void Dispose();

 private:
  hg::EffectController _effectController;
  std::unique_ptr<LowStatEffectController> _lowStatEffectController;
};

}  // namespace hg

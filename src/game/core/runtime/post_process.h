#pragma once

#include "engine/base/object.h"
#include "game/core/services.h"

namespace hg {

// Screen effects that others may ask for at any time.
class IPostProcessManager {
 public:
  virtual ~IPostProcessManager() = default;

  virtual void ResetChromaticAbberation() = 0;
  virtual void SetChromaticAbberation(float value) = 0;
  virtual void StartBlink(float duration, float value) = 0;
  virtual void ResetBlink() = 0;
};

// The game's look has none of these effects, so the requests change nothing.
class PostProcessManager final : public Object, public IPostProcessManager, public IManager {
 public:
  void ResetChromaticAbberation() override {}
  void SetChromaticAbberation(float /*value*/) override {}
  void StartBlink(float /*duration*/, float /*value*/) override {}
  void ResetBlink() override {}
};

}  // namespace hg

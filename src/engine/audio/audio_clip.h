#pragma once

#include "engine/assets/asset.h"
#include "engine/audio/sound_recipe.h"
#include "engine/audio/wav.h"

namespace hg {

// A sound: a recipe in content/sounds, or a .wav file there.
class AudioClip final : public Asset, public SoundRecipe {
 public:
  static void Describe(Type<AudioClip>& type);

  AudioClip() = default;
  explicit AudioClip(Samples recording);

  // In seconds.
  float Length() const { return _length; }
  // A recipe is synthesised on every call, so only a sound device asks, and once.
  Samples Render() const;

 private:
  void CheckRecipe();

  Samples _recording;
  float _length = 0;
};

}  // namespace hg

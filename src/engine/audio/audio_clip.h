#pragma once

#include <optional>

#include "engine/assets/asset.h"
#include "engine/assets/assets.h"
#include "engine/audio/sound_recipe.h"
#include "engine/audio/wav.h"

namespace hg {

// A sound: a recipe in content/sounds, or a .wav file there.
class AudioClip final : public Asset, public SoundRecipe {
 public:
  static void Describe(Type<AudioClip>& type);

  AudioClip() = default;
  explicit AudioClip(Samples recording);
  // A recording kept in its file until it is played, which `length` seconds of `recording` stand for meanwhile.
  AudioClip(ContentFile file, const Samples& recording);

  // In seconds.
  float Length() const { return _length; }
  // A recipe is synthesised, and a file decoded, on every call, so only a sound device asks, and once.
  Samples Render() const;

 private:
  void CheckRecipe();

  Samples _recording;
  std::optional<ContentFile> _file;
  float _length = 0;
};

}  // namespace hg

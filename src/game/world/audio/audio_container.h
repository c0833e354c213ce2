#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"
#include "game/world/audio/audio_data.h"

namespace hg {

enum class PlayType { Random, Shuffle, Sequential };

using AudioClipVolumePair = ClipData;

// Clips and the order to play them in. Everything that uses one container shares that order.
class AudioContainer final : public Asset {
 public:
  static void Describe(Type<AudioContainer>& type);

  // Null when the container is empty.
  const AudioClipVolumePair* GetPair();
  // Null when there is none. A random container has no past: asking it is an Error.
  const AudioClipVolumePair* GetPreviousPair();
  float Volume() const { return _volume; }

  // Plays one of this container's pairs in place of whatever the source was playing.
  void Play(const AudioClipVolumePair& pair, AudioSource& source) const;

 private:
  bool HasClips() const;
  int PopShuffled();

  float _volume = 1;
  PlayType _playType = PlayType::Random;
  std::vector<AudioClipVolumePair> _audioClips;
  int _currentIndex = 0;
  std::vector<int> _indexStack;
};

}  // namespace hg

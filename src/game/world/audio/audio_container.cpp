/*
 * Picks the next clip of a list and puts it on a source. GetPair and GetPreviousPair move
 * _currentIndex according to the play type and return a pointer into _audioClips, which the caller
 * hands to Play. Both ask HasClips first, since the modulo and the indexing need at least one
 * clip.
 */
#include "game/world/audio/audio_container.h"

#include <numeric>

#include "engine/assets/assets.h"
#include "engine/base/random.h"

namespace hg {

HG_ENUM(PlayType, Random, Shuffle, Sequential)

void AudioContainer::Describe(Type<AudioContainer>& type) {
  type.Field("volume", &AudioContainer::_volume).Field("playType", &AudioContainer::_playType);
  type.Field("audioClips", &AudioContainer::_audioClips);
}
HG_REGISTER(AudioContainer, Asset)

const AudioClipVolumePair* AudioContainer::GetPair() {
  if (!HasClips()) {
    return nullptr;
  }
  const int count = static_cast<int>(_audioClips.size());
  switch (_playType) {
    case PlayType::Random:
      _currentIndex = Rng().Range(0, count);
      break;
    case PlayType::Shuffle:
      _currentIndex = PopShuffled();
      break;
    case PlayType::Sequential:
      // Wraps at the end: with three clips, index 2 is followed by (2 + 1) % 3 = 0.
      _currentIndex = (_currentIndex + 1) % count;
      break;
  }
  return &_audioClips[_currentIndex];
}

const AudioClipVolumePair* AudioContainer::GetPreviousPair() {
  if (!HasClips()) {
    return nullptr;
  }
  const int count = static_cast<int>(_audioClips.size());
  if (_playType == PlayType::Random) {
    Fail("Previous functionality not supported for this play type");
  }
  if (_playType == PlayType::Sequential) {
    // Adding count first keeps the left side of % from going negative: with three clips, index 0
    // gives (0 + 3 - 1) % 3 = 2.
    _currentIndex = (_currentIndex + count - 1) % count;
  } else if (_indexStack.size() >= 2) {
    std::swap(_currentIndex, _indexStack.back());
  } else {
    if (!_indexStack.empty()) {
      _indexStack.push_back(_currentIndex);
    }
    return nullptr;
  }
  return &_audioClips[_currentIndex];
}

void AudioContainer::Play(const AudioClipVolumePair& pair, AudioSource& source) const {
  source.clip = pair.clip;
  source.volume = pair.volume * _volume;
  source.Play();
}

bool AudioContainer::HasClips() const {
  if (_audioClips.empty()) {
    LogWarning("No audio clips in the container");
  }
  return !_audioClips.empty();
}

// Refills the stack with 0 to n - 1 in random order once it is empty, then takes from the back.
// The last index of one filling may equal the first of the next.
int AudioContainer::PopShuffled() {
  if (_indexStack.empty()) {
    _indexStack.resize(_audioClips.size());
    std::iota(_indexStack.begin(), _indexStack.end(), 0);
    Rng().Shuffle(_indexStack);
  }
  const int index = _indexStack.back();
  _indexStack.pop_back();
  return index;
}

}  // namespace hg

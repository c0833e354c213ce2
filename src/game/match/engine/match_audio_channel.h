#pragma once

#include <string>
#include <string_view>

#include "engine/base/object.h"
#include "engine/reflect/enum.h"

namespace hg {

class GameAudioSource;

enum class MatchAudioChannelType { Ambience, SFX };
HG_ENUM(MatchAudioChannelType, Ambience, SFX)

// Holds one pooled audio source, and drops requests that follow each other too closely. Its clips must be one-shots,
// or the source goes back to the pool after the first.
class MatchAudioChannel {
 public:
  MatchAudioChannel(std::string id, float minDelay);
  MatchAudioChannel(const MatchAudioChannel&) = delete;
  MatchAudioChannel& operator=(const MatchAudioChannel&) = delete;
  ~MatchAudioChannel();

  bool RequestPlay(std::string_view clipId);
  double LastPlayedTime() const { return _lastPlayedTime; }

 private:
  float _minAudioDelay;
  Handle<GameAudioSource> _audioSource;
  double _lastPlayedTime = 0;
};

}  // namespace hg

/*
 * Plays clips through one source, taken from the audio manager at construction and returned at
 * destruction.
 */
#include "game/match/engine/match_audio_channel.h"

#include "engine/base/time.h"
#include "game/core/services.h"
#include "game/world/audio/audio_manager.h"
#include "game/world/audio/game_audio_source.h"

namespace hg {

MatchAudioChannel::MatchAudioChannel(std::string id, float minDelay) : _minAudioDelay(minDelay) {
  if (const auto audio = FindService<IAudioManager>()) {
    _audioSource = audio->GetAudioSource(std::move(id));
  }
}

MatchAudioChannel::~MatchAudioChannel() {
  if (_audioSource) {
    _audioSource->ReturnToPool();
  }
}

bool MatchAudioChannel::RequestPlay(std::string_view clipId) {
  // A gap equal to the delay is still too short: at 0.5, a request after 0.5 is dropped.
  if (Time::Now() - _lastPlayedTime <= _minAudioDelay) {
    return false;
  }
  _lastPlayedTime = Time::Now();
  if (_audioSource) {
    _audioSource->PlayAudio(clipId);
  }
  return true;
}

}  // namespace hg

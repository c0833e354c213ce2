/*
 * Plays clips from containers, one after another or for a door, and starts or aligns several
 * speakers at once. AudioSequencer and MultipleAudioSourceSyncPlayer watch their sources in
 * OnUpdate and start the next clip when they find them silent. The schedule component acts once,
 * in OnStart, and the sync component moves its slaves to the master's position at each update.
 * Missing setup is mostly met with a logged warning and no sound.
 */
#include "game/world/audio/audio_components.h"

#include "engine/assets/assets.h"
#include "engine/base/random.h"
#include "engine/base/time.h"

namespace hg {
namespace {

constexpr double kScheduleLeadSeconds = 0.1;
// The number of updates skipped between two checks, so the check itself runs on every 21st.
constexpr int kTickInterval = 20;

void ScheduleTogether(const std::vector<Handle<AudioSource>>& sources, const std::shared_ptr<AudioClip>& clip) {
  for (const Handle<AudioSource>& source : sources) {
    source->clip = clip;
    // Asks for a start slightly ahead: at 12.0 seconds, the source is due at 12.1. Unscaled time
    // keeps this independent of the game's time scale.
    source->PlayScheduled(Time::UnscaledNow() + kScheduleLeadSeconds);
  }
}

}  // namespace

void AudioSequencer::Describe(Type<AudioSequencer>& type) {
  type.Field("audioSource", &AudioSequencer::_audioSource).Field("container", &AudioSequencer::_container);
  type.Field("isOn", &AudioSequencer::_isOn);
  type.Method("Play", &AudioSequencer::Play).Method("PlayPrevious", &AudioSequencer::PlayPrevious);
  type.Method("Set", &AudioSequencer::Set);
}
HG_REGISTER(AudioSequencer, Component)

void AudioSequencer::OnUpdate() {
  // A source that has fallen silent is the cue for the next clip, so playing on needs no end
  // callback.
  if (_isOn && !(_audioSource && _audioSource->IsPlaying())) {
    Play();
  }
}

void AudioSequencer::Play() {
  if (const AudioClipVolumePair* pair = Validate()) {
    _container->Play(*pair, *_audioSource);
  }
}

void AudioSequencer::PlayPrevious() {
  if (!Validate()) {
    return;
  }
  // Happens before the previous clip is looked up, so without one the source stays stopped; a
  // sequencer that is on then starts a clip at its next update.
  _audioSource->Stop();
  if (const AudioClipVolumePair* pair = _container->GetPreviousPair()) {
    _container->Play(*pair, *_audioSource);
  } else {
    LogWarning("No previous audio clip available");
  }
}

void AudioSequencer::Set(bool on) {
  // Cuts off the current clip either way. Switched on, the next update finds the source silent and
  // starts afresh; switched off, it stays silent until someone calls Play or PlayPrevious.
  _audioSource->Stop();
  _isOn = on;
}

// Answers the pair to play, or null when nothing can be played. A container that yields no pair
// gives null without a warning from here.
const AudioClipVolumePair* AudioSequencer::Validate() {
  if (!_container) {
    LogWarning("No container assigned");
    return nullptr;
  }
  const AudioClipVolumePair* pair = _container->GetPair();
  if (pair && !_audioSource) {
    LogWarning("No audio source assigned");
    return nullptr;
  }
  return pair;
}

void DoorAudioComponent::Describe(Type<DoorAudioComponent>& type) {
  type.Field("audioSource", &DoorAudioComponent::_audioSource);
  type.Field("openContainer", &DoorAudioComponent::_openContainer);
  type.Field("closeContainer", &DoorAudioComponent::_closeContainer);
  type.Method("PlayOpen", &DoorAudioComponent::PlayOpen).Method("PlayClose", &DoorAudioComponent::PlayClose);
}
HG_REGISTER(DoorAudioComponent, Component)

void DoorAudioComponent::PlayFrom(AudioContainer* container) {
  // A door without a container, a pair or a clip stays silent, with nothing logged here.
  const AudioClipVolumePair* pair = container ? container->GetPair() : nullptr;
  if (pair && pair->clip) {
    LogInfo("Playing sound {}", pair->clip->AssetName());
    container->Play(*pair, *_audioSource);
  }
}

// The three below are for places with several speakers; no shipped scene has those yet.

void AudioScheduleComponent::Describe(Type<AudioScheduleComponent>& type) {
  type.Field("audioClip", &AudioScheduleComponent::_audioClip);
  type.Field("audioClips", &AudioScheduleComponent::_audioClips);
  type.Field("audioSources", &AudioScheduleComponent::_audioSources);
}
HG_REGISTER(AudioScheduleComponent, Component)

void AudioScheduleComponent::OnStart() {
  if (!_audioClip) {
    LogWarning("No audio clip assigned");
    return;
  }
  if (_audioSources.empty()) {
    LogWarning("No audio sources assigned");
    return;
  }
  if (!_audioClips.empty()) {
    // A filled list replaces the single clip by a random pick. Range must leave out its upper
    // bound: three clips allow 0, 1 and 2.
    _audioClip = _audioClips[Rng().Range(0, static_cast<int>(_audioClips.size()))];
  }
  ScheduleTogether(_audioSources, _audioClip);
}

void AudioSyncComponent::Describe(Type<AudioSyncComponent>& type) {
  type.Field("master", &AudioSyncComponent::_master).Field("slaves", &AudioSyncComponent::_slaves);
  type.Field("syncAtStart", &AudioSyncComponent::_syncAtStart);
  type.Method("Sync", &AudioSyncComponent::Sync).Method("StopSync", &AudioSyncComponent::StopSync);
}
HG_REGISTER(AudioSyncComponent, Component)

void AudioSyncComponent::OnStart() {
  if (_syncAtStart) {
    Sync();
  }
}

void AudioSyncComponent::Sync() {
  if (!_master) {
    LogWarning("No master audio source assigned");
  } else if (_slaves.empty()) {
    LogWarning("No slave audio sources assigned");
  } else {
    // Only raises the flag; the seeking is done in OnUpdate. A failed check leaves the flag as it
    // was.
    _isSyncing = true;
  }
}

void AudioSyncComponent::OnUpdate() {
  for (const Handle<AudioSource>& slave : _slaves) {
    // Tested anew at each update, so a master or slave that is not set is passed over while the
    // others go on.
    if (_isSyncing && _master && slave) {
      slave->Seek(_master->PlaybackTime());
    }
  }
}

void MultipleAudioSourceSyncPlayer::Describe(Type<MultipleAudioSourceSyncPlayer>& type) {
  type.Field("sources", &MultipleAudioSourceSyncPlayer::_sources);
  type.Field("clips", &MultipleAudioSourceSyncPlayer::_clips);
}
HG_REGISTER(MultipleAudioSourceSyncPlayer, Component)

void MultipleAudioSourceSyncPlayer::OnStart() {
  if (_sources.empty() || _clips.empty()) {
    LogWarning("No audio sources or clips assigned.");
    // Leaves _firstSource unset, which keeps OnUpdate from reaching the modulo with an empty
    // _clips.
    return;
  }
  _currentClipIndex = Rng().Range(0, static_cast<int>(_clips.size()));
  _firstSource = _sources.front();
  ScheduleTogether(_sources, _clips[_currentClipIndex]);
}

void MultipleAudioSourceSyncPlayer::OnUpdate() {
  if (++_tick <= kTickInterval) {
    return;
  }
  _tick = 0;
  // The first source speaks for all of them, as they were given the same clip together. The end is
  // noticed up to 21 updates late, which at 60 a second is about 0.35 seconds, and the scheduling
  // lead comes on top.
  if (_firstSource && !_firstSource->IsPlaying()) {
    // Goes through the clips in order from the random first one and wraps round: with three clips,
    // 2 is followed by 0.
    _currentClipIndex = (_currentClipIndex + 1) % static_cast<int>(_clips.size());
    ScheduleTogether(_sources, _clips[_currentClipIndex]);
  }
}

}  // namespace hg

/*
 * Keeps a list of voices, moves each along by unscaled time in the late update, and has the sound
 * device follow. Starting a sound only adds a voice to the list; Advance starts it on the device
 * at a later update. Silence gives the device's voice back, so it must run before a voice is
 * erased, or the sound would play on with nobody holding its id.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/assets.h"
#include "engine/audio/audio_engine.h"
#include "engine/base/time.h"

namespace hg {
namespace {

// A voice that is stopped this close to its end rings out instead of being cut.
constexpr float kRingOutSeconds = 0.12f;
// Seeking by less than this would only crackle.
constexpr float kSmallestSeek = 0.03f;

}  // namespace

void AudioSource::Describe(Type<AudioSource>& type) {
  type.Field("clip", &AudioSource::clip).Field("output", &AudioSource::output);
  type.Field("volume", &AudioSource::volume).Field("pitch", &AudioSource::pitch);
  type.Field("loop", &AudioSource::loop).Field("playOnAwake", &AudioSource::playOnAwake);
  type.Field("spatialBlend", &AudioSource::spatialBlend).Field("rolloff", &AudioSource::rolloff);
  type.Field("minDistance", &AudioSource::minDistance).Field("maxDistance", &AudioSource::maxDistance);
  type.Method("Play", &AudioSource::Play).Method("Stop", &AudioSource::Stop);
}
HG_REGISTER(AudioSource, Component)

void AudioSource::OnEnable() {
  if (playOnAwake) {
    Play();
  }
}

void AudioSource::Play() {
  PlayScheduled(0);
}

void AudioSource::PlayScheduled(double moment) {
  // At most one voice is not a one-shot, which PlaybackTime and Seek rely on to find it. The old
  // one goes even if `clip` is null and nothing replaces it.
  if (const auto playing = std::ranges::find(_voices, false, &Voice::isOneShot); playing != _voices.end()) {
    Silence(*playing);
    _voices.erase(playing);
  }
  Add({.clip = clip, .startsAt = moment});
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> sound, float volumeScale) {
  Add({.clip = std::move(sound), .isOneShot = true, .volumeScale = volumeScale});
}

void AudioSource::Add(Voice voice) {
  if (!voice.clip || !IsActiveAndEnabled()) {
    return;
  }
  // A new sound lifts the pause for the whole source, so voices paused earlier go on too.
  _paused = false;
  // The voice is moved into the list next, so the event needs a pointer of its own, which also
  // keeps the clip alive while handlers run.
  const auto started = voice.clip;
  _voices.push_back(std::move(voice));
  Use<AudioEngine>().ClipStarted.Raise(*started);
}

void AudioSource::Stop() {
  // Pausing first silences every voice while its id is still known.
  Pause();
  _voices.clear();
  _paused = false;
}

void AudioSource::Pause() {
  _paused = true;
  for (Voice& voice : _voices) {
    // The voice keeps its time and stays listed, so after UnPause the next Advance starts it again
    // from there.
    Silence(voice);
  }
}

float AudioSource::PlaybackTime() const {
  const auto voice = std::ranges::find(_voices, false, &Voice::isOneShot);
  return voice == _voices.end() ? 0 : voice->time;
}

void AudioSource::Seek(float seconds) {
  const auto voice = std::ranges::find(_voices, false, &Voice::isOneShot);
  if (voice == _voices.end()) {
    return;
  }
  // A silenced voice is started afresh at the new time by the next Advance. A smaller step only
  // corrects the count and leaves the device playing.
  if (std::abs(seconds - voice->time) > kSmallestSeek) {
    Silence(*voice);
  }
  voice->time = Clamp(seconds, 0, voice->clip->Length());
}

void AudioSource::OnLateUpdate() {
  // The index moves on only past a voice that stays, since erasing brings the next one into its
  // place.
  for (std::size_t index = 0; !_paused && index < _voices.size();) {
    if (Advance(_voices[index])) {
      ++index;
    } else {
      Silence(_voices[index]);
      _voices.erase(_voices.begin() + static_cast<std::ptrdiff_t>(index));
    }
  }
}

bool AudioSource::Advance(Voice& voice) {
  AudioOutput* device = Use<AudioEngine>().Output();
  voice.loops = loop && !voice.isOneShot;
  // A voice still waiting for its moment stays in the list. The update that starts it adds no
  // time, so counting begins with the next one.
  if (!voice.isSounding) {
    voice.isSounding = Time::UnscaledNow() >= voice.startsAt;
    if (voice.isSounding && device) {
      voice.id = device->Start(voice.clip, voice.time, SettingsOf(voice));
    }
    return true;
  }
  voice.time += Time::UnscaledDelta() * pitch;
  if (voice.loops) {
    voice.time = Repeat(voice.time, voice.clip->Length());
  }
  // Without a device, or when it had no voice left, the id stays kNoVoice, and the voice is still
  // timed to its end unheard.
  if (voice.id != AudioOutput::kNoVoice) {
    device->Update(voice.id, SettingsOf(voice));
  }
  return voice.time < voice.clip->Length();
}

void AudioSource::Silence(Voice& voice) const {
  voice.isSounding = false;
  // Clearing the id at once makes a second call harmless, as when Stop follows Pause.
  const AudioOutput::VoiceId id = std::exchange(voice.id, AudioOutput::kNoVoice);
  if (id == AudioOutput::kNoVoice) {
    return;
  }
  AudioOutput& device = *Use<AudioEngine>().Output();
  // One second of clip stopped at 0.95 has 0.05 left, so it rings out. A voice that ended by
  // itself has nothing left and is released too. A looping one must be stopped, as it would never
  // end unattended.
  if (!voice.loops && voice.clip->Length() - voice.time < kRingOutSeconds) {
    device.Release(id);
  } else {
    device.Stop(id);
  }
}

VoiceSettings AudioSource::SettingsOf(const Voice& voice) const {
  const AudioEngine& engine = Use<AudioEngine>();
  VoiceSettings settings{.gain = volume * voice.volumeScale, .pitch = pitch, .loop = voice.loops};
  if (engine.mixer) {
    settings.gain *= engine.mixer->GainOf(output);
  }
  if (spatialBlend > 0 && engine.listener) {
    const GameObject& ears = engine.listener->Owner();
    const Vec3 offset = Owner().Position() - ears.Position();
    // Half a blend with an attenuation of 0.2 gives a factor of 0.6.
    settings.gain *= Lerp(1.0f, Attenuation(glm::length(offset)), spatialBlend);
    settings.direction = Lerp(kForward, Normalized(ears.InverseTransformDirection(offset)), spatialBlend);
  }
  return settings;
}

float AudioSource::Attenuation(float distance) const {
  if (distance <= minDistance) {
    return 1;
  }
  // With distances 1 and 100, a sound 10 away plays at 0.1 when logarithmic and at about 0.91 when
  // linear. The logarithmic one falls no further than 0.01, however far away it is.
  return rolloff == AudioRolloff::Linear ? 1 - InverseLerp(minDistance, maxDistance, distance)
                                         : minDistance / std::min(distance, maxDistance);
}

}  // namespace hg

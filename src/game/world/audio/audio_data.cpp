/*
 * Turns authored audio settings into values for the mixer, the preferences and the sources. An
 * AudioGroupSetting receives its mixer in Init, and SetVolume and ClearVolumeData rely on that
 * having run. Volumes arrive as linear slider values and are kept in decibels, while GameClip
 * copies its settings and one variant onto a source without starting it.
 */
#include "game/world/audio/audio_data.h"

#include <cmath>

#include "engine/assets/assets.h"
#include "engine/assets/preferences.h"
#include "engine/audio/audio_engine.h"
#include "engine/base/random.h"

namespace hg {

// The clamp keeps negative input from log10, where it would give NaN; 0.1 gives -20, and 0 gives
// minus infinity. Exactly 0 dB, from a slider of 1, becomes kFullVolumeDecibels, which converts
// back to about 0.994.
float SliderToDecibels(float sliderValue) {
  const float decibels = 20 * std::log10(std::max(sliderValue, 0.0f));
  return decibels == 0 ? kFullVolumeDecibels : decibels;
}

float DecibelsToSlider(float decibels) {
  return std::pow(10.0f, decibels / 20);
}

void AudioGroupSetting::Describe(Type<AudioGroupSetting>& type) {
  type.Field("name", &AudioGroupSetting::_name).Shorthand().Field("maxVolume", &AudioGroupSetting::_maxVolume);
  type.Field("dontSetVolumeOnStart", &AudioGroupSetting::_dontSetVolumeOnStart);
}

void AudioGroupSetting::Init(std::shared_ptr<AudioMixer> mixer) {
  _mixer = std::move(mixer);
  auto& preferences = Use<Preferences>();
  // The first run saves the mixer's own value, or 0 if it has none; after that the saved value
  // wins. It is read even when the mixer is left alone, so SliderValue reflects it.
  if (!preferences.HasKey(VolumeKey())) {
    preferences.SetFloat(VolumeKey(), _mixer->GetFloat(VolumeKey()).value_or(0));
  }
  _volume = preferences.GetFloat(VolumeKey());
  if (!_dontSetVolumeOnStart) {
    _mixer->SetFloat(VolumeKey(), _volume);
  }
}

void AudioGroupSetting::SetVolume(float sliderValue) {
  _volume = SliderToDecibels(sliderValue);
  _mixer->SetFloat(VolumeKey(), _volume);
  Use<Preferences>().SetFloat(VolumeKey(), _volume);
}

// The saved preference and _volume stay, so SliderValue does not change here.
void AudioGroupSetting::ClearVolumeData() {
  _mixer->ClearFloat(VolumeKey());
}

void ClipData::Describe(Type<ClipData>& type) {
  type.Field("clip", &ClipData::clip).Shorthand().Field("volume", &ClipData::volume);
}

void GameClip::Describe(Type<GameClip>& type) {
  type.Field("name", &GameClip::name).Field("isPlayOneShot", &GameClip::isPlayOneShot);
  type.Field("isLoop", &GameClip::isLoop).Field("soundGroup", &GameClip::soundGroup);
  type.Field("clips", &GameClip::clips).Field("pitch", &GameClip::pitch);
  type.Field("spatialBlend", &GameClip::spatialBlend).Field("volumeRolloff", &GameClip::volumeRolloff);
  type.Field("minDistance", &GameClip::minDistance).Field("maxDistance", &GameClip::maxDistance);
}

void GameClip::ApplyClipSetting(AudioSource& source, float volumeFactor) const {
  const int count = static_cast<int>(clips.size());
  // Without variants the clip is null, which makes GameAudioSource::PlayAudio return before
  // playing.
  const ClipData variant = count == 0 ? ClipData{} : clips[count == 1 ? 0 : Rng().Range(0, count)];
  source.output = soundGroup;
  source.clip = variant.clip;
  source.loop = isLoop;
  // A variant at 0.5 with a factor of 0.5 plays at 0.25.
  source.volume = variant.volume * volumeFactor;
  source.pitch = pitch;
  source.spatialBlend = spatialBlend;
  source.rolloff = volumeRolloff;
  source.minDistance = minDistance;
  source.maxDistance = maxDistance;
}

void ClipGroupData::Describe(Type<ClipGroupData>& type) {
  type.Field("name", &ClipGroupData::name).Field("clips", &ClipGroupData::clips);
}

void AudioManagerData::Describe(Type<AudioManagerData>& type) {
  type.Field("mainMixer", &AudioManagerData::mainMixer).Field("clipGroups", &AudioManagerData::clipGroups);
  type.Field("maxMainVolume", &AudioManagerData::maxMainVolume);
  type.Field("audioGroupSettings", &AudioManagerData::audioGroupSettings);
  type.Field("soundPoolInitSize", &AudioManagerData::soundPoolInitSize);
  type.Field("soundPoolMaxSize", &AudioManagerData::soundPoolMaxSize);
}
HG_REGISTER(AudioManagerData, Asset)

}  // namespace hg

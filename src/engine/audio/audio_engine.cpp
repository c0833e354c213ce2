/*
 * Turns mixer parameters into gain factors and opens the sound device that audio sources share. A
 * value set at run time is kept apart from the authored groups, under the group's name, and wins
 * until it is cleared. Decibels stay decibels until GainOf turns their sum into one factor.
 */
#include "engine/audio/audio_engine.h"

#include <algorithm>
#include <cmath>

#include "engine/base/context.h"
#include "engine/reflect/type.h"

namespace hg {

void AudioMixerGroup::Describe(Type<AudioMixerGroup>& type) {
  type.Field("name", &AudioMixerGroup::name).Shorthand().Field("decibels", &AudioMixerGroup::decibels);
}

void AudioMixer::Describe(Type<AudioMixer>& type) {
  type.Field("groups", &AudioMixer::_groups);
}
HG_REGISTER(AudioMixer, Asset)

std::optional<float> AudioMixer::GetFloat(const std::string& parameter) const {
  const AudioMixerGroup* group = FindByParameter(parameter);
  return group ? std::optional(DecibelsOf(*group)) : std::nullopt;
}

void AudioMixer::SetFloat(const std::string& parameter, float decibels) {
  if (const AudioMixerGroup* group = FindByParameter(parameter)) {
    // Stored under the group's name, not the parameter's, because DecibelsOf looks it up by group.
    _overrides[group->name] = decibels;
  } else {
    LogWarning("The audio mixer has no parameter \"{}\".", parameter);
  }
}

void AudioMixer::ClearFloat(const std::string& parameter) {
  if (const AudioMixerGroup* group = FindByParameter(parameter)) {
    _overrides.erase(group->name);
  }
}

float AudioMixer::GainOf(std::string_view group) const {
  float decibels = 0;
  for (const AudioMixerGroup& candidate : _groups) {
    // The first group counts for every sound, and just once when it is itself the group asked for.
    // With the first at -6 and the named one at -4, the sum is -10 decibels, a factor of about
    // 0.32. With no groups the factor is 1.
    if (&candidate == &_groups.front() || candidate.name == group) {
      decibels += DecibelsOf(candidate);
    }
  }
  return std::pow(10.0f, decibels / 20);
}

float AudioMixer::DecibelsOf(const AudioMixerGroup& group) const {
  const auto found = _overrides.find(group.name);
  return found == _overrides.end() ? group.decibels : found->second;
}

const AudioMixerGroup* AudioMixer::FindByParameter(const std::string& parameter) const {
  const auto found =
      std::ranges::find(_groups, parameter, [](const AudioMixerGroup& group) { return group.name + "Volume"; });
  return found == _groups.end() ? nullptr : &*found;
}

HG_REGISTER(AudioListener, Component)

void AudioListener::OnEnable() {
  Use<AudioEngine>().listener = this;
}

AudioEngine::AudioEngine() {
  if (App().Options().headless) {
    return;
  }
  _output = OpenSoundDevice();
  if (!_output) {
    LogWarning("There is no sound device; the game plays in silence.");
  }
}

}  // namespace hg

#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/audio/audio_output.h"
#include "engine/scene/component.h"

namespace hg {

struct AudioMixerGroup {
  static void Describe(Type<AudioMixerGroup>& type);

  std::string name;
  float decibels = 0;
};

// The volume groups. The first is the master, through which all the others play. Each exposes its volume, in
// decibels, as the parameter that is its name followed by "Volume".
class AudioMixer final : public Asset {
 public:
  static void Describe(Type<AudioMixer>& type);

  // The value set last, or else the authored one; nothing for an unknown parameter.
  std::optional<float> GetFloat(const std::string& parameter) const;
  void SetFloat(const std::string& parameter, float decibels);
  // Goes back to the authored value.
  void ClearFloat(const std::string& parameter);

  // The factor on a sound that plays in this group. An unknown group plays through the master alone.
  float GainOf(std::string_view group) const;

 private:
  float DecibelsOf(const AudioMixerGroup& group) const;
  const AudioMixerGroup* FindByParameter(const std::string& parameter) const;

  std::vector<AudioMixerGroup> _groups;
  std::map<std::string, float> _overrides;  // By group name.
};

// The ears: 3D sounds are heard from the listener that was enabled last.
class AudioListener final : public Component {
 protected:
  void OnEnable() override;
};

// What all audio sources share: Use<AudioEngine>().
class AudioEngine final : public Object {
 public:
  // Opens the sound device, unless the game runs headless.
  AudioEngine();

  // Null while the game runs in silence.
  AudioOutput* Output() const { return _output.get(); }
  // Only before anything plays.
  void SetOutput(std::unique_ptr<AudioOutput> output) { _output = std::move(output); }

  std::shared_ptr<AudioMixer> mixer;
  Handle<AudioListener> listener;
  // Raised with or without a device.
  Event<const AudioClip&> ClipStarted;

 private:
  std::unique_ptr<AudioOutput> _output;
};

}  // namespace hg

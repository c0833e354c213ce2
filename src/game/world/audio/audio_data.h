#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"

namespace hg {

class AudioMixer;

inline constexpr float kFullVolumeDecibels = -0.05f;

// Sliders are linear; the mixer and the preferences hold decibels.
float SliderToDecibels(float sliderValue);
float DecibelsToSlider(float decibels);

// One volume group of the mixer, remembered in the preferences.
class AudioGroupSetting {
 public:
  static void Describe(Type<AudioGroupSetting>& type);

  void Init(std::shared_ptr<AudioMixer> mixer);
  const std::string& Name() const { return _name; }
  float MaxSliderValue() const { return DecibelsToSlider(_maxVolume); }
  float SliderValue() const { return DecibelsToSlider(_volume); }
  void SetVolume(float sliderValue);
  // Hands the group's volume back to the mixer.
  void ClearVolumeData();

 private:
  // The mixer's parameter and the key in the preferences.
  std::string VolumeKey() const { return _name + "Volume"; }

  std::string _name;
  float _maxVolume = 0;
  bool _dontSetVolumeOnStart = false;
  float _volume = 0;
  std::shared_ptr<AudioMixer> _mixer;
};

struct ClipData {
  static void Describe(Type<ClipData>& type);

  std::shared_ptr<AudioClip> clip;
  float volume = 1;
};

// A sound that the game plays by name: interchangeable variants with shared settings.
struct GameClip {
  static void Describe(Type<GameClip>& type);

  // Sets the source up with a variant picked at random.
  void ApplyClipSetting(AudioSource& source, float volumeFactor) const;

  std::string name;
  bool isPlayOneShot = false;
  bool isLoop = false;
  std::string soundGroup = "SFX";
  std::vector<ClipData> clips;
  float pitch = 1;
  float spatialBlend = 0;
  AudioRolloff volumeRolloff = AudioRolloff::Logarithmic;
  float minDistance = 10;
  float maxDistance = 100;
};

struct ClipGroupData {
  static void Describe(Type<ClipGroupData>& type);

  std::string name;
  std::vector<std::shared_ptr<GameClip>> clips;
};

class AudioManagerData final : public Asset {
 public:
  static constexpr int kUnlimited = -1;

  static void Describe(Type<AudioManagerData>& type);

  std::shared_ptr<AudioMixer> mainMixer;
  std::vector<ClipGroupData> clipGroups;
  float maxMainVolume = 0;
  std::vector<AudioGroupSetting> audioGroupSettings;
  int soundPoolInitSize = 0;
  int soundPoolMaxSize = kUnlimited;
};

}  // namespace hg

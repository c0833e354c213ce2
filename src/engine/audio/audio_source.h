#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/reflect/enum.h"
#include "engine/scene/component.h"

namespace hg {

enum class AudioRolloff { Logarithmic, Linear };
HG_ENUM(AudioRolloff, Logarithmic, Linear)

// Plays clips from its object's place. It counts real time itself, so it behaves the same with no sound device.
// Disabling it stops it.
class AudioSource final : public Component {
 public:
  static void Describe(Type<AudioSource>& type);

  // Starts `clip` from its beginning.
  void Play();
  // The same, once Time::UnscaledNow reaches the moment; the source counts as playing meanwhile.
  void PlayScheduled(double moment);
  // Plays over whatever is playing already.
  void PlayOneShot(std::shared_ptr<AudioClip> sound, float volumeScale = 1);
  void Stop();
  void Pause();
  void UnPause() { _paused = false; }
  bool IsPlaying() const { return !_paused && !_voices.empty(); }

  // Seconds into `clip`.
  float PlaybackTime() const;
  void Seek(float seconds);

  std::shared_ptr<AudioClip> clip;
  std::string output = "SFX";  // A group of the mixer.
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool playOnAwake = false;
  float spatialBlend = 0;  // From 0, the same everywhere, to 1, placed in the world.
  AudioRolloff rolloff = AudioRolloff::Logarithmic;
  float minDistance = 1;
  float maxDistance = 100;

 private:
  struct Voice {
    std::shared_ptr<AudioClip> clip;
    bool isOneShot = false;
    float volumeScale = 1;
    double startsAt = 0;
    float time = 0;
    bool loops = false;
    bool isSounding = false;
    AudioOutput::VoiceId id = AudioOutput::kNoVoice;
  };

  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void OnLateUpdate() override;

  void Add(Voice voice);
  // Answers false once the voice has ended.
  bool Advance(Voice& voice);
  void Silence(Voice& voice) const;
  VoiceSettings SettingsOf(const Voice& voice) const;
  float Attenuation(float distance) const;

  std::vector<Voice> _voices;
  bool _paused = false;
};

}  // namespace hg

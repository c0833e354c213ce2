#pragma once

#include <memory>

#include "engine/base/math.h"

namespace hg {

class AudioClip;

// How one voice should sound right now.
struct VoiceSettings {
  float gain = 1;
  float pitch = 1;
  bool loop = false;
  Vec3 direction{};  // From the listener, in the listener's space; zero plays in both ears alike.
};

// Where sound goes. It only follows: all timing is kept by the audio sources.
class AudioOutput {
 public:
  using VoiceId = unsigned;
  static constexpr VoiceId kNoVoice = 0;

  virtual ~AudioOutput() = default;

  // Answers kNoVoice when the device has none left.
  virtual VoiceId Start(const std::shared_ptr<AudioClip>& clip, float fromSeconds, const VoiceSettings& settings) = 0;
  virtual void Update(VoiceId voice, const VoiceSettings& settings) = 0;
  virtual void Stop(VoiceId voice) = 0;
  // Lets the voice play to its end unattended; the device runs a little behind the game.
  virtual void Release(VoiceId voice) = 0;
};

// The machine's default sound device, or null when it has none.
std::unique_ptr<AudioOutput> OpenSoundDevice();

}  // namespace hg

#include "engine/audio/audio_clip.h"

#include "engine/assets/assets.h"

namespace hg {
namespace {

constexpr int kSynthesisRate = 24'000;

std::shared_ptr<Asset> LoadWavFile(const ContentFile& file) {
  std::optional<Samples> samples = DecodeWav(file.ReadBytes());
  if (!samples || samples->values.empty()) {
    Fail("{} is not a WAV file that can be played.", file.DisplayName());
  }
  // Decoded here only to find fault with it: most sounds are not played in a while, or at all without a sound device.
  return std::make_shared<AudioClip>(file, *samples);
}
HG_AT_STARTUP(Assets::AddFormat(".wav", LoadWavFile))

// A file that was sound when it was loaded and is damaged or gone when it plays is heard as a moment of silence.
Samples Decoded(const ContentFile& file) {
  std::optional<Samples> samples;
  try {
    samples = DecodeWav(file.ReadBytes());
  } catch (const Error& failure) {
    LogError("{}", failure.what());
  }
  if (!samples || samples->values.empty()) {
    LogError("{} can no longer be played.", file.DisplayName());
    return {kSynthesisRate, {0.0f}};
  }
  return std::move(*samples);
}

}  // namespace

void AudioClip::Describe(Type<AudioClip>& type) {
  type.Base<SoundRecipe>().AfterRead(&AudioClip::CheckRecipe).MayBeMissing();
}
HG_REGISTER(AudioClip, Asset)

AudioClip::AudioClip(Samples recording)
    : _recording(std::move(recording)),
      _length(static_cast<float>(_recording.values.size()) / static_cast<float>(_recording.rate)) {}

AudioClip::AudioClip(ContentFile file, const Samples& recording)
    : _file(std::move(file)),
      _length(static_cast<float>(recording.values.size()) / static_cast<float>(recording.rate)) {}

Samples AudioClip::Render() const {
  if (_file) {
    return Decoded(*_file);
  }
  return _recording.values.empty() ? Samples{kSynthesisRate, Synthesise(kSynthesisRate)} : _recording;
}

void AudioClip::CheckRecipe() {
  if (const std::string fault = FindFault(); !fault.empty()) {
    Fail("In this sound {}.", fault);
  }
  _length = Duration();
}

}  // namespace hg

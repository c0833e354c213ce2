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
  return std::make_shared<AudioClip>(std::move(*samples));
}
HG_AT_STARTUP(Assets::AddFormat(".wav", LoadWavFile))

}  // namespace

void AudioClip::Describe(Type<AudioClip>& type) {
  type.Base<SoundRecipe>().AfterRead(&AudioClip::CheckRecipe).MayBeMissing();
}
HG_REGISTER(AudioClip, Asset)

AudioClip::AudioClip(Samples recording)
    : _recording(std::move(recording)),
      _length(static_cast<float>(_recording.values.size()) / static_cast<float>(_recording.rate)) {}

Samples AudioClip::Render() const {
  return _recording.values.empty() ? Samples{kSynthesisRate, Synthesise(kSynthesisRate)} : _recording;
}

void AudioClip::CheckRecipe() {
  if (const std::string fault = FindFault(); !fault.empty()) {
    Fail("In this sound {}.", fault);
  }
  _length = Duration();
}

}  // namespace hg

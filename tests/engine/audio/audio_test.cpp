/*
 * Checks sound at three points: the samples that a clip renders, the errors that bad sound files
 * give, and what a playing source tells the output device. The first two look only at rendered
 * samples or at a failed load. For the last, a fake device is handed to the engine and keeps the
 * settings of the voices now playing; a test moves the game on by frames and then reads that map.
 * One source also runs with no device plugged in, to show that playback keeps its own time.
 */
#include <cmath>

#include "engine/assets/assets.h"
#include "engine/audio/audio_engine.h"
#include "engine/audio/audio_source.h"
#include "engine/base/time.h"
#include "support/engine_test.h"

namespace hg {
namespace {

// A device that only remembers what it is playing.
class RecordingOutput final : public AudioOutput {
 public:
  // The number is raised before it is used, so the first voice is already one past kNoVoice.
  VoiceId Start(const std::shared_ptr<AudioClip>& /*clip*/, float fromSeconds, const VoiceSettings& settings) override {
    startedFrom = fromSeconds;
    voices[++_lastVoice] = settings;
    return _lastVoice;
  }
  // at() throws for a voice that was not started or has been given back, so such an update fails
  // the test instead of adding an entry.
  void Update(VoiceId voice, const VoiceSettings& settings) override { voices.at(voice) = settings; }
  void Stop(VoiceId voice) override { voices.erase(voice); }
  void Release(VoiceId voice) override { voices.erase(voice); }

  std::map<VoiceId, VoiceSettings> voices;
  float startedFrom = 0;

 private:
  VoiceId _lastVoice = kNoVoice;
};

class AudioTest : public EngineTest {
 protected:
  AudioTest() { WriteContent("sounds/tone.yaml", "{$type: AudioClip, peak: 0.5, layers: [{notes: A4, length: 1}]}"); }

  // The engine owns the device. The cast holds because Output() is read straight after the engine
  // was given a RecordingOutput.
  RecordingOutput& PlugInDevice() {
    Use<AudioEngine>().SetOutput(std::make_unique<RecordingOutput>());
    return static_cast<RecordingOutput&>(*Use<AudioEngine>().Output());
  }
};

TEST_F(AudioTest, ARecipeHasItsPitchPeakAndLengthAlsoThroughAWavFile) {
  WriteContent("sounds/recorded.wav", EncodeWav(LoadRequired<AudioClip>("tone")->Render()));
  const auto clip = LoadRequired<AudioClip>("recorded");
  const std::vector<float> samples = clip->Render().values;
  int cycles = 0;
  // Counts where the wave rises through zero, once a cycle: A4 is 440 Hz, so one second holds
  // about 440.
  for (std::size_t i = 1; i < samples.size(); ++i) {
    cycles += samples[i - 1] < 0 && samples[i] >= 0;
  }
  EXPECT_NEAR(cycles, 440, 2);
  EXPECT_NEAR(std::ranges::max(samples), 0.5f, 0.01f);
  EXPECT_FLOAT_EQ(clip->Length(), 1);

  // The file is read again when the clip is played: damaged since, it plays as silence and says so.
  WriteContent("sounds/recorded.wav", "RIFF1234WAVEfmt ");
  EXPECT_EQ(std::ranges::max(clip->Render().values), 0);
  EXPECT_TRUE(TakeError("sounds/recorded.wav can no longer be played"));
  EXPECT_FLOAT_EQ(clip->Length(), 1);
}

TEST_F(AudioTest, BrokenSoundsAreErrors) {
  // In order: H is no note name, 9000 repeats at a step of 100 come to 900000, a clip has no
  // layers, and a WAV file stops at the name of its first chunk.
  const char* const files[][2] = {
      {"sounds/broken.yaml", "{$type: AudioClip, layers: [{notes: C4 H4}]}"},
      {"sounds/endless.yaml", "{$type: AudioClip, layers: [{repeat: 9000, step: 100}]}"},
      {"sounds/empty.yaml", "{$type: AudioClip}"},
      {"sounds/cut.wav", "RIFF1234WAVEfmt "},
  };
  for (const auto& [file, text] : files) {
    WriteContent(file, text);
    EXPECT_NE(FailureOf([&] { Load<AudioClip>(std::filesystem::path(file).stem().string()); }), "") << file;
  }
}

TEST_F(AudioTest, EveryShippedEffectIsAudibleAndEndsWithoutAClick) {
  const auto clips = LoadAll<AudioClip>("sfx");
  ASSERT_FALSE(clips.empty());
  for (const auto& clip : clips) {
    const std::vector<float> samples = clip->Render().values;
    EXPECT_TRUE(std::ranges::all_of(samples, [](float sample) { return std::abs(sample) <= 1; })) << clip->AssetPath();
    EXPECT_GT(std::ranges::max(samples), 0.05f) << clip->AssetPath();
    // Stopping far from zero is heard as a click. A looping clip is let off.
    EXPECT_TRUE(clip->loop > 0 || std::abs(samples.back()) < 0.02f) << clip->AssetPath();
  }
}

TEST_F(AudioTest, ASourceKeepsRealTimeWithoutADevice) {
  const auto source = Spawn("AudioSource: {clip: tone, pitch: 2, playOnAwake: true}")->GetComponent<AudioSource>();
  // At pitch 2 the one-second tone lasts half a second, and a time scale of 0 must not hold it up.
  // After 15 + 12 = 27 unpaused frames it still plays, after 35 it has ended; the 120 paused
  // frames must not count.
  Time::SetScale(0);
  Frames(15);
  source->Pause();
  Frames(120);
  source->UnPause();
  Frames(12);
  EXPECT_TRUE(source->IsPlaying());
  Frames(8);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, AMissingClipIsLoggedOnceAndTheRestPlaysOn) {
  RecordingOutput& device = PlugInDevice();
  const char* const speakers = R"({children: [{AudioSource: {clip: nowhere, playOnAwake: true}},
    {AudioSource: {clip: tone, playOnAwake: true}}]})";
  Spawn(speakers);
  EXPECT_TRUE(TakeError("there is no AudioClip at \"nowhere\""));
  Spawn(speakers);
  Frames();
  EXPECT_FALSE(TakeError("nowhere"));
  EXPECT_EQ(device.voices.size(), 2u);
}

TEST_F(AudioTest, TheDeviceFollowsMixerDistancePauseAndDestruction) {
  RecordingOutput& device = PlugInDevice();
  WriteContent("resources/mixer.yaml", "{$type: AudioMixer, groups: [Main, SFX, Music]}");
  const auto mixer = Use<AudioEngine>().mixer = LoadRequired<AudioMixer>("mixer");
  mixer->SetFloat("MainVolume", -20);
  mixer->SetFloat("MusicVolume", -INFINITY);
  Spawn("{rotation: [0, 180, 0], AudioListener: {}}");
  const auto object =
      Spawn("{position: [4, 0, 0], AudioSource: {clip: tone, loop: true, spatialBlend: 1, minDistance: 2}}");
  const auto source = object->GetComponent<AudioSource>();

  source->Play();
  Wait(1.5f);
  ASSERT_EQ(device.voices.size(), 1u);
  // -20 dB is a factor of 10^(-20/20) = 0.1, and distance 4 with a minDistance of 2 gives 2/4 =
  // 0.5.
  EXPECT_NEAR(device.voices.begin()->second.gain, 0.1f * 0.5f, 1e-4);
  // The listener is turned half round, so a source on the world's +x side is at its left.
  EXPECT_NEAR(device.voices.begin()->second.direction.x, -1, 1e-4);

  source->Pause();
  EXPECT_TRUE(device.voices.empty());
  source->output = "Music";
  source->UnPause();
  Frames();
  // 1.5 seconds into a one-second loop is 0.5. The pause gave the old voice back, so a new one has
  // to start there.
  EXPECT_NEAR(device.startedFrom, 0.5f, 0.05f);
  EXPECT_EQ(device.voices.begin()->second.gain, 0);

  Destroy(object);
  Frames();
  EXPECT_TRUE(device.voices.empty());
}

}  // namespace
}  // namespace hg

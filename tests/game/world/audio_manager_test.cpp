/*
 * Runs the audio manager on small content files of its own, so that clip lengths, mixer levels and
 * pool limits are known. The fixture writes the files, registers the manager, creates the pool
 * root and collects the name of each clip that starts in one string. The tests read that string
 * for what was played, and ask the manager for sources to see whether the pool has one free.
 */
#include "engine/assets/assets.h"
#include "engine/audio/audio_engine.h"
#include "game/world/audio/audio_components.h"
#include "game/world/audio/audio_pool.h"
#include "support/engine_test.h"

namespace hg {
namespace {

class AudioManagerTest : public EngineTest {
 protected:
  AudioManagerTest() {
    // The three clips are the same one-second tone under different names, so timings match while
    // starts can be told apart.
    WriteContent("sounds/tones.yaml", R"(
$type: AudioClip
assets: {a: &tone {layers: [{length: 1}]}, b: *tone, c: *tone})");
    WriteContent("resources/AudioManagerData.yaml", R"(
$type: AudioManagerData
mainMixer: {groups: [Main, {name: SFX, decibels: -6}]}
audioGroupSettings: [SFX]
soundPoolInitSize: 4
soundPoolMaxSize: 6
clipGroups:
  - clips:
      - {name: Plain, clips: [tones/a]}
      - {name: Loop, isLoop: true, clips: [tones/a]}
      - {name: Shot, isPlayOneShot: true, clips: [tones/a]})");
    Start();
  }

  // Kept apart from the constructor because the restart test has to register the manager and
  // subscribe again.
  void Start() {
    ServiceLocator::Instance().RegisterService<IAudioManager>(std::make_shared<AudioManager>());
    AudioManager::CreatePoolRoot();
    Frames();
    Use<AudioEngine>().ClipStarted.Subscribe(&App(), [this](const AudioClip& clip) { played += clip.AssetName(); });
  }

  static IAudioManager& Audio() { return *Service<IAudioManager>(); }

  std::string played;
};

TEST_F(AudioManagerTest, VolumesAreCheckedAndSurviveARestart) {
  // -6 decibels is a gain of 10^(-6/20), about 0.5.
  EXPECT_NEAR(Audio().GetSetting("SFX")->SliderValue(), 0.5f, 0.01f) << "a first start takes the mixer's value";
  Audio().SetMainVolume(0.1f);
  // This value is out of bounds and refused, so 0.1 stays. After the restart it reads 20 *
  // log10(0.1) = -20 decibels.
  Audio().SetMainVolume(0.00005f);
  EXPECT_TRUE(TakeError("Volume slider data out of bound."));
  Audio().GetSetting("SFX")->SetVolume(0);

  Restart();
  Start();
  EXPECT_FLOAT_EQ(Audio().Volume(), -20);
  EXPECT_EQ(Audio().GetSetting("SFX")->SliderValue(), 0);
  EXPECT_EQ(Use<AudioEngine>().mixer->GainOf("SFX"), 0);
}

TEST_F(AudioManagerTest, ThePoolGrowsToItsLimitAndGetsItsSourcesBack) {
  PlaySound("Unknown");
  // Seven requests meet a limit of six, so the last gets no source and starts nothing. The unknown
  // name before them adds no letter either.
  for (int count = 0; count < 7; ++count) {
    PlaySound("Loop");
  }
  EXPECT_EQ(played, "aaaaaa");
  EXPECT_FALSE(Audio().GetAudioSource());
  // The clip lasts one second, after which its source is free again.
  Wait(1.1f);
  EXPECT_TRUE(Audio().GetAudioSource());
}

TEST_F(AudioManagerTest, WhatAReservedSourceDoesAtTheEndDependsOnItsClip) {
  const struct {
    const char* clip;
    bool isPlaying;
    bool isInUse;
  } cases[] = {{"Plain", false, false}, {"Loop", true, true}, {"Shot", false, true}};
  for (const auto& expected : cases) {
    const Handle<GameAudioSource> source = Audio().GetAudioSource(expected.clip);
    source->PlayAudio(expected.clip);
    // The clip plays 0.5 s, rests for 2 s and plays 0.4 s more, so at 0.9 s of its one second it
    // is still running. Another 0.2 s takes it past the end, which shows that paused time does not
    // count.
    Wait(0.5f);
    Audio().PauseAudio(expected.clip);
    Wait(2);
    Audio().ResumeAudio(expected.clip);
    Wait(0.4f);
    EXPECT_TRUE(source->IsPlaying()) << expected.clip;
    Wait(0.2f);
    EXPECT_EQ(source->IsPlaying(), expected.isPlaying) << expected.clip;
    EXPECT_EQ(source->IsInUse(), expected.isInUse) << expected.clip;
  }
}

TEST_F(AudioManagerTest, ASourceDestroyedWithItsHolderIsReplaced) {
  const Handle<GameObject> holder = GameObject::Create("Holder");
  // Takes sources until the pool reaches its limit. They are all held by the holder and go when it
  // is destroyed, so the last line succeeds only if the pool replaces them.
  while (Audio().GetAudioSource(holder, "held")) {
  }
  Destroy(holder);
  Frames();
  EXPECT_FALSE(Audio().FindSource("held"));
  EXPECT_TRUE(Audio().GetAudioSource());
}

TEST_F(AudioManagerTest, APlaylistRunsOnInItsOrder) {
  const auto playlist = [this](const std::string& order) {
    played.clear();
    return Spawn("{AudioSource: {}, AudioSequencer: {isOn: true, audioSource: ., container: {playType: " + order +
                 ", audioClips: [tones/a, tones/b, tones/c]}}}")
        ->GetComponent<AudioSequencer>();
  };
  Handle<AudioSequencer> radio = playlist("Sequential");
  Wait(3.5f);
  radio->PlayPrevious();
  // One-second clips start at 0, 1, 2 and 3 s, which gives four letters, and PlayPrevious adds the
  // fifth.
  EXPECT_EQ(played, "bcabb");
  // The first playlist has to stop, or its starts would mix into the string for the second.
  radio->Set(false);

  radio = playlist("Shuffle");
  Wait(5.8f);
  // Six clips start in 5.8 s. Each round of three has every clip once in an unknown order, so the
  // rounds are sorted separately; sorting all six together would hide a repeat within a round.
  std::sort(played.begin(), played.begin() + 3);
  std::sort(played.begin() + 3, played.end());
  EXPECT_EQ(played, "abcabc");
}

}  // namespace
}  // namespace hg

#pragma once

#include <memory>
#include <vector>

#include "game/world/audio/audio_container.h"

// Components that drive audio sources placed in a scene.
namespace hg {

// A playlist that runs on by itself while it is switched on.
class AudioSequencer final : public Component {
 public:
  static void Describe(Type<AudioSequencer>& type);

  void Play();
  void PlayPrevious();
  void Set(bool on);

 private:
  void OnUpdate() override;
  // Draws the next pair; null when something is missing.
  const AudioClipVolumePair* Validate();

  Handle<AudioSource> _audioSource;
  std::shared_ptr<AudioContainer> _container;
  bool _isOn = false;
};

class DoorAudioComponent final : public Component {
 public:
  static void Describe(Type<DoorAudioComponent>& type);

  void PlayOpen() { PlayFrom(_openContainer.get()); }
  void PlayClose() { PlayFrom(_closeContainer.get()); }

 private:
  void PlayFrom(AudioContainer* container);

  Handle<AudioSource> _audioSource;
  std::shared_ptr<AudioContainer> _openContainer;
  std::shared_ptr<AudioContainer> _closeContainer;
};

// Starts one clip on several sources at the same moment.
class AudioScheduleComponent final : public Component {
 public:
  static void Describe(Type<AudioScheduleComponent>& type);

 private:
  void OnStart() override;

  std::shared_ptr<AudioClip> _audioClip;
  std::vector<std::shared_ptr<AudioClip>> _audioClips;  // When there are any, one of them plays instead.
  std::vector<Handle<AudioSource>> _audioSources;
};

// Keeps several sources at the playback time of one.
class AudioSyncComponent final : public Component {
 public:
  static void Describe(Type<AudioSyncComponent>& type);

  void Sync();
  void StopSync() { _isSyncing = false; }

 private:
  void OnStart() override;
  void OnUpdate() override;

  Handle<AudioSource> _master;
  std::vector<Handle<AudioSource>> _slaves;
  bool _syncAtStart = true;
  bool _isSyncing = false;
};

// Plays a list of clips round and round on several sources together, as a club's speakers do.
class MultipleAudioSourceSyncPlayer final : public Component {
 public:
  static void Describe(Type<MultipleAudioSourceSyncPlayer>& type);

 private:
  void OnStart() override;
  void OnUpdate() override;

  std::vector<Handle<AudioSource>> _sources;
  std::vector<std::shared_ptr<AudioClip>> _clips;
  Handle<AudioSource> _firstSource;
  int _currentClipIndex = 0;
  int _tick = 0;
};

}  // namespace hg

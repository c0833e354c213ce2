/*
 * Declares the manager behind IAudioManager, which holds the pooled sources, the known clips and
 * the master volume. CreatePoolRoot comes first, and the root it makes leads to Init, which fills
 * _data and _root. The playing methods then work through FindFreeSource, which calls ResizePool
 * when no source is free.
 */
#pragma once

#include <map>
#include <set>

#include "game/core/services.h"
#include "game/world/audio/audio_manager.h"

namespace hg {

class AudioManager final : public Object, public IAudioManager, public IManager {
 public:
  // Makes the object that the pooled sources live under; it initialises the manager when it starts.
  static void CreatePoolRoot();

  void Dispose() override { _isInitialized = false; }

  float Volume() const override { return _volume; }
  float MainVolume_MaxSliderValue() const override;
  void SetMainVolume(float sliderValue) override;
  AudioGroupSetting* GetSetting(std::string_view groupName) const override;
  void Init(GameObject& poolRoot) override;
  bool IsInitialized() const override { return _isInitialized; }
  void AddGameAudios(const std::vector<std::shared_ptr<GameClip>>& clips) override;
  std::shared_ptr<GameClip> GetClip(std::string_view clipName) const override;

  using IAudioManager::GetAudioSource;
  using IAudioManager::SpawnAudioSource;
  void SpawnAudioSource(std::string_view clipName) override;
  void SpawnAudioSource(std::string_view clipName, Vec3 position) override;
  Handle<GameAudioSource> GetAudioSource(GameObject* parent, std::string name) override;
  Handle<GameAudioSource> FindSource(std::string_view sourceName) const override;
  void PauseAllAudios() override;
  void ResumeAllAudios() override;

  void AddToSet(const std::string& setName, GameAudioSource* source) override;
  void RemovefromSet(const std::string& setName, GameAudioSource* source) override;
  std::vector<Handle<GameAudioSource>>* GetSet(const std::string& setName) override;

 private:
  Handle<GameAudioSource> FindFreeSource();
  void ResizePool();

  std::shared_ptr<AudioManagerData> _data;
  Handle<GameObject> _root;
  // Entries can go null when an object is destroyed; FindFreeSource removes them, and other loops
  // must test each handle.
  std::vector<Handle<GameAudioSource>> _audioSources;
  std::vector<std::shared_ptr<GameClip>> _clips;
  std::map<std::string, std::vector<Handle<GameAudioSource>>> _audioSets;
  // Mutable because the const GetClip records here which names it has already warned about.
  mutable std::set<std::string> _reportedMissing;
  // Only goes up, so object names are not reused after a source has left the pool.
  int _sourcesCreated = 0;
  float _volume = 0;
  bool _isInitialized = false;
};

}  // namespace hg

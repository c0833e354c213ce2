#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/world/audio/audio_data.h"
#include "game/world/audio/game_audio_source.h"

namespace hg {

// Plays the named clips of "AudioManagerData" on pooled sources, and keeps the volumes.
class IAudioManager {
 public:
  virtual ~IAudioManager() = default;

  // The master volume in decibels, and as the settings screen's slider sees it.
  virtual float Volume() const = 0;
  virtual float MainVolume_MaxSliderValue() const = 0;
  float MainVolume_MinSliderValue() const { return 0.0001f; }
  float MainVolume_SliderValue() const { return DecibelsToSlider(Volume()); }
  virtual void SetMainVolume(float sliderValue) = 0;
  // "Music", "SFX" or "Ambience"; null for any other.
  virtual AudioGroupSetting* GetSetting(std::string_view groupName) const = 0;

  // Nothing plays before this has run, a frame after start-up.
  virtual void Init(GameObject& poolRoot) = 0;
  virtual bool IsInitialized() const = 0;

  virtual void AddGameAudios(const std::vector<std::shared_ptr<GameClip>>& clips) = 0;
  virtual std::shared_ptr<GameClip> GetClip(std::string_view clipName) const = 0;

  // Plays a clip once, at the pool's root or at a place; nothing happens when no source is free.
  virtual void SpawnAudioSource(std::string_view clipName) = 0;
  virtual void SpawnAudioSource(std::string_view clipName, Vec3 position) = 0;
  void SpawnAudioSource(std::string_view clipName, const GameObject& place) {
    SpawnAudioSource(clipName, place.Position());
  }

  // Reserves a source until it is returned; null when none is free.
  virtual Handle<GameAudioSource> GetAudioSource(GameObject* parent, std::string name) = 0;
  Handle<GameAudioSource> GetAudioSource(std::string name = {}) { return GetAudioSource(nullptr, std::move(name)); }
  virtual Handle<GameAudioSource> FindSource(std::string_view sourceName) const = 0;

  // These act on the source of that name, if there is one.
  void PlayAudio(std::string_view sourceName) const;
  void PlayAudio(std::string_view sourceName, std::string_view clipName) const;
  void PauseAudio(std::string_view sourceName) const;
  void ResumeAudio(std::string_view sourceName) const;
  void StopAndReturnAudio(std::string_view sourceName) const;
  virtual void PauseAllAudios() = 0;
  virtual void ResumeAllAudios() = 0;

  virtual void AddToSet(const std::string& setName, GameAudioSource* source) = 0;
  virtual void RemovefromSet(const std::string& setName, GameAudioSource* source) = 0;
  virtual std::vector<Handle<GameAudioSource>>* GetSet(const std::string& setName) = 0;

  Event<> OnInitialized;
};

// Plays a named clip once, if there is an audio manager.
void PlaySound(std::string_view clipName);
void PlaySound(std::string_view clipName, Vec3 position);

}  // namespace hg

#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace hg {

class AudioSource;
class IAudioManager;
struct GameClip;

// One source of the audio manager's pool. It is free or in use; if its object is destroyed with a parent that it
// was put under, it leaves the pool.
class GameAudioSource final : public Component {
 public:
  GameAudioSource(IAudioManager& manager, GameObject& poolRoot);

  // An unknown name leaves the source without a clip.
  void SetClip(std::string_view clipName, float volumeFactor = 1);
  // At the clip's end a loop goes on, a one-shot stops, and any other clip returns the source to the pool.
  void PlayAudio();
  void PlayAudio(std::string_view clipName);
  // Plays the clip once at a place, loop or not, and returns to the pool.
  void SpawnSource(Vec3 position);
  // The source stays reserved.
  void Stop();
  void Pause();
  void Resume();
  void ReturnToPool();

  bool IsPlaying() const;
  bool IsInUse() const { return _isInUse; }
  // Given at the last reservation.
  const std::string& SourceName() const { return _sourcesName; }
  const std::shared_ptr<GameClip>& GetClip() const { return _currentClip; }

 private:
  friend class AudioManager;
  using Work = void (GameAudioSource::*)();

  void OnCreate() override;
  void OnUpdate() override;

  void Reserve(GameObject& parent, std::string name);
  void MoveUnder(GameObject& parent) const;
  void StartCountDown(Work work);
  void PlayNextRepetition();

  Handle<IAudioManager> _soundManager;
  Handle<GameObject> _restartParent;
  Handle<AudioSource> _source;
  std::string _sourcesName;
  std::shared_ptr<GameClip> _currentClip;
  float _volumeFactor = 1;
  bool _isInUse = false;
  bool _isPaused = false;
  float _secondsLeft = 0;
  Work _atClipEnd = nullptr;
};

}  // namespace hg

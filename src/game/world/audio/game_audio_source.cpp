/*
 * Runs one pooled source through its cycle: take a clip by name, play it, count down its length,
 * then stop, repeat or go back to the pool. PlayAudio arms _atClipEnd through StartCountDown, and
 * OnUpdate calls it once when the time is up. SetClip must come before the PlayAudio that takes no
 * name, and _source exists only after OnCreate.
 */
#include "game/world/audio/game_audio_source.h"

#include "engine/base/time.h"
#include "game/world/audio/audio_manager.h"

namespace hg {

GameAudioSource::GameAudioSource(IAudioManager& manager, GameObject& poolRoot)
    : _soundManager(&manager), _restartParent(&poolRoot) {}

void GameAudioSource::OnCreate() {
  _source = Owner().AddComponent<AudioSource>();
}

void GameAudioSource::SetClip(std::string_view clipName, float volumeFactor) {
  _currentClip = _soundManager->GetClip(clipName);
  _volumeFactor = volumeFactor;
}

void GameAudioSource::PlayAudio(std::string_view clipName) {
  SetClip(clipName);
  PlayAudio();
}

void GameAudioSource::PlayAudio() {
  if (!_currentClip) {
    return;
  }
  _currentClip->ApplyClipSetting(*_source, _volumeFactor);
  if (!_source->clip) {
    return;
  }
  if (_currentClip->isPlayOneShot) {
    _source->PlayOneShot(_source->clip);
    StartCountDown(&GameAudioSource::Stop);
  } else {
    _source->Play();
    StartCountDown(_source->loop ? &GameAudioSource::PlayNextRepetition : &GameAudioSource::ReturnToPool);
  }
}

// The countdown is not renewed for a single variant, so the source loops until it is stopped or
// returned.
void GameAudioSource::PlayNextRepetition() {
  // A loop with a single variant is already going round without a seam.
  if (_currentClip && (_currentClip->clips.size() > 1 || _currentClip->clips.front().clip != _source->clip)) {
    PlayAudio();
  }
}

void GameAudioSource::SpawnSource(Vec3 position) {
  _isInUse = true;
  Owner().SetPosition(position);
  PlayAudio();
  if (_currentClip && _source->clip) {
    // Replaces the countdown that PlayAudio has just set, so a loop ends after one pass and a
    // one-shot also frees its source.
    StartCountDown(&GameAudioSource::ReturnToPool);
  } else {
    ReturnToPool();
  }
}

void GameAudioSource::Stop() {
  // Cancels the pending work; otherwise an old countdown could cut into a later use of the source.
  _atClipEnd = nullptr;
  _source->Stop();
}

void GameAudioSource::Pause() {
  _isPaused = true;
  _source->Pause();
}

void GameAudioSource::Resume() {
  _isPaused = false;
  _source->UnPause();
}

void GameAudioSource::ReturnToPool() {
  _isInUse = false;
  Stop();
  if (_restartParent) {
    MoveUnder(*_restartParent);
  }
}

bool GameAudioSource::IsPlaying() const {
  return _source->IsPlaying();
}

void GameAudioSource::Reserve(GameObject& parent, std::string name) {
  _isInUse = true;
  _sourcesName = std::move(name);
  MoveUnder(parent);
}

void GameAudioSource::MoveUnder(GameObject& parent) const {
  if (Owner().Parent() != &parent && !Owner().IsBeingDestroyed()) {
    Owner().SetParent(&parent);
  }
  Owner().SetLocalPosition(Vec3(0));
  Owner().SetLocalEuler(Vec3(0));
}

void GameAudioSource::StartCountDown(Work work) {
  _isPaused = false;
  // A 3 second clip at pitch 1.5 lasts 2 seconds. The floor of 0.01 avoids division by zero and
  // caps the wait at 100 times the clip's length.
  _secondsLeft = _source->clip->Length() / std::max(_source->pitch, 0.01f);
  _atClipEnd = work;
}

void GameAudioSource::OnUpdate() {
  if (!_atClipEnd || _isPaused) {
    return;
  }
  // Sound runs in real time, so slow motion must not hold a finished source back.
  _secondsLeft -= Time::UnscaledDelta();
  // The pointer is cleared before the call, so that a repetition can set the next countdown
  // without losing it.
  if (_secondsLeft <= 0) {
    (this->*std::exchange(_atClipEnd, nullptr))();
  }
}

}  // namespace hg

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/wired_event.h"

namespace hg {

class AudioClip;
class AudioSource;
class ScrollView;
class Text;

// The settings, character tests and typing sounds of a typewriter.
class TypeWriterEffectBase : public Component {
 public:
  static void Describe(Type<TypeWriterEffectBase>& type);

  virtual bool IsPlaying() const = 0;
  virtual void StartTyping(std::string text, int fromIndex = 0) = 0;
  // Shows the whole text.
  virtual void Stop() = 0;

  float GetSpeed() const { return _charactersPerSecond; }
  void SetSpeed(float charactersPerSecond) { _charactersPerSecond = charactersPerSecond; }
  void Pause() { _paused = true; }
  void Unpause() { _paused = false; }
  Task<> PauseForDuration(float seconds);

 protected:
  void OnCreate() override;
  // Seconds to rest after the character.
  float PauseAfter(char32_t character) const;
  void PrepareAudio();
  void PlayCharacterAudio(char32_t character);
  void StopCharacterAudio() const;

  bool _paused = false;
  bool _playOnEnable = true;
  bool _waitOneFrameBeforeStarting = false;

 private:
  float _charactersPerSecond = 50;
  std::shared_ptr<AudioClip> _audioClip;
  std::vector<std::shared_ptr<AudioClip>> _alternateAudioClips;
  Handle<AudioSource> _audioSource;
  bool _usePlayOneShot = false;
  bool _interruptAudioClip = false;
  bool _stopAudioOnSilentCharacters = false;
  bool _stopAudioOnPauseCodes = false;
  std::string _silentCharacters;
  std::string _fullPauseCharacters;
  std::string _quarterPauseCharacters;
  float _fullPauseDuration = 1;
  float _quarterPauseDuration = 0.25f;
  bool _removeDuplicateTypewriterEffects = true;
};

// Reveals the Text of its object character by character. The text is laid out once; only its visible count changes.
class TMPTypeWriterEffect final : public TypeWriterEffectBase {
 public:
  static void Describe(Type<TMPTypeWriterEffect>& type);

  bool IsPlaying() const override { return _isPlaying; }
  // A line that is being typed is dropped without OnEnd.
  void StartTyping(std::string text, int fromIndex = 0) override;
  void Stop() override;
  void Rewind() { _charactersTyped = 0; }

  WiredEvent<> OnBegin;
  WiredEvent<> OnCharacter;
  // At the natural end, and at a Stop while typing.
  WiredEvent<> OnEnd;

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override { Stop(); }

  void StartTypewriterCoroutine(int fromIndex);
  Task<> Play(int fromIndex);
  Text& TextElement();
  void HandleAutoScroll() const;

  Handle<Text> _text;
  // Kept at the end of the text.
  Handle<ScrollView> _autoScroll;
  Scope _typing;
  int _charactersTyped = 0;
  bool _isPlaying = false;
  bool _started = false;
};

}  // namespace hg

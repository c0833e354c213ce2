/*
 * Reveals a text character by character, with typing sounds and rests after chosen characters.
 * StartTyping sets the text and runs Play as a coroutine in the _typing scope. Play raises the
 * visible count as time passes and ends through Stop, as does a caller who cuts the line short, or
 * the disabling of the component. So OnEnd has one source, and _isPlaying makes sure that it is
 * raised at most once a line.
 */
#include "game/dialogue/ui/typewriter.h"

#include "engine/assets/assets.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/base/time.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace hg {
namespace {

// Decodes first, so that a character of several bytes is compared whole.
bool IsCharacterInString(char32_t character, const std::string& text) {
  return DecodeUtf8(text).find(character) != std::u32string::npos;
}

}  // namespace

void TypeWriterEffectBase::Describe(Type<TypeWriterEffectBase>& type) {
  using Self = TypeWriterEffectBase;
  type.Field("charactersPerSecond", &Self::_charactersPerSecond);
  type.Field("audioClip", &Self::_audioClip).Field("alternateAudioClips", &Self::_alternateAudioClips);
  type.Field("audioSource", &Self::_audioSource).Field("usePlayOneShot", &Self::_usePlayOneShot);
  type.Field("interruptAudioClip", &Self::_interruptAudioClip);
  type.Field("stopAudioOnSilentCharacters", &Self::_stopAudioOnSilentCharacters);
  type.Field("stopAudioOnPauseCodes", &Self::_stopAudioOnPauseCodes)
      .Field("silentCharacters", &Self::_silentCharacters);
  type.Field("fullPauseCharacters", &Self::_fullPauseCharacters).Field("fullPauseDuration", &Self::_fullPauseDuration);
  type.Field("quarterPauseCharacters", &Self::_quarterPauseCharacters);
  type.Field("quarterPauseDuration", &Self::_quarterPauseDuration);
  type.Field("removeDuplicateTypewriterEffects", &Self::_removeDuplicateTypewriterEffects);
  type.Field("playOnEnable", &Self::_playOnEnable)
      .Field("waitOneFrameBeforeStarting", &Self::_waitOneFrameBeforeStarting);
}
HG_REGISTER(TypeWriterEffectBase, Component)

void TypeWriterEffectBase::OnCreate() {
  // Content may write a line break as a backslash and an n; the typed text is tested for the real
  // character.
  _fullPauseCharacters = ReplaceAll(_fullPauseCharacters, "\\n", "\n");
  _quarterPauseCharacters = ReplaceAll(_quarterPauseCharacters, "\\n", "\n");
  const auto typewriters = Owner().GetComponents<TypeWriterEffectBase>();
  // The first typewriter on the object stays, whichever of them runs this.
  for (std::size_t i = 1; _removeDuplicateTypewriterEffects && i < typewriters.size(); ++i) {
    Destroy(typewriters[i]);
  }
}

Task<> TypeWriterEffectBase::PauseForDuration(float seconds) {
  // Typing rests because Play adds no time while _paused is set; its coroutine keeps running.
  Pause();
  if (_stopAudioOnPauseCodes) {
    StopCharacterAudio();
  }
  co_await Delay(seconds);
  Unpause();
}

float TypeWriterEffectBase::PauseAfter(char32_t character) const {
  if (IsCharacterInString(character, _fullPauseCharacters)) {
    return _fullPauseDuration;
  }
  return IsCharacterInString(character, _quarterPauseCharacters) ? _quarterPauseDuration : 0;
}

void TypeWriterEffectBase::PrepareAudio() {
  if (!_audioSource) {
    _audioSource = _audioClip ? Owner().GetOrAddComponent<AudioSource>() : GetComponent<AudioSource>();
  }
  if (_audioSource) {
    _audioSource->clip = _audioClip;
  }
}

void TypeWriterEffectBase::PlayCharacterAudio(char32_t character) {
  if (IsCharacterInString(character, _silentCharacters)) {
    if (_stopAudioOnSilentCharacters) {
      StopCharacterAudio();
    }
    return;
  }
  // Without _interruptAudioClip a sound plays to its end, and the characters typed meanwhile start
  // none. The alternates need the main clip too: without it nothing plays.
  if (!_audioClip || !_audioSource || (!_interruptAudioClip && _audioSource->IsPlaying())) {
    return;
  }
  if (!_alternateAudioClips.empty()) {
    const int alternates = static_cast<int>(_alternateAudioClips.size());
    // With two alternates, picks 0 and 1 are theirs and 2 is the main clip.
    const int pick = Rng().Range(0, alternates + 1);
    _audioSource->clip = pick < alternates ? _alternateAudioClips[static_cast<std::size_t>(pick)] : _audioClip;
  }
  if (_usePlayOneShot) {
    _audioSource->PlayOneShot(_audioSource->clip);
  } else {
    _audioSource->Stop();
    _audioSource->Play();
  }
}

void TypeWriterEffectBase::StopCharacterAudio() const {
  if (_audioSource) {
    _audioSource->Stop();
  }
}

void TMPTypeWriterEffect::Describe(Type<TMPTypeWriterEffect>& type) {
  type.Field("text", &TMPTypeWriterEffect::_text).Field("autoScroll", &TMPTypeWriterEffect::_autoScroll);
  type.Field("onBegin", &TMPTypeWriterEffect::OnBegin).Field("onCharacter", &TMPTypeWriterEffect::OnCharacter);
  type.Field("onEnd", &TMPTypeWriterEffect::OnEnd);
}
HG_REGISTER(TMPTypeWriterEffect, TypeWriterEffectBase)

void TMPTypeWriterEffect::OnStart() {
  _started = true;
  OnEnable();
}

void TMPTypeWriterEffect::OnEnable() {
  // Waits for OnStart, and leaves alone a line that StartTyping has begun before it.
  if (_started && _playOnEnable && !_isPlaying) {
    StartTypewriterCoroutine(0);
  }
}

Text& TMPTypeWriterEffect::TextElement() {
  if (!_text) {
    _text = GetComponent<Text>();
  }
  return *_text;
}

void TMPTypeWriterEffect::StartTyping(std::string text, int fromIndex) {
  TextElement().SetText(std::move(text));
  StartTypewriterCoroutine(fromIndex);
}

void TMPTypeWriterEffect::StartTypewriterCoroutine(int fromIndex) {
  // Drops the running coroutine without Stop, hence without OnEnd. The flag goes up here, not in
  // Play, so that a Stop before the first frame still ends the line.
  _typing.Reset();
  _isPlaying = true;
  TextElement().SetMaxVisibleCharacters(fromIndex);
  hg::Run(_typing, Play(fromIndex));
}

Task<> TMPTypeWriterEffect::Play(int fromIndex) {
  if (_waitOneFrameBeforeStarting) {
    co_await NextFrame();
  }
  PrepareAudio();
  OnBegin.Raise();
  _paused = false;
  co_await NextFrame();

  const std::u32string characters = DecodeUtf8(TextElement().VisibleText());
  const int total = TextElement().CharacterCount();
  // A member, so Rewind sends a running line back to its first character.
  _charactersTyped = fromIndex;
  // Only the frames spent typing count, so that it does not catch up after a pause.
  float due = 0;
  // A speed of 0 leaves the loop at once, and Stop then shows the whole text.
  while (_charactersTyped < total && GetSpeed() > 0) {
    due += _paused ? 0 : Time::Delta() * GetSpeed();
    // What is typed ahead is carried over as a negative rest. At 50 characters a second and 0.05 s
    // a frame, due is 2.5 and three characters appear, leaving -0.5; the next frame brings it to 2
    // and shows two.
    for (; due > 0 && _charactersTyped < total; due -= 1) {
      const auto index = static_cast<std::size_t>(_charactersTyped++);
      const char32_t character = index < characters.size() ? characters[index] : U' ';
      PlayCharacterAudio(character);
      TextElement().SetMaxVisibleCharacters(_charactersTyped);
      OnCharacter.Raise();
      if (const float pause = PauseAfter(character); pause > 0) {
        co_await Delay(pause);
      }
    }
    HandleAutoScroll();
    co_await NextFrame();
  }
  // Resets the scope that this coroutine runs in, so it has to come last.
  Stop();
}

void TMPTypeWriterEffect::Stop() {
  _typing.Reset();
  TextElement().SetMaxVisibleCharacters(-1);
  HandleAutoScroll();
  // Last, since a listener may start the next line.
  if (std::exchange(_isPlaying, false)) {
    OnEnd.Raise();
  }
}

void TMPTypeWriterEffect::HandleAutoScroll() const {
  if (_autoScroll) {
    _autoScroll->SetNormalizedPosition(0);
  }
}

}  // namespace hg

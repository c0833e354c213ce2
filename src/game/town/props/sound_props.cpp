// Components that give a place its sound.
#include "engine/assets/assets.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "game/core/services.h"
#include "game/world/audio/audio_manager.h"
#include "game/world/setup/game_world.h"

namespace hg {

// Plays a place's sounds, either as named tracks on sources from the audio manager or as one
// random clip at the start. AudioIdHolder is one entry of MusicBox's list. ConstructSystem
// reserves a source for each entry and starts those marked for it; DeconstructSystem stops them
// and gives back the ones still held. In between, a source is used only after Held has confirmed
// that it still belongs to its track.
struct AudioIdHolder {
  static void Describe(Type<AudioIdHolder>& type) {
    type.Field("audioId", &AudioIdHolder::AudioId).Field("playAtStart", &AudioIdHolder::PlayAtStart);
  }

  std::string AudioId;
  bool PlayAtStart = false;
};

// Holds a pooled source for each of its tracks while its world stands.
class MusicBox final : public Component, public IWorldSystemToGameWorld {
 public:
  static void Describe(Type<MusicBox>& type) {
    type.Field("audioIds", &MusicBox::_audioIds);
    type.Method("PlayAudio", &MusicBox::PlayAudio).Method("StopAudio", &MusicBox::StopAudio);
    type.Method("StopAll", &MusicBox::StopAll);
  }

  void Init() override {}

  void ConstructSystem() override {
    _audioSources.clear();
    for (const AudioIdHolder& holder : _audioIds) {
      Reserve(holder.AudioId);
      if (holder.PlayAtStart) {
        PlayAudio(holder.AudioId);
      }
    }
  }

  void DeconstructSystem() override {
    StopAll();
    for (const auto& [id, source] : _audioSources) {
      // Asked again after StopAll, so a source that is no longer in use for this track is not
      // returned.
      if (const Handle<GameAudioSource> held = Held(id)) {
        held->ReturnToPool();
      }
    }
    _audioSources.clear();
  }

  void PlayAudio(std::string id) {
    // An id outside the list works too: it gets its own entry, so StopAll and DeconstructSystem
    // cover it.
    if (const Handle<GameAudioSource> source = Reserve(id)) {
      source->PlayAudio(id);
    }
  }

  void StopAudio(std::string id) {
    if (const Handle<GameAudioSource> source = Held(id)) {
      source->Stop();
    }
  }

  void StopAll() {
    for (const auto& [id, source] : _audioSources) {
      StopAudio(id);
    }
  }

 private:
  // A track that has played to its end has given its source back, and another may have it by now.
  Handle<GameAudioSource> Held(const std::string& id) const {
    // Uses find, not the index operator, which would add an entry for an unknown id, and StopAll
    // calls this while walking the map.
    const auto found = _audioSources.find(id);
    const Handle<GameAudioSource> source = found == _audioSources.end() ? nullptr : found->second;
    // If the source kept for "rain" now plays "birds", its name no longer matches and the result
    // is null, so stopping "rain" leaves "birds" alone.
    return source && source->IsInUse() && source->SourceName() == id ? source : nullptr;
  }

  Handle<GameAudioSource> Reserve(const std::string& id) {
    if (!Held(id)) {
      _audioSources[id] = Service<IAudioManager>()->GetAudioSource(id);
    }
    return _audioSources[id];
  }

  std::vector<AudioIdHolder> _audioIds;
  std::map<std::string, Handle<GameAudioSource>> _audioSources;
};
HG_REGISTER(MusicBox, Component)

class RandomAudioClipSetter final : public Component {
 public:
  static void Describe(Type<RandomAudioClipSetter>& type) {
    type.Field("audioSource", &RandomAudioClipSetter::_audioSource).Field("clips", &RandomAudioClipSetter::_clips);
  }

 private:
  void OnStart() override {
    // Without clips the source is left as it is, neither changed nor started.
    if (!_clips.empty()) {
      _audioSource->clip = _clips[Rng().Range(0, static_cast<int>(_clips.size()))];
      _audioSource->Play();
    }
  }

  Handle<AudioSource> _audioSource;
  std::vector<std::shared_ptr<AudioClip>> _clips;
};
HG_REGISTER(RandomAudioClipSetter, Component)

}  // namespace hg

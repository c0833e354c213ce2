/*
 * Plays named clips on a pool of reusable sources and keeps the master volume. The root object's
 * component calls Init when it starts, which loads the data, fills the pool, registers the clips
 * and then raises OnInitialized. After that a request for a sound takes a free source through
 * FindFreeSource, and the source looks up its clip through GetClip. Until Init has set _root the
 * pool is empty and cannot grow, so such requests find no source.
 */
#include "game/world/audio/audio_pool.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/assets/preferences.h"
#include "engine/audio/audio_engine.h"

namespace hg {
namespace {

constexpr const char* kMainVolume = "MainVolume";

class AudioPoolRoot final : public Component {
 private:
  void OnStart() override {
    if (const auto audio = Service<IAudioManager>()) {
      audio->Init(Owner());
    }
  }
};

// std::invoke lets the callers pass either a lambda or a pointer to a member function. A name that
// no source carries is ignored.
template <class Operation>
void WithSource(const IAudioManager& audio, std::string_view sourceName, Operation operation) {
  if (const Handle<GameAudioSource> source = audio.FindSource(sourceName)) {
    std::invoke(operation, *source);
  }
}

}  // namespace

void PlaySound(std::string_view clipName) {
  if (const auto audio = FindService<IAudioManager>()) {
    audio->SpawnAudioSource(clipName);
  }
}

void PlaySound(std::string_view clipName, Vec3 position) {
  if (const auto audio = FindService<IAudioManager>()) {
    audio->SpawnAudioSource(clipName, position);
  }
}

void IAudioManager::PlayAudio(std::string_view sourceName) const {
  WithSource(*this, sourceName, [](GameAudioSource& source) { source.PlayAudio(); });
}

void IAudioManager::PlayAudio(std::string_view sourceName, std::string_view clipName) const {
  WithSource(*this, sourceName, [clipName](GameAudioSource& source) { source.PlayAudio(clipName); });
}

void IAudioManager::PauseAudio(std::string_view sourceName) const {
  WithSource(*this, sourceName, &GameAudioSource::Pause);
}

void IAudioManager::ResumeAudio(std::string_view sourceName) const {
  WithSource(*this, sourceName, &GameAudioSource::Resume);
}

void IAudioManager::StopAndReturnAudio(std::string_view sourceName) const {
  WithSource(*this, sourceName, &GameAudioSource::ReturnToPool);
}

void AudioManager::CreatePoolRoot() {
  const Handle<GameObject> root = GameObject::Create("Audio Pool Root");
  KeepAcrossScenes(*root);
  root->AddComponent<AudioPoolRoot>();
}

// The order matters: AddGameAudios checks volume groups through GetSetting, which needs _data, and
// ResizePool needs both _data and _root. The flag is set before the event, so listeners already
// see IsInitialized() as true.
void AudioManager::Init(GameObject& poolRoot) {
  _data = LoadRequired<AudioManagerData>("AudioManagerData");
  if (!_data->mainMixer) {
    Fail("AudioManagerData has no mixer.");
  }
  Use<AudioEngine>().mixer = _data->mainMixer;
  _root = &poolRoot;
  _volume = Use<Preferences>().GetFloat(kMainVolume, kFullVolumeDecibels);
  _data->mainMixer->SetFloat(kMainVolume, _volume);
  for (AudioGroupSetting& setting : _data->audioGroupSettings) {
    setting.Init(_data->mainMixer);
  }
  ResizePool();
  for (const ClipGroupData& group : _data->clipGroups) {
    AddGameAudios(group.clips);
  }
  _isInitialized = true;
  OnInitialized.Raise();
}

float AudioManager::MainVolume_MaxSliderValue() const {
  return DecibelsToSlider(_data ? _data->maxMainVolume : 0);
}

void AudioManager::SetMainVolume(float sliderValue) {
  // Written as a negated range so that NaN is refused too. With a maxMainVolume of 0 the range is
  // 0.0001 to 1, which is -80 dB to kFullVolumeDecibels.
  if (!(sliderValue >= MainVolume_MinSliderValue() && sliderValue <= MainVolume_MaxSliderValue())) {
    LogError("Volume slider data out of bound. slider valume must be [0.0001, MaxSliderValue].");
    return;
  }
  _volume = SliderToDecibels(sliderValue);
  // Saved even before the data is loaded; Init then reads it back and gives it to the mixer.
  Use<Preferences>().SetFloat(kMainVolume, _volume);
  if (_data) {
    _data->mainMixer->SetFloat(kMainVolume, _volume);
  }
}

// The pointer leads into the vector held by _data, so it must not outlive that data.
AudioGroupSetting* AudioManager::GetSetting(std::string_view groupName) const {
  if (!_data) {
    return nullptr;
  }
  const auto found = std::ranges::find(_data->audioGroupSettings, groupName, &AudioGroupSetting::Name);
  return found == _data->audioGroupSettings.end() ? nullptr : &*found;
}

// A rejected clip does not hold back the rest of the list. Names are not checked for duplicates:
// GetClip returns the first match, so the clip added earlier wins.
void AudioManager::AddGameAudios(const std::vector<std::shared_ptr<GameClip>>& clips) {
  for (const std::shared_ptr<GameClip>& clip : clips) {
    if (clip && !clip->clips.empty() && GetSetting(clip->soundGroup)) {
      _clips.push_back(clip);
    } else {
      LogError("The sound \"{}\" needs a variant and a known volume group.", clip ? clip->name : "");
    }
  }
}

std::shared_ptr<GameClip> AudioManager::GetClip(std::string_view clipName) const {
  const auto found = std::ranges::find(_clips, clipName, &GameClip::name);
  if (found != _clips.end()) {
    return *found;
  }
  // emplace reports true only for a new name, so each missing sound is logged once. An empty name
  // gets null without a warning.
  if (!clipName.empty() && _reportedMissing.emplace(clipName).second) {
    LogWarning("There is no sound called \"{}\".", clipName);
  }
  return nullptr;
}

void AudioManager::SpawnAudioSource(std::string_view clipName) {
  SpawnAudioSource(clipName, _root ? _root->Position() : Vec3(0));
}

void AudioManager::SpawnAudioSource(std::string_view clipName, Vec3 position) {
  if (const Handle<GameAudioSource> source = FindFreeSource()) {
    // An unknown clip name still takes the source, but SpawnSource then returns it at once.
    source->SetClip(clipName);
    source->SpawnSource(position);
  }
}

Handle<GameAudioSource> AudioManager::GetAudioSource(GameObject* parent, std::string name) {
  const Handle<GameAudioSource> source = FindFreeSource();
  if (source) {
    // Sources are created only after Init has stored _root, so it can stand in for a missing
    // parent.
    source->Reserve(parent ? *parent : *_root, std::move(name));
  }
  return source;
}

Handle<GameAudioSource> AudioManager::FindSource(std::string_view sourceName) const {
  const auto found = std::ranges::find_if(
      _audioSources, [sourceName](const auto& source) { return source && source->SourceName() == sourceName; });
  return found == _audioSources.end() ? nullptr : *found;
}

Handle<GameAudioSource> AudioManager::FindFreeSource() {
  // Sources destroyed with a borrowed parent go first, because isFree dereferences every handle
  // that is left.
  std::erase_if(_audioSources, [](const auto& source) { return !source || source->Owner().IsBeingDestroyed(); });
  const auto isFree = [](const auto& source) { return !source->IsInUse(); };
  if (_root && std::ranges::none_of(_audioSources, isFree)) {
    ResizePool();
  }
  const auto found = std::ranges::find_if(_audioSources, isFree);
  return found == _audioSources.end() ? nullptr : *found;
}

void AudioManager::ResizePool() {
  // Doubles the pool, or starts it at the initial size. With an initial size of 10 and a maximum
  // of 30 it grows to 10, 20, 30 and then stays there.
  int target = std::max(2 * static_cast<int>(_audioSources.size()), _data->soundPoolInitSize);
  if (_data->soundPoolMaxSize != AudioManagerData::kUnlimited) {
    target = std::min(target, _data->soundPoolMaxSize);
  }
  while (std::ssize(_audioSources) < target) {
    const auto object = GameObject::Create(fmt::format("Game Audio Source {}", ++_sourcesCreated), _root);
    _audioSources.push_back(object->AddComponent<GameAudioSource>(*this, *_root));
  }
}

void AudioManager::PauseAllAudios() {
  for (const Handle<GameAudioSource>& source : _audioSources) {
    if (source && source->IsInUse()) {
      source->Pause();
    }
  }
}

void AudioManager::ResumeAllAudios() {
  for (const Handle<GameAudioSource>& source : _audioSources) {
    if (source && source->IsInUse()) {
      source->Resume();
    }
  }
}

void AudioManager::AddToSet(const std::string& setName, GameAudioSource* source) {
  // Creates the set on first use. The same source can be added twice; RemovefromSet then erases
  // both entries.
  _audioSets[setName].emplace_back(source);
}

void AudioManager::RemovefromSet(const std::string& setName, GameAudioSource* source) {
  if (auto* set = GetSet(setName)) {
    std::erase_if(*set, [source](const auto& member) { return member.Get() == source; });
  }
}

std::vector<Handle<GameAudioSource>>* AudioManager::GetSet(const std::string& setName) {
  const auto found = _audioSets.find(setName);
  if (found == _audioSets.end()) {
    LogWarning("{} does not exist.", setName);
    return nullptr;
  }
  // A set stays in the map after its last source is removed, so an emptied set gives an empty
  // vector rather than null.
  return &found->second;
}

}  // namespace hg

/*
 * Plays television channels as series of pictures with a sound clip, and contains the remote
 * control, the screen placement and a simpler player without sound. A channel is a label: a
 * coroutine loads its pictures, the reel sorts them, and OnUpdate steps through them and draws
 * them on the panel. The station caches loads by label, and after each wait its coroutine must
 * check that the label is still the current one before it touches the reel or the clip.
 * Interaction handlers call the worker methods and then exit, while the remote calls the switch
 * worker directly.
 */
#include "game/town/tv/television.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/base/time.h"
#include "engine/reflect/type.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "game/player/player_system.h"
#include "game/ui/ui_element.h"

namespace hg {
namespace {

// Drawing a frame and blanking the screen must name the same texture property, or switching off
// would leave the picture standing.
constexpr char kBaseMap[] = "_BaseMap";

}  // namespace

// Results that are not sprites are skipped, so the returned count can be lower than the number of
// loaded assets. The timer is left as it is; Rewind is what resets it.
std::size_t FrameReel::Take(const AssetLoad& load) {
  _frames.clear();
  for (const std::shared_ptr<Asset>& frame : load.Results()) {
    if (auto picture = std::dynamic_pointer_cast<Sprite>(frame)) {
      _frames.push_back(std::move(picture));
    }
  }
  // The asset paths decide the playing order, whatever order the load delivers. Where they compare
  // as text, frame10 comes before frame2, so numbered pictures need leading zeros.
  std::ranges::sort(_frames, {}, &Sprite::AssetPath);
  _current = 0;
  return _frames.size();
}

void FrameReel::Rewind() {
  _current = 0;
  _timer = 0;
}

// An index out of range changes nothing and returns false, so the caller does not redraw. The
// timer keeps running, so the chosen frame may be shown for less than a full period.
bool FrameReel::SetFrame(int index) {
  if (index < 0 || index >= std::ssize(_frames)) {
    return false;
  }
  _current = index;
  return true;
}

// Moves at most one frame per call and drops the time left over. At 10 frames a second, updates of
// 0.04 s give 0.04, 0.08 and 0.12; the third passes 0.1, steps once and restarts the timer at 0,
// not at 0.02. Callers must rule out an empty reel first, since without looping its index would
// become -1.
FrameStep FrameReel::Advance(float seconds, float frameRate, bool loop) {
  _timer += seconds;
  if (_timer < 1 / frameRate) {
    return FrameStep::None;
  }
  _timer = 0;
  // With three frames and the index at 2, the step gives 3. Looping turns that into 0; otherwise
  // it goes back to 2, so that the index stays valid and the last picture stays up.
  if (++_current < std::ssize(_frames)) {
    return FrameStep::Next;
  }
  if (!loop) {
    _current = static_cast<int>(_frames.size()) - 1;
    return FrameStep::Ended;
  }
  _current = 0;
  return FrameStep::Next;
}

void FrameReel::Show(const Handle<Renderer>& panel) const {
  // An empty reel draws nothing, which leaves the panel's present texture in place.
  if (panel && !_frames.empty()) {
    panel->Properties().SetTexture(kBaseMap, _frames[_current]->texture);
  }
}

void TVStation::Describe(Type<TVStation>& type) {
  type.Field("onColor", &TVStation::_onColor).Field("offColor", &TVStation::_offColor);
  type.Field("tvOn", &TVStation::_tvOn).Field("tvOff", &TVStation::_tvOff).Field("effect", &TVStation::_effect);
  type.Field("addressableClipLabels", &TVStation::_addressableClipLabels).Field("panel", &TVStation::_panel);
  type.Field("tvAudioSource", &TVStation::_tvAudioSource).Field("frameRate", &TVStation::_frameRate);
  type.Field("loop", &TVStation::_loop).Field("showLoadingProgress", &TVStation::_showLoadingProgress);
  type.Method("OpenCloseTV", &TVStation::OpenCloseTV).Method("OpeneTV", &TVStation::OpeneTV);
  type.Method("CloseTV", &TVStation::CloseTV).Method("NextChannel", &TVStation::NextChannel);
  // This method is published under a name other than its own, and wirings that go by name depend
  // on the published one.
  type.Method("PreviousChannel", &TVStation::PreviousChannel).Method("PlayVideo", &TVStation::Play);
  type.Method("OpenCloseTVWorker", &TVStation::OpenCloseTVWorker);
  type.Method("ForceOpenTVWorker", &TVStation::ForceOpenTVWorker);
  type.Method("NextChannelWorker", &TVStation::NextChannelWorker);
}
HG_REGISTER(TVStation, Component)

const std::string& TVStation::CurrentLabel() const {
  // The function returns a reference, so the empty label has to outlive the call.
  static const std::string kNone;
  return _addressableClipLabels.empty() ? kNone : _addressableClipLabels[_currentClipIndex];
}

void TVStation::OpenCloseTV(Handle<IPlayerController> /*player*/, StationExit exit) {
  OpenCloseTVWorker();
  exit();
}

void TVStation::OpeneTV(Handle<IPlayerController> /*player*/, StationExit exit) {
  ForceOpenTVWorker();
  exit();
}

void TVStation::CloseTV(Handle<IPlayerController> /*player*/, StationExit exit) {
  ForceCloseTVWorker();
  exit();
}

void TVStation::NextChannel(Handle<IPlayerController> /*player*/, StationExit exit) {
  NextChannelWorker();
  exit();
}

void TVStation::PreviousChannel(Handle<IPlayerController> /*player*/, StationExit exit) {
  PreviousChannelWorker();
  exit();
}

void TVStation::OnStart() {
  _currentClipIndex = 0;
  TurnScreen(false);
  if (!_addressableClipLabels.empty()) {
    // The first channel loads while the set is still off. Its pictures go into the reel but are
    // not drawn until the set is switched on.
    ReloadAddressableFrames(CurrentLabel());
  }
}

// When switching off, call this after Stop: Stop draws the first frame, and blanking the texture
// here removes it again.
void TVStation::TurnScreen(bool on) {
  _panel->SetColor(on ? _onColor : _offColor);
  if (!on) {
    _panel->Properties().SetTexture(kBaseMap, nullptr);
  }
}

void TVStation::OpenCloseTVWorker() {
  // Read before Stop, which clears the flag.
  const bool wasOn = _isPlaying;
  Stop();
  if (wasOn) {
    TurnScreen(false);
    // What the player holds is a copy of the effect, so it is removed by its id.
    PlayerEffectController().RemoveEffect(_effect->EffectID);
    _tvOff.Raise();
    return;
  }
  TurnScreen(true);
  PlayerEffectController().AddEffect(_effect->Copy());
  // Set here because Play returns early while a channel is loading. The load then finds the set on
  // and starts the playback when it is done.
  _isPlaying = true;
  _tvOn.Raise();
  Play();
}

// Does nothing on a set that is on, so the effect is not added twice. It does not go through Play:
// it starts whatever clip the audio source already holds, and the raised flag lets OnUpdate move
// the pictures.
void TVStation::ForceOpenTVWorker() {
  if (_isPlaying) {
    return;
  }
  PlayerEffectController().AddEffect(_effect->Copy());
  // Must come before the flag is raised below, since Stop clears it.
  Stop();
  TurnScreen(true);
  _tvOn.Raise();
  _isPlaying = true;
  if (_tvAudioSource->clip) {
    _tvAudioSource->Play();
  }
}

// The counterpart of ForceOpenTVWorker: on a set that is off, it neither removes the effect nor
// raises the event.
void TVStation::ForceCloseTVWorker() {
  if (!_isPlaying) {
    return;
  }
  PlayerEffectController().RemoveEffect(_effect->EffectID);
  Stop();
  TurnScreen(false);
  _tvOff.Raise();
}

void TVStation::Play() {
  if (_isLoading || _reel.Empty()) {
    return;
  }
  _isPlaying = true;
  _tvAudioSource->clip = _tvVideoAudioClip;
  if (_tvAudioSource->clip) {
    _tvAudioSource->Play();
  }
}

void TVStation::Stop() {
  _isPlaying = false;
  _tvAudioSource->Stop();
  _reel.Rewind();
  _reel.Show(_panel);
}

void TVStation::SetFrame(int frameIndex) {
  if (_reel.SetFrame(frameIndex)) {
    _reel.Show(_panel);
  }
}

void TVStation::OnUpdate() {
  // While a channel loads, the reel may still hold the pictures of the one before, so they stand
  // still until the new ones are in.
  if (!_isPlaying || _reel.Empty() || _isLoading) {
    return;
  }
  switch (_reel.Advance(Time::Delta(), _frameRate, _loop)) {
    case FrameStep::Next:
      _reel.Show(_panel);
      break;
    case FrameStep::Ended:
      _isPlaying = false;
      break;
    case FrameStep::None:
      break;
  }
}

void TVStation::SwitchChannel(int step) {
  if (_addressableClipLabels.empty()) {
    return;
  }
  const int count = static_cast<int>(_addressableClipLabels.size());
  // The remainder of a negative number is negative in C++, hence the second round. With three
  // channels, a step of -1 from 0 gives (-1 + 3) % 3 = 2, and a step of 1 from 2 gives 0.
  _currentClipIndex = ((_currentClipIndex + step) % count + count) % count;
  ReloadAddressableFrames(CurrentLabel());
  if (_isPlaying) {
    _reel.Rewind();
    Play();
  }
}

void TVStation::ReloadAddressableFrames(std::string addressableLabel) {
  Run(LoadChannel(std::move(addressableLabel)));
}

// The label is taken by value because the coroutine goes on after its caller has returned, when a
// reference could dangle.
Task<> TVStation::LoadChannel(std::string label) {
  if (const auto cached = _loadedTextures.find(label); cached != _loadedTextures.end()) {
    // A channel seen before shows at once, and whatever was loading for another one no longer counts.
    _isLoading = false;
    ShowChannel(label, cached->second);
    if (const auto clip = _loadedAudioClips.find(label); clip != _loadedAudioClips.end()) {
      TakeClip(clip->second);
    }
    RestartIfOn();
    co_return;
  }
  _isLoading = true;
  if (_showLoadingProgress) {
    LogInfo("Loading addressable sprites...");
  }
  // A picture a frame: a channel's dozen frames in one frame would stall the screen.
  const AssetLoad frames = AssetLoad::ByLabelFileByFile(label, TypeOf<Sprite>());
  // Stored before the wait, so that coming back to this channel in mid-load finds the entry and
  // does not start a second load. The coroutine that is already waiting fills the reel once the
  // pictures are there.
  _loadedTextures[label] = frames;
  co_await frames.Done();
  if (frames.Results().empty()) {
    LogWarning("Failed to load addressable sprites with label: {}", label);
    // A failed load is not kept, so that the next visit tries again.
    _loadedTextures.erase(label);
  }
  // The channel may have changed during the wait. Pictures that arrived stay cached for a later
  // visit, but the reel and the loading flag now belong to the newer channel.
  if (label != CurrentLabel()) {
    co_return;
  }
  if (!frames.Results().empty()) {
    ShowChannel(label, frames);
  }
  // A new entry starts empty and gets its load below; an existing one is waited for again. The
  // address is the label with a suffix, so News asks for News_Audio.
  auto [clip, isNew] = _loadedAudioClips.try_emplace(label);
  if (isNew) {
    clip->second = AssetLoad::ByAddress(label + "_Audio", TypeOf<AudioClip>());
  }
  // The wait holds its own copy, because ReleaseCaches can empty the map meanwhile and leave the
  // reference dangling.
  const AssetLoad audio = clip->second;
  // Lowered before the sound arrives, so the pictures already move without it, and go on moving if
  // the sound fails to load.
  _isLoading = false;
  co_await audio.Done();
  if (!audio.Result<AudioClip>()) {
    LogWarning("Failed to load addressable Audio with label: {}_Audio", label);
    _loadedAudioClips.erase(label);
    co_return;
  }
  // The second wait needs the same check, or a late clip would play over another channel.
  if (label != CurrentLabel()) {
    co_return;
  }
  TakeClip(audio);
  if (_showLoadingProgress) {
    LogInfo("Loaded the sound of {}", label);
  }
  RestartIfOn();
}

void TVStation::ShowChannel(const std::string& label, const AssetLoad& frames) {
  const std::size_t count = _reel.Take(frames);
  if (_showLoadingProgress) {
    LogInfo("Loaded {} frames of {}", count, label);
  }
  // A set that is off must stay blank, so here only the reel is filled.
  if (_isPlaying) {
    _reel.Show(_panel);
  }
}

void TVStation::TakeClip(const AssetLoad& clip) {
  if (const std::shared_ptr<AudioClip> sound = clip.Result<AudioClip>()) {
    _tvVideoAudioClip = sound;
    // The source gets the clip as well, since ForceOpenTVWorker plays what it finds there.
    _tvAudioSource->clip = sound;
  }
}

// Called when the sound is ready: going back to the first frame lets picture and sound start
// together.
void TVStation::RestartIfOn() {
  if (_isPlaying) {
    _reel.Rewind();
    Play();
  }
}

// The loads are released before the maps drop them, and the reel is cleared too, since its
// pictures came from those loads.
void TVStation::ReleaseCaches() {
  for (auto& [label, load] : _loadedTextures) {
    load.Release();
  }
  for (auto& [label, load] : _loadedAudioClips) {
    load.Release();
  }
  _loadedTextures.clear();
  _loadedAudioClips.clear();
  _reel.Clear();
}

void TVStation::OnDisable() {
  // Goes before Stop, which then has no frame to draw on the panel.
  ReleaseCaches();
  Stop();
  // The player system may already be gone when the set is disabled, so it is looked up first. The
  // effect is taken away whether or not the set was on.
  if (_effect && FindService<IPlayerSystemManager>()) {
    PlayerEffectController().RemoveEffect(_effect->EffectID);
  }
}

void TVStation::OnDestroy() {
  ReleaseCaches();
}

void FrameByFramePlayer::Describe(Type<FrameByFramePlayer>& type) {
  using Player = FrameByFramePlayer;
  type.Field("addressableClipLabels", &Player::_addressableClipLabels).Field("panel", &Player::_panel);
  type.Field("playOnAwake", &Player::_playOnAwake)
      .Field("frameRate", &Player::_frameRate)
      .Field("loop", &Player::_loop);
  type.Field("showLoadingProgress", &Player::_showLoadingProgress);
  type.Method("Play", &Player::Play).Method("Stop", &Player::Stop).Method("SetFrame", &Player::SetFrame);
}
HG_REGISTER(FrameByFramePlayer, Component)

void FrameByFramePlayer::OnStart() {
  // Without a panel nothing is loaded, so the reel stays empty and Play has no effect.
  if (!_panel) {
    LogWarning("TV Bar - tv material panel material is null");
    return;
  }
  _panel->SetColor(Color(1, 1, 1, 1));
  if (!_addressableClipLabels.empty()) {
    ReloadAddressableFrames(_addressableClipLabels.front());
  }
}

void FrameByFramePlayer::ReloadAddressableFrames(std::string addressableLabel) {
  Run(Load(std::move(addressableLabel)));
}

Task<> FrameByFramePlayer::Load(std::string label) {
  _isLoading = true;
  if (_showLoadingProgress) {
    LogInfo("Loading addressable sprites...");
  }
  _latestLoad = AssetLoad::ByLabelFileByFile(label, TypeOf<Sprite>());
  // OnDisable releases the latest load through the member. The coroutine waits on its own copy, so
  // a reload that replaces the member does not change what it is waiting for.
  const AssetLoad load = _latestLoad;
  co_await load.Done();
  if (load.Results().empty()) {
    // It stays loading, and plays nothing.
    LogWarning("Failed to load addressable sprites with label: {}", label);
    co_return;
  }
  const std::size_t count = _reel.Take(load);
  if (_showLoadingProgress) {
    LogInfo("Loaded {} frames of {}", count, label);
  }
  _reel.Show(_panel);
  // Must be lowered before the call to Play, which refuses while it is up.
  _isLoading = false;
  Play();
}

void FrameByFramePlayer::Play() {
  // A call before the pictures are in is not remembered and leaves the player stopped; Load calls
  // Play itself when it finishes.
  _isPlaying = !_isLoading && !_reel.Empty();
}

void FrameByFramePlayer::Stop() {
  _isPlaying = false;
  _reel.Rewind();
  _reel.Show(_panel);
}

void FrameByFramePlayer::SetFrame(int frameIndex) {
  if (_reel.SetFrame(frameIndex)) {
    _reel.Show(_panel);
  }
}

void FrameByFramePlayer::OnUpdate() {
  if (!_isPlaying || _reel.Empty() || _isLoading) {
    return;
  }
  const FrameStep step = _reel.Advance(Time::Delta(), _frameRate, _loop);
  if (step == FrameStep::Next) {
    _reel.Show(_panel);
  } else if (step == FrameStep::Ended) {
    _isPlaying = false;
  }
}

void FrameByFramePlayer::OnDisable() {
  _latestLoad.Release();
  // Cleared before Stop, so that Stop does not draw a picture whose load was just released.
  _reel.Clear();
  Stop();
}

void TVRemoteControl::Describe(Type<TVRemoteControl>& type) {
  using Remote = TVRemoteControl;
  type.Field("tvStation", &Remote::_tvStation).Field("tvButtonParent", &Remote::_tvButtonParent);
  type.Field("previousChannelButton", &Remote::_previousChannelButton);
  type.Field("nextChannelButton", &Remote::_nextChannelButton);
  type.Field("openCloseTVButton", &Remote::_openCloseTVButton);
  type.Field("openCloseTVImage", &Remote::_openCloseTVImage);
  type.Field("openTVSprite", &Remote::_openTVSprite).Field("closeTVSprite", &Remote::_closeTVSprite);
  type.Method("SetActiveTVButtons", &Remote::SetActiveTVButtons);
}
HG_REGISTER(TVRemoteControl, Component)

void TVRemoteControl::OnCreate() {
  // The buttons stay hidden until SetActiveTVButtons shows them.
  _tvButtonParent->SetActive(false);
}

void TVRemoteControl::OnEnable() {
  _previousChannelButton->Clicked.Subscribe(this, &TVRemoteControl::PreviousChannel);
  _nextChannelButton->Clicked.Subscribe(this, &TVRemoteControl::NextChannel);
  _openCloseTVButton->Clicked.Subscribe(this, &TVRemoteControl::OpenCloseTV);
}

void TVRemoteControl::OnDisable() {
  _previousChannelButton->Clicked.Unsubscribe(this);
  _nextChannelButton->Clicked.Unsubscribe(this);
  _openCloseTVButton->Clicked.Unsubscribe(this);
}

void TVRemoteControl::OpenCloseTV() {
  // The set is switched first, because ShowSwitch reads the new state to choose the sprite.
  _tvStation->OpenCloseTVWorker();
  ShowSwitch();
}

void TVRemoteControl::ShowSwitch() {
  _openCloseTVImage->SetSprite(_tvStation->IsTVOn() ? _openTVSprite : _closeTVSprite);
}

void TVRemoteControl::SetActiveTVButtons(bool active) {
  // A panel that is a screen is shown and hidden as one, so that what it holds is taken and given back.
  if (const Handle<UIElement> screen = _tvButtonParent->GetComponent<UIElement>()) {
    active ? screen->Show() : screen->Hide();
  } else {
    _tvButtonParent->SetActive(active);
  }
  // The set may have been switched without the remote while the buttons were hidden, so the sprite
  // is brought up to date whenever they appear.
  if (active) {
    ShowSwitch();
  }
}

void TVRemoteOpenWorker::Describe(Type<TVRemoteOpenWorker>& type) {
  type.Field("tvRemoteControl", &TVRemoteOpenWorker::_tvRemoteControl);
}
HG_REGISTER(TVRemoteOpenWorker, Worker)

void TVRemoteCloseWorker::Describe(Type<TVRemoteCloseWorker>& type) {
  type.Field("tvRemoteControl", &TVRemoteCloseWorker::_tvRemoteControl);
}
HG_REGISTER(TVRemoteCloseWorker, Worker)

void TVSizePair::Describe(Type<TVSizePair>& type) {
  type.Field("tv", &TVSizePair::tv).Field("localPosition", &TVSizePair::localPosition).Field("size", &TVSizePair::size);
}

void TVScreenControl::Describe(Type<TVScreenControl>& type) {
  type.Field("screen", &TVScreenControl::_screen).Field("tvSizePairs", &TVScreenControl::_tvSizePairs);
  type.Method("DecorationPlaceBridge", &TVScreenControl::DecorationPlaceBridge);
}
HG_REGISTER(TVScreenControl, Component)

void TVScreenControl::DecorationPlaceBridge(const ItemPlacedEventArgs& args) {
  if (!_screen) {
    LogError("A television's screen control has no screen.");
    return;
  }
  // Removing the item hides the screen whatever its name is, so no size pair is needed for that.
  if (!args.IsPlaced) {
    _screen->SetActive(false);
    return;
  }
  // The first pair with the same item name counts. An item without a pair leaves the screen
  // exactly as it was, shown or hidden.
  const auto pair = std::ranges::find(_tvSizePairs, args.ItemName, &TVSizePair::tv);
  if (pair == _tvSizePairs.end()) {
    return;
  }
  // Position and size are set before the screen is activated, so that it does not appear with the
  // placement of an earlier television.
  _screen->SetLocalPosition(pair->localPosition);
  _screen->SetLocalScale(pair->size);
  _screen->SetActive(true);
}

}  // namespace hg

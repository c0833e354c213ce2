#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/base/math.h"
#include "engine/base/task.h"
#include "engine/scene/wired_event.h"
#include "game/town/workers/worker.h"
#include "game/world/interaction/interaction.h"
#include "game/world/interaction/item_placed.h"

namespace hg {

class AudioClip;
class AudioSource;
class Button;
class EffectBase;
class Image;
class Renderer;
class Sprite;

enum class FrameStep { None, Next, Ended };

// The still frames of a clip, in the order of their names, and the one on the screen: what both kinds of set play.
// Each rendered frame adds its time; a new picture is due once 1 / rate has passed, and what the frame overshoots is
// dropped, so the rate is never exceeded.
class FrameReel {
 public:
  // Takes the pictures of a finished load and stands on the first; returns how many there are.
  std::size_t Take(const AssetLoad& load);
  void Clear() { _frames.clear(); }
  void Rewind();
  // False, and nothing changes, for a frame that the reel does not hold.
  bool SetFrame(int index);
  FrameStep Advance(float seconds, float frameRate, bool loop);
  // Puts the current picture on the panel; nothing without a panel or a picture.
  void Show(const Handle<Renderer>& panel) const;

  bool Empty() const { return _frames.empty(); }
  int Current() const { return _current; }

 private:
  std::vector<std::shared_ptr<Sprite>> _frames;
  int _current = 0;
  float _timer = 0;
};

// A television: each channel is a folder of still frames shown on the screen at a steady rate, with a sound of the
// channel's name and "_Audio". The player carries an effect while it is on. Visited channels stay loaded while the set
// is enabled, so zapping back is at once; only the load of the channel chosen last ever reaches the screen.
class TVStation final : public Component {
 public:
  static void Describe(Type<TVStation>& type);

  // The station's handlers, which end the interaction after doing their part.
  void OpenCloseTV(Handle<IPlayerController> player, StationExit exit);
  void OpeneTV(Handle<IPlayerController> player, StationExit exit);
  void CloseTV(Handle<IPlayerController> player, StationExit exit);
  void NextChannel(Handle<IPlayerController> player, StationExit exit);
  void PreviousChannel(Handle<IPlayerController> player, StationExit exit);

  void OpenCloseTVWorker();
  void ForceOpenTVWorker();
  void ForceCloseTVWorker();
  void NextChannelWorker() { SwitchChannel(1); }
  void PreviousChannelWorker() { SwitchChannel(-1); }
  void Play();
  void Stop();
  void SetFrame(int frameIndex);
  void ReloadAddressableFrames(std::string addressableLabel);

  bool IsTVOn() const { return _isPlaying; }
  bool IsLoading() const { return _isLoading; }
  int CurrentChannel() const { return _currentClipIndex; }
  int CurrentFrame() const { return _reel.Current(); }
  const std::string& CurrentLabel() const;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

  void SwitchChannel(int step);
  Task<> LoadChannel(std::string label);
  void ShowChannel(const std::string& label, const AssetLoad& frames);
  void TakeClip(const AssetLoad& clip);
  void RestartIfOn();
  void TurnScreen(bool on);
  void ReleaseCaches();

  Color _onColor = Color::White();
  Color _offColor{0.05f, 0.06f, 0.08f, 1};
  WiredEvent<> _tvOn;
  WiredEvent<> _tvOff;
  std::shared_ptr<EffectBase> _effect;
  std::vector<std::string> _addressableClipLabels;
  Handle<Renderer> _panel;
  Handle<AudioSource> _tvAudioSource;
  float _frameRate = 12;
  bool _loop = true;
  bool _showLoadingProgress = true;

  int _currentClipIndex = 0;
  FrameReel _reel;
  bool _isPlaying = false;
  bool _isLoading = false;
  std::shared_ptr<AudioClip> _tvVideoAudioClip;
  std::map<std::string, AssetLoad, std::less<>> _loadedTextures;
  std::map<std::string, AssetLoad, std::less<>> _loadedAudioClips;
};

// A screen that plays the frames of its first label, looped, without sound or channels: a set in the background.
class FrameByFramePlayer final : public Component {
 public:
  static void Describe(Type<FrameByFramePlayer>& type);

  void Play();
  void Stop();
  void SetFrame(int frameIndex);
  void ReloadAddressableFrames(std::string addressableLabel);
  bool IsPlaying() const { return _isPlaying; }

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;
  Task<> Load(std::string label);

  std::vector<std::string> _addressableClipLabels;
  Handle<Renderer> _panel;
  bool _playOnAwake = true;
  float _frameRate = 12;
  bool _loop = true;
  bool _showLoadingProgress = true;

  FrameReel _reel;
  AssetLoad _latestLoad;
  bool _isPlaying = false;
  bool _isLoading = false;
};

// The remote on the screen: previous and next channel, and on and off with its picture.
class TVRemoteControl final : public Component {
 public:
  static void Describe(Type<TVRemoteControl>& type);

  void OpenCloseTV();
  void NextChannel() { _tvStation->NextChannelWorker(); }
  void PreviousChannel() { _tvStation->PreviousChannelWorker(); }
  void SetActiveTVButtons(bool active);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void ShowSwitch();

  Handle<TVStation> _tvStation;
  Handle<GameObject> _tvButtonParent;
  Handle<Button> _previousChannelButton;
  Handle<Button> _nextChannelButton;
  Handle<Button> _openCloseTVButton;
  Handle<Image> _openCloseTVImage;
  std::shared_ptr<Sprite> _openTVSprite;
  std::shared_ptr<Sprite> _closeTVSprite;
};

// Shows or hides the remote, as a station's step.
class TVRemoteOpenWorker final : public Worker {
 public:
  static void Describe(Type<TVRemoteOpenWorker>& type);

 private:
  void DoWork() override { _tvRemoteControl->SetActiveTVButtons(true); }

  Handle<TVRemoteControl> _tvRemoteControl;
};

class TVRemoteCloseWorker final : public Worker {
 public:
  static void Describe(Type<TVRemoteCloseWorker>& type);

 private:
  void DoWork() override { _tvRemoteControl->SetActiveTVButtons(false); }

  Handle<TVRemoteControl> _tvRemoteControl;
};

// Where a set's picture sits on it and how big it is: one pair for each set a home's television slot can hold.
struct TVSizePair {
  static void Describe(Type<TVSizePair>& type);

  std::string tv;
  Vec3 localPosition{0};
  Vec3 size{1};
};

// Fits the screen to the set placed in the television's slot, and hides it while the slot is empty.
class TVScreenControl final : public Component {
 public:
  static void Describe(Type<TVScreenControl>& type);

  // Wired to the slot's placed event. A set without a pair leaves the screen as it was.
  void DecorationPlaceBridge(const ItemPlacedEventArgs& args);

 private:
  Handle<GameObject> _screen;
  std::vector<TVSizePair> _tvSizePairs;
};

}  // namespace hg

#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/reflect/enum.h"
#include "engine/timeline/timeline_asset.h"

namespace hg {

// What a director does at the end of its timeline.
enum class DirectorWrapMode { Stop, Hold, Loop };
HG_ENUM(DirectorWrapMode, Stop, Hold, Loop)

// Plays a timeline on the objects bound to its tracks. A track that is unbound or muted leaves its object alone.
// Signals fire once and in order, each with the time standing exactly on it; their handlers may change the speed,
// seek, stop or replace the timeline.
class TimelineDirector final : public Component {
 public:
  using Track = std::shared_ptr<TimelineTrack>;

  static void Describe(Type<TimelineDirector>& type);

  const std::shared_ptr<TimelineAsset>& Timeline() const { return _timeline; }
  // Rewinds and ends any play without raising Stopped.
  void SetTimeline(std::shared_ptr<TimelineAsset> timeline);
  // None without a timeline.
  const std::vector<Track>& Tracks() const;

  // From the present time. A stopped director starts at speed 1.
  void Play();
  void Pause();
  void Resume();
  // Rewinds, and raises Stopped unless it was stopped already.
  void Stop();
  // Also at speed 0, but not while paused.
  bool IsPlaying() const { return _state == State::Playing; }

  float CurrentTime() const { return _time; }
  // Signals that are jumped over do not fire.
  void SetTime(float time);
  float Speed() const { return _speed; }
  void SetSpeed(float speed) { _speed = std::max(speed, 0.0f); }
  // Poses the bound objects for the present time.
  void Evaluate();

  // Null unbinds. Bindings outlast a change of timeline.
  void Bind(const Track& track, GameObject* target);
  Handle<GameObject> BindingOf(const Track& track) const;
  void SetMuted(const Track& track, bool muted);
  bool IsMuted(const Track& track) const { return _muted.contains(track); }
  // The object whose virtual camera the shots of this name show.
  void BindShot(const std::string& shot, GameObject* camera) { _shotCameras[shot] = camera; }
  Handle<GameObject> CameraOfShot(const std::string& shot) const;

  DirectorWrapMode wrapMode = DirectorWrapMode::Stop;
  WiredEvent<> Stopped;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

 private:
  enum class State { Stopped, Playing, Paused };

  struct Cue {
    Track track;
    const TimelineSignal* signal;
  };

  void Tick();
  // False when a signal's handler took the timeline elsewhere.
  bool Advance(float seconds);
  void Send(const Cue& cue) const;
  void Release(const Track& track) const;
  void ReleaseAll() const;

  std::shared_ptr<TimelineAsset> _timeline;
  bool _playOnStart = false;
  // From content, by track name; they apply to whichever timeline is set.
  std::map<std::string, Handle<GameObject>> _namedBindings;
  std::map<std::string, Handle<GameObject>> _shotCameras;

  std::map<Track, Handle<GameObject>> _bindings;
  std::set<Track> _muted;
  std::vector<Cue> _cues;
  std::size_t _nextCue = 0;
  State _state = State::Stopped;
  float _time = 0;
  float _speed = 1;
  // Counts seeks, so that Advance notices one made by a handler.
  int _seeks = 0;
  std::vector<PoseMixer*> _mixers;
};

}  // namespace hg

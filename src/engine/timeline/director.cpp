/*
 * Plays a timeline on bound objects. While enabled, Tick runs in the Timelines phase: Advance
 * moves _time and sends the signals passed on the way, then Evaluate lets the tracks act at the
 * new time. _cues holds the signals of all tracks sorted by time, and _nextCue the first one not
 * yet sent, so time set from outside must go through SetTime to keep the two in step. Tracks let
 * go of their targets through Release, which works only before the state becomes Stopped.
 */
#include "engine/timeline/director.h"

#include "engine/animation/pose_mixer.h"
#include "engine/assets/assets.h"
#include "engine/base/time.h"

namespace hg {

void TimelineDirector::Describe(Type<TimelineDirector>& type) {
  type.Field("timeline", &TimelineDirector::_timeline).Field("wrapMode", &TimelineDirector::wrapMode);
  type.Field("playOnStart", &TimelineDirector::_playOnStart).Field("stopped", &TimelineDirector::Stopped);
  type.Field("bindings", &TimelineDirector::_namedBindings).Field("cameras", &TimelineDirector::_shotCameras);
  type.Method("Play", &TimelineDirector::Play).Method("Stop", &TimelineDirector::Stop);
  type.Method("Pause", &TimelineDirector::Pause).Method("Resume", &TimelineDirector::Resume);
  type.Method("SetSpeed", &TimelineDirector::SetSpeed);
}
HG_REGISTER(TimelineDirector, Component)

void TimelineDirector::SetTimeline(std::shared_ptr<TimelineAsset> timeline) {
  // Must come first: it needs the tracks of the old timeline, and a state that is not yet Stopped.
  ReleaseAll();
  _state = State::Stopped;
  _timeline = std::move(timeline);
  _cues.clear();
  for (const Track& track : Tracks()) {
    for (const TimelineSignal& signal : track->signals) {
      _cues.push_back({track, &signal});
    }
  }
  // Stable, so signals at the same time are sent in the order of their tracks.
  std::ranges::stable_sort(_cues, {}, [](const Cue& cue) { return cue.signal->time; });
  SetTime(0);
}

const std::vector<TimelineDirector::Track>& TimelineDirector::Tracks() const {
  static const std::vector<Track> kNone;
  return _timeline ? _timeline->tracks : kNone;
}

void TimelineDirector::Play() {
  if (!_timeline) {
    return;
  }
  // Only a start from Stopped resets the speed; playing on from a pause keeps it.
  if (_state == State::Stopped) {
    _speed = 1;
  }
  _state = State::Playing;
  Evaluate();
}

void TimelineDirector::Pause() {
  if (_state == State::Playing) {
    _state = State::Paused;
  }
}

void TimelineDirector::Resume() {
  if (_state == State::Paused) {
    _state = State::Playing;
  }
}

void TimelineDirector::Stop() {
  ReleaseAll();
  SetTime(0);
  // The state changes before the event is raised, so a handler that calls Stop again does not
  // raise it a second time.
  if (std::exchange(_state, State::Stopped) != State::Stopped) {
    Stopped.Raise();
  }
}

void TimelineDirector::SetTime(float time) {
  _time = time;
  // Tells an Advance in progress that the time was set by someone else.
  ++_seeks;
  // A cue exactly at the new time is still to be sent, and earlier ones are skipped: with cues at
  // 0, 1 and 2, time 1 makes the second cue the next.
  const auto next = std::ranges::lower_bound(_cues, time, {}, [](const Cue& cue) { return cue.signal->time; });
  _nextCue = static_cast<std::size_t>(next - _cues.begin());
}

void TimelineDirector::Evaluate() {
  _mixers.clear();
  for (const Track& track : Tracks()) {
    if (const Handle<GameObject> target = BindingOf(track); target && !IsMuted(track)) {
      track->Evaluate({*this, *target, _time, _mixers});
    }
  }
  // Applied after all tracks have run, since several may contribute to the same mixer.
  for (PoseMixer* mixer : _mixers) {
    mixer->Apply();
  }
}

void TimelineDirector::Bind(const Track& track, GameObject* target) {
  // Before the new binding is stored, as Release looks up the target that is bound now.
  Release(track);
  _bindings[track] = target;
}

Handle<GameObject> TimelineDirector::BindingOf(const Track& track) const {
  // A binding made in code wins over one by name, even when it holds null.
  if (const auto bound = _bindings.find(track); bound != _bindings.end()) {
    return bound->second;
  }
  const auto named = track ? _namedBindings.find(track->name) : _namedBindings.end();
  return named == _namedBindings.end() ? nullptr : named->second;
}

void TimelineDirector::SetMuted(const Track& track, bool muted) {
  if (muted) {
    Release(track);
    _muted.insert(track);
  } else {
    _muted.erase(track);
  }
}

Handle<GameObject> TimelineDirector::CameraOfShot(const std::string& shot) const {
  const auto found = _shotCameras.find(shot);
  return found == _shotCameras.end() ? nullptr : found->second;
}

void TimelineDirector::OnCreate() {
  if (_state == State::Stopped) {
    // A timeline read as a field has not been through SetTimeline, so its cues are gathered here.
    SetTimeline(_timeline);
  }
}

void TimelineDirector::OnEnable() {
  App().On(Phase::Timelines).Subscribe(this, &TimelineDirector::Tick);
}

void TimelineDirector::OnStart() {
  if (_playOnStart) {
    Play();
  }
}

void TimelineDirector::OnDisable() {
  App().On(Phase::Timelines).Unsubscribe(this);
  // The state stays as it is, so a director that was playing carries on from the same time when
  // enabled again.
  ReleaseAll();
}

void TimelineDirector::Tick() {
  if (IsPlaying() && Advance(Time::Delta()) && _time >= _timeline->duration) {
    if (wrapMode == DirectorWrapMode::Loop) {
      SetTime(0);
    } else if (wrapMode == DirectorWrapMode::Stop) {
      // Shows the very end once before Stop releases the tracks and goes back to 0. In modes other
      // than Loop and Stop, the time rests at the duration and is evaluated again each tick.
      Evaluate();
      Stop();
    }
  }
  if (_state != State::Stopped) {
    Evaluate();
  }
}

// Stops at each cue, so that a receiver sees the cue's own time. From time 1 with 0.5 seconds at
// speed 2, a cue at 1.5 uses 0.25 seconds and the rest leads on to 2. Returns false when a signal
// moved the time or ended the playing; the rest of the step is then dropped.
bool TimelineDirector::Advance(float seconds) {
  const int seeks = _seeks;
  // Worked out anew at each use, as a signal may change the speed or the remaining seconds may
  // have shrunk.
  const auto reach = [this, &seconds] { return std::min(_time + seconds * _speed, _timeline->duration); };
  while (_nextCue < _cues.size() && _cues[_nextCue].signal->time <= reach()) {
    // Copied and counted before it is sent, because the receiver may seek or set another timeline,
    // which refills _cues.
    const Cue cue = _cues[_nextCue++];
    if (_speed > 0) {
      seconds = std::max(0.0f, seconds - (cue.signal->time - _time) / _speed);
    }
    _time = cue.signal->time;
    Send(cue);
    if (_seeks != seeks || !IsPlaying()) {
      return false;
    }
  }
  _time = reach();
  return true;
}

void TimelineDirector::Send(const Cue& cue) const {
  const Handle<GameObject> target = BindingOf(cue.track);
  // A signal whose track is muted or has no target is lost, not sent later.
  if (!target || IsMuted(cue.track)) {
    return;
  }
  if (!cue.signal->call.empty()) {
    cue.signal->SendTo(*target);
  }
  if (cue.signal->signal) {
    for (const Handle<SignalReceiver>& receiver : target->GetComponents<SignalReceiver>()) {
      receiver->Receive(cue.signal->signal);
    }
  }
}

void TimelineDirector::Release(const Track& track) const {
  if (const Handle<GameObject> target = BindingOf(track); target && _state != State::Stopped) {
    track->Release(*target);
  }
}

void TimelineDirector::ReleaseAll() const {
  for (const Track& track : Tracks()) {
    Release(track);
  }
}

}  // namespace hg

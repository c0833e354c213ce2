#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/channel.h"
#include "engine/assets/asset.h"
#include "engine/scene/wired_event.h"

namespace hg {

class PoseMixer;
class TimelineDirector;

// Names a signal; a derived class adds parameters.
class SignalAsset : public Asset {};

// A moment on a track. It calls a method of the bound object by name, or hands it a signal, or both: a method that
// takes a `std::shared_ptr<SomeSignal>` gets the signal as its `argument`.
struct TimelineSignal : TimedCall {
  static void Describe(Type<TimelineSignal>& type);

  std::shared_ptr<SignalAsset> signal;
};

// Answers the signal assets that reach its object.
class SignalReceiver final : public Component {
 public:
  struct Reaction {
    static void Describe(Type<Reaction>& type);

    std::shared_ptr<SignalAsset> signal;
    WiredEvent<> calls;
  };

  static void Describe(Type<SignalReceiver>& type);

  // The event raised for that signal, to subscribe to.
  Event<>& ReactionTo(const std::shared_ptr<SignalAsset>& signal);
  void Receive(const std::shared_ptr<SignalAsset>& signal) const;

 private:
  std::vector<std::shared_ptr<Reaction>> _reactions;
};

// What a track is told when it is evaluated.
struct TrackFrame {
  TimelineDirector& director;
  GameObject& target;
  float time;
  // The poses being built; the director applies them after the last track.
  std::vector<PoseMixer*>& mixers;
};

// One lane of a timeline. Any track can carry signals. Later tracks win over earlier ones on the same object, and a
// track does nothing before its first key, so a branch can take over from a shared opening.
class TimelineTrack {
 public:
  static void Describe(Type<TimelineTrack>& type);

  virtual ~TimelineTrack() = default;
  virtual void Evaluate(const TrackFrame& /*frame*/) const {}
  // The track stopped driving the object.
  virtual void Release(GameObject& /*target*/) const {}

  std::string name;
  std::vector<TimelineSignal> signals;
};

// Carries signals and nothing else.
class SignalTrack final : public TimelineTrack {};

// See docs/engine/timeline.md.
class TimelineAsset final : public Asset {
 public:
  static void Describe(Type<TimelineAsset>& type);

  // The first of that name, or null.
  std::shared_ptr<TimelineTrack> FindTrack(std::string_view name) const;

  float duration = 0;
  std::vector<std::shared_ptr<TimelineTrack>> tracks;
};

}  // namespace hg

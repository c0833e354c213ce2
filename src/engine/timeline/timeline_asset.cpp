/*
 * Describes the timeline's data types to reflection and routes signals to reactions. A caller
 * subscribes through ReactionTo, and Receive later raises the calls stored for that signal.
 * Signals are matched by shared pointer, so two assets with equal content still count as different
 * signals.
 */
#include "engine/timeline/timeline_asset.h"

#include "engine/assets/assets.h"

namespace hg {

HG_REGISTER(SignalAsset, Asset)

void TimelineSignal::Describe(Type<TimelineSignal>& type) {
  type.Base<TimedCall>().Field("signal", &TimelineSignal::signal);
}

void SignalReceiver::Reaction::Describe(Type<Reaction>& type) {
  type.Field("signal", &Reaction::signal).Field("calls", &Reaction::calls);
}

void SignalReceiver::Describe(Type<SignalReceiver>& type) {
  type.Field("reactions", &SignalReceiver::_reactions);
}
HG_REGISTER(SignalReceiver, Component)

Event<>& SignalReceiver::ReactionTo(const std::shared_ptr<SignalAsset>& signal) {
  for (const std::shared_ptr<Reaction>& reaction : _reactions) {
    if (reaction->signal == signal) {
      return reaction->calls;
    }
  }
  // Reactions live on the heap, so the returned event stays where it is when the vector grows.
  _reactions.push_back(std::make_shared<Reaction>());
  _reactions.back()->signal = signal;
  return _reactions.back()->calls;
}

void SignalReceiver::Receive(const std::shared_ptr<SignalAsset>& signal) const {
  // Iterates over a copy, because a raised call may reach ReactionTo and grow the vector. The
  // copied pointers also keep the reactions alive until the loop ends.
  for (const std::shared_ptr<Reaction>& reaction : std::vector(_reactions)) {
    if (reaction->signal == signal) {
      reaction->calls.Raise();
    }
  }
}

void TimelineTrack::Describe(Type<TimelineTrack>& type) {
  type.Field("name", &TimelineTrack::name).Field("signals", &TimelineTrack::signals);
}
HG_REGISTER(TimelineTrack)
HG_REGISTER(SignalTrack, TimelineTrack)

void TimelineAsset::Describe(Type<TimelineAsset>& type) {
  type.Field("duration", &TimelineAsset::duration).Field("tracks", &TimelineAsset::tracks);
}
HG_REGISTER(TimelineAsset, Asset)

std::shared_ptr<TimelineTrack> TimelineAsset::FindTrack(std::string_view name) const {
  const auto found = std::ranges::find(tracks, name, [](const auto& track) { return std::string_view(track->name); });
  return found == tracks.end() ? nullptr : *found;
}

}  // namespace hg

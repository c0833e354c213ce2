/*
 * Turns track names into tracks of the director's current timeline and hands the work to the
 * director, which keeps the bindings, mutes and speed. Lookups of a single track go through
 * FindTrack, while unbinding and muting walk the director's whole track list.
 */
#include "game/world/timeline/timeline_controller.h"

#include "engine/camera/virtual_camera.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"

namespace hg {

HG_REGISTER(ITimelineTrackBinder)

void TimelineController::BindAssetToTrack(std::string_view trackName, GameObject* target) const {
  // An empty name is logged, but a name that matches no track is passed over silently.
  if (trackName.empty()) {
    LogInfo("Track name is null or empty.");
  } else if (const TimelineDirector::Track track = FindTrack(trackName)) {
    _timeLineDirector->Bind(track, target);
  }
}

void TimelineController::BindCameraBrainToTrack() const {
  if (const Handle<Camera> camera = Camera::Main()) {
    BindAssetToTrack(kCameraTrackName, &camera->Owner());
  }
}

void TimelineController::BindCameraAssetToClip(const std::string& clipName, VirtualCamera& camera) const {
  _timeLineDirector->BindShot(clipName, &camera.Owner());
  // A pooled camera must not glide in from where it last stood.
  camera.Owner().SetActive(false);
  // The camera ends up active even if it was off before.
  camera.Owner().SetActive(true);
}

Handle<GameObject> TimelineController::GetObjectFromTrack(std::string_view trackName) const {
  const TimelineDirector::Track track = FindTrack(trackName);
  if (!track) {
    LogInfo("Couldn't find the track with name {} in timeline.", trackName);
    return nullptr;
  }
  return _timeLineDirector->BindingOf(track);
}

void TimelineController::UnbindObjectFromTrack(std::string_view trackName) const {
  for (const TimelineDirector::Track& track : _timeLineDirector->Tracks()) {
    if (track->name == trackName) {
      _timeLineDirector->Bind(track, nullptr);
    }
  }
}

void TimelineController::SetUnmutedTracks(const std::vector<std::string>& names) const {
  for (const TimelineDirector::Track& track : _timeLineDirector->Tracks()) {
    // Sets the flag both ways, so a named track that was muted plays again. With tracks Camera,
    // Npc and Door and the names {Npc}, Camera and Door are muted; an empty list mutes all three.
    _timeLineDirector->SetMuted(track, std::ranges::count(names, track->name) == 0);
  }
  _timeLineDirector->SetSpeed(1);
}

// Undoes only the muting: bindings and speed stay as they are.
void TimelineController::ResetAsset() const {
  if (!_timeLineDirector) {
    return;
  }
  for (const TimelineDirector::Track& track : _timeLineDirector->Tracks()) {
    _timeLineDirector->SetMuted(track, false);
  }
}

TimelineDirector::Track TimelineController::FindTrack(std::string_view name) const {
  const std::shared_ptr<TimelineAsset>& timeline = _timeLineDirector->Timeline();
  // With no timeline set, every name counts as not found.
  return timeline ? timeline->FindTrack(name) : nullptr;
}

}  // namespace hg

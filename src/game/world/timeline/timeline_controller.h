#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/timeline/director.h"

namespace hg {

class VirtualCamera;

// Binds, looks up and mutes the tracks of a director's current timeline by name.
class TimelineController {
 public:
  static constexpr std::string_view kCameraTrackName = "Camera";

  explicit TimelineController(Handle<TimelineDirector> director) : _timeLineDirector(std::move(director)) {}

  // Only the first track of that name.
  void BindAssetToTrack(std::string_view trackName, GameObject* target) const;
  void BindCameraBrainToTrack() const;
  void BindCameraAssetToClip(const std::string& clipName, VirtualCamera& camera) const;
  Handle<GameObject> GetObjectFromTrack(std::string_view trackName) const;
  // Every track of that name.
  void UnbindObjectFromTrack(std::string_view trackName) const;
  // Mutes all the others and plays on at speed 1.
  void SetUnmutedTracks(const std::vector<std::string>& names) const;
  // Unmutes every track.
  void ResetAsset() const;

 private:
  TimelineDirector::Track FindTrack(std::string_view name) const;

  Handle<TimelineDirector> _timeLineDirector;
};

// Supplies the object for one named track.
class ITimelineTrackBinder {
 public:
  virtual ~ITimelineTrackBinder() = default;

  virtual const std::string& TrackName() const = 0;
  virtual Handle<GameObject> TrackObject() const = 0;
  virtual void SetTrackObject(Handle<GameObject> object) = 0;
  // Finds the object now.
  virtual void OnTrackBinding() = 0;
};

}  // namespace hg

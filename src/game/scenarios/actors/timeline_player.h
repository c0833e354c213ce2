#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/scenarios/scenario_data.h"
#include "game/world/timeline/timeline_controller.h"

namespace hg {

class ITimelinePlayer;

// The component on the root of every actor's template.
class ITrackActor {
 public:
  virtual ~ITrackActor() = default;
  virtual void Initialize(ITimelinePlayer& timelinePlayer, const ITrackAssetData& trackAssetData) = 0;
  virtual void Clear() = 0;
};

// Plays a cut-scene: spawns the actors that its data lists and lets each bind itself to its tracks.
class ITimelinePlayer {
 public:
  virtual ~ITimelinePlayer() = default;

  virtual Handle<TimelineDirector> PlayableDirector() const = 0;
  // Null before the first cut-scene.
  virtual const ICutSceneData* Data() const = 0;
  TimelineController Controller() const { return TimelineController(PlayableDirector()); }

  void CreateTrackAssets();
  // Returns the actors to the pool and takes the timeline from the director.
  void ClearAssets();

  void BindAssetToTrack(std::string_view trackName, GameObject* target) const;
  void BindAssetToTracks(const std::vector<std::string>& names, GameObject* target) const;
  void BindCameraBrainToTrack() const { Controller().BindCameraBrainToTrack(); }
  void BindCameraAssetToClip(const std::string& clipName, VirtualCamera& vCam) const;
  Handle<GameObject> GetObjectFromTrack(std::string_view track) const { return Controller().GetObjectFromTrack(track); }
  void SetUnmutedTracks(const std::vector<std::string>& names) const { Controller().SetUnmutedTracks(names); }
  void ResetAsset() const { Controller().ResetAsset(); }

 protected:
  std::vector<Handle<GameObject>> _spawnedAssets;
};

}  // namespace hg

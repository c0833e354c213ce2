/*
 * Spawns a cut-scene's actors in the order of its data and takes them down again. That order
 * matters, because an actor may look up an object that an earlier one bound to a track. The
 * binding helpers pass their work to a controller made from the current director.
 */
#include "game/scenarios/actors/timeline_player.h"

#include "engine/reflect/type.h"
#include "engine/scene/object_pool.h"

namespace hg {

HG_REGISTER(ITrackActor)
HG_REGISTER(ITimelinePlayer)

void ITimelinePlayer::CreateTrackAssets() {
  for (const std::shared_ptr<ITrackAssetData>& trackData : Data()->TrackDatas) {
    // A scenario that lacks one actor still has to reach its end, or the match would wait for ever.
    Guarded([&] {
      // The object is listed before it is initialized, so ClearAssets also returns an actor whose
      // setup failed halfway.
      const Handle<GameObject> spawned = _spawnedAssets.emplace_back(ObjectPool::Spawn(trackData->Prefab));
      spawned->GetComponent<ITrackActor>()->Initialize(*this, *trackData);
    });
  }
}

void ITimelinePlayer::ClearAssets() {
  ResetAsset();
  // Emptying the list first means that a second call finds no actors to return.
  for (const Handle<GameObject>& spawned : std::exchange(_spawnedAssets, {})) {
    if (const Handle<ITrackActor> actor = spawned ? spawned->GetComponent<ITrackActor>() : nullptr) {
      // An actor clears itself before it goes back, while it can still give up its figure and
      // other borrowed objects.
      actor->Clear();
    }
    ObjectPool::Return(spawned);
  }
  PlayableDirector()->SetTimeline(nullptr);
}

void ITimelinePlayer::BindAssetToTrack(std::string_view trackName, GameObject* target) const {
  Controller().BindAssetToTrack(trackName, target);
}

void ITimelinePlayer::BindAssetToTracks(const std::vector<std::string>& names, GameObject* target) const {
  for (const std::string& name : names) {
    BindAssetToTrack(name, target);
  }
}

void ITimelinePlayer::BindCameraAssetToClip(const std::string& clipName, VirtualCamera& vCam) const {
  Controller().BindCameraAssetToClip(clipName, vCam);
}

}  // namespace hg

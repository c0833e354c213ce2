#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "game/people/npc_stations.h"
#include "game/world/timeline/timeline_controller.h"

// The two kinds of motion an NPC plays at his station: pooled animations by state id, for his rig, and the station's
// timelines with him bound to their tracks.
namespace hg {

class NPCController;
class NPCModelController;
class TimelineAsset;
class TimelineDirector;

// A pooled animation, and where the body stands while it plays.
struct ModelAnimData {
  std::string StateId;
  std::string AnimID;
  Handle<GameObject> ModelPosition;
};

class NPCAnimationController final : public Component {
 public:
  static void Describe(Type<NPCAnimationController>& type);

  // The NPC's own animations first, then the station's, each for the model's rig.
  void Initialize(NPCController& npcController, const NPCStation& station, NPCModelController& model);
  void Construct() { PlayDefaultAnim(); }

  void AddAnimation(const NPCStationAnimData& animData);
  void RemoveAnimation(const std::string& stateId) { _animDatas.erase(stateId); }

  // False, and nothing plays, for an id the NPC has no animation of.
  bool TryPlayAnim(const std::string& animId, std::function<void()> callback = {});
  bool TryPlayAnimPrecise(const std::string& animId, std::function<void()> callback = {});
  void PlayAnim(const ModelAnimData& data, std::function<void()> callback = {});
  void PlayAnimPrecise(const ModelAnimData& data, std::function<void()> callback = {});
  // Straight to the body, neither looked up nor placed.
  void PlayPooledAnim(const std::string& animId, std::function<void()> callback = {});
  void PlayPooledAnimPrecise(const std::string& animId, std::function<void()> callback = {});
  // Nothing when the station has no default for his rig.
  void PlayDefaultAnim();
  void Restart() { PlayDefaultAnim(); }
  void SetAnimatorActive(bool active);

  const std::optional<ModelAnimData>& DefaultAnimData() const { return _defaultAnimData; }
  bool HasAnimation(const std::string& stateId) const { return _animDatas.contains(stateId); }

 private:
  void PlaceModel(const ModelAnimData& data) const;

  Handle<NPCController> _npcController;
  Handle<NPCModelController> _npcModelController;
  std::map<std::string, ModelAnimData> _animDatas;
  std::optional<ModelAnimData> _defaultAnimData;
};

// Plays the station's timelines with the NPC bound to their tracks; only the animator track of his own rig plays.
class NPCTimelineController final : public Component {
 public:
  static constexpr char kControllerTrack[] = "NPCControllerTrack";
  static constexpr char kAgentInteractionTrack[] = "NPCAgentInteractionTrack";
  static constexpr char kBrainTrack[] = "NPCBrainTrack";
  static constexpr char kDialogTrack[] = "NPCDialogTrack";
  static constexpr char kAnimationControllerTrack[] = "NPCAnimationControllerTrack";
  static constexpr char kMaleAnimatorTrack[] = "NPCModelAnimatorTrack_Male";
  static constexpr char kFemaleAnimatorTrack[] = "NPCModelAnimatorTrack_Female";

  static void Describe(Type<NPCTimelineController>& type);

  // The station's director plays; without one the NPC has no timelines.
  void Initialize(NPCController& npcController, const NPCStation& station);

  // An id the NPC lacks is logged and stops nothing.
  void PlayTimeline(const std::string& id);
  void Stop();
  void Pause();
  void Resume();
  void SetTimelineActive(bool active);
  bool HasTimeline(const std::string& id) const { return _npcTimelines.contains(id); }
  TimelineDirector* Director() const { return _director ? _director.Get() : nullptr; }

  // At the end of a timeline and on Stop.
  Event<> TimelineStopped;

 private:
  void BindReferences();
  void HandleRigType() const;

  Handle<NPCController> _npcController;
  Handle<TimelineDirector> _director;
  std::optional<TimelineController> _timelineController;
  std::map<std::string, std::shared_ptr<TimelineAsset>> _npcTimelines;
};

}  // namespace hg

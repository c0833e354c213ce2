/*
 * Plays an NPC's motion at a station: single animations looked up by id, and whole timelines run
 * by the station's director. Both controllers fill their maps in Initialize from the NPC's own
 * content and then the station's, so a new station means calling Initialize again. Animations go
 * through NPCModelController, after the body has been put where the entry wants it. Timelines need
 * a fixed order: set the asset, bind the NPC's objects to its tracks, mute the other rig's track,
 * play.
 */
#include "game/people/npc_animation.h"

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/reflect/type.h"
#include "engine/scene/game_object.h"
#include "engine/timeline/director.h"
#include "game/people/npc_agents.h"
#include "game/people/npc_controller.h"
#include "game/people/npc_dialog.h"
#include "game/people/npc_model.h"

namespace hg {

void NPCAnimationController::Describe(Type<NPCAnimationController>& /*type*/) {}
HG_REGISTER(NPCAnimationController, Component)

void NPCAnimationController::Initialize(NPCController& npcController, const NPCStation& station,
                                        NPCModelController& model) {
  _npcController = &npcController;
  _npcModelController = &model;
  // Emptied first, so that a second Initialize at another station does not keep the former
  // station's animations.
  _animDatas.clear();
  const NPCStationFreeData& stationContent = station.Data().Content;
  for (const NPCStationFreeData* content : {&npcController.StationFreeData(), &stationContent}) {
    for (const NPCStationAnimData& animData : content->NpcAnimDatas) {
      AddAnimation(animData);
    }
  }
  // Reset before the search: a station without a default for this rig leaves it empty, and
  // PlayDefaultAnim then does nothing.
  _defaultAnimData.reset();
  const std::vector<RigAnimData>& defaults = station.Data().DefaultAnimations;
  if (const auto found = std::ranges::find(defaults, model.Rig, &RigAnimData::RigType); found != defaults.end()) {
    _defaultAnimData = ModelAnimData{"", found->AnimId, found->NPCPoint};
  }
}

// A later entry of the same id stands in for the earlier one, so a station can change what the NPC brings.
void NPCAnimationController::AddAnimation(const NPCStationAnimData& animData) {
  // An entry without an animation for this rig is skipped, and an earlier entry of the same id
  // then stays in force.
  if (const RigAnimData* rig = animData.GetRigAnimData(_npcModelController->Rig)) {
    _animDatas[animData.Id] = ModelAnimData{animData.Id, rig->AnimId, rig->NPCPoint};
  }
}

// On false the callback is dropped without being called, so a caller who waits for it has to check
// the result.
bool NPCAnimationController::TryPlayAnim(const std::string& animId, std::function<void()> callback) {
  const auto found = _animDatas.find(animId);
  if (found == _animDatas.end()) {
    return false;
  }
  PlayAnim(found->second, std::move(callback));
  return true;
}

bool NPCAnimationController::TryPlayAnimPrecise(const std::string& animId, std::function<void()> callback) {
  const auto found = _animDatas.find(animId);
  if (found == _animDatas.end()) {
    return false;
  }
  PlayAnimPrecise(found->second, std::move(callback));
  return true;
}

// Moves the body's object, not the NPC's own. An entry without a position leaves the body where
// the last animation put it.
void NPCAnimationController::PlaceModel(const ModelAnimData& data) const {
  if (data.ModelPosition) {
    GameObject& model = _npcModelController->Owner();
    model.SetPosition(data.ModelPosition->Position());
    model.SetRotation(data.ModelPosition->Rotation());
  }
}

void NPCAnimationController::PlayAnim(const ModelAnimData& data, std::function<void()> callback) {
  // The body is placed before the animation starts, so that the motion begins at its own point.
  PlaceModel(data);
  _npcModelController->PlayAnim(data.AnimID, std::move(callback));
}

void NPCAnimationController::PlayAnimPrecise(const ModelAnimData& data, std::function<void()> callback) {
  PlaceModel(data);
  _npcModelController->PlayAnimPrecise(data.AnimID, std::move(callback));
}

void NPCAnimationController::PlayPooledAnim(const std::string& animId, std::function<void()> callback) {
  _npcModelController->PlayAnim(animId, std::move(callback));
}

void NPCAnimationController::PlayPooledAnimPrecise(const std::string& animId, std::function<void()> callback) {
  _npcModelController->PlayAnimPrecise(animId, std::move(callback));
}

void NPCAnimationController::PlayDefaultAnim() {
  if (_defaultAnimData) {
    PlayAnim(*_defaultAnimData);
  }
}

void NPCAnimationController::SetAnimatorActive(bool active) {
  _npcModelController->SetAnimatorActive(active);
}

void NPCTimelineController::Describe(Type<NPCTimelineController>& /*type*/) {}
HG_REGISTER(NPCTimelineController, Component)

void NPCTimelineController::Initialize(NPCController& npcController, const NPCStation& station) {
  _npcController = &npcController;
  // The director is looked for on the station, not on the NPC, so it is shared by whoever stands
  // there in turn.
  _director = station.Owner().GetComponentInChildren<TimelineDirector>();
  _npcTimelines.clear();
  const NPCStationFreeData& stationContent = station.Data().Content;
  for (const NPCStationFreeData* content : {&npcController.StationFreeData(), &stationContent}) {
    for (const NPCTimelineData& timeline : content->NpcTimelineDatas) {
      // emplace keeps the first entry of an id, so here the NPC's own timeline wins over the
      // station's. AddAnimation works the other way round.
      _npcTimelines.emplace(timeline.Id, timeline.Asset);
    }
  }
  if (!_director) {
    // Director and track controller are present or absent together. PlayTimeline tests only the
    // director before BindReferences uses the controller.
    _timelineController.reset();
    return;
  }
  _timelineController.emplace(_director);
  // The subscription ends with this NPC; the station's director stays for the next one.
  _director->Stopped.Subscribe(this, [this] { TimelineStopped.Raise(); });
}

void NPCTimelineController::PlayTimeline(const std::string& id) {
  const auto found = _npcTimelines.find(id);
  // An unknown id, an entry without an asset and a station without a director all end in the same
  // log line, and a timeline already playing goes on.
  if (found == _npcTimelines.end() || !found->second || !_director) {
    LogError("\"{}\" has no timeline \"{}\" at his station.", Owner().Path(), id);
    return;
  }
  // The asset has to be set first, because HandleRigType walks the tracks the director then has.
  // Play comes last, so nothing runs with unbound or unmuted tracks.
  _director->SetTimeline(found->second);
  BindReferences();
  HandleRigType();
  _director->Play();
}

void NPCTimelineController::BindReferences() {
  NPCController& npc = *_npcController;
  // Tracks are bound to objects, not components. A component the NPC lacks gives null, which is
  // bound in its place.
  const auto objectOf = [](const Component* component) { return component ? &component->Owner() : nullptr; };
  _timelineController->BindAssetToTrack(kControllerTrack, &npc.Owner());
  _timelineController->BindAssetToTrack(kAgentInteractionTrack, objectOf(npc.NpcAgentInteractionController()));
  _timelineController->BindAssetToTrack(kBrainTrack, objectOf(&npc.Brain()));
  _timelineController->BindAssetToTrack(kDialogTrack, objectOf(npc.DialogController()));
  _timelineController->BindAssetToTrack(kAnimationControllerTrack, objectOf(npc.NpcAnimationController()));
  GameObject* animator = nullptr;
  if (const NPCModelController* model = npc.Model()) {
    const Handle<Animator> found = model->Owner().GetComponentInChildren<Animator>();
    // Falls back to the body's own object when no Animator is found beneath it.
    animator = found ? &found->Owner() : &model->Owner();
  }
  // Both rigs' tracks get the same animator, so playing both would drive one body twice.
  // HandleRigType leaves one of them audible.
  _timelineController->BindAssetToTrack(kMaleAnimatorTrack, animator);
  _timelineController->BindAssetToTrack(kFemaleAnimatorTrack, animator);
}

// Both rigs' tracks stand in the asset; only his own plays, whatever the asset says.
void NPCTimelineController::HandleRigType() const {
  // An NPC without a model counts as male. For a male, female is false: the male track gets muted
  // = false and the female track muted = true.
  const bool female = _npcController->Model() && _npcController->Model()->Rig == RigType::Female;
  for (const TimelineDirector::Track& track : _director->Tracks()) {
    if (track->name == kMaleAnimatorTrack) {
      _director->SetMuted(track, female);
    } else if (track->name == kFemaleAnimatorTrack) {
      _director->SetMuted(track, !female);
    }
  }
}

void NPCTimelineController::Stop() {
  if (_director) {
    _director->Stop();
  }
}

void NPCTimelineController::Pause() {
  if (_director) {
    _director->Pause();
  }
}

void NPCTimelineController::Resume() {
  if (_director) {
    _director->Resume();
  }
}

void NPCTimelineController::SetTimelineActive(bool active) {
  if (_director) {
    _director->SetEnabled(active);
  }
}

}  // namespace hg

/*
 * Lets a timeline fade the screen, move the player, the cinematic camera or an NPC, start and stop
 * an effect, and bind a track to an NPC's model. Signals are plain data: the fade and NPC handlers
 * read them and call the camera manager or the NPC found by station ID. The other handlers act on
 * objects set in their fields. Describe lists by name what the reflection layer can reach.
 */
#include "game/world/timeline/timeline_signals.h"

#include "engine/assets/assets.h"
#include "engine/render/particle_system.h"
#include "game/people_lookup/npc_world.h"
#include "game/world/camera/camera_manager.h"
#include "game/world/player/player_controller.h"

namespace hg {
namespace {

// "In" brings the picture back and "out" takes it away: the reverse of the camera manager's words.
class SceneSignalHandler final : public Component {
 public:
  static void Describe(Type<SceneSignalHandler>& type) {
    type.Method("FadeIn", &SceneSignalHandler::FadeIn).Method("FadeOut", &SceneSignalHandler::FadeOut);
  }

  // The duration passes through unchanged: a FadeInSignal of 2 becomes a camera FadeOut of 2.
  void FadeIn(const std::shared_ptr<FadeInSignal>& signal) const { MainCamera().FadeOut(signal->fadeInDuration); }
  void FadeOut(const std::shared_ptr<FadeOutSignal>& signal) const { MainCamera().FadeIn(signal->fadeOutDuration); }
};
HG_REGISTER(SceneSignalHandler, Component)

class MassageRoomSignalHandler final : public Component {
 public:
  static void Describe(Type<MassageRoomSignalHandler>& type) {
    type.Field("jacuziParticle", &MassageRoomSignalHandler::_jacuziParticle);
    type.Method("OpenVFX", &MassageRoomSignalHandler::OpenVFX).Method("CloseVFX", &MassageRoomSignalHandler::CloseVFX);
  }

  // Needs jacuziParticle to be set, as does CloseVFX.
  void OpenVFX() const { _jacuziParticle->Play(); }
  void CloseVFX() const { _jacuziParticle->Stop(); }

 private:
  Handle<ParticleSystem> _jacuziParticle;
};
HG_REGISTER(MassageRoomSignalHandler, Component)

// The two moves take a scene object, so a timeline reaches them through a SignalReceiver's wired calls.
class PlayerTimelineHandler final : public Component {
 public:
  static void Describe(Type<PlayerTimelineHandler>& type) {
    using Self = PlayerTimelineHandler;
    type.Field("playerController", &Self::_playerController);
    type.Field("cameraFollowTransform", &Self::_cameraFollowTransform);
    type.Method("MoveToPosition", &Self::MoveToPosition).Method("ChangePlayerOutfit", &Self::ChangePlayerOutfit);
    type.Method("SwitchToCinematicCamera", &Self::SwitchToCinematicCamera);
    type.Method("MoveCinematicCameraToPosition", &Self::MoveCinematicCameraToPosition);
  }

  // Uses Position and Rotation, not their local counterparts, so the place may sit under another
  // parent than the player.
  void MoveToPosition(const Handle<GameObject>& place) const {
    _playerController->Owner().SetPosition(place->Position());
    _playerController->Owner().SetRotation(place->Rotation());
  }
  void SwitchToCinematicCamera() const { _playerController->SetPlayerCinematicCam(); }
  void ChangePlayerOutfit(const std::string& id) const { _playerController->ChangePlayerAppearance(id); }
  void MoveCinematicCameraToPosition(const Handle<GameObject>& place) const {
    // Copies local to local: a place at local (0, 2, 0) puts the follow object at (0, 2, 0) under
    // its own parent. The two coincide in the scene only if their parents' frames do. The rotation
    // is left alone.
    _cameraFollowTransform->SetLocalPosition(place->LocalPosition());
  }

 private:
  Handle<PlayerController> _playerController;
  Handle<GameObject> _cameraFollowTransform;
};
HG_REGISTER(PlayerTimelineHandler, Component)

}  // namespace

void FadeInSignal::Describe(Type<FadeInSignal>& type) {
  type.Field("fadeInDuration", &FadeInSignal::fadeInDuration);
}
HG_REGISTER(FadeInSignal, SignalAsset)

void FadeOutSignal::Describe(Type<FadeOutSignal>& type) {
  type.Field("fadeOutDuration", &FadeOutSignal::fadeOutDuration);
}
HG_REGISTER(FadeOutSignal, SignalAsset)

void MoveNPCSignal::Describe(Type<MoveNPCSignal>& type) {
  type.Field("targetPosition", &MoveNPCSignal::targetPosition).Field("targetRotation", &MoveNPCSignal::targetRotation);
  type.Field("npcStationID", &MoveNPCSignal::npcStationID);
}
HG_REGISTER(MoveNPCSignal, SignalAsset)

void NpcSignalHandler::Describe(Type<NpcSignalHandler>& type) {
  type.Method("MoveNPCToPosition", &NpcSignalHandler::MoveNPCToPosition);
  type.Method("SwitchNPCBrain", &NpcSignalHandler::SwitchNPCBrain);
}
HG_REGISTER(NpcSignalHandler, Component)

void NpcSignalHandler::MoveNPCToPosition(const std::shared_ptr<MoveNPCSignal>& signal) const {
  // The lookup is skipped until Initialize has run; the null handle then takes the same path as a
  // station without an NPC.
  if (const Handle<INpcController> npc = _isInitialized ? FindNpcAtStation(signal->npcStationID) : nullptr) {
    npc->GetSceneObject().SetLocalPosition(signal->targetPosition);
    npc->GetSceneObject().SetLocalEuler(signal->targetRotation);
  }
}

// Reads only the station ID and ignores the target position and rotation, so one signal can serve
// both methods.
void NpcSignalHandler::SwitchNPCBrain(const std::shared_ptr<MoveNPCSignal>& signal) const {
  if (const Handle<INpcController> npc = _isInitialized ? FindNpcAtStation(signal->npcStationID) : nullptr) {
    npc->SwitchToActionState();
  }
}

// Only the two strings are described; the track object is filled at run time by OnTrackBinding or
// SetTrackObject.
void NPCAnimatorTrackBinder::Describe(Type<NPCAnimatorTrackBinder>& type) {
  type.Field("trackName", &NPCAnimatorTrackBinder::_trackName);
  type.Field("npcStationID", &NPCAnimatorTrackBinder::_npcStationID);
}
HG_REGISTER(NPCAnimatorTrackBinder, ITimelineTrackBinder)

void NPCAnimatorTrackBinder::OnTrackBinding() {
  // When no NPC is found the earlier object is kept, whether it came from SetTrackObject or from
  // an earlier call.
  if (const Handle<INpcController> npc = FindNpcAtStation(_npcStationID)) {
    _trackObject = npc->GetModel();
  }
}

}  // namespace hg

// State workers that any station may use. Content alone refers to them.

#include "engine/base/time.h"
#include "engine/reflect/type.h"
#include "game/core/time/game_clock.h"
#include "game/people_lookup/npc_world.h"
#include "game/world/interaction/interactable.h"
#include "game/world/player/player_camera.h"

namespace hg {
namespace {

// Opens the menu of the state that runs it, or the menu above.
class OpenUIWorker final : public Component, public IStateWorker {
 public:
  static void Describe(Type<OpenUIWorker>& type) { type.Field("openUIAtRoot", &OpenUIWorker::_openUIAtRoot); }

  void Work(IPlayerController* /*player*/, IInteractionToWorker* state) override {
    Handle<IInteractionToWorker> menu = state;
    if (_openUIAtRoot) {
      // GetRoot gives the menu directly above, one level up, and not the top of a deeper chain.
      menu = menu->GetRoot();
    }
    menu->OpenUI();
  }

 private:
  bool _openUIAtRoot = false;
};
HG_REGISTER(OpenUIWorker, Component, IStateWorker)

class PauseTimeWorker final : public Component, public IStateWorker {
 public:
  // The pause is not tied to the state that runs this worker: something else, such as a
  // ResumeTimeWorker in a later list, has to end it.
  void Work(IPlayerController* /*player*/, IInteractionToWorker* /*state*/) override { GameClock()->PauseTime(); }
};
HG_REGISTER(PauseTimeWorker, Component, IStateWorker)

class ResumeTimeWorker final : public Component, public IStateWorker {
 public:
  void Work(IPlayerController* /*player*/, IInteractionToWorker* /*state*/) override { GameClock()->ResumeTime(); }
};
HG_REGISTER(ResumeTimeWorker, Component, IStateWorker)

class SetRealTimeScaleWorker final : public Component, public IStateWorker {
 public:
  static void Describe(Type<SetRealTimeScaleWorker>& type) {
    type.Field("realTimeScale", &SetRealTimeScaleWorker::_realTimeScale);
  }

  // The former scale is not kept, so going back to it takes another of these workers that carries
  // the old value.
  void Work(IPlayerController* /*player*/, IInteractionToWorker* /*state*/) override { Time::SetScale(_realTimeScale); }

 private:
  float _realTimeScale = 1;
};
HG_REGISTER(SetRealTimeScaleWorker, Component, IStateWorker)

class SetPlayerCameraWorker final : public Component, public IStateWorker {
 public:
  static void Describe(Type<SetPlayerCameraWorker>& type) {
    type.Field("sequenceCameraData", &SetPlayerCameraWorker::_sequenceCameraData);
  }

  void Work(IPlayerController* player, IInteractionToWorker* /*state*/) override {
    // The camera is reached through the player, so this worker needs one, unlike the others here,
    // which ignore that argument.
    Handle(player)->GetCameraSystem().SetCamera(_sequenceCameraData);
  }

 private:
  PlayerCameraData _sequenceCameraData;
};
HG_REGISTER(SetPlayerCameraWorker, Component, IStateWorker)

class SwitchNPCVisibilityInStationWorker final : public Component, public IStateWorker {
 public:
  static void Describe(Type<SwitchNPCVisibilityInStationWorker>& type) {
    type.Field("npcStationID", &SwitchNPCVisibilityInStationWorker::_npcStationID);
    type.Field("isActive", &SwitchNPCVisibilityInStationWorker::_isActive);
  }

  void Work(IPlayerController* /*player*/, IInteractionToWorker* /*state*/) override {
    // Once found, the NPC is kept, so a later run switches the same one even if it has left the
    // station. The search is repeated only while the handle is empty or its object is gone.
    if (!_npc) {
      _npc = FindNpcAtStation(_npcStationID);
    }
    // Finding nobody at the station is no error: nothing is switched, and the next run searches
    // again.
    if (_npc) {
      _npc->GetSceneObject().SetActive(_isActive);
    }
  }

 private:
  std::string _npcStationID;
  bool _isActive = false;
  Handle<INpcController> _npc;
};
HG_REGISTER(SwitchNPCVisibilityInStationWorker, Component, IStateWorker)

class InteractionEventWorker : public Component, public IStateWorker {
 public:
  static void Describe(Type<InteractionEventWorker>& type) {
    type.Field("interactionIndex", &InteractionEventWorker::_interactionIndex);
    type.Field("interactableBase", &InteractionEventWorker::_interactableBase);
  }

 protected:
  // Zero-based position in the interactable's event list. An index outside the list is ignored.
  int _interactionIndex = 0;
  // Named in content, because Work is given the running state and not its interactable. It may
  // therefore be a different object from the one in use.
  Handle<InteracableBase> _interactableBase;
};
HG_REGISTER(InteractionEventWorker, Component, IStateWorker)

class LockInteractionEventWorker final : public InteractionEventWorker {
 public:
  void Work(IPlayerController* /*player*/, IInteractionToWorker* /*state*/) override {
    _interactableBase->LockInteractionEvent(_interactionIndex);
  }
};
HG_REGISTER(LockInteractionEventWorker, InteractionEventWorker)

class UnlockInteractionEventWorker final : public InteractionEventWorker {
 public:
  void Work(IPlayerController* /*player*/, IInteractionToWorker* /*state*/) override {
    // Clears the lock of this one event. A lock on the whole interactable, as LockBase sets it,
    // still blocks the event.
    _interactableBase->UnlockInteractionEvent(_interactionIndex);
  }
};
HG_REGISTER(UnlockInteractionEventWorker, InteractionEventWorker)

class DestroyObjectChildrenWorker final : public Component, public IStateWorker {
 public:
  static void Describe(Type<DestroyObjectChildrenWorker>& type) {
    type.Field("parent", &DestroyObjectChildrenWorker::_parent);
  }

  void Work(IPlayerController* /*player*/, IInteractionToWorker* /*state*/) override {
    // Goes from the last child to the first, so that the indexes still to come stay right even if
    // a destroyed child leaves the parent at once. Three children are taken as 2, 1, 0; with none,
    // the loop starts at -1 and does nothing.
    for (int index = _parent->ChildCount() - 1; index >= 0; --index) {
      Destroy(&_parent->Child(index));
    }
  }

 private:
  // The children go, but this object itself stays, ready to be filled again.
  Handle<GameObject> _parent;
};
HG_REGISTER(DestroyObjectChildrenWorker, Component, IStateWorker)

}  // namespace
}  // namespace hg

// The graph tasks of the townspeople's states, actions and dialogues.
#include "engine/graph/tasks.h"
#include "engine/reflect/type.h"
#include "game/people/actions/npc_action_controller.h"
#include "game/people/npc_brain.h"
#include "game/people/npc_controller.h"
#include "game/people/npc_data.h"
#include "game/people/npc_library.h"
#include "game/people/npc_model.h"
#include "game/world/animation/anim_runner.h"

namespace hg {
namespace {

// The NPC whose state or dialogue runs the graph, or the one an action's graph is given.
Handle<NPCController> AgentNpc(const Graph& graph) {
  if (const Handle<GameObject>& agent = graph.Agent()) {
    if (const Handle<NPCController> npc = agent->GetComponent<NPCController>()) {
      return npc;
    }
    if (const Handle<NPCDialogUser> speaker = agent->GetComponent<NPCDialogUser>()) {
      return speaker->NpcController;
    }
  }
  if (const Handle<NPCController> npc = graph.variables.Get<Handle<NPCController>>("Npc Controller")) {
    return npc;
  }
  return graph.variables.Get<Handle<NPCController>>("NPC Controller");
}

// Tasks that act on the agent's NPC, or with UseDifferentNpc on another of the library.
class NpcTask : public ActionTask {
 public:
  static void Describe(Type<NpcTask>& type) {
    type.Field("UseDifferentNpc", &NpcTask::_useDifferentNpc).Field("TargetNpc", &NpcTask::_targetNpc);
  }

 protected:
  Handle<NPCController> Npc() const { return AgentNpc(GetGraph()); }
  // The record, which for another NPC is the library's.
  std::shared_ptr<NPCData> Record() const {
    if (_useDifferentNpc) {
      std::shared_ptr<NPCData> other = Service<IPeopleManager>()->GetNPC(Get(_targetNpc));
      if (!other) {
        Fail("No NPC has the id \"{}\".", Get(_targetNpc));
      }
      return other;
    }
    const Handle<NPCController> npc = Npc();
    if (!npc) {
      Fail("No NPCDialogUser on the object");
    }
    return npc->NpcData();
  }
  // Another NPC's change goes into his container at once, or his next placing would read the old one back.
  void Changed(const std::shared_ptr<NPCData>& record) const {
    if (_useDifferentNpc) {
      record->UpdateNPCDataContainer();
    }
    record->InvokeDataUpdated();
  }

 private:
  bool _useDifferentNpc = false;
  Param<std::string> _targetNpc;
};
HG_REGISTER(NpcTask, ActionTask)

class AddSocialScore final : public NpcTask {
 public:
  static void Describe(Type<AddSocialScore>& type) { type.Field("Amount", &AddSocialScore::_amount); }

 private:
  void OnExecute() override {
    const std::shared_ptr<NPCData> record = Record();
    record->SocialData.ChangeScore(Get(_amount));
    if (const Handle<NPCController> npc = Npc(); npc && Get(_amount) > 0 && npc->NpcData() == record) {
      npc->ActionController()->StartRelationshipIndicatorDisplayRoutine();
    }
    Changed(record);
    End();
  }

  Param<float> _amount;
};
HG_REGISTER(AddSocialScore, NpcTask)

class AddSocialTag final : public NpcTask {
 public:
  static void Describe(Type<AddSocialTag>& type) { type.Field("TargetTag", &AddSocialTag::_tag); }

 private:
  void OnExecute() override {
    const std::shared_ptr<NPCData> record = Record();
    record->SocialData.TryAddTag(Get(_tag));
    Changed(record);
    End();
  }

  Param<std::string> _tag;
};
HG_REGISTER(AddSocialTag, NpcTask)

class RemoveSocialTag final : public NpcTask {
 public:
  static void Describe(Type<RemoveSocialTag>& type) { type.Field("TargetTag", &RemoveSocialTag::_tag); }

 private:
  void OnExecute() override {
    const std::shared_ptr<NPCData> record = Record();
    record->SocialData.RemoveTag(Get(_tag));
    Changed(record);
    End();
  }

  Param<std::string> _tag;
};
HG_REGISTER(RemoveSocialTag, NpcTask)

class EnterState final : public NpcTask {
 public:
  static void Describe(Type<EnterState>& type) { type.Field("StateId", &EnterState::_stateId); }

 private:
  void OnExecute() override {
    const std::string state = Get(_stateId);
    const Handle<NPCController> npc = Npc();
    End();
    if (npc) {
      npc->Brain().EnterState(state);
    }
  }

  Param<std::string> _stateId;
};
HG_REGISTER(EnterState, NpcTask)

class SwitchBrain final : public NpcTask {
 public:
  static void Describe(Type<SwitchBrain>& type) { type.Field("BrainId", &SwitchBrain::_brainId); }

 private:
  void OnExecute() override {
    const std::string brain = Get(_brainId);
    const Handle<NPCController> npc = Npc();
    End();
    if (npc) {
      npc->Brain().SwitchBrain(brain);
    }
  }

  Param<std::string> _brainId;
};
HG_REGISTER(SwitchBrain, NpcTask)

// Leaves the state that runs this graph; the brain then chooses the next.
class ExitCurrentState final : public ActionTask {
 private:
  void OnExecute() override {
    const Handle<NPCController> npc = AgentNpc(GetGraph());
    End();
    if (npc) {
      npc->Brain().ExitCurrentState();
    }
  }
};
HG_REGISTER(ExitCurrentState, ActionTask)

// Plays a pooled animation on the NPC's body and ends with it. An id that the pool lacks is logged and ends the task,
// so that nobody is left waiting in an action.
class PlayAnimationState final : public ActionTask {
 public:
  static void Describe(Type<PlayAnimationState>& type) {
    type.Field("AnimationId", &PlayAnimationState::_animationId).Field("Await", &PlayAnimationState::_await);
  }

 private:
  void OnExecute() override {
    const Handle<NPCController> npc = AgentNpc(GetGraph());
    const std::string id = Get(_animationId);
    if (!npc || !npc->Model() || id.empty()) {
      End();
      return;
    }
    const Handle<PoolAnimRunner> runner = npc->Model()->Owner().GetComponent<PoolAnimRunner>();
    // The pool logs the id it lacks.
    if (!runner || !runner->GetAnim(id)) {
      End();
      return;
    }
    if (!_await) {
      npc->Model()->PlayAnim(id);
      End();
      return;
    }
    npc->Model()->PlayAnimPrecise(id, [self = weak_from_this()] {
      if (const auto task = self.lock(); task && task->IsRunning()) {
        task->End();
      }
    });
  }

  Param<std::string> _animationId;
  bool _await = true;
};
HG_REGISTER(PlayAnimationState, ActionTask)

class SetRagdollActive final : public ActionTask {
 public:
  static void Describe(Type<SetRagdollActive>& type) { type.Field("Activate", &SetRagdollActive::_activate); }

 private:
  void OnExecute() override {
    if (const Handle<NPCController> npc = AgentNpc(GetGraph()); npc && npc->Model()) {
      npc->Model()->SetRagdollActive(_activate);
    }
    End();
  }

  bool _activate = true;
};
HG_REGISTER(SetRagdollActive, ActionTask)

// Turns the NPC's head to the player for a while.
class LookAtPlayer final : public ActionTask {
 public:
  static void Describe(Type<LookAtPlayer>& type) { type.Field("Seconds", &LookAtPlayer::_seconds); }

 private:
  void OnExecute() override {
    if (const Handle<NPCController> npc = AgentNpc(GetGraph()); npc && npc->Model()) {
      npc->Model()->LookAtPlayer(Get(_seconds));
    }
    End();
  }

  Param<float> _seconds;
};
HG_REGISTER(LookAtPlayer, ActionTask)

}  // namespace
}  // namespace hg

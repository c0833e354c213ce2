// The graph tasks of the townspeople's states, actions and dialogues.
#include <functional>

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/graph/tasks.h"
#include "engine/reflect/enum.h"
#include "engine/reflect/type.h"
#include "game/core/helpers/left_or_right.h"
#include "game/football/football_system.h"
#include "game/football/records/relationships.h"
#include "game/football/records/tables.h"
#include "game/people/actions/npc_action_controller.h"
#include "game/people/actions/npc_actions.h"
#include "game/people/npc_animation.h"
#include "game/people/npc_brain.h"
#include "game/people/npc_controller.h"
#include "game/people/npc_data.h"
#include "game/people/npc_library.h"
#include "game/people/npc_model.h"
#include "game/people/npc_stations.h"
#include "game/player/player_system.h"
#include "game/player/requirements/requirement_kinds.h"
#include "game/player/stats/stat_controller.h"
#include "game/player/stats/stat_kinds.h"
#include "game/world/animation/anim_runner.h"

namespace hg {
namespace {

// The NPC whose state or dialogue runs the graph, or the one an action's graph is given.
Handle<NPCController> AgentNpc(const Graph& graph) {
  // The agent's own NPCController comes first, then the NPC behind a speaker on it. An agent with
  // neither falls through to the graph's variables, while a speaker with no NPC set ends the
  // search with a null handle.
  if (const Handle<GameObject>& agent = graph.Agent()) {
    if (const Handle<NPCController> npc = agent->GetComponent<NPCController>()) {
      return npc;
    }
    if (const Handle<NPCDialogUser> speaker = agent->GetComponent<NPCDialogUser>()) {
      return speaker->NpcController;
    }
  }
  // Two spellings of the variable are accepted, this one first. Graph content relies on the exact
  // names, so both have to stay.
  if (const Handle<NPCController> npc = graph.variables.Get<Handle<NPCController>>("Npc Controller")) {
    return npc;
  }
  return graph.variables.Get<Handle<NPCController>>("NPC Controller");
}

// The agent's NPC's record, or with another the library's record of that id.
std::shared_ptr<NPCData> ChosenRecord(const Graph& graph, bool useDifferentNpc, const std::string& targetId) {
  // Callers dereference the result without a test, so both ways of finding no record have to stop
  // in Fail. An unknown id is therefore an error, not a silent return to the agent's NPC.
  if (useDifferentNpc) {
    std::shared_ptr<NPCData> other = Service<IPeopleManager>()->GetNPC(targetId);
    if (!other) {
      Fail("No NPC has the id \"{}\".", targetId);
    }
    return other;
  }
  const Handle<NPCController> npc = AgentNpc(graph);
  if (!npc) {
    Fail("No NPCDialogUser on the object");
  }
  return npc->NpcData();
}

// Tasks that act on the agent's NPC, or with UseDifferentNpc on another of the library.
class NpcTask : public ActionTask {
 public:
  // UseDifferentNpc is a plain switch, while TargetNpc is a parameter that is read anew each time
  // the record is looked up.
  static void Describe(Type<NpcTask>& type) {
    type.Field("UseDifferentNpc", &NpcTask::_useDifferentNpc).Field("TargetNpc", &NpcTask::_targetNpc);
  }

 protected:
  // Gives the agent's NPC even with UseDifferentNpc set; Record is the one that follows that
  // switch. A task that uses both may be holding two different people.
  Handle<NPCController> Npc() const { return AgentNpc(GetGraph()); }
  // The record, which for another NPC is the library's.
  std::shared_ptr<NPCData> Record() const { return ChosenRecord(GetGraph(), _useDifferentNpc, Get(_targetNpc)); }
  // Another NPC's change goes into his container at once, or his next placing would read the old one back.
  void Changed(const std::shared_ptr<NPCData>& record) const {
    if (_useDifferentNpc) {
      record->UpdateNPCDataContainer();
    }
    // Comes after the container is updated, so that listeners who look there find the new values.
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
    // The indicator appears over the agent's NPC, so it is shown just for a gain of his own. An
    // amount of 5 on his record starts it; -5, or 5 on another NPC's record, does not. Comparing
    // the records rather than the switch also covers a TargetNpc that names the agent's NPC
    // himself, if the library returns the same object.
    if (const Handle<NPCController> npc = Npc(); npc && Get(_amount) > 0 && npc->NpcData() == record) {
      npc->ActionController()->StartRelationshipIndicatorDisplayRoutine();
    }
    // Called after the score has changed, since it passes on what the record holds at that moment.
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
    // Runs whether or not TryAddTag added something, so listeners may be told of a record that is
    // the same as before.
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
    // As with adding, listeners are told without regard to whether the record had the tag.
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
    // The state id and the NPC are copied to locals because the work is done after End, when the
    // graph's parameters should no longer be needed.
    const std::string state = Get(_stateId);
    const Handle<NPCController> npc = Npc();
    // Entering another state can stop the graph that runs this task. Ending first means the task
    // is already finished by then, and is not cut off halfway through its own call.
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
    // Same order as in EnterState: a new brain can stop the running graph, so the task is over
    // before the switch.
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
    // The state being left is the one that runs this graph, so the task must end before the brain
    // is told; afterwards it touches just the local handle.
    End();
    if (npc) {
      npc->Brain().ExitCurrentState();
    }
  }
};
HG_REGISTER(ExitCurrentState, ActionTask)

// Starts an animation of the NPC's: by its pooled id straight on his body, or by a state id through his own list,
// which may first move the body to the entry's place. The callback runs at the animation's end. False, logged, for an
// id that neither knows, so that no task waits for an end that never comes.
bool StartNpcAnimation(NPCController& npc, const std::string& id, bool usePooledAnimId, bool precise,
                       std::function<void()> callback) {
  NPCAnimationController* animation = npc.NpcAnimationController();
  if (!usePooledAnimId) {
    // A missing animation controller counts as an unknown id. The callback is moved in one arm of
    // the choice only, so it is handed over once.
    const bool played = animation && (precise ? animation->TryPlayAnimPrecise(id, std::move(callback))
                                              : animation->TryPlayAnim(id, std::move(callback)));
    if (!played) {
      LogError("\"{}\" has no animation \"{}\".", npc.Owner().Path(), id);
    }
    return played;
  }
  const Handle<PoolAnimRunner> runner = npc.Model()->Owner().GetComponent<PoolAnimRunner>();
  // The pool logs the id it lacks.
  if (!runner || !runner->GetAnim(id)) {
    return false;
  }
  // Both ways take the same id and callback; precise selects the model's PlayAnimPrecise in place
  // of its PlayAnim.
  if (precise) {
    npc.Model()->PlayAnimPrecise(id, std::move(callback));
  } else {
    npc.Model()->PlayAnim(id, std::move(callback));
  }
  return true;
}

// Ends the task from an animation's end, unless it ended otherwise first.
std::function<void()> EndOf(ActionTask& task) {
  // Holds the task weakly, so a callback kept by an animation does not keep a finished graph's
  // task alive. The task has to be owned by a shared pointer, or the lock fails and nothing ends
  // it. IsRunning prevents a second End when the task was stopped before the animation was over.
  return [self = task.weak_from_this()] {
    const auto running = std::static_pointer_cast<ActionTask>(self.lock());
    if (running && running->IsRunning()) {
      running->End();
    }
  };
}

// Plays the animation of the NPC's own list for a state id, and ends with it.
class PlayAnimationState final : public ActionTask {
 public:
  static void Describe(Type<PlayAnimationState>& type) {
    type.Field("AnimationId", &PlayAnimationState::_animationId).Field("Await", &PlayAnimationState::_await);
  }

 private:
  void OnExecute() override {
    const Handle<NPCController> npc = AgentNpc(GetGraph());
    const std::string id = Get(_animationId);
    // With no NPC, no body or no id there is no animation to wait for, so the graph goes on at
    // once.
    if (!npc || !npc->Model() || id.empty()) {
      End();
      return;
    }
    // Without waiting, the animation starts by the plain way, with no callback, and the result is
    // ignored: the task ends either way.
    if (!_await) {
      StartNpcAnimation(*npc, id, false, false, {});
      End();
    } else if (!StartNpcAnimation(*npc, id, false, true, EndOf(*this))) {
      End();
    }
  }

  Param<std::string> _animationId;
  bool _await = true;
};
HG_REGISTER(PlayAnimationState, ActionTask)

// Plays an animation, by default a pooled one, and ends with it.
class PlayAnimation final : public ActionTask {
 public:
  static void Describe(Type<PlayAnimation>& type) {
    type.Field("NpcController", &PlayAnimation::_npc).Field("AnimationId", &PlayAnimation::_animationId);
    type.Field("UsePooledAnimId", &PlayAnimation::_usePooledAnimId);
  }

 private:
  void OnExecute() override {
    // An NPC named in the parameter takes precedence; the agent's is the fallback.
    const Handle<NPCController> npc = Get(_npc) ? Get(_npc) : AgentNpc(GetGraph());
    const std::string id = Get(_animationId);
    // The tests run from left to right, so the animation is started only with an NPC, a body and
    // an id. If a test or the start fails the task ends here; otherwise the animation's callback
    // ends it.
    if (!npc || !npc->Model() || id.empty() || !StartNpcAnimation(*npc, id, _usePooledAnimId, true, EndOf(*this))) {
      End();
    }
  }

  Param<Handle<NPCController>> _npc;
  Param<std::string> _animationId;
  // True means that AnimationId is looked up in the pool on the body; false means it is a state id
  // of the NPC's own list.
  bool _usePooledAnimId = true;
};
HG_REGISTER(PlayAnimation, ActionTask)

// Plays the station's timeline of that id with the NPC in it, after his default animation, and ends when it stops.
class PlayTimeline final : public ActionTask {
 public:
  static void Describe(Type<PlayTimeline>& type) { type.Field("TimelineId", &PlayTimeline::_timelineId); }

 private:
  void OnExecute() override {
    const Handle<NPCController> npc = AgentNpc(GetGraph());
    NPCTimelineController* timeline = npc ? npc->NpcTimelineController() : nullptr;
    const std::string id = Get(_timelineId);
    // Each of these would leave nothing to raise TimelineStopped, and the task would wait for
    // good; so it logs the reason and ends instead.
    if (!timeline || !timeline->HasTimeline(id) || !timeline->Director()) {
      LogError("No timeline \"{}\" for {} at his station.", id, npc ? npc->Owner().Path() : "nobody");
      End();
      return;
    }
    if (NPCAnimationController* animation = npc->NpcAnimationController()) {
      animation->PlayDefaultAnim();
    }
    // Stored and subscribed before the timeline plays, so that a stop raised during the start
    // still reaches OnStopped and ends the task.
    _timeline = timeline;
    timeline->TimelineStopped.Subscribe(this, &PlayTimeline::OnStopped);
    timeline->PlayTimeline(id);
  }

  void OnStopped() {
    // The handle is emptied before End, so an OnStop that follows from End finds nothing and does
    // not stop the timeline a second time.
    if (const Handle<NPCTimelineController> timeline = std::exchange(_timeline, nullptr)) {
      timeline->TimelineStopped.Unsubscribe(this);
    }
    if (IsRunning()) {
      End();
    }
  }

  // A state left early takes its timeline with it.
  void OnStop() override {
    // Does nothing after a normal end, as OnStopped has already emptied the handle. When the task
    // is cut short it unsubscribes before Stop, so the stop it causes itself does not come back as
    // OnStopped.
    if (const Handle<NPCTimelineController> timeline = std::exchange(_timeline, nullptr)) {
      timeline->TimelineStopped.Unsubscribe(this);
      timeline->Stop();
    }
  }

  Param<std::string> _timelineId;
  // Set only while this task is waiting for a timeline, which is how OnStop tells an early exit
  // from a finished run.
  Handle<NPCTimelineController> _timeline;
};
HG_REGISTER(PlayTimeline, ActionTask)

class SetTimelineSystemActive final : public ActionTask {
 public:
  static void Describe(Type<SetTimelineSystemActive>& type) {
    type.Field("Activate", &SetTimelineSystemActive::_activate);
  }

 private:
  void OnExecute() override {
    // An NPC without a timeline controller is passed over, and the task still ends so that the
    // graph can go on.
    if (const Handle<NPCController> npc = AgentNpc(GetGraph()); npc && npc->NpcTimelineController()) {
      npc->NpcTimelineController()->SetTimelineActive(_activate);
    }
    End();
  }

  bool _activate = true;
};
HG_REGISTER(SetTimelineSystemActive, ActionTask)

// Whatever that hand holds drops out of it.
class ClearHandSocketTask final : public ActionTask {
 public:
  static void Describe(Type<ClearHandSocketTask>& type) {
    type.Field("NpcController", &ClearHandSocketTask::_npc).Field("TargetHandSocket", &ClearHandSocketTask::_hand);
  }

 private:
  void OnExecute() override {
    const Handle<NPCController> npc = Get(_npc) ? Get(_npc) : AgentNpc(GetGraph());
    if (npc && npc->Model()) {
      // The model takes the hand as a number, so the enumerators of LeftOrRight have to keep the
      // values it expects.
      npc->Model()->ClearTargetHandSocket(static_cast<int>(_hand));
    }
    End();
  }

  Param<Handle<NPCController>> _npc;
  LeftOrRight _hand = LeftOrRight::Right;
};
HG_REGISTER(ClearHandSocketTask, ActionTask)

class SetRagdollActive final : public ActionTask {
 public:
  static void Describe(Type<SetRagdollActive>& type) { type.Field("Activate", &SetRagdollActive::_activate); }

 private:
  void OnExecute() override {
    // The body may be absent, in which case the switch has no effect and is not made up for later.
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
      // The time goes to the model and the task does not wait for it: the next task starts while
      // the NPC is still looking.
      npc->Model()->LookAtPlayer(Get(_seconds));
    }
    End();
  }

  Param<float> _seconds;
};
HG_REGISTER(LookAtPlayer, ActionTask)

// The player's stat of that type name; null, with the reason logged, when there is none.
Handle<FloatStat> PlayerFloatStat(const std::string& typeName) {
  // The name is looked up among the reflected types first. An unknown type, a stat the player
  // lacks and a stat that is not a FloatStat all end in the same warning and a null handle.
  const TypeInfo* type = TypeInfo::Find(typeName);
  const Handle<IStat> stat = type ? PlayerStatController().GetStat(*type) : Handle<IStat>();
  if (!stat || !stat.As<FloatStat>()) {
    LogWarning("The player has no stat \"{}\".", typeName);
    return nullptr;
  }
  return stat.As<FloatStat>();
}

class AddPlayerStat final : public ActionTask {
 public:
  static void Describe(Type<AddPlayerStat>& type) {
    type.Field("StatName", &AddPlayerStat::_statName).Field("Amount", &AddPlayerStat::_amount);
  }

 private:
  void OnExecute() override {
    // A name without a stat has been logged by PlayerFloatStat; the graph then goes on with
    // nothing changed.
    if (const Handle<FloatStat> stat = PlayerFloatStat(Get(_statName))) {
      stat->AddValue(Get(_amount));
    }
    End();
  }

  Param<std::string> _statName;
  Param<float> _amount;
};
HG_REGISTER(AddPlayerStat, ActionTask)

class AddFootballRelationship final : public ActionTask {
 public:
  static void Describe(Type<AddFootballRelationship>& type) {
    type.Field("RelationshipName", &AddFootballRelationship::_relationshipName);
    type.Field("Amount", &AddFootballRelationship::_amount);
  }

 private:
  void OnExecute() override {
    const std::string name = Get(_relationshipName);
    // The name has to match an enumerator of FootballRelationshipType. Any other text is logged
    // and leaves the table untouched.
    if (const auto relationship = ParseEnum<FootballRelationshipType>(name)) {
      const std::shared_ptr<RelationshipTable>& table = FootballDatabase().RelationshipTable;
      table->Increase(*relationship, Get(_amount));
      // Called after Increase, so that it works on the table with the new amount in it.
      table->UpdateSelf();
    } else {
      LogError("\"{}\" is no football relationship.", name);
    }
    End();
  }

  Param<std::string> _relationshipName;
  Param<float> _amount;
};
HG_REGISTER(AddFootballRelationship, ActionTask)

class GetNpcParent final : public ActionTask {
 public:
  static void Describe(Type<GetNpcParent>& type) {
    type.Field("NpcController", &GetNpcParent::_npc).Field("Target", &GetNpcParent::_target);
  }

 private:
  void OnExecute() override {
    // Takes the NPC from the parameter alone, with no fallback to the agent. Without one, Target
    // keeps the value it had.
    if (const Handle<NPCController> npc = Get(_npc)) {
      // Written before End, so the tasks that follow can already read it.
      Set(_target, Handle<GameObject>(npc->Owner().Parent()));
    }
    End();
  }

  Param<Handle<NPCController>> _npc;
  Param<Handle<GameObject>> _target;
};
HG_REGISTER(GetNpcParent, ActionTask)

class MoveNpcToPosition final : public ActionTask {
 public:
  static void Describe(Type<MoveNpcToPosition>& type) {
    type.Field("NpcController", &MoveNpcToPosition::_npc).Field("Target", &MoveNpcToPosition::_target);
  }

 private:
  void OnExecute() override {
    const Handle<NPCController> npc = Get(_npc);
    const Handle<GameObject> target = Get(_target);
    // Both ends of the move are needed; if either is missing the NPC stays where he is and the
    // graph goes on without a message.
    if (npc && target) {
      npc->MoveNpcToPoint(*target);
    }
    End();
  }

  Param<Handle<NPCController>> _npc;
  Param<Handle<GameObject>> _target;
};
HG_REGISTER(MoveNpcToPosition, ActionTask)

// The NPC's and the player's places for an action, from a station of the scene drawn at random.
class SetNpcActionStationVariables final : public ActionTask {
 public:
  static void Describe(Type<SetNpcActionStationVariables>& type) {
    using Self = SetNpcActionStationVariables;
    type.Field("NpcController", &Self::_npc).Field("NpcStationParent", &Self::_npcPosition);
    type.Field("PlayerStationParent", &Self::_playerPosition);
  }

 private:
  void OnExecute() override {
    const Handle<NPCController> npc = Get(_npc);
    // A missing NPC and a missing station take the same path: a warning, and both variables keep
    // their former values. Later tasks may therefore still see the places of an earlier action.
    if (const Handle<ActionStation> station = npc ? npc->ActionController()->GetActionStation() : nullptr) {
      // Both places come from the one station drawn, so the NPC and the player end up at a
      // matching pair. Drawing again for the second could mix two stations.
      Set(_npcPosition, station->NpcPosition);
      Set(_playerPosition, station->PlayerPosition);
    } else {
      LogWarning("The scene has no action station.");
    }
    End();
  }

  Param<Handle<NPCController>> _npc;
  Param<Handle<GameObject>> _npcPosition;
  Param<Handle<GameObject>> _playerPosition;
};
HG_REGISTER(SetNpcActionStationVariables, ActionTask)

// PlayAnimation's start without the wait.
class PlayAnimationWithoutAwaitTask final : public ActionTask {
 public:
  static void Describe(Type<PlayAnimationWithoutAwaitTask>& type) {
    type.Field("NpcController", &PlayAnimationWithoutAwaitTask::_npc);
    type.Field("AnimationId", &PlayAnimationWithoutAwaitTask::_animationId);
    type.Field("UsePooledAnimId", &PlayAnimationWithoutAwaitTask::_usePooledAnimId);
    type.Field("UseTransition", &PlayAnimationWithoutAwaitTask::_useTransition);
  }

 private:
  void OnExecute() override {
    const Handle<NPCController> npc = Get(_npc) ? Get(_npc) : AgentNpc(GetGraph());
    const std::string id = Get(_animationId);
    if (npc && npc->Model() && !id.empty()) {
      // The empty callback is what makes this a start without a wait. UseTransition fills the
      // place of precise: with a pooled id, true leads to PlayAnimPrecise and false to PlayAnim. A
      // failed start is ignored, since the task ends in any case.
      StartNpcAnimation(*npc, id, _usePooledAnimId, Get(_useTransition), {});
    }
    End();
  }

  Param<Handle<NPCController>> _npc;
  Param<std::string> _animationId;
  bool _usePooledAnimId = true;
  // On by default, so that content which leaves it unset starts animations the way PlayAnimation
  // does.
  Param<bool> _useTransition{true};
};
HG_REGISTER(PlayAnimationWithoutAwaitTask, ActionTask)

class SetPlayerName final : public ActionTask {
 public:
  static void Describe(Type<SetPlayerName>& type) { type.Field("TargetField", &SetPlayerName::_targetField); }

 private:
  void OnExecute() override {
    // Takes the base value of the NameStat, and the graph variable is a copy: a later change of
    // name does not reach it until the task runs again.
    Set(_targetField, PlayerStat<NameStat>().BaseValue());
    End();
  }

  Param<std::string> _targetField;
};
HG_REGISTER(SetPlayerName, ActionTask)

class SetAnimationSystemActive final : public ActionTask {
 public:
  static void Describe(Type<SetAnimationSystemActive>& type) {
    type.Field("Activate", &SetAnimationSystemActive::_activate);
  }

 private:
  void OnExecute() override {
    // Acts on the agent's NPC and his present body; without a body the request is dropped.
    if (const Handle<NPCController> npc = AgentNpc(GetGraph()); npc && npc->Model()) {
      npc->Model()->SetAnimatorActive(_activate);
    }
    End();
  }

  bool _activate = true;
};
HG_REGISTER(SetAnimationSystemActive, ActionTask)

// Hands these variables of the graph, in the order named, to the romance action's way out of its menu.
class RomanceActionVariableFillerTask final : public ActionTask {
 public:
  static void Describe(Type<RomanceActionVariableFillerTask>& type) {
    type.Field("RomanceNpcAction", &RomanceActionVariableFillerTask::_action);
    type.Field("Variables", &RomanceActionVariableFillerTask::_names);
  }

 private:
  void OnExecute() override {
    if (const Handle<RomanceNpcAction> action = Get(_action)) {
      std::vector<Variable> found;
      for (const std::string& name : _names) {
        // A name the graph does not know is left out, and those after it move up. With the names
        // A, B and C and no variable B, the action receives A and C, with C in second place. The
        // receiver can rely on the order, but not on a fixed position.
        if (const Variable* variable = GetGraph().variables.FindVariable(name)) {
          found.push_back(*variable);
        }
      }
      // Called even when nothing was found, so the action then gets an empty list.
      action->SetVariables(std::move(found));
    }
    End();
  }

  Param<Handle<RomanceNpcAction>> _action;
  std::vector<std::string> _names;
};
HG_REGISTER(RomanceActionVariableFillerTask, ActionTask)

// Conditions on the agent's NPC, or with UseDifferentNpc on another of the library.
class NpcCondition : public ConditionTask {
 public:
  static void Describe(Type<NpcCondition>& type) {
    type.Field("UseDifferentNpc", &NpcCondition::_useDifferentNpc).Field("TargetNpc", &NpcCondition::_targetNpc);
  }

 protected:
  // The record is looked up on each check, so a changed TargetNpc takes effect at the next one.
  // ChosenRecord fails when there is no record, which is why the result is dereferenced directly
  // and Passes can take a reference.
  bool OnCheck() override { return Passes(*ChosenRecord(GetGraph(), _useDifferentNpc, Get(_targetNpc))); }
  virtual bool Passes(const NPCData& npc) = 0;

 private:
  bool _useDifferentNpc = false;
  Param<std::string> _targetNpc;
};
HG_REGISTER(NpcCondition, ConditionTask)

class CheckHasMet final : public NpcCondition {
 public:
  static void Describe(Type<CheckHasMet>& type) { type.Field("TargetValue", &CheckHasMet::_targetValue); }

 private:
  // Compares instead of just reading the flag, so TargetValue false makes the condition true for
  // an NPC the player has not met.
  bool Passes(const NPCData& npc) override { return npc.SocialData.HasMet == Get(_targetValue); }

  Param<bool> _targetValue{true};
};
HG_REGISTER(CheckHasMet, NpcCondition)

class CheckSocialScore final : public NpcCondition {
 public:
  static void Describe(Type<CheckSocialScore>& type) {
    type.Field("CheckType", &CheckSocialScore::_checkType).Field("TargetValue", &CheckSocialScore::_targetValue);
  }

 private:
  bool Passes(const NPCData& npc) override {
    // Reads the score as it stands in the record. With UseDifferentNpc that is the library's
    // record, so the NPC need not be in this world.
    return CompareData(npc.SocialData.SocialScore, _checkType, Get(_targetValue));
  }

  DataComparison _checkType = DataComparison::EqualTo;
  Param<float> _targetValue;
};
HG_REGISTER(CheckSocialScore, NpcCondition)

class CheckSocialTag final : public NpcCondition {
 public:
  static void Describe(Type<CheckSocialTag>& type) { type.Field("TargetTag", &CheckSocialTag::_targetTag); }

 private:
  // Asks for a single tag; a test on several needs one condition for each.
  bool Passes(const NPCData& npc) override { return npc.SocialData.HasTag(Get(_targetTag)); }

  Param<std::string> _targetTag;
};
HG_REGISTER(CheckSocialTag, NpcCondition)

class CheckSocialTitle final : public NpcCondition {
 public:
  static void Describe(Type<CheckSocialTitle>& type) {
    type.Field("CheckType", &CheckSocialTitle::_checkType).Field("TargetTitle", &CheckSocialTitle::_targetTitle);
  }

 private:
  bool Passes(const NPCData& npc) override {
    // Titles are compared by the numbers of their enumerators. An ordered comparison therefore
    // depends on the order in which SocialTitleType declares them, and moving an enumerator
    // changes which NPCs pass.
    return CompareData(static_cast<float>(npc.SocialData.CurrentSocialTitle), _checkType,
                       static_cast<float>(_targetTitle));
  }

  DataComparison _checkType = DataComparison::EqualTo;
  SocialTitleType _targetTitle = SocialTitleType::Notr;
};
HG_REGISTER(CheckSocialTitle, NpcCondition)

// False when the player has no stat of that name.
class CheckPlayerStat final : public ConditionTask {
 public:
  static void Describe(Type<CheckPlayerStat>& type) {
    type.Field("StatName", &CheckPlayerStat::_statName).Field("TargetValue", &CheckPlayerStat::_targetValue);
    type.Field("CheckType", &CheckPlayerStat::_checkType);
  }

 private:
  bool OnCheck() override {
    const Handle<FloatStat> stat = PlayerFloatStat(Get(_statName));
    // A missing stat gives false for every CheckType, even one that asks for a difference. The
    // comparison uses the modified value, not the base value.
    return stat && CompareData(stat->ModifiedValue(), _checkType, Get(_targetValue));
  }

  Param<std::string> _statName;
  Param<float> _targetValue;
  DataComparison _checkType = DataComparison::EqualTo;
};
HG_REGISTER(CheckPlayerStat, ConditionTask)

// True when this world has no station of that id, or nobody stands there.
class CheckIfNPCStationIsEmpty final : public ConditionTask {
 public:
  static void Describe(Type<CheckIfNPCStationIsEmpty>& type) {
    type.Field("StationID", &CheckIfNPCStationIsEmpty::_stationId);
  }

 private:
  bool OnCheck() override {
    const Handle<NPCWorldGenerator> world = Service<IPeopleWorld>()->GetCurrentNpcWorldGenerator();
    // With no people's world there is nobody who could occupy the station, so it counts as empty.
    if (!world) {
      return true;
    }
    const std::string id = Get(_stationId);
    for (const Handle<NPCStation>& station : world->NpcStations()) {
      // Null handles in the list are skipped. The first station with the id decides, and a second
      // one with the same id would not be looked at.
      if (station && station->Data().Id == id) {
        // Occupied means that an NPCController is found from the station's object downwards, so an
        // NPC counts for the station he is attached to, not for the one he happens to stand near.
        return !station->Owner().GetComponentInChildren<NPCController>();
      }
    }
    return true;
  }

  Param<std::string> _stationId;
};
HG_REGISTER(CheckIfNPCStationIsEmpty, ConditionTask)

}  // namespace
}  // namespace hg

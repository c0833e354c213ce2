/*
 * Runs a place during a date and the interactions that belong to it. The manager listens for the
 * start and end of a date, dresses the place for it, and clears the daily counts as the clock
 * moves. The workers are links in a chain: each does its own check or step and then runs the
 * workers configured behind it, and a refusal stops the chain there. Manager and workers share the
 * counts through one data container, where a key holds both the day's count and the day it belongs
 * to.
 */
#include "game/people/npc_date_scene.h"

#include "engine/base/task.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "game/core/data/data_container.h"
#include "game/core/runtime/fsm_runner.h"
#include "game/people/npc_controller.h"
#include "game/people/npc_dates.h"
#include "game/people/npc_library.h"
#include "game/people/npc_model.h"
#include "game/people/npc_stations.h"
#include "game/people_lookup/npc_world.h"
#include "game/player/effects/effect.h"
#include "game/player/exchange_manager.h"
#include "game/player/player_system.h"
#include "game/ui/popups/floating_text_canvas.h"
#include "game/world/audio/audio_manager.h"
#include "game/world/audio/game_audio_source.h"
#include "game/world/interaction/interactable.h"
#include "game/world/player/player_controller.h"

namespace hg {

namespace {

constexpr std::string_view kKissSound = "Kiss";

}  // namespace

void DateInterractionLimitData::Describe(Type<DateInterractionLimitData>& type) {
  type.Field("dateLimitData", &DateInterractionLimitData::dateLimitData);
}
HG_REGISTER(DateInterractionLimitData)

void DateInteractionStations::Describe(Type<DateInteractionStations>& type) {
  type.Field("NormalInteractable", &DateInteractionStations::NormalInteractable);
  type.Field("DateInteractable", &DateInteractionStations::DateInteractable);
}
HG_REGISTER(DateInteractionStations)

void DateInteractionManager::Describe(Type<DateInteractionManager>& type) {
  using Self = DateInteractionManager;
  type.Field("dateInteractionStations", &Self::_dateInteractionStations);
  type.Field("beginningStation", &Self::_beginningStation).Field("dateMusicName", &Self::_dateMusicName);
  type.Field("dateMoodEffect", &Self::_dateMoodEffect).Field("playerController", &Self::_playerController);
  type.Field("dateInterractionLimitData", &Self::_limits);
}
HG_REGISTER(DateInteractionManager, Component, IWorldSystemToGameWorld)

void DateInteractionManager::Init() {
  // This subscription brings UpdateTime its calls. It is made here and not in the _date scope, so
  // it has to be taken back by hand.
  GameClock()->Subscribe(this, TimeChangeTypes::Minute, /*listenAbove=*/true);
}

void DateInteractionManager::ConstructSystem() {
  const Handle<IPeopleDates> dates = Service<IPeopleDates>();
  // Both subscriptions hang on the _date scope and capture this, so resetting the scope ends them
  // together.
  dates->DateTriggered().Subscribe(
      &_date, [this](const std::string& npcId, const std::string& locationId) { OnDateTriggered(npcId, locationId); });
  dates->DateEnded().Subscribe(&_date, [this] { OnDateFinish(); });
  // Called once without an event, so that the interactables are right from the start, whether or
  // not a date is already running.
  SwitchStations();
}

void DateInteractionManager::DeconstructSystem() {
  // Comes first, so that EndDate below does not come back through the DateEnded handler.
  // OnDateFinish is then called directly further down.
  _date.Reset();
  // The exchange empties the member before the source goes back to the pool, so a second teardown
  // finds nothing to return.
  if (const Handle<GameAudioSource> music = std::exchange(_music, nullptr)) {
    music->ReturnToPool();
  }
  // FindService is used because the dates may already be gone during teardown, and a null result
  // skips the step.
  if (const auto dates = FindService<IPeopleDates>(); dates && dates->IsDateActive()) {
    dates->EndDate();
  }
  if (const std::shared_ptr<EffectBase> mood = std::exchange(_runtimeDateMoodEffect, nullptr)) {
    // Removes the very copy that OnDateTriggered added, not the configured effect.
    PlayerEffectController().RemoveEffect(*mood);
  }
  // Runs even when no date was active; the normal input map is then simply chosen again.
  OnDateFinish();
  if (const auto clock = FindService<ITimeManager>()) {
    clock->Unsubscribe(this);
  }
}

// Covers a component destroyed without DeconstructSystem. After a normal teardown the same
// subscriber is unsubscribed a second time.
void DateInteractionManager::OnDestroy() {
  if (const auto clock = FindService<ITimeManager>()) {
    clock->Unsubscribe(this);
  }
}

void DateInteractionManager::OnDateTriggered(const std::string& npcId, const std::string& /*locationId*/) {
  const std::shared_ptr<NPCData> npc = Service<IPeopleManager>()->GetNPC(npcId);
  // Without a record or a first station nobody is placed, but the stations, music, mood and input
  // map below still change. The NPC is generated at the station before the dates are told of it.
  if (npc && _beginningStation) {
    Service<IPeopleWorld>()->GenerateNPC(npc, _beginningStation->Data().Id);
    Service<IPeopleDates>()->OnStationSwitched(_beginningStation->Data().Id);
  }
  // Asks the date manager for the state, so the date must already count as active when its start
  // is announced; otherwise the normal interactables stay on.
  SwitchStations();
  // The test for a running source keeps a repeated trigger from starting the music twice. The mood
  // below is guarded in the same way.
  if (!_dateMusicName.empty() && !_music) {
    _music = Service<IAudioManager>()->GetAudioSource(&Owner(), _dateMusicName);
    if (_music) {
      _music->PlayAudio(_dateMusicName);
    }
  }
  if (_dateMoodEffect && !_runtimeDateMoodEffect) {
    _runtimeDateMoodEffect = _dateMoodEffect->Copy();
    PlayerEffectController().AddEffect(_runtimeDateMoodEffect);
  }
  if (_playerController) {
    _playerController->SwitchToDateInputMap();
  }
}

// Gives back the input map and nothing else. Music and mood last until DeconstructSystem.
void DateInteractionManager::OnDateFinish() {
  if (_playerController) {
    _playerController->ReturnToNormalInputMap();
  }
}

void DateInteractionManager::SwitchStations() {
  const auto dates = FindService<INPCDateManager>();
  // Without a date manager the place counts as not dating, and the normal interactables are
  // enabled.
  const bool dating = dates && dates->IsDateActive();
  for (const DateInteractionStations& pair : _dateInteractionStations) {
    if (pair.NormalInteractable) {
      pair.NormalInteractable->SwitchInteractability(!dating);
    }
    if (pair.DateInteractable) {
      pair.DateInteractable->SwitchInteractability(dating);
      // The date version is also hidden outside a date, while the normal one stays in view and
      // only stops responding. Either side of a pair may be empty, as each is tested alone.
      pair.DateInteractable->Owner().SetActive(dating);
    }
  }
}

void DateInteractionManager::UpdateTime(DateTime time) {
  const Handle<IDataContainerManager> containers = Service<IDataContainerManager>();
  for (const auto& [key, limit] : _limits.dateLimitData) {
    // The limit serves as the default, so a key with no count yet is not taken for zero. Its
    // missing date then reads as MinValue, which is more than a day ago, and the first pass writes
    // a real zero. Later passes skip it here.
    if (containers->GetIntData(kDateLimitContainer, key, limit) == 0) {
      continue;
    }
    const DateTime counted = containers->GetDateTimeData(kDateLimitContainer, key, DateTime::MinValue());
    // The stored date has no time of day. A kiss at 22:40 on the 5th is stored as the 5th at 0:00;
    // at 23:59 the difference is still under a day, and at 0:00 on the 6th it is exactly one, so
    // the count is cleared.
    if (time - counted >= TimeSpan::FromDays(1)) {
      containers->SetData(kDateLimitContainer, key, 0);
      containers->SetData(kDateLimitContainer, key, DateTime::MinValue());
    }
  }
}

void DateLimitCheckerWorker::Describe(Type<DateLimitCheckerWorker>& type) {
  type.Field("executableWorkers", &DateLimitCheckerWorker::_executableWorkers);
  type.Field("dateInterractionLimitData", &DateLimitCheckerWorker::_limits);
}
HG_REGISTER(DateLimitCheckerWorker, Component, IStateWorker)

bool DateLimitCheckerWorker::CanWork() const {
  // A worker whose key has no limit is refused, not unlimited. With a limit of 3, counts 0, 1 and
  // 2 pass and 3 is refused.
  const auto limit = _limits.dateLimitData.find(WorkerID());
  return limit != _limits.dateLimitData.end() &&
         Service<IDataContainerManager>()->GetIntData(kDateLimitContainer, WorkerID(), 0) < limit->second;
}

// Counts without asking CanWork, so the check belongs before the call.
void DateLimitCheckerWorker::UpdateDailyLimit() const {
  const Handle<IDataContainerManager> containers = Service<IDataContainerManager>();
  containers->SetData(kDateLimitContainer, WorkerID(), containers->GetIntData(kDateLimitContainer, WorkerID(), 0) + 1);
  // Taken from the game clock, because UpdateTime compares it with that clock's time. Count and
  // date lie under the same key and are told apart by their type.
  containers->SetData(kDateLimitContainer, WorkerID(), GameClock()->GetTime().Date());
}

void DateKissCheckerWorker::Work(IPlayerController* player, IInteractionToWorker* interactionState) {
  if (!CanWork()) {
    // Started without waiting: the interaction ends and the exit workers run at once, and the
    // message follows after the delay.
    Run(RefuseLater());
    if (player) {
      player->EndInteraction();
    }
    if (interactionState) {
      interactionState->CallExitWorkers(player);
    }
    return;
  }
  // Counted before anything is shown, so the kiss uses up one of the day even when the dated NPC
  // is not found below.
  UpdateDailyLimit();
  // He turns to her for the kiss, which she answers with a sound, and her standing rises in view over her head.
  const auto dates = FindService<IPeopleDates>();
  const Handle<INpcController> dated = dates ? FindNpc(dates->GetDatedNpcID()) : nullptr;
  // The model is reached through the concrete class, hence the cast. If it fails or he has no
  // body, the look and the sound are left out and the chain still runs.
  if (const auto* npc = dynamic_cast<NPCController*>(dated.Get()); npc && npc->Model()) {
    if (player) {
      npc->Model()->DrawPlayersEyes(*player);
    }
    PlaySound(kKissSound, npc->Owner().Position());
  }
  RunWorkers(_executableWorkers, player, interactionState);
}

Task<> DateKissCheckerWorker::RefuseLater() {
  // Nothing after the wait uses a member of the worker, so the message does not depend on its
  // state by then.
  co_await Delay(1);
  ShowToast(Translate("UIMobilePort/Date/DateKissLimit"));
}
HG_REGISTER(DateKissCheckerWorker, DateLimitCheckerWorker)

void DateLayDownCheckerWorker::Work(IPlayerController* player, IInteractionToWorker* interactionState) {
  // A refusal only shows the message and leaves the interaction running, unlike the kiss. Nothing
  // is counted here, since CostCheckWorker does that on payment.
  if (!CanWork()) {
    ShowToast(Translate("UIMobilePort/Date/DateLayDownLimit"));
    return;
  }
  RunWorkers(_executableWorkers, player, interactionState);
}
HG_REGISTER(DateLayDownCheckerWorker, DateLimitCheckerWorker)

void CostCheckWorker::Describe(Type<CostCheckWorker>& type) {
  type.Field("executableWorkers", &CostCheckWorker::_executableWorkers);
  type.Field("dateLayDownCheckerWorker", &CostCheckWorker::_dateLayDownCheckerWorker);
}
HG_REGISTER(CostCheckWorker, Component, IStateWorker)

void CostCheckWorker::Work(IPlayerController* player, IInteractionToWorker* interactionState) {
  // Tested before spending, so a player with 4 diamonds loses none and the chain stops. The day's
  // limit is not asked here; that is the part of DateLayDownCheckerWorker.
  if (!PlayerExchange().HasDiamond(kLayDownCost)) {
    ShowToast(Translate("UIMobilePort/Shoppimg/NotEnoughGem"));
    return;
  }
  PlayerExchange().SpendDiamond(kLayDownCost);
  // With no checker linked, the payment and the workers go ahead but the day's count does not
  // move.
  if (_dateLayDownCheckerWorker) {
    _dateLayDownCheckerWorker->UpdateDailyLimit();
  }
  RunWorkers(_executableWorkers, player, interactionState);
}

void EndDateSequence::Describe(Type<EndDateSequence>& type) {
  // Listed by name so that it can be called through the type description.
  type.Method("OnInteracted", &EndDateSequence::OnInteracted);
}
HG_REGISTER(EndDateSequence, Component)

void EndDateSequence::OnInteracted() {
  if (const Handle<IPeopleDates> dates = Service<IPeopleDates>(); dates->IsDateActive()) {
    dates->EndDate();
  }
}

void NotifyDateManagerWorker::Describe(Type<NotifyDateManagerWorker>& type) {
  type.Field("npcStation", &NotifyDateManagerWorker::_npcStation)
      .Field("endWorkers", &NotifyDateManagerWorker::_endWorkers);
}
HG_REGISTER(NotifyDateManagerWorker, Component, IStateWorker)

void NotifyDateManagerWorker::Work(IPlayerController* player, IInteractionToWorker* interactionState) {
  // The station is reported before the end workers run, so they already find the new one. With no
  // station set, they run all the same.
  if (_npcStation) {
    Service<IPeopleDates>()->OnStationSwitched(_npcStation->Data().Id);
  }
  RunWorkers(_endWorkers, player, interactionState);
}

void FSMRunnerExitWorker::Describe(Type<FSMRunnerExitWorker>& type) {
  type.Field("fsmToRun", &FSMRunnerExitWorker::_fsmToRun).Field("Blackboard", &FSMRunnerExitWorker::_blackboard);
  type.Field("endWorkers", &FSMRunnerExitWorker::_endWorkers);
}
HG_REGISTER(FSMRunnerExitWorker, Component, IStateWorker)

void FSMRunnerExitWorker::Work(IPlayerController* player, IInteractionToWorker* interactionState) {
  _runner = Service<FsmRunnerManager>()->CreateRunner(_fsmToRun);
  // Kept in members because the graph may finish long after this call has returned, and the end
  // workers still need both.
  _player = player;
  _state = interactionState;
  // The configured blackboard goes in first and this run's variables after it, so the player and
  // the date are set on top of the configured values. The variable names must match those the
  // graph reads.
  _runner->SetBlackboardData(_blackboard);
  if (player) {
    _runner->SetBlackboardVariable(Variable::Of("Player Controller", Handle<Object>(&player->GetSceneObject())));
  }
  const auto dates = FindService<IPeopleDates>();
  if (const std::string dated = dates ? dates->GetDatedNpcID() : std::string(); !dated.empty()) {
    // Set as soon as somebody is dated, while the NPC variables below also need him to be found in
    // the world.
    _runner->SetBlackboardVariable(Variable::Of("OldStationID", dates->GetDateStationID()));
    if (const Handle<INpcController> npc = FindNpc(dated)) {
      _runner->SetBlackboardVariable(Variable::Of("NPC Controller", Handle<Object>(dynamic_cast<Object*>(npc.Get()))));
      _runner->SetBlackboardVariable(Variable::Of("NpcID", dated));
    }
  }
  // Subscribed before the start, so that a graph which finishes at once still reaches the end
  // workers.
  _runner->Finished.Subscribe(this, &FSMRunnerExitWorker::OnFinished);
  _runner->StartFsm();
}

void FSMRunnerExitWorker::OnFinished() {
  if (_runner) {
    _runner->Finished.Unsubscribe(this);
  }
  // Player and interaction are tested again, as either may have gone while the graph ran; the end
  // workers then receive null.
  RunWorkers(_endWorkers, _player ? _player.Get() : nullptr, _state ? _state.Get() : nullptr);
}

}  // namespace hg

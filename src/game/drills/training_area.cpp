/*
 * Runs the walk-in stations of a training area, and supplies the random path and score label that
 * drills use. A TriggerZone picks out a matching object among the colliders that enter, hands it
 * to its listeners on the way in and out, and then refuses entrants for a cooldown. The drill
 * station and the map exit take hold of the player when told of an entry and let go once their
 * panel or popup is answered, while UseOnEnter passes the entry straight on to an interactable.
 * PathProvider measures its points where they stand at the call, so a path has to be generated
 * before its length is read.
 */
#include "game/drills/training_area.h"

#include "engine/assets/assets.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/reflect/type.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/runtime/cursor_service.h"
#include "game/drills/level_selection.h"
#include "game/player/player_system.h"
#include "game/ui/popups/are_you_sure_popup.h"
#include "game/ui/ui_manager.h"
#include "game/world/interaction/interactable.h"
#include "game/world/player/player_controller.h"
#include "game/world/player/player_interface.h"
#include "game/world/setup/world_setup.h"

namespace hg {
namespace {

// Looks only at components on the named objects themselves, not on their children. One object may
// hold several listeners, and each is called; empty handles are skipped.
template <class Listener, class Call>
void TellListeners(const std::vector<Handle<GameObject>>& objects, Call call) {
  for (const Handle<GameObject>& object : objects) {
    if (!object) {
      continue;
    }
    for (const std::shared_ptr<Component>& component : object->Components()) {
      if (auto* listener = dynamic_cast<Listener*>(component.get())) {
        call(*listener);
      }
    }
  }
}

// Each axis is drawn on its own, so the result can lie anywhere in the box between the two
// corners, not just on the line joining them.
Vec3 RandomBetween(Vec3 low, Vec3 high) {
  const float x = DrawBetween(low.x, high.x);
  const float y = DrawBetween(low.y, high.y);
  const float z = DrawBetween(low.z, high.z);
  return {x, y, z};
}

}  // namespace

float DrawBetween(float one, float other) {
  // Sorting the ends lets a pair such as 6 and -4 reach the generator as -4 and 6.
  return Rng().Range(std::min(one, other), std::max(one, other));
}

void FaceLevel(GameObject& turner, Vec3 point) {
  // Keeping the turner's own y makes the look direction horizontal, so a higher or lower point
  // does not tilt it.
  turner.LookAt({point.x, turner.Position().y, point.z});
}

void TriggerZone::Describe(Type<TriggerZone>& type) {
  type.Field("requiredType", &TriggerZone::_requiredType).Field("enterListeners", &TriggerZone::_enterListeners);
  type.Field("exitListeners", &TriggerZone::_exitListeners);
  type.Field("interactionCooldown", &TriggerZone::_interactionCooldown);
  type.Method("Lock", &TriggerZone::Lock).Method("Unlock", &TriggerZone::Unlock);
}
HG_REGISTER(TriggerZone, Component)

void TriggerZone::OnCreate() {
  _timer.Reset(_interactionCooldown);
  // Runs when the rest after a leave is over, and resets the timer for the next one.
  _timer.OnTimerStop.Subscribe(this, [this] {
    _interactor = nullptr;
    _timer.Reset();
  });
  RegisterToPauseService();
}

void TriggerZone::OnUpdate() {
  // A lock or pause holds the cooldown instead of using it up: stopped 0.4 seconds into a 1 second
  // rest, it still has 0.6 to go.
  if (!_isLocked && !_isPaused) {
    _timer.Tick(Time::Delta());
  }
}

Handle<Component> TriggerZone::FindMatch(GameObject& entering) const {
  for (const Handle<Component>& component : entering.GetComponentsInChildren<Component>()) {
    if (InstanceOf(*component).type == _requiredType.GetType()) {
      return component;
    }
  }
  return nullptr;
}

// The zone only tells its stations: each of them holds the player as long as it needs him.
void TriggerZone::OnTriggerEnter(Collider& other) {
  // A refused entry is not remembered, and nothing looks for it again when the cooldown ends.
  if (_interactor || _isLocked || _timer.IsRunning()) {
    return;
  }
  const Handle<Component> match = FindMatch(other.Owner());
  if (!match) {
    return;
  }
  // The match may sit on a child of the collider's object. That child is what gets stored and
  // passed on, so the exit has to resolve to the same one.
  GameObject& object = match->Owner();
  _interactor = &object;
  TellListeners<ITriggerZoneEnterListener>(_enterListeners,
                                           [&object](auto& listener) { listener.OnEnteredZone(object); });
}

// A collider switched off is no leave: a station that holds the player takes his body out of the world a while, and
// he stands where he stood when it gives it back.
void TriggerZone::OnTriggerExit(Collider& other) {
  if (_isLocked || !other.IsActiveAndEnabled()) {
    return;
  }
  const Handle<Component> match = FindMatch(other.Owner());
  // A second matching object, turned away on entry, must not free the zone when it walks off.
  if (!match || &match->Owner() != _interactor.Get()) {
    return;
  }
  GameObject& object = match->Owner();
  // Listeners are told before the occupant is cleared, so IsOccupied still answers true during
  // their calls.
  TellListeners<ITriggerZoneExitListener>(_exitListeners, [&object](auto& listener) { listener.OnExitedZone(object); });
  _timer.Start();
  _interactor = nullptr;
}

void TrainingSelectionThing::Describe(Type<TrainingSelectionThing>& type) {
  type.Field("trainingSelectionPanel", &TrainingSelectionThing::_trainingSelectionPanel);
  type.Field("trainingData", &TrainingSelectionThing::_trainingData);
}
HG_REGISTER(TrainingSelectionThing, Component)

void TrainingSelectionThing::OnEnteredZone(GameObject& /*obj*/) {
  // A held player means the panel is still open, so another entry must not start a second
  // interaction.
  if (_player) {
    return;
  }
  _trainingSelectionPanel->ApplyData(_trainingData);
  _trainingSelectionPanel->Show();
  // The subscription lasts for one opening; the handler removes it, so repeated visits do not pile
  // up calls.
  _trainingSelectionPanel->Hidden.Subscribe(this, &TrainingSelectionThing::ResetPlayerOnUIClose);
  _player = PlayerSystem().GetPlayerController();
  if (_player) {
    _player->StartInteraction();
  }
}

void TrainingSelectionThing::ResetPlayerOnUIClose() {
  _trainingSelectionPanel->Hidden.Unsubscribe(this);
  // The handle is emptied before EndInteraction runs, so each hold is ended once.
  if (const Handle<IPlayerController> player = std::exchange(_player, nullptr)) {
    player->EndInteraction();
  }
}

void UseOnEnter::Describe(Type<UseOnEnter>& type) {
  type.Field("interactable", &UseOnEnter::_interactable).Shorthand();
}
HG_REGISTER(UseOnEnter, Component)

void UseOnEnter::OnEnteredZone(GameObject& /*obj*/) {
  // The controller comes from the player system, not from the object that entered; without one,
  // nothing is used.
  const Handle<IPlayerController> player = PlayerSystem().GetPlayerController();
  if (player && _interactable && player->GetPlayer().HasWorldInput()) {
    _interactable->InteractObject(0, player.Get());
  }
}

void ExitToMapThing::Describe(Type<ExitToMapThing>& /*type*/) {}
HG_REGISTER(ExitToMapThing, Component)

void ExitToMapThing::OnEnteredZone(GameObject& /*obj*/) {
  if (_player) {
    return;
  }
  _player = PlayerSystem().GetPlayerController();
  if (_player) {
    _player->StartInteraction();
  }
  UI().OpenUI<AreYouSurePopUp>(UIIDs::kAreYouSurePopUp)
      ->ApplyData(CustomLocalizationSenderData{"UI/PausePanel/ExitToMap"}, {}, {},
                  Bind(this, &ExitToMapThing::ResetPlayerOnUIClose), Bind(this, &ExitToMapThing::ExitToMap));
  // These two requests and the input group stay in force until Release takes them back.
  CursorService::ShowCursorRequest(this);
  CursorService::FreeCursorRequest(this);
  _input.Open("UIPanelGroup");
}

// Both popup answers and OnDestroy lead here, so it can run with no player held; the exchange then
// skips EndInteraction.
void ExitToMapThing::Release() {
  CursorService::RemoveVisibilityCursorRequest(this);
  CursorService::RemoveLockCursorRequest(this);
  _input.Close();
  if (const Handle<IPlayerController> player = std::exchange(_player, nullptr)) {
    player->EndInteraction();
  }
}

void ExitToMapThing::ResetPlayerOnUIClose() {
  Release();
}

void ExitToMapThing::ExitToMap() {
  // Player, cursor and input are given back before the scene load is started.
  Release();
  Service<IWorldSetupManager>()->LoadSetup("MapScene", true).Forget();
}

void PathGenerator::Describe(Type<PathGenerator>& type) {
  type.Field("minStartPos", &PathGenerator::_minStartPos).Field("maxStartPos", &PathGenerator::_maxStartPos);
  type.Field("minOffset", &PathGenerator::_minOffset).Field("maxOffset", &PathGenerator::_maxOffset);
}
HG_REGISTER(PathGenerator, Component)

void PathGenerator::GeneratePath() const {
  const std::vector<Handle<GameObject>> points = Owner().Children();
  for (size_t i = 0; i < points.size(); ++i) {
    // Only the first child gets a position from the start box. The others build on it in child
    // order, so with offsets between 5 and 8 along z, the third point ends up 10 to 16 beyond the
    // first.
    if (i == 0) {
      points[i]->SetPosition(RandomBetween(_minStartPos, _maxStartPos));
      continue;
    }
    points[i]->SetPosition(points[i - 1]->Position() + RandomBetween(_minOffset, _maxOffset));
    // Each later point faces back to the one before it; the first keeps its rotation.
    points[i]->LookAt(points[i - 1]->Position());
  }
}

void PathProvider::Describe(Type<PathProvider>& type) {
  type.Field("pathPoints", &PathProvider::_pathPoints);
}
HG_REGISTER(PathProvider, Component)

float PathProvider::GetTotalDistance() const {
  float total = 0;
  // Adds up the straight legs, so legs of 5 and 8 give 13; with fewer than two points the total is
  // 0.
  for (size_t i = 1; i < _pathPoints.size(); ++i) {
    total += glm::distance(_pathPoints[i - 1]->Position(), _pathPoints[i]->Position());
  }
  return total;
}

void ScoreText::Describe(Type<ScoreText>& type) {
  type.Field("text", &ScoreText::_text).Field("changeColor", &ScoreText::_changeColor);
  type.Field("defaultColor", &ScoreText::_defaultColor);
}
HG_REGISTER(ScoreText, Component)

void ScoreText::Rest() const {
  _text->SetColor(_defaultColor);
  _text->Owner().SetLocalScale(Vec3(1));
}

void ScoreText::SetText(std::string text) {
  // A change during a running flash stops it and restores the resting look, so the new flash does
  // not start from a half-swollen label.
  _animSequence.Kill();
  Rest();
  _text->SetText(std::move(text));
  const Handle<Graphic> label(_text);
  GameObject* object = &_text->Owner();
  // Each Join plays a scale beside the colour step before it: up to 1.1 with the change colour,
  // then back to 1 with the default. OutBack overshoots a little before settling, and OnKill
  // restores the resting look if the sequence is cut short.
  _animSequence = Sequence(this)
                      .Append(TweenColor(label, _changeColor, 0.25f))
                      .Join(TweenScale(object, Vec3(1.1f), 0.3f).SetEase(Ease::OutBack))
                      .Append(TweenColor(label, _defaultColor, 0.25f))
                      .Join(TweenScale(object, Vec3(1), 0.2f).SetEase(Ease::OutBack))
                      .OnKill([this] { Rest(); });
}

}  // namespace hg

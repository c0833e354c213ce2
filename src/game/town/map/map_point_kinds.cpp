/*
 * Decides what a click does on the special points of the town map and at the match gate. A parent
 * point switches between the map's camera and its area's, the training points open a panel over
 * the map, and the stadium point and the gate both ask MatchRefusal before they offer the jump to
 * a match. Parent and training points act only once AdmitsClick lets them. They reach the other
 * points through Manager(), so the map manager must be in place before such a click.
 */
#include "game/town/map/map_point_kinds.h"

#include "engine/assets/assets.h"
#include "engine/ui/event_system.h"
#include "game/drills/level_selection.h"
#include "game/football/league/league_manager.h"
#include "game/player/player_system.h"
#include "game/player/stats/stat_kinds.h"
#include "game/town/map/map_manager.h"
#include "game/ui/popups/floating_text_canvas.h"
#include "game/ui/ui_element.h"
#include "game/ui/ui_ids.h"
#include "game/ui/ui_manager.h"
#include "game/world/audio/audio_manager.h"
#include "game/world/player/player_interface.h"

namespace hg {

void ParentMapPoint::Describe(Type<ParentMapPoint>& type) {
  type.Field("exitSprite", &ParentMapPoint::_exitSprite);
  type.Field("mapCamera", &ParentMapPoint::_mapCamera).Field("areaCamera", &ParentMapPoint::_areaCamera);
}
HG_REGISTER(ParentMapPoint, MapPoint)

void ParentMapPoint::OnClickUp() {
  if (!AdmitsClick()) {
    return;
  }
  // The flip comes first because everything below reads the new state: the two cameras take
  // opposite values from it, and IconSprite picks the exit sprite by it.
  _isSelected = !_isSelected;
  _mapCamera->SetActive(!_isSelected);
  _areaCamera->SetActive(_isSelected);
  SetupVisuals();
  Manager().ToggleInactiveParentMapPoints(!_isSelected);
  SetAnimatorFlag("Selected", _isSelected);
  PlaySound(kClickSound);
}

void StadiumMapPoint::Describe(Type<StadiumMapPoint>& type) {
  type.Field("skipToMatchHandler", &StadiumMapPoint::_skipToMatchHandler);
}
HG_REGISTER(StadiumMapPoint, MapPoint)

void StadiumMapPoint::Initialize(MapManager& manager) {
  MapPoint::Initialize(manager);
  _skipToMatchHandler.Initialize(Bind(&manager, &MapManager::ToggleMapPoints));
}

// The order decides which reason wins: an injured player without a match hears only of the injury.
// KickOffText is asked for only once AreThereAnyMatchEvents has found a match. At exactly the end
// of the prologue he is no longer refused.
std::optional<std::string> MatchRefusal(SkipToMatchHandler& handler) {
  if (PlayerStat<InjuredStat>().ModifiedValue()) {
    return Translate("Requirements/MatchJoinRequirements/Injury");
  }
  if (!handler.AreThereAnyMatchEvents()) {
    return Translate("Requirements/MatchJoinRequirements/NoMatch");
  }
  if (GameTime() < ITimeManager::PrologueEndTime()) {
    return Translate("Requirements/MatchJoinRequirements/Prologue", handler.KickOffText());
  }
  return std::nullopt;
}

std::string StadiumMapPoint::Caption() const {
  const DateTime now = GameTime();
  const std::optional<LeagueMatchSchedule> fixture = PlayerNextFixture();
  // With a kick-off at 18:30 today, a caption built at 14:00 carries 18:30 and one built at 19:00
  // is the plain name again. No fixture, or one on another day, also gives the plain name.
  if (!fixture || fixture->Date.Date() != now.Date() || fixture->Date < now) {
    return MapPoint::Caption();
  }
  return Translate("UI/Map/StadiumKickOff", MapPoint::Caption(), fixture->Date.ToString("HH:mm"));
}

void StadiumMapPoint::OnClickUp() {
  if (Use<UiInput>().IsPointerOverUI()) {
    return;
  }
  if (const std::optional<std::string> refusal = MatchRefusal(_skipToMatchHandler)) {
    ShowToast(*refusal);
  } else {
    _skipToMatchHandler.SkipMatch();
    PlaySound(kClickSound);
  }
}

void MatchGate::Describe(Type<MatchGate>& type) {
  type.Field("skipToMatchHandler", &MatchGate::_skipToMatchHandler);
  type.Method("Interaction", &MatchGate::Interaction);
}
HG_REGISTER(MatchGate, Component)

// A refusal lets him go at once. The offer holds the clock, and him at the turnstiles with the pointer free, until it
// is answered.
void MatchGate::Interaction(Handle<IPlayerController> /*player*/, StationExit callback) {
  if (const std::optional<std::string> refusal = MatchRefusal(_skipToMatchHandler)) {
    callback();
    ShowToast(*refusal);
    return;
  }
  _skipToMatchHandler.SkipMatch();
  // The hold is taken before the callback lets him go, so he cannot walk on between the two.
  _whileAsked.Take({.holdsPlayer = true, .freesPointer = true});
  callback();
  _untilAnswered.Reset();
  if (const Handle<IUIElement> question = UI().GetElement(UIIDs::kAreYouSurePopUp)) {
    question->Hidden.Subscribe(&_untilAnswered, [this] {
      _untilAnswered.Reset();
      _whileAsked.Release();
    });
  } else {
    // Without a pop-up no Hidden event would come to end the hold, so it is given up at once.
    _whileAsked.Release();
  }
}

HG_REGISTER(TrainingPanelMapPoint, MapPoint)

template <class Panel>
Handle<Panel> TrainingPanelMapPoint::OpenPanel(std::string_view id) {
  if (!AdmitsClick()) {
    return nullptr;
  }
  const Handle<Panel> panel = UI().GetElement<Panel>(id);
  if (!panel) {
    return nullptr;
  }
  PlaySound(kClickSound);
  // Handlers left by an earlier click would pile up without this reset. The new ones are in place
  // before the caller shows the panel, so its Shown event is not missed.
  _whilePanelIsOpen.Reset();
  panel->Shown.Subscribe(&_whilePanelIsOpen, [this] { Manager().ToggleMapPoints(false); });
  panel->Hidden.Subscribe(&_whilePanelIsOpen, [this] {
    _whilePanelIsOpen.Reset();
    Manager().ToggleMapPoints(true);
  });
  return panel;
}

void PracticeTypeMapPoint::Describe(Type<PracticeTypeMapPoint>& type) {
  type.Field("training", &PracticeTypeMapPoint::_training);
}
HG_REGISTER(PracticeTypeMapPoint, TrainingPanelMapPoint)

void PracticeTypeMapPoint::OnClickUp() {
  // Null stands for a refused click as well as an absent panel. The data goes in before Show, so
  // the panel opens already filled.
  if (const auto panel = OpenPanel<TrainingLevelSelectionPanel>(UIIDs::kTrainingLevelSelectionPanel)) {
    panel->ApplyData(_training);
    panel->Show();
  }
}

void TrainingMapPoint::Describe(Type<TrainingMapPoint>& type) {
  type.Field("shooting", &TrainingMapPoint::_shooting).Field("positioning", &TrainingMapPoint::_positioning);
  type.Field("dribbling", &TrainingMapPoint::_dribbling).Field("technique", &TrainingMapPoint::_technique);
}
HG_REGISTER(TrainingMapPoint, TrainingPanelMapPoint)

void TrainingMapPoint::OnClickUp() {
  if (const auto panel = OpenPanel<MobileTrainingSelectionPanel>(UIIDs::kMobileTrainingSelectionPanel)) {
    panel->ApplyData(_shooting, _positioning, _dribbling, _technique);
    panel->Show();
  }
}

}  // namespace hg

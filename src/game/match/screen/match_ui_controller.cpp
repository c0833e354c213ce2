/*
 * Passes the events of a match on to the panels of the match screen and keeps no match state
 * itself. Initialize covers the screen with the blocker; SetMatch then prepares the panels and
 * lifts it. SetMatch has to come before play, since it gives the speed and focus controls the
 * manager they act on.
 */
#include "game/match/screen/match_ui_controller.h"

#include "engine/reflect/type.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "game/match/screen/match_controls.h"
#include "game/match/screen/narrator_panel.h"
#include "game/match/screen/player_stat_panel.h"
#include "game/match/screen/scoreboard.h"
#include "game/match/screen/team_stat_panel.h"
#include "game/match/stadium/match_engine_manager.h"
#include "game/ui/ui_ids.h"

namespace hg {

void MatchUIController::Describe(Type<MatchUIController>& type) {
  type.Field("scoreBoard", &MatchUIController::_scoreBoard)
      .Field("narratorPanel", &MatchUIController::_narratorPanel)
      .Field("playerStatPanel", &MatchUIController::_playerStatPanel)
      .Field("statPanel", &MatchUIController::_statPanel)
      .Field("speedPresets", &MatchUIController::_speedPresets)
      .Field("substitutePanel", &MatchUIController::_substitutePanel)
      .Field("blocker", &MatchUIController::_blocker);
}
HG_REGISTER(MatchUIController, UIElement, IWorldSystemToGameWorld)

MatchUIController::MatchUIController() : UIElement(UIIDs::kMatchUIController, UIType::Panel) {}

void MatchUIController::Initialize() {
  // The exchange sets the flag and returns its old value, so of Init and Initialize whichever
  // comes second does nothing and the screen registers once.
  if (std::exchange(_isInitialized, true)) {
    return;
  }
  _blocker->Owner().SetActive(true);
  _narratorPanel->Clear();
  RegisterWithScene();
}

void MatchUIController::SetMatch(MatchEngineManager& matchEngineManager, const Match& match) {
  _speedPresets->Initialize(matchEngineManager);
  _scoreBoard->SetMatch(match);
  TweenFade(_blocker, 0, 0.5f);
  // Clicks pass through at once, although the blocker takes another half second to fade.
  _blocker->SetCatchesPointer(false);
  _narratorPanel->Clear();
  _statPanel->HideImmediate();
  _narratorPanel->ShowImmediate(matchEngineManager);
}

void MatchUIController::UpdateUI(const Match& match) {
  _scoreBoard->UpdateUI(match);
  _playerStatPanel->UpdateUI(match);
  _statPanel->UpdateUI(match);
}

void MatchUIController::UpdateTimer(const Match& match) {
  _scoreBoard->UpdateTimer(match);
}

void MatchUIController::CelebrateGoal(const Match& match, const std::function<void()>& onComplete) {
  // Only the scoreboard is refreshed here, and it takes over the callback; the other panels wait
  // for the next UpdateUI.
  _scoreBoard->UpdateUI(match, true, onComplete);
}

void MatchUIController::SubstitutePanelActive(bool isActive) {
  _substitutePanel->SetActive(isActive);
  _playerStatPanel->Owner().SetActive(!isActive);
}

void MatchUIController::ShowBreak(const Match& match, MatchPeriod after) {
  // The numbers are brought up to date before the statistics come into view.
  UpdateUI(match);
  _statPanel->Show(after);
  _narratorPanel->Hide();
}

void MatchUIController::OfferDrinks(const EnergyDrinks& drinks, const std::function<void(int)>& buy) {
  _statPanel->UpdateEnergyDrinks(drinks, buy);
}

void MatchUIController::ShowPlay() {
  // Besides fading in, this restores the clicks and energy updates that Hide had cut off.
  _narratorPanel->Show();
}

}  // namespace hg

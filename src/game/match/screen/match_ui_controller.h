#pragma once

#include <functional>

#include "game/football/match_rules/match_action.h"
#include "game/match/stadium/energy_and_focus.h"
#include "game/ui/ui_element.h"

namespace hg {

class Image;
class Match;
class MatchEngineManager;
class MatchNarratorPanel;
class MatchPlayerStatPanel;
class MatchScoreBoardUI;
class MatchSpeedPresetUI;
class MatchStatUIPanel;

// The match screen. Its pieces only read the match; the narrator shows during play and the statistics in the breaks.
class MatchUIController final : public UIElement, public IWorldSystemToGameWorld {
 public:
  static void Describe(Type<MatchUIController>& type);
  MatchUIController();

  void Init() override { Initialize(); }
  void ConstructSystem() override {}
  void DeconstructSystem() override {}
  void Initialize() override;

  // Prepares everything for kick-off.
  void SetMatch(MatchEngineManager& matchEngineManager, const Match& match);
  void UpdateUI(const Match& match);
  void UpdateTimer(const Match& match);
  // Calls back exactly once, when play may go on.
  void CelebrateGoal(const Match& match, const std::function<void()>& onComplete);
  // The bench notice takes the place of the player's own line.
  void SubstitutePanelActive(bool isActive);

  void ShowBreak(const Match& match, MatchPeriod after);
  void OfferDrinks(const EnergyDrinks& drinks, const std::function<void(int)>& buy);
  void ShowPlay();

 private:
  Handle<MatchScoreBoardUI> _scoreBoard;
  Handle<MatchNarratorPanel> _narratorPanel;
  Handle<MatchPlayerStatPanel> _playerStatPanel;
  Handle<MatchStatUIPanel> _statPanel;
  Handle<MatchSpeedPresetUI> _speedPresets;
  Handle<GameObject> _substitutePanel;
  Handle<Image> _blocker;
  bool _isInitialized = false;
};

}  // namespace hg

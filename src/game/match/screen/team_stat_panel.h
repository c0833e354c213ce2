#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/football/match_rules/match_action.h"
#include "game/match/stadium/energy_and_focus.h"

namespace hg {

class Button;
class CanvasGroup;
class EnergyDrink;
class Image;
class Match;
class MatchSceneManager;
class Text;

struct StatDisplayData {
  std::string HomeTeamStat;
  std::string AwayTeamStat;
  // The home side's share.
  float Ratio = 0.5f;
};

// Picks one statistic of both sides. Content names the kinds; they are in the .cpp file.
class MatchStatDisplayReader {
 public:
  virtual ~MatchStatDisplayReader() = default;
  virtual StatDisplayData GetStatDisplayData(const Match& match) const = 0;
  static float CalculateRatio(float home, float away) { return home + away <= 0 ? 0.5f : home / (home + away); }
};

class MatchStatUI final : public Component {
 public:
  static void Describe(Type<MatchStatUI>& type);

  void UpdateUI(const Match& match);

 private:
  std::shared_ptr<MatchStatDisplayReader> _statReader;
  Handle<Text> _homeTeamStatText;
  Handle<Text> _awayTeamStatText;
  Handle<GameObject> _percentScaler;
};

// Compares the two sides at half time and at full time, and waits for the player to go on.
class MatchStatUIPanel final : public Component {
 public:
  static void Describe(Type<MatchStatUIPanel>& type);

  void UpdateUI(const Match& match);
  void Show(MatchPeriod after);
  void Hide();
  void ShowImmediate();
  void HideImmediate();
  void EnergDrinkActivate(bool isActive) { _energyDrinkParent->SetActive(isActive); }
  // Entry i shows the drink with id i.
  void UpdateEnergyDrinks(const EnergyDrinks& drinks, const std::function<void(int)>& buy);

 protected:
  void OnStart() override;

 private:
  void SetOpen(bool isOpen);
  void ContinueButtonClicked();
  void OnStatsUpdated();

  Handle<MatchSceneManager> _matchSceneManager;
  Handle<Text> _title;
  Handle<GameObject> _fullTimeNote;
  Handle<GameObject> _energyDrinkParent;
  std::vector<Handle<EnergyDrink>> _energyDrinks;
  Handle<Image> _energyBar;
  Handle<CanvasGroup> _canvasGroup;
  std::vector<Handle<MatchStatUI>> _matchStatUIs;
  Handle<Button> _continueButton;
  Tween _fadeTween;
};

}  // namespace hg

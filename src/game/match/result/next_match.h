#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace hg {

class Button;
class Image;
class LeagueLayout;
class MostGoalLayout;
class TeamData;
class Text;

// The player's next fixture. It hides itself when there is none.
class NextMatchVisuals final : public Component {
 public:
  static void Describe(Type<NextMatchVisuals>& type);

  void Initialize();

 protected:
  void OnStart() override;

 private:
  struct Side {
    static void Describe(Type<Side>& type);
    void Show(const std::string& teamId, bool withStars) const;

    Handle<Image> logo;
    Handle<Text> name;
    // Its children are the stars.
    Handle<GameObject> stars;
  };

  // The HUD's copy fills itself and puts the home side on the left; otherwise the player's club is.
  bool _playerHud = false;
  Side _left;
  Side _right;
  Handle<Text> _dateText;
};

class MatchConditionVisual final : public Component {
 public:
  static void Describe(Type<MatchConditionVisual>& type);

  void Initialize();

 private:
  Handle<Image> _fill;
  Handle<Text> _text;
};

// The last page of a stadium visit: what comes next, the table and the top scorers.
class NextMatchCanvas final : public Component {
 public:
  static void Describe(Type<NextMatchCanvas>& type);

  void Initialize();
  // Runs for the first click only.
  void SetOnContinueAction(std::function<void()> onContinue);

 private:
  Handle<NextMatchVisuals> _nextMatchVisual;
  Handle<MatchConditionVisual> _matchConditionVisual;
  Handle<LeagueLayout> _leagueLayout;
  Handle<MostGoalLayout> _topScorerLayout;
  Handle<Button> _continueButton;
};

}  // namespace hg

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/pointer_events.h"
#include "game/football/career_start/section.h"
#include "game/football/career_start/selection.h"

namespace hg {

class Text;

// A club's offer to a newcomer. Confirming it pays the sign-on fee and raises TeamSelected.
class TeamSelectionCard final : public Component, public IHoverHandler {
 public:
  static void Describe(Type<TeamSelectionCard>& type);

  // Cards shine one after the other, by `index`.
  void Initialize(std::shared_ptr<hg::TeamData> team, int index);
  const std::shared_ptr<hg::TeamData>& TeamData() const { return _teamData; }
  void OnClick();
  void Deactivate() { _isActive = false; }

  void OnPointerEnter(const PointerEventData& event) override;
  void OnPointerExit(const PointerEventData& event) override;

 private:
  void ShowStars(float amount) const;
  void Shine(float delay);
  void ScaleTo(float scale);
  void OnTeamChosen();

  Handle<Text> _titleText;
  Handle<Text> _signingOnText;
  Handle<Text> _contractLengthText;
  Handle<Text> _salaryText;
  Handle<Text> _goalBonusText;
  std::vector<Handle<Image>> _stars;
  Handle<Image> _teamLogo;
  Handle<Image> _banner;
  // A streak of light that starts off the card's left edge.
  Handle<RectTransform> _shine;
  float _shineDelay = 0.3f;

  std::shared_ptr<hg::TeamData> _teamData;
  bool _isActive = false;
  Tween _scaleTween;
};

// Offers the league's weakest clubs, and ends the wizard when one is confirmed.
class TeamSection final : public BaseSection {
 public:
  static constexpr int kOfferedTeams = 3;

  static void Describe(Type<TeamSection>& type);

  // Null until a card is confirmed.
  std::shared_ptr<TeamData> GetTeamData() const;

 private:
  void OnInitialize() override;
  void OnBecameVisible() override;
  void OnTeamSelected(const TeamSelected& signal);

  Handle<TeamSelectionCard> _cardTemplate;
  Handle<GameObject> _cardParent;
  int _cardCount = kOfferedTeams;

  std::vector<Handle<TeamSelectionCard>> _cards;
  std::string _leagueId;
  std::shared_ptr<TeamData> _teamData;
};

}  // namespace hg

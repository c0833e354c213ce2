/*
 * Fills the page that follows a match with the next fixture, the match condition, the league table
 * and the top scorers. NextMatchCanvas::Initialize starts these parts in turn, while a
 * NextMatchVisuals with the HUD flag set starts itself in OnStart. Fixture and condition are read
 * when Initialize runs, so a later change shows only after another call.
 */
#include "game/match/result/next_match.h"

#include "engine/base/context.h"
#include "engine/base/log.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/character_panel/season/league_layout.h"
#include "game/character_panel/season/most_goal_layout.h"
#include "game/football/football_system.h"
#include "game/football/league/league_manager.h"
#include "game/football/league/league_runner.h"
#include "game/football/records/team.h"
#include "game/player/player_system.h"

namespace hg {

void NextMatchVisuals::Side::Describe(Type<Side>& type) {
  type.Field("logo", &Side::logo).Field("name", &Side::name).Field("stars", &Side::stars);
}

void NextMatchVisuals::Side::Show(const std::string& teamId, bool withStars) const {
  // When no team is found for the id, the logo, name and stars stay as they were.
  const std::shared_ptr<TeamData> team = FootballDatabase().TeamTable->Get(teamId);
  if (!team) {
    return;
  }
  team->SetLogoImage(logo);
  name->SetText(team->Name);
  // Each child shows its own share of the amount: 3.5 fills the first three stars, fills the
  // fourth by half and switches the fifth off. Without withStars the loop never runs and the
  // children keep their state.
  for (int i = 0; withStars && i < stars->ChildCount(); ++i) {
    const float share = Clamp01(team->GetStarAmount() - static_cast<float>(i));
    stars->Child(i).SetActive(share > 0);
    stars->Child(i).GetComponent<Image>()->SetFillAmount(share);
  }
}

void NextMatchVisuals::Describe(Type<NextMatchVisuals>& type) {
  type.Field("playerHud", &NextMatchVisuals::_playerHud)
      .Field("left", &NextMatchVisuals::_left)
      .Field("right", &NextMatchVisuals::_right)
      .Field("dateText", &NextMatchVisuals::_dateText);
}
HG_REGISTER(NextMatchVisuals, Component)

void NextMatchVisuals::OnStart() {
  // Without the flag nothing happens here, and the canvas calls Initialize itself.
  if (_playerHud) {
    Initialize();
  }
}

void NextMatchVisuals::Initialize() {
  const std::string teamId = PlayerTeamId();
  const std::optional<LeagueMatchSchedule> fixture = PlayerNextFixture();
  if (!fixture) {
    Owner().SetActive(false);
    return;
  }
  // When the player's club is Team2, the HUD still shows Team1 on the left, while elsewhere the
  // two change places.
  const bool homeOnTheLeft = _playerHud || fixture->Team1 == teamId;
  _left.Show(homeOnTheLeft ? fixture->Team1 : fixture->Team2, !_playerHud);
  _right.Show(homeOnTheLeft ? fixture->Team2 : fixture->Team1, !_playerHud);
  _dateText->SetText(fixture->Date.ToString("dd MMMM yyyy HH:mm", Use<Localization>().GetCulture()));
}

void MatchConditionVisual::Describe(Type<MatchConditionVisual>& type) {
  type.Field("fill", &MatchConditionVisual::_fill).Field("text", &MatchConditionVisual::_text);
}
HG_REGISTER(MatchConditionVisual, Component)

void MatchConditionVisual::Initialize() {
  const auto& condition = PlayerStat<MatchConditionStat>();
  // The fill takes the exact share while the text rounds: 74.6 of 100 fills 0.746 of the bar and
  // reads 75/100.
  _fill->SetFillAmount(condition.ModifiedValue() / condition.MaxValue());
  _text->SetText(fmt::format("{}/{}", RoundToInt(condition.ModifiedValue()), RoundToInt(condition.MaxValue())));
  LogInfo("MatchCondition: {}", condition.ModifiedValue());
}

void NextMatchCanvas::Describe(Type<NextMatchCanvas>& type) {
  type.Field("nextMatchVisual", &NextMatchCanvas::_nextMatchVisual)
      .Field("matchConditionVisual", &NextMatchCanvas::_matchConditionVisual)
      .Field("leagueLayout", &NextMatchCanvas::_leagueLayout)
      .Field("topScorerLayout", &NextMatchCanvas::_topScorerLayout)
      .Field("continueButton", &NextMatchCanvas::_continueButton);
}
HG_REGISTER(NextMatchCanvas, Component)

void NextMatchCanvas::Initialize() {
  _nextMatchVisual->Initialize();
  _matchConditionVisual->Initialize();
  _leagueLayout->Open();
  _topScorerLayout->Open();
}

void NextMatchCanvas::SetOnContinueAction(std::function<void()> onContinue) {
  // An empty function is allowed, and the click then only ends the subscription. Unsubscribing
  // comes last because it may destroy this closure, and onContinue with it, so nothing captured
  // may be used after it.
  _continueButton->Clicked.Subscribe(this, [this, onContinue = std::move(onContinue)] {
    if (onContinue) {
      onContinue();
    }
    _continueButton->Clicked.Unsubscribe(this);
  });
}

}  // namespace hg

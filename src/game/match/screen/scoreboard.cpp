#include "game/match/screen/scoreboard.h"

#include "engine/reflect/type.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/football/match_rules/match_stats.h"
#include "game/football/records/team.h"

namespace hg {

void TeamScoreUI::Describe(Type<TeamScoreUI>& type) {
  type.Field("teamName", &TeamScoreUI::_teamName)
      .Field("teamLogo", &TeamScoreUI::_teamLogo)
      .Field("teamScore", &TeamScoreUI::_teamScore)
      .Field("goalFlag", &TeamScoreUI::_goalFlag);
}
HG_REGISTER(TeamScoreUI, Component)

void TeamScoreUI::SetTeam(const TeamData& team) {
  _teamName->SetText(team.Name);
  team.SetLogoImage(_teamLogo);
}

void TeamScoreUI::SetTeamScore(int score, bool animate) {
  _teamScore->SetText(std::to_string(score));
  if (std::exchange(_score, score) != score && animate) {
    _goalTween.Complete();
    _goalFlag->Owner().SetLocalScale(Vec3(0.4f));
    _goalTween = Sequence(this)
                     .Append(TweenPunchScale(_teamScore, Vec3(0.7f), 0.9f, 4, 0.3f))
                     .Join(TweenFade(_goalFlag, 1, 0.15f))
                     .Join(TweenScale(_goalFlag, 1.0f, 0.4f).SetEase(Ease::OutBack))
                     .Insert(2, TweenFade(_goalFlag, 0, 0.4f));
  }
}

Task<> TeamScoreUI::WaitForAnimEnd(float length, std::function<void()> onComplete) {
  co_await Delay(length);
  onComplete();
}

void MatchScoreBoardUI::Describe(Type<MatchScoreBoardUI>& type) {
  type.Field("leftTeam", &MatchScoreBoardUI::_leftTeam)
      .Field("rightTeam", &MatchScoreBoardUI::_rightTeam)
      .Field("timer", &MatchScoreBoardUI::_timer);
}
HG_REGISTER(MatchScoreBoardUI, Component)

std::string MatchScoreBoardUI::GetTimeText(float time) {
  return fmt::format("{:02}:00", RoundToInt(time));
}

void MatchScoreBoardUI::SetMatch(const Match& match) {
  _leftTeam->SetTeam(*match.MatchStats.HomeTeamStats.TeamData);
  _rightTeam->SetTeam(*match.MatchStats.AwayTeamStats.TeamData);
  UpdateUI(match);
  UpdateTimer(match);
}

void MatchScoreBoardUI::UpdateUI(const Match& match, bool animate, const std::function<void()>& callback) {
  _leftTeam->SetTeamScore(match.MatchStats.HomeTeamStats.Score, animate);
  _rightTeam->SetTeamScore(match.MatchStats.AwayTeamStats.Score, animate);
  if (callback) {
    callback();
  }
}

void MatchScoreBoardUI::UpdateTimer(const Match& match) {
  _timer->SetText(GetTimeText(match.MatchStats.CurrentTime));
}

}  // namespace hg

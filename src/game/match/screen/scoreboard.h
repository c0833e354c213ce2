#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace hg {

class CanvasGroup;
class Image;
class Match;
class TeamData;
class Text;

// A club's name, crest and goals.
class TeamScoreUI final : public Component {
 public:
  static void Describe(Type<TeamScoreUI>& type);

  void SetTeam(const TeamData& team);
  // Only a score that changes is celebrated.
  void SetTeamScore(int score, bool animate);
  // For a celebration that play should wait for. Nothing calls it.
  Task<> WaitForAnimEnd(float length, std::function<void()> onComplete);

 private:
  Handle<Text> _teamName;
  Handle<Image> _teamLogo;
  Handle<Text> _teamScore;
  Handle<CanvasGroup> _goalFlag;
  int _score = 0;
  Tween _goalTween;
};

// Home is on the left.
class MatchScoreBoardUI final : public Component {
 public:
  static void Describe(Type<MatchScoreBoardUI>& type);
  // "07:00".
  static std::string GetTimeText(float time);

  void SetMatch(const Match& match);
  // The callback runs once, whether or not a score changed.
  void UpdateUI(const Match& match, bool animate = false, const std::function<void()>& callback = {});
  void UpdateTimer(const Match& match);

 private:
  Handle<TeamScoreUI> _leftTeam;
  Handle<TeamScoreUI> _rightTeam;
  Handle<Text> _timer;
};

}  // namespace hg

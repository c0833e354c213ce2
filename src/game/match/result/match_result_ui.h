#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/match/result/match_rewards.h"

namespace hg {

class Button;
class CanvasGroup;
class Image;
class MatchEngineManager;
class Sprite;
class TeamData;
class Text;

class MatchResultTeamVisual final : public Component {
 public:
  static void Describe(Type<MatchResultTeamVisual>& type);

  void Initialize(const TeamData& teamData, bool isWinner);

 private:
  Handle<Image> _bg;
  Handle<Image> _icon;
  Handle<Text> _nameText;
  std::shared_ptr<Sprite> _winnerBg;
  std::shared_ptr<Sprite> _loserBg;
};

// Shows the final score and then counts up the rewards, line by line.
class MatchResultUI final : public Component {
 public:
  static void Describe(Type<MatchResultUI>& type);

  // Pays the rewards, long before they are shown.
  void Initialize(std::shared_ptr<const MatchStats> matchStats, const MatchEngineManager& matchEngineManager);
  // The rest follows by itself.
  void PlayPrimarySequence();
  void SetOnContinueAction(std::function<void()> onContinue);
  void RewardedButtonClicked();

 private:
  // A running total, and the amount that is being added to it.
  struct Counter {
    Handle<Text> valueText;
    Handle<Text> addText;
    // Played when it grows.
    std::string sound;
    float total = 0;

    static void Describe(Type<Counter>& type);
    void Show(float value) const;
    void Add(const Sequence& sequence, float amount);
  };

  void PlaySecondSequence();
  Task<> PlayRewardSequence();
  Sequence ShowLine(const MatchResultRewardData& line, float height);
  // When the bonus reaches his account: today, or with the weekly payment of bonuses.
  void ShowWhenPaid();
  void EarnRewardedReward();

  Handle<CanvasGroup> _primaryGroup;
  Handle<Text> _scoreText;
  Handle<MatchResultTeamVisual> _leftTeamVisual;
  Handle<MatchResultTeamVisual> _rightTeamVisual;
  Handle<Image> _bar;
  Handle<CanvasGroup> _secondaryGroup;
  Handle<Image> _secondaryBar;
  Handle<Text> _infoTitleText;
  Handle<Text> _infoValueText;
  Handle<Text> _infoWinnerText;
  Handle<Image> _infoBarImage;
  Counter _money;
  Counter _fame;
  Handle<Text> _ratingText;
  Handle<Text> _paidOnText;
  Handle<Button> _continueButton;
  Handle<Button> _rewardedButton;
  Handle<Image> _rewardedImage;
  std::shared_ptr<Sprite> _leftWinnerBar;
  std::shared_ptr<Sprite> _rightWinnerBar;
  std::shared_ptr<Sprite> _secondaryWinnerBar;
  std::shared_ptr<Sprite> _secondaryLoserBar;
  std::shared_ptr<Sprite> _infoBarLoser;
  std::shared_ptr<Sprite> _ticketSprite;
  std::shared_ptr<Sprite> _adSprite;
  std::shared_ptr<EndOfMatchRewardHolder> _rewardHolder;
  std::string _victorySound;

  std::shared_ptr<const MatchStats> _matchStats;
  MatchRewards _rewards;
  bool _isRewardedWatched = false;
};

}  // namespace hg

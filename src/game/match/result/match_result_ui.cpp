/*
 * Shows the result of a match in three stages and pays what it earned. Initialize must come first,
 * as it stores the statistics and builds the rewards that the later steps read.
 * PlayPrimarySequence brings in crests and score, its completion starts PlaySecondSequence, which
 * leaves his own crest on screen, and that in turn starts the coroutine that counts up the reward
 * lines. The buttons come back only after the last line. From there he can double the rewards by
 * watching an ad, or continue, which hides the screen.
 */
#include "game/match/result/match_result_ui.h"

#include "engine/assets/assets.h"
#include "engine/base/context.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/render/sprite.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/time/game_clock.h"
#include "game/football/contracts/contract_managers.h"
#include "game/football/football_system.h"
#include "game/football/records/team.h"
#include "game/match/pre_match/pre_match_adaptor.h"
#include "game/match/stadium/match_engine_manager.h"
#include "game/services/ads/ads.h"
#include "game/services/analytics/analytics.h"
#include "game/services/store/store.h"
#include "game/world/audio/audio_manager.h"

namespace hg {
namespace {

// Where the choreography takes the two crests.
const Vec2 kLeftTeamPlace{-270, 69};
const Vec2 kRightTeamPlace{270, 69};
const Vec2 kOwnTeamPlace{0, 245};
const Vec2 kOwnTeamSize{286, 286};

// Gathers what may raise the rewards from three independent sources: the team contract, the boosts
// bought before the match and the shop booster. A source that is absent leaves its terms at their
// defaults, so a player without a contract still gets valid terms.
MatchRewardTerms TermsOf(const MatchEngineManager& matchEngineManager) {
  MatchRewardTerms terms;
  if (const auto contract = FootballSystem().ContractManager().TeamContractManager().Contract()) {
    const auto valueOf = [&contract](std::string_view name) {
      // A contract need not contain each clause; a missing one counts as a bonus of 0.
      const auto* clause = contract->GetContractClause<FloatContractClause>(name);
      return clause ? clause->Value : 0;
    };
    terms.goalBonus = valueOf("GoalBonus");
    terms.matchBonus = valueOf("MatchBonus");
  }
  if (const auto boosts = matchEngineManager.GetPreMatchAdaptor()) {
    terms.statBoost = boosts->GetPreMatchData<PreMatchEarnStat>();
    terms.moneyBoost = boosts->GetPreMatchData<PreMatchMoney>();
  }
  // -1 stands for no active multiplier and must not reach the terms, where it would be taken for a
  // factor.
  if (const int multiplier = Service<IIAPManager>()->GetBoosterMultiplierValue(ProductBlockSubType::Money);
      multiplier != -1) {
    terms.shopMultiplier = static_cast<float>(multiplier);
  }
  return terms;
}

}  // namespace

void MatchResultTeamVisual::Describe(Type<MatchResultTeamVisual>& type) {
  type.Field("bg", &MatchResultTeamVisual::_bg)
      .Field("icon", &MatchResultTeamVisual::_icon)
      .Field("nameText", &MatchResultTeamVisual::_nameText)
      .Field("winnerBg", &MatchResultTeamVisual::_winnerBg)
      .Field("loserBg", &MatchResultTeamVisual::_loserBg);
}
HG_REGISTER(MatchResultTeamVisual, Component)

void MatchResultTeamVisual::Initialize(const TeamData& teamData, bool isWinner) {
  _bg->SetSprite(isWinner ? _winnerBg : _loserBg);
  teamData.SetLogoImage(_icon);
  _nameText->SetText(teamData.Name);
}

void MatchResultUI::Counter::Describe(Type<Counter>& type) {
  type.Field("valueText", &Counter::valueText).Field("addText", &Counter::addText).Field("sound", &Counter::sound);
}

// Changes the text only, not total, and rounds to whole numbers, so the count passes through no
// fractions.
void MatchResultUI::Counter::Show(float value) const {
  valueText->SetText(std::to_string(RoundToInt(value)));
}

// Hangs its steps on the sequence of the line being shown: the amount fades in from 0.5 to 1
// second, then fades out while the total counts up until 1.5. An amount of 0 adds no steps, and a
// loss counts down without the sound.
void MatchResultUI::Counter::Add(const Sequence& sequence, float amount) {
  addText->SetText((amount > 0 ? "+" : "") + FormatNumber(amount, "0.##"));
  if (amount == 0) {
    return;
  }
  sequence.Insert(0.5f, TweenFade(addText, 1, 0.5f))
      .Insert(1, TweenFade(addText, 0, 0.5f))
      .Insert(1, TweenBetween(valueText, total, total + amount, 0.5f, [this](float value) { Show(value); }));
  if (amount > 0 && !sound.empty()) {
    sequence.InsertCallback(1, [this] { PlaySound(sound); });
  }
  // Raised at once, not when the tween ends. The tween already holds its own end points: with 100
  // so far and 50 to add it runs from 100 to 150, while total is 150 from here on and the next
  // line starts there.
  total += amount;
}

void MatchResultUI::Describe(Type<MatchResultUI>& type) {
  using Self = MatchResultUI;
  type.Field("primaryGroup", &Self::_primaryGroup)
      .Field("scoreText", &Self::_scoreText)
      .Field("leftTeamVisual", &Self::_leftTeamVisual)
      .Field("rightTeamVisual", &Self::_rightTeamVisual)
      .Field("bar", &Self::_bar)
      .Field("secondaryGroup", &Self::_secondaryGroup)
      .Field("secondaryBar", &Self::_secondaryBar)
      .Field("infoTitleText", &Self::_infoTitleText)
      .Field("infoValueText", &Self::_infoValueText)
      .Field("infoWinnerText", &Self::_infoWinnerText)
      .Field("infoBarImage", &Self::_infoBarImage)
      .Field("money", &Self::_money)
      .Field("fame", &Self::_fame)
      .Field("ratingText", &Self::_ratingText)
      .Field("paidOnText", &Self::_paidOnText)
      .Field("continueButton", &Self::_continueButton)
      .Field("rewardedButton", &Self::_rewardedButton)
      .Field("rewardedImage", &Self::_rewardedImage)
      .Field("leftWinnerBar", &Self::_leftWinnerBar)
      .Field("rightWinnerBar", &Self::_rightWinnerBar)
      .Field("secondaryWinnerBar", &Self::_secondaryWinnerBar)
      .Field("secondaryLoserBar", &Self::_secondaryLoserBar)
      .Field("infoBarLoser", &Self::_infoBarLoser)
      .Field("ticketSprite", &Self::_ticketSprite)
      .Field("adSprite", &Self::_adSprite)
      .Field("rewardHolder", &Self::_rewardHolder)
      .Field("victorySound", &Self::_victorySound);
  type.Method("RewardedButtonClicked", &Self::RewardedButtonClicked);
}
HG_REGISTER(MatchResultUI, Component)

void MatchResultUI::Initialize(std::shared_ptr<const MatchStats> matchStats,
                               const MatchEngineManager& matchEngineManager) {
  _matchStats = std::move(matchStats);
  _isRewardedWatched = false;
  const TeamStats& home = _matchStats->HomeTeamStats;
  const TeamStats& away = _matchStats->AwayTeamStats;
  // Both comparisons are strict, so at 1-1 neither team is passed as the winner and both get the
  // loser background.
  _leftTeamVisual->Initialize(*home.TeamData, home.Score > away.Score);
  _rightTeamVisual->Initialize(*away.TeamData, away.Score > home.Score);
  _bar->Owner().SetActive(home.Score != away.Score);
  // In a draw this picks the left bar, which does not show because its object was switched off
  // above.
  _bar->SetSprite(away.Score > home.Score ? _rightWinnerBar : _leftWinnerBar);
  _secondaryBar->Owner().SetActive(home.Score != away.Score);
  // Judged from the side of the player's team, unlike the bar above, which goes by home and away.
  _secondaryBar->SetSprite(_matchStats->PlayersLead() > 0 ? _secondaryWinnerBar : _secondaryLoserBar);
  _scoreText->SetText(fmt::format("{}-{}", home.Score, away.Score));
  _ratingText->SetText("0");
  _money.Show(0);
  _fame.Show(0);

  _rewards = MatchRewards(*_matchStats, _rewardHolder->FameChangeData, TermsOf(matchEngineManager));
  _rewards.Pay();
  // The day is said under the bonus once it has been counted up, so that it never stands under a bonus still at 0.
  if (_paidOnText) {
    _paidOnText->Owner().SetActive(false);
  }
}

void MatchResultUI::ShowWhenPaid() {
  if (!_paidOnText) {
    return;
  }
  // No day means that there is nothing to announce, and the text stays hidden.
  const std::optional<DateTime> day = _rewards.PaidOn();
  _paidOnText->Owner().SetActive(day.has_value());
  if (!day) {
    return;
  }
  const std::string date = day->ToString("dddd d MMMM", Use<Localization>().GetCulture());
  // A day that is today or already past reads as paid now; only a later one is named. On the 6th,
  // a payment due on the 10th is shown with its date.
  _paidOnText->SetText(*day <= GameTime().Date() ? Translate("Match/Result/PaidNow")
                                                 : Translate("Match/Result/PaidOn", date));
}

void MatchResultUI::PlayPrimarySequence() {
  // One full width of the screen's own rectangle to either side, so the crests start outside it
  // whatever its size; their height is kept until the tween takes over.
  const float offScreen = RectOf(*this).Width();
  RectTransform& left = RectOf(*_leftTeamVisual);
  RectTransform& right = RectOf(*_rightTeamVisual);
  left.SetAnchoredPosition({-offScreen, left.AnchoredPosition().y});
  right.SetAnchoredPosition({offScreen, right.AnchoredPosition().y});
  _scoreText->Owner().SetLocalScale(Vec3(2));
  // Hidden until 0.3 seconds, or the score would stand there at double size while the crests are
  // still coming in. It then shrinks to normal size by 0.6.
  _scoreText->Owner().SetActive(false);

  const auto showScore = [this] { _scoreText->Owner().SetActive(true); };
  const Sequence sequence = Sequence(this)
                                .Append(TweenAnchorPos(&left, kLeftTeamPlace, 0.5f))
                                .Join(TweenAnchorPos(&right, kRightTeamPlace, 0.5f))
                                .Insert(0.3f, TweenScale(_scoreText, 1.0f, 0.3f).SetEase(Ease::OutBack))
                                .InsertCallback(0.3f, showScore);
  if (_matchStats->PlayersLead() != 0) {
    // Made transparent first, so that the fade at 0.4 seconds has something to bring in. After a
    // draw the bar is inactive and gets no tween.
    _bar->SetAlpha(0);
    sequence.Insert(0.4f, TweenFade(_bar, 1, 0.3f));
  }
  if (_matchStats->PlayersLead() > 0 && !_victorySound.empty()) {
    PlaySound(_victorySound);
  }
  sequence.AppendInterval(0.6f).OnComplete([this] { PlaySecondSequence(); });
}

void MatchResultUI::PlaySecondSequence() {
  // Neither button may be used before the rewards have been counted; PlayRewardSequence switches
  // both on again.
  _continueButton->Owner().SetActive(false);
  _rewardedButton->Owner().SetActive(false);
  GameObject& own = (_matchStats->PlayersTeam == TeamType::Home ? _leftTeamVisual : _rightTeamVisual)->Owner();
  // Out of the group that fades.
  own.SetParent(_primaryGroup->Owner().Parent(), Keep::LocalPose);
  // The old group is gone at 0.25 seconds, just as the new one begins to appear, so the two do not
  // overlap. The crest moves and grows through the whole half second.
  Sequence(this)
      .Append(TweenAnchorPos(&RectOf(own), kOwnTeamPlace, 0.5f))
      .Join(TweenSizeDelta(&RectOf(own), kOwnTeamSize, 0.5f))
      .Join(TweenFade(_primaryGroup, 0, 0.25f))
      .Insert(0.25f, TweenFade(_secondaryGroup, 1, 0.25f))
      .OnComplete([this] { Run(PlayRewardSequence()); });
}

// Lines are shown one at a time because they share the same title, value and counter texts. Both
// counters add their steps to the line's sequence before it is awaited, so a line ends only when
// its amounts have been counted too.
Task<> MatchResultUI::PlayRewardSequence() {
  const float height = RectOf(*_infoTitleText).ParentRect()->Height();
  // Parked one bar height below its place, out of the way until the line with the result calls it
  // up.
  RectOf(*_infoWinnerText).SetAnchoredPosition({0, -height});
  _ratingText->SetText(FormatNumber(_matchStats->PlayerStats->Rating, "", Use<Localization>().GetCulture()));
  TweenScale(_ratingText, 1.1f, 0.5f).SetEase(Ease::OutBack);
  for (const MatchResultRewardData& line : _rewards.Lines()) {
    const Sequence sequence = ShowLine(line, height);
    _money.Add(sequence, line.EarnedMoneyAmount);
    _fame.Add(sequence, line.EarnedFameAmount);
    co_await sequence;
  }
  ShowWhenPaid();
  _continueButton->Owner().SetActive(true);
  _rewardedButton->Owner().SetActive(true);
  _rewardedButton->Label()->SetTerm(_rewards.OfferTerm());
  // Tells him beforehand what the reward will cost: a ticket if one can be used, otherwise
  // watching an ad.
  _rewardedImage->SetSprite(Service<IAdManager>()->CanGiveRewardWithTicket() ? _ticketSprite : _adSprite);
}

// An ordinary line slides up into the bar within 0.5 seconds, rests, and leaves at the top from
// 1.5 to 2, by which time its amounts have been counted. The result line has a text of its own
// that does not slide out but remains in the bar.
Sequence MatchResultUI::ShowLine(const MatchResultRewardData& line, float height) {
  RectTransform* title = &RectOf(*_infoTitleText);
  RectTransform* value = &RectOf(*_infoValueText);
  title->SetAnchoredPosition({0, -height});
  value->SetAnchoredPosition({0, -height});
  if (line.RewardType != MatchResultRewardType::Result) {
    _infoTitleText->SetText(ToUpper(line.Name));
    _infoValueText->SetText(ToText(line.Value));
    return Sequence(this)
        .Append(TweenAnchorPosY(title, 0, 0.5f))
        .Join(TweenAnchorPosY(value, 0, 0.5f))
        .Insert(1.5f, TweenAnchorPosY(title, height, 0.5f))
        .Insert(1.5f, TweenAnchorPosY(value, height, 0.5f));
  }
  RectOf(*_infoWinnerText).SetAnchoredPosition({0, 0});
  _infoWinnerText->SetText(ToUpper(line.Name));
  _infoWinnerText->Owner().SetLocalScale(Vec3(1.1f));
  // The outcome is recognised by its translated text, so Name has to hold exactly what Translate
  // gives for kLostTerm; otherwise the bar keeps its usual sprite.
  if (line.Name == Translate(MatchRewards::kLostTerm)) {
    _infoBarImage->SetSprite(_infoBarLoser);
  }
  return Sequence(this).Append(TweenScale(_infoWinnerText, 1.0f, 0.5f).SetEase(Ease::InOutBack));
}

void MatchResultUI::RewardedButtonClicked() {
  Service<IAdManager>()->ShowRewarded(Bind(this, &MatchResultUI::EarnRewardedReward));
}

void MatchResultUI::EarnRewardedReward() {
  // Sets the flag and tests its old value in one step, so a second call pays nothing.
  // SetOnContinueAction reads the same flag.
  if (std::exchange(_isRewardedWatched, true)) {
    return;
  }
  // Pays the same rewards a second time, which is the doubling. With 300 counted up and Money() at
  // 300, the text jumps to 600 without a tween; total itself stays as it was.
  _rewards.Pay();
  _money.Show(_rewards.Money() + _money.total);
  _fame.Show(_rewards.Fame() + _fame.total);
  SendAnalytics(AnalyticEvents::RVComplete("RV_Matchx2"));
  _rewardedButton->Owner().SetActive(false);
}

void MatchResultUI::SetOnContinueAction(std::function<void()> onContinue) {
  _continueButton->Clicked.Subscribe(this, [this, onContinue = std::move(onContinue)] {
    // Whoever has watched the rewarded ad is spared the interstitial.
    if (!_isRewardedWatched) {
      AdBreakService::ShowInterstitial();
    }
    // An empty action is allowed; the button then just closes the screen. A given one runs while
    // the screen is still active.
    if (onContinue) {
      onContinue();
    }
    _continueButton->Clicked.Unsubscribe(this);
    Owner().SetActive(false);
  });
}

}  // namespace hg

#include "game/match/screen/team_stat_panel.h"

#include "engine/reflect/type.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/football/match_rules/match_stats.h"
#include "game/match/screen/match_controls.h"
#include "game/match/stadium/match_scene_manager.h"
#include "game/player/player_system.h"

namespace hg {
namespace {

constexpr float kFadeSeconds = 1;

}  // namespace

template <int TeamStats::* Counter>
class CountDisplayReader : public MatchStatDisplayReader {
 public:
  StatDisplayData GetStatDisplayData(const Match& match) const override {
    const int home = match.MatchStats.HomeTeamStats.*Counter;
    const int away = match.MatchStats.AwayTeamStats.*Counter;
    return {std::to_string(home), std::to_string(away),
            CalculateRatio(static_cast<float>(home), static_cast<float>(away))};
  }
};

class ScoreStatDisplayReader final : public CountDisplayReader<&TeamStats::Score> {};
class TotalAttempsStatDisplayReader final : public CountDisplayReader<&TeamStats::TotalAttemps> {};
class ShootOnTargetStatDisplayReader final : public CountDisplayReader<&TeamStats::ShootOnTarget> {};
class FoulsCommittedStatDisplayReader final : public CountDisplayReader<&TeamStats::FoulsCommitted> {};

class BallPossesionStatDisplayReader final : public MatchStatDisplayReader {
 public:
  StatDisplayData GetStatDisplayData(const Match& match) const override {
    const float ratio =
        CalculateRatio(match.MatchStats.HomeTeamStats.BallPossesion, match.MatchStats.AwayTeamStats.BallPossesion);
    return {fmt::format("{}%", RoundToInt(ratio * 100)), fmt::format("{}%", RoundToInt((1 - ratio) * 100)), ratio};
  }
};

HG_REGISTER(MatchStatDisplayReader)
HG_REGISTER(ScoreStatDisplayReader, MatchStatDisplayReader)
HG_REGISTER(TotalAttempsStatDisplayReader, MatchStatDisplayReader)
HG_REGISTER(ShootOnTargetStatDisplayReader, MatchStatDisplayReader)
HG_REGISTER(FoulsCommittedStatDisplayReader, MatchStatDisplayReader)
HG_REGISTER(BallPossesionStatDisplayReader, MatchStatDisplayReader)

void MatchStatUI::Describe(Type<MatchStatUI>& type) {
  type.Field("statReader", &MatchStatUI::_statReader)
      .Field("homeTeamStatText", &MatchStatUI::_homeTeamStatText)
      .Field("awayTeamStatText", &MatchStatUI::_awayTeamStatText)
      .Field("percentScaler", &MatchStatUI::_percentScaler);
}
HG_REGISTER(MatchStatUI, Component)

void MatchStatUI::UpdateUI(const Match& match) {
  const StatDisplayData data = _statReader ? _statReader->GetStatDisplayData(match) : StatDisplayData();
  _homeTeamStatText->SetText(data.HomeTeamStat);
  _awayTeamStatText->SetText(data.AwayTeamStat);
  _percentScaler->SetLocalScale({data.Ratio, 1, 1});
}

void MatchStatUIPanel::Describe(Type<MatchStatUIPanel>& type) {
  type.Field("matchSceneManager", &MatchStatUIPanel::_matchSceneManager)
      .Field("title", &MatchStatUIPanel::_title)
      .Field("fullTimeNote", &MatchStatUIPanel::_fullTimeNote)
      .Field("energyDrinkParent", &MatchStatUIPanel::_energyDrinkParent)
      .Field("energyDrinks", &MatchStatUIPanel::_energyDrinks)
      .Field("energyBar", &MatchStatUIPanel::_energyBar)
      .Field("canvasGroup", &MatchStatUIPanel::_canvasGroup)
      .Field("matchStatUIs", &MatchStatUIPanel::_matchStatUIs)
      .Field("continueButton", &MatchStatUIPanel::_continueButton);
}
HG_REGISTER(MatchStatUIPanel, Component)

void MatchStatUIPanel::OnStart() {
  _continueButton->Clicked.Subscribe(this, &MatchStatUIPanel::ContinueButtonClicked);
}

void MatchStatUIPanel::UpdateUI(const Match& match) {
  for (const Handle<MatchStatUI>& stat : _matchStatUIs) {
    stat->UpdateUI(match);
  }
}

void MatchStatUIPanel::SetOpen(bool isOpen) {
  _fadeTween.Kill();
  _canvasGroup->SetInteractable(isOpen);
  _canvasGroup->SetCatchesPointer(isOpen);
}

void MatchStatUIPanel::Show(MatchPeriod after) {
  SetOpen(true);
  _fadeTween = TweenFade(_canvasGroup, 1, kFadeSeconds);
  _title->SetTerm(after == MatchPeriod::FirstHalf ? "Match/HalfTime" : "Match/FullTime");
  _fullTimeNote->SetActive(after == MatchPeriod::SecondHalf);
  _continueButton->SetInteractable(true);
  EnergDrinkActivate(false);
  Event<>& statsUpdated = PlayerStatController().OnStatsUpdated;
  statsUpdated.Unsubscribe(this);
  statsUpdated.Subscribe(this, &MatchStatUIPanel::OnStatsUpdated);
  OnStatsUpdated();
}

void MatchStatUIPanel::Hide() {
  SetOpen(false);
  _fadeTween = TweenFade(_canvasGroup, 0, kFadeSeconds);
}

void MatchStatUIPanel::ShowImmediate() {
  SetOpen(true);
  _canvasGroup->SetAlpha(1);
}

void MatchStatUIPanel::HideImmediate() {
  SetOpen(false);
  _canvasGroup->SetAlpha(0);
}

void MatchStatUIPanel::OnStatsUpdated() {
  _energyBar->SetFillAmount(MatchEnergyShare());
}

void MatchStatUIPanel::UpdateEnergyDrinks(const EnergyDrinks& drinks, const std::function<void(int)>& buy) {
  EnergDrinkActivate(!drinks.empty());
  for (int i = 0; i < std::ssize(_energyDrinks); ++i) {
    _energyDrinks[i]->Owner().SetActive(drinks.contains(i));
    if (drinks.contains(i)) {
      _energyDrinks[i]->UpdateUI(drinks.at(i), buy);
    }
  }
}

void MatchStatUIPanel::ContinueButtonClicked() {
  if (_canvasGroup->Alpha() < 1) {
    return;
  }
  _continueButton->SetInteractable(false);
  _matchSceneManager->OnContinueClicked();
  HideImmediate();
}

}  // namespace hg

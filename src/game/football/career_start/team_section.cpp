/*
 * Offers the player a few clubs from the chosen league as cards and ends the wizard with the one
 * he confirms. Showing the page builds the cards if the league has changed. A click on a card
 * opens a confirmation popup, and confirming pays the fee and raises TeamSelected on the signal
 * bus. The section hears that signal, keeps the club and submits the page selector.
 */
#include "game/football/career_start/team_section.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/reflect/type.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/helpers/text_format.h"
#include "game/core/signals.h"
#include "game/football/career_start/page_selector.h"
#include "game/football/career_start/strip_sections.h"
#include "game/football/football_system.h"
#include "game/player/player_system.h"
#include "game/ui/popups/are_you_sure_popup.h"
#include "game/ui/ui_manager.h"

namespace hg {

void TeamSelectionCard::Describe(Type<TeamSelectionCard>& type) {
  using Card = TeamSelectionCard;
  type.Field("titleText", &Card::_titleText).Field("signingOnText", &Card::_signingOnText);
  type.Field("contractLengthText", &Card::_contractLengthText).Field("salaryText", &Card::_salaryText);
  type.Field("goalBonusText", &Card::_goalBonusText).Field("stars", &Card::_stars).Field("teamLogo", &Card::_teamLogo);
  type.Field("banner", &Card::_banner).Field("shine", &Card::_shine).Field("shineDelay", &Card::_shineDelay);
  type.Method("OnClick", &Card::OnClick);
}
HG_REGISTER(TeamSelectionCard, Component)

void TeamSelectionCard::Initialize(std::shared_ptr<hg::TeamData> team, int index) {
  _teamData = std::move(team);
  _isActive = true;
  const TeamContractData& terms = _teamData->ContractData;
  _titleText->SetText(_teamData->Name);
  _teamData->SetLogoImage(_teamLogo);
  _banner->SetColor(_teamData->VisualData.Color);
  _signingOnText->SetText(ToShortCurrency(terms.SignOnFee));
  _contractLengthText->SetText(FormatText("{0} {1}", terms.ContractLength, Translate("Common/Year(s)")));
  _salaryText->SetText(ToShortCurrency(terms.BaseSalary) + " /" + Translate("Common/Week_Short"));
  _goalBonusText->SetText(ToShortCurrency(terms.BaseBonus));
  ShowStars(_teamData->GetStarAmount());
  // With the default delay of 0.3 the first three cards start at 0, 0.3 and 0.6 seconds.
  Shine(_shineDelay * static_cast<float>(index));
}

// Each star takes up to 1 of the amount: 2.5 fills two stars, half fills the third and hides the
// rest.
void TeamSelectionCard::ShowStars(float amount) const {
  for (const Handle<Image>& star : _stars) {
    star->Owner().SetActive(amount > 0);
    star->SetFillAmount(Clamp01(amount));
    amount -= 1;
  }
}

void TeamSelectionCard::Shine(float delay) {
  constexpr float kSweepSeconds = 0.8f;
  constexpr float kRestSeconds = 3;
  // One round lasts 4.6 seconds: a wait of 0.8, a sweep of 0.8 and a rest of 3. The sweep ends at
  // the negated start position, so a streak at -200 travels to 200.
  Sequence(this)
      .AppendInterval(kSweepSeconds)
      .Append(TweenAnchorPosX(_shine, -_shine->AnchoredPosition().x, kSweepSeconds).SetEase(Ease::InOutSine))
      .AppendInterval(kRestSeconds)
      .SetLoops(Tween::kForever)
      .SetDelay(delay);
}

void TeamSelectionCard::OnPointerEnter(const PointerEventData&) {
  ScaleTo(1.1f);
}

void TeamSelectionCard::OnPointerExit(const PointerEventData&) {
  ScaleTo(1);
}

void TeamSelectionCard::ScaleTo(float scale) {
  // The running tween is completed before it is replaced, so that a quick enter and exit do not
  // leave two tweens driving the scale.
  _scaleTween.Complete();
  _scaleTween = TweenScale(this, scale, 0.2f);
}

void TeamSelectionCard::OnClick() {
  // Holds before Initialize as well as after Deactivate, so OnClick never reaches an unset
  // _teamData through a card that was not set up.
  if (!_isActive) {
    return;
  }
  constexpr Color kNameColor{0, 1, 0, 1};
  using Caption = CustomLocalizationSenderData;
  // The question takes the colour first and the club's name second. Cancelling has no callback, so
  // it leaves the choice open.
  UI().OpenUI<AreYouSurePopUp>(UIIDs::kAreYouSurePopUp)
      ->ApplyData(Caption{"UI/TeamSelection/AreYouSureQuestion", {ColorToHex(kNameColor), _teamData->Name}},
                  Caption{"Common/Cancel"}, Caption{"Common/Confirm"}, nullptr,
                  Bind(this, &TeamSelectionCard::OnTeamChosen));
}

void TeamSelectionCard::OnTeamChosen() {
  // Straight to the money: the bank history starts after the fee.
  PlayerSystem().ExchangeManager().EarnMoney(static_cast<float>(_teamData->ContractData.SignOnFee));
  // Raised after the payment, because the section answers this signal by submitting the wizard.
  Signals().Raise(TeamSelected{_teamData});
}

void TeamSection::Describe(Type<TeamSection>& type) {
  type.Field("cardTemplate", &TeamSection::_cardTemplate).Field("cardParent", &TeamSection::_cardParent);
  type.Field("cardCount", &TeamSection::_cardCount);
}
HG_REGISTER(TeamSection, BaseSection)

std::shared_ptr<TeamData> TeamSection::GetTeamData() const {
  // Only the Id of the kept copy is used; the caller gets the record that the table holds.
  return _teamData ? FootballDatabase().TeamTable->Get(_teamData->Id) : nullptr;
}

void TeamSection::OnInitialize() {
  Signals().SubscribeTo<TeamSelected>(this, &TeamSection::OnTeamSelected);
}

void TeamSection::OnBecameVisible() {
  const std::shared_ptr<LeagueData> league = _pageSelector->LeagueSection()->GetLeagueData();
  // The exchange stores the new Id and returns the old one, so coming back with the same league
  // keeps its cards and any confirmed club. Without a league the stored Id is not touched.
  if (!league || std::exchange(_leagueId, league->Id) == league->Id) {
    return;
  }
  std::vector<std::shared_ptr<TeamData>> teams = league->GetTeamDatas();
  std::ranges::stable_sort(teams, {},
                           [](const std::shared_ptr<TeamData>& team) { return team->StatData.OverallPower; });
  // The weakest clubs come first after the sort, so the cut keeps those: 3 of 18. The minimum
  // stops resize from padding a shorter list with null clubs.
  teams.resize(std::min<std::size_t>(teams.size(), kOfferedTeams));
  // Shuffled after the cut, so that a card's place does not tell which club is weakest.
  Rng().Shuffle(teams);

  // A club confirmed in the previous league must not outlive that league's cards.
  _teamData = nullptr;
  for (const Handle<TeamSelectionCard>& card : std::exchange(_cards, {})) {
    Destroy(&card->Owner());
  }
  // Bounded by both counts, so a league with 2 clubs gives 2 cards.
  for (int i = 0; i < _cardCount && i < std::ssize(teams); ++i) {
    _cards.push_back(Instantiate(_cardTemplate, _cardParent));
    _cards.back()->Owner().SetName(fmt::format("Offer{}", i + 1));
    _cards.back()->Initialize(teams[i], i);
  }
}

void TeamSection::OnTeamSelected(const TeamSelected& signal) {
  // Stored before Submit, so that GetTeamData already finds the club when the wizard finishes.
  _teamData = signal.TeamData->Clone();
  _pageSelector->Submit();
}

}  // namespace hg

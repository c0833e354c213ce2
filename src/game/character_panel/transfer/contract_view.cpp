/*
 * Fills four panels with one contract, either an offer under negotiation or the one the player has
 * signed. OpenOffer hands its arguments down to the money rows, which keep the two negotiation
 * functions and call them when their button is clicked. Each request made through the controller
 * raises a TransferNegotiationSignal, from which the money rows and the request dots learn of it
 * without knowing each other. OpenCurrentContract passes null instead of the arguments, so its
 * rows show sums without buttons.
 */
#include "game/character_panel/transfer/contract_view.h"

#include "engine/reflect/type.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/core/signals.h"
#include "game/football/contracts/contract_managers.h"
#include "game/football/football_system.h"
#include "game/player/player_system.h"

namespace hg {
namespace {

constexpr float kUnusedDotAlpha = 0.4f;

// A contract without the named clause counts as one that pays 0 for it, so the row still shows a
// sum.
float SumOf(const IContract& contract, std::string_view clauseName) {
  const FloatContractClause* clause = contract.GetContractClause<FloatContractClause>(clauseName);
  return clause ? clause->Value : 0;
}

}  // namespace

void ProfilePanel::Describe(Type<ProfilePanel>& type) {
  type.Field("playerNameText", &ProfilePanel::_playerNameText).Field("playerAgeText", &ProfilePanel::_playerAgeText);
  type.Field("playerNationImage", &ProfilePanel::_playerNationImage);
}
HG_REGISTER(ProfilePanel, Component)

void ProfilePanel::Open() {
  const auto nation = ParseEnum<CountryCode>(PlayerStat<NationalityStat>().ModifiedValue());
  _playerNameText->SetText(PlayerStat<NameStat>().ModifiedValue());
  // Only the calendar years are subtracted, so a player born in 2000 is shown as 20 throughout
  // 2020, whatever his birthday.
  _playerAgeText->SetText(std::to_string(GameTime().Year() - PlayerStat<BirthDayStat>().BaseValue().Year()));
  _playerNationImage->SetSprite(NationExtensions::GetSprite(nation.value_or(CountryCode::TR)));
}

void OfferDetailContractClauseRow::Describe(Type<OfferDetailContractClauseRow>& type) {
  type.Field("clauseValueText", &OfferDetailContractClauseRow::_clauseValueText);
  type.Field("clauseIconImage", &OfferDetailContractClauseRow::_clauseIconImage);
}
HG_REGISTER(OfferDetailContractClauseRow, Component)

void OfferDetailContractClauseRow::SetData(std::string clauseValue, std::shared_ptr<Sprite> clauseIcon) {
  _clauseValueText->SetText(std::move(clauseValue));
  // The position and length rows pass no icon, and a logo may come as null. The whole image object
  // is then switched off, and a later call with an icon switches it on again.
  _clauseIconImage->Owner().SetActive(clauseIcon != nullptr);
  _clauseIconImage->SetSprite(std::move(clauseIcon));
}

void ClausePanel::Describe(Type<ClausePanel>& type) {
  type.Field("contractLeagueRow", &ClausePanel::_contractLeagueRow);
  type.Field("contractTeamRow", &ClausePanel::_contractTeamRow);
  type.Field("contractPositionRow", &ClausePanel::_contractPositionRow);
  type.Field("contractLengthRow", &ClausePanel::_contractLengthRow);
}
HG_REGISTER(ClausePanel, Component)

void ClausePanel::Open(const LeagueData& league, const TeamData& team, FootballerPosition position, int length) {
  // This must come before the two logo requests. Their callbacks are bound to the same scope, so a
  // reset after them would cut off the new ones as well as the old.
  _shownContract.Reset();
  league.GetLogo(ShowWithLogo(_contractLeagueRow, league.Name));
  team.GetLogo(ShowWithLogo(_contractTeamRow, team.Name));
  _contractPositionRow->SetData(EnumName(position));
  _contractLengthRow->SetData(std::to_string(length));
}

LogoCallback ClausePanel::ShowWithLogo(Handle<OfferDetailContractClauseRow> row, std::string name) {
  // The name is written together with the logo, when the callback runs. Until then the row keeps
  // the text it had.
  return Bind(&_shownContract, [row, name](std::shared_ptr<Sprite> logo) { row->SetData(name, std::move(logo)); });
}

void CostPanelRow::Describe(Type<CostPanelRow>& type) {
  type.Field("costValueText", &CostPanelRow::_costValueText).Field("costButton", &CostPanelRow::_costButton);
}
HG_REGISTER(CostPanelRow, Component)

void CostPanelRow::OnCreate() {
  _costButton->Clicked.Subscribe(this, &CostPanelRow::OnButtonClicked);
  Signals().SubscribeTo<TransferNegotiationSignal>(this, &CostPanelRow::OnRequestMade);
}

void CostPanelRow::SetData(std::string clauseName, float value, const OfferDetailArgs* negotiation) {
  _clauseName = std::move(clauseName);
  // Without negotiation both functions become empty, which also drops those of an offer shown
  // earlier. CanNegotiate() tests for an empty function before it calls it.
  _canNegotiate = negotiation ? negotiation->CanNegotiate : nullptr;
  _negotiate = negotiation ? negotiation->Negotiate : nullptr;
  _costValueText->SetText(OfferMoneyText(value));
  // CanNegotiate() asks about _clauseName, so the name and the functions have to be stored before
  // this line.
  _costButton->Owner().SetActive(CanNegotiate());
  // OnRequestMade may have disabled the button during an earlier offer, so it is set again here
  // for the new one.
  _costButton->SetInteractable(CanNegotiate());
}

void CostPanelRow::OnButtonClicked() {
  if (CanNegotiate()) {
    // With the OfferController behind it, _negotiate raises the signal before it returns.
    // OnRequestMade has therefore already run, and the button may be disabled by the time the new
    // sum is written.
    _costValueText->SetText(OfferMoneyText(_negotiate(_clauseName)));
  }
}

void CostPanelRow::OnRequestMade(const TransferNegotiationSignal& signal) {
  // The requests are shared by all three sums, so every row listens and disables its button when
  // the last one is spent, whichever row spent it. The button stays visible.
  if (signal.RemainingRequestCount <= 0) {
    _costButton->SetInteractable(false);
  }
}

void CostPanel::Describe(Type<CostPanel>& type) {
  type.Field("salaryRow", &CostPanel::_salaryRow).Field("bonusRow", &CostPanel::_bonusRow);
  type.Field("signOnBonusRow", &CostPanel::_signOnBonusRow);
}
HG_REGISTER(CostPanel, Component)

void CostPanel::Open(float salary, float goalBonus, float signOnBonus, const OfferDetailArgs* negotiation) {
  // These names are also the keys under which OfferController keeps its sums. A row with another
  // name would make Negotiate fail.
  _salaryRow->SetData(ContractClause::kSalary, salary, negotiation);
  _bonusRow->SetData(ContractClause::kGoalBonus, goalBonus, negotiation);
  _signOnBonusRow->SetData(ContractClause::kSignBonus, signOnBonus, negotiation);
}

void RequestDot::Describe(Type<RequestDot>& type) {
  type.Field("dotImage", &RequestDot::_dotImage).Field("lockImage", &RequestDot::_lockImage);
}
HG_REGISTER(RequestDot, Component)

void RequestDot::ShowState(bool isUsed, bool isLocked) {
  _dotImage->SetAlpha(isUsed ? 1 : kUnusedDotAlpha);
  _lockImage->Owner().SetActive(isLocked);
}

void RequestPanel::Describe(Type<RequestPanel>& type) {
  type.Field("requestDots", &RequestPanel::_requestDots);
}
HG_REGISTER(RequestPanel, Component)

void RequestPanel::OnEnable() {
  // Use() counts one request for each signal, so the panel listens only while it is enabled. Open
  // sets both counts afresh for each offer.
  Signals().SubscribeTo<TransferNegotiationSignal>(this, &RequestPanel::Use);
}

void RequestPanel::OnDisable() {
  Signals().UnsubscribeFrom<TransferNegotiationSignal>(this);
}

void RequestPanel::Open(int availableRequestCount, int usedRequestCount) {
  _availableRequestCount = availableRequestCount;
  _usedRequestCount = usedRequestCount;
  // With five dots, three requests allowed and one made, dot 0 is used, dots 1 and 2 are open and
  // dots 3 and 4 are locked. The loop follows the dots, so requests beyond their number are not
  // drawn.
  for (int i = 0; i < std::ssize(_requestDots); ++i) {
    if (i < _usedRequestCount) {
      _requestDots[i]->Use();
    } else if (i < _availableRequestCount) {
      _requestDots[i]->Unlock();
    } else {
      _requestDots[i]->Lock();
    }
  }
}

void ButtonPanel::Describe(Type<ButtonPanel>& type) {
  type.Field("acceptButton", &ButtonPanel::_acceptButton).Field("rejectButton", &ButtonPanel::_rejectButton);
}
HG_REGISTER(ButtonPanel, Component)

void ButtonPanel::OnCreate() {
  _acceptButton->Clicked.Subscribe(this, [this] { onAccept.Raise(); });
  _rejectButton->Clicked.Subscribe(this, [this] { onReject.Raise(); });
}

void OfferDetailContractView::Describe(Type<OfferDetailContractView>& type) {
  using View = OfferDetailContractView;
  type.Field("profilePanel", &View::_profilePanel).Field("clausePanel", &View::_clausePanel);
  type.Field("costPanel", &View::_costPanel).Field("requestPanel", &View::_requestPanel);
}
HG_REGISTER(OfferDetailContractView, Component)

void OfferDetailContractView::OpenOffer(const OfferDetailArgs& args) {
  const Offer& offer = args.Offer;
  _profilePanel->Open();
  _clausePanel->Open(*offer.LeagueData, *offer.TeamData, offer.Position, offer.Length);
  // The row opens with the x part of the sign-on bonus, the same sum from which OfferController
  // starts.
  _costPanel->Open(offer.Salary, offer.GoalBonus, static_cast<float>(offer.SignOnBonus.x), &args);
  _requestPanel->Open(offer.RequestCount, args.UsedRequest);
}

void OfferDetailContractView::OpenCurrentContract() {
  // The cast gives null when there is no contract or when it is of another kind, and both count as
  // unsigned.
  const auto contract =
      std::dynamic_pointer_cast<FixedTermContract>(FootballSystem().ContractManager().TeamContractManager().Contract());
  // The league and the team are dereferenced below, so a contract without either of them is not
  // shown.
  const bool isSigned = contract && PlayerLeague() && PlayerTeam();
  _profilePanel->Open();
  _clausePanel->Owner().SetActive(isSigned);
  _costPanel->Owner().SetActive(isSigned);
  // Nothing can be requested on a contract that is already signed, so the dots are hidden in both
  // cases.
  _requestPanel->Owner().SetActive(false);
  if (isSigned) {
    _clausePanel->Open(*PlayerLeague(), *PlayerTeam(), FootballerPosition::Forward, contract->Length);
    _costPanel->Open(SumOf(*contract, ContractClause::kSalary), SumOf(*contract, ContractClause::kGoalBonus),
                     SumOf(*contract, ContractClause::kSignBonus), nullptr);
  }
}

}  // namespace hg

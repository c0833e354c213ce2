/*
 * Lets the player choose a country and a league and lists the offers of that league's clubs. The
 * view turns dropdown changes and row clicks into events, and the controller answers the first two
 * by filling the view again. A country leads to its leagues, and a league to its offers. The
 * dropdowns report only an index, so the controller keeps the lists it last gave to the view and
 * looks the index up in them.
 */
#include "game/character_panel/transfer/offer_list.h"

#include <algorithm>

#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/character_panel/transfer/negotiation.h"
#include "game/football/football_system.h"

namespace hg {
namespace {

constexpr float kHoverAlpha = 0.1f;

// In the order of the league table.
std::vector<CountryCode> GetAvailableCountries() {
  std::vector<CountryCode> countries;
  for (const std::shared_ptr<LeagueData>& league : FootballDatabase().LeagueTable->Leagues) {
    // Each country is taken once, where it first appears: leagues from TR, TR and ES give TR and
    // ES.
    if (std::ranges::find(countries, league->Country) == countries.end()) {
      countries.push_back(league->Country);
    }
  }
  return countries;
}

LeagueList GetAvailableLeagues(CountryCode country) {
  // This is a copy, so the erasing below leaves the league table itself untouched.
  LeagueList leagues = FootballDatabase().LeagueTable->Leagues;
  std::erase_if(leagues, [country](const auto& league) { return league->Country != country; });
  return leagues;
}

// The first place stands in for an item that is not in the list.
template <class Item>
int IndexOf(const std::vector<Item>& list, const Item& item) {
  // Leagues are held by shared pointer, so they match only if they are the same object. A null
  // pointer is normally not found and gives 0, and so does an empty list, where 0 is no valid
  // place.
  const auto found = std::ranges::find(list, item);
  return found == list.end() ? 0 : static_cast<int>(found - list.begin());
}

}  // namespace

void TransferOfferRow::Describe(Type<TransferOfferRow>& type) {
  using Row = TransferOfferRow;
  type.Field("specialImage", &Row::_specialImage).Field("teamLogo", &Row::_teamLogo);
  type.Field("backgroundImage", &Row::_backgroundImage).Field("teamNameText", &Row::_teamNameText);
  type.Field("ownClubTag", &Row::_ownClubTag);
  type.Field("salaryText", &Row::_salaryText).Field("goalBonusText", &Row::_goalBonusText);
  type.Field("fameRewardText", &Row::_fameRewardText).Field("actionButton", &Row::_actionButton);
}
HG_REGISTER(TransferOfferRow, Component)

void TransferOfferRow::Initialize(const Offer& offer, std::function<void(const Offer&)> onOfferSelected) {
  // The row keeps the offer itself, because a click can come long after the list given to
  // ShowOffers is gone.
  _currentOffer = offer;
  _onOfferSelected = std::move(onOfferSelected);
  offer.TeamData->SetLogoImage(_teamLogo);
  _teamNameText->SetText(offer.TeamData->Name);
  // The player's own club can be among the offers, and its row is then marked.
  _ownClubTag->SetActive(offer.TeamData->Id == PlayerTeamId());
  _salaryText->SetText(OfferMoneyText(offer.Salary) + "/" + Translate("Common/Week_Short"));
  _goalBonusText->SetText(OfferMoneyText(offer.GoalBonus) + "/" + Translate("Common/Goal"));
  _fameRewardText->SetText(ToText(offer.TeamData->StatData.OverallPower));
  _specialImage->Owner().SetActive(offer.IsSpecial);
}

void TransferOfferRow::OnEnable() {
  // A row can be put away while the pointer is over it, so the highlight is cleared whenever it is
  // enabled again.
  _backgroundImage->SetAlpha(0);
  // Paired with OnDisable, so a row that is reused many times still answers a click once.
  _actionButton->Clicked.Subscribe(this, &TransferOfferRow::OnActionButtonClicked);
}

void TransferOfferRow::OnDisable() {
  _actionButton->Clicked.Unsubscribe(this);
}

void TransferOfferRow::OnPointerEnter(const PointerEventData& /*event*/) {
  _backgroundImage->SetAlpha(kHoverAlpha);
}

void TransferOfferRow::OnPointerExit(const PointerEventData& /*event*/) {
  _backgroundImage->SetAlpha(0);
}

void TransferOfferRow::OnActionButtonClicked() {
  if (_onOfferSelected) {
    _onOfferSelected(_currentOffer);
  }
}

void OfferListPanelView::Describe(Type<OfferListPanelView>& type) {
  using View = OfferListPanelView;
  type.Field("countryDropdown", &View::_countryDropdown).Field("leagueDropdown", &View::_leagueDropdown);
  type.Field("offerRowPrefab", &View::_offerRowPrefab).Field("offerRowParent", &View::_offerRowParent);
  type.Field("offerNotFoundText", &View::_offerNotFoundText);
}
HG_REGISTER(OfferListPanelView, Component)

void OfferListPanelView::OnCreate() {
  _offerRowPool = Pool<TransferOfferRow>(_offerRowPrefab, _offerRowParent);
  _countryDropdown->ValueChanged.Subscribe(this, [this](int index) { OnCountrySelected.Raise(index); });
  _leagueDropdown->ValueChanged.Subscribe(this, [this](int index) { OnLeagueSelected.Raise(index); });
}

void OfferListPanelView::SetCountryDropdownOptions(const std::vector<CountryCode>& countries, int selectedIndex) {
  std::vector<std::string> names;
  std::ranges::transform(countries, std::back_inserter(names), NationExtensions::GetLocalizedNationalityName);
  _countryDropdown->SetOptions(std::move(names));
  // Setting the value with notice would reach OnCountrySelected, which passes no preferred league,
  // and the player's own league would not be preselected.
  _countryDropdown->SetValueWithoutNotify(selectedIndex);
  for (int i = 0; i < std::ssize(countries); ++i) {
    _countryDropdown->SetOptionIcon(i, NationExtensions::GetSprite(countries[i]));
  }
}

void OfferListPanelView::SetLeagueDropdownOptions(const LeagueList& leagues, int selectedIndex) {
  std::vector<std::string> names;
  std::ranges::transform(leagues, std::back_inserter(names), &LeagueData::Name);
  _leagueDropdown->SetOptions(std::move(names));
  _leagueDropdown->SetValueWithoutNotify(selectedIndex);
  // Logos still on their way belong to the former list. Without the reset, one asked for at place
  // 2 would land on whichever league now stands there. It must come before the new requests, which
  // are bound to the same scope.
  _listedLeagues.Reset();
  for (int i = 0; i < std::ssize(leagues); ++i) {
    leagues[i]->GetLogo(Bind(&_listedLeagues, [this, i](std::shared_ptr<Sprite> logo) {
      _leagueDropdown->SetOptionIcon(i, std::move(logo));
    }));
  }
}

void OfferListPanelView::ShowOffers(const std::vector<Offer>& offers) {
  _offerRowPool.ReleaseAll();
  // The text takes the place of the rows when the list is empty.
  _offerNotFoundText->SetActive(offers.empty());
  for (const Offer& offer : offers) {
    const Handle<TransferOfferRow> row = _offerRowPool.Get();
    // Reused rows come back in no particular place, so each is moved last to keep the order of the
    // offers.
    row->Owner().SetAsLastSibling();
    row->Initialize(offer, Bind(this, [this](const Offer& selected) { OnOfferSelected.Raise(selected); }));
  }
}

OfferListController::OfferListController(OfferListPanelView& view) : _view(&view) {
  view.OnCountrySelected.Subscribe(this, &OfferListController::OnCountrySelected);
  view.OnLeagueSelected.Subscribe(this, &OfferListController::OnLeagueSelected);
}

void OfferListController::ShowCurrentLeagueOffers() {
  const std::shared_ptr<LeagueData> league = PlayerLeague();
  // A player without a league starts with the leagues of TR.
  const CountryCode country = league ? league->Country : CountryCode::TR;
  _availableCountries = GetAvailableCountries();
  // If the country has no league in the table, the dropdown shows the first country, while
  // ShowCountry still gets the one asked for.
  _view->SetCountryDropdownOptions(_availableCountries, IndexOf(_availableCountries, country));
  ShowCountry(country, league);
}

void OfferListController::OnCountrySelected(int index) {
  // A country picked by hand has no preferred league, so its first one is selected. An index
  // outside the list throws.
  ShowCountry(_availableCountries.at(index), nullptr);
}

void OfferListController::ShowCountry(CountryCode country, const std::shared_ptr<LeagueData>& preferred) {
  _availableLeagues = GetAvailableLeagues(country);
  const int index = IndexOf(_availableLeagues, preferred);
  _view->SetLeagueDropdownOptions(_availableLeagues, index);
  // The dropdown was set without notice, so the offers have to be requested here. The call comes
  // after _availableLeagues is replaced, since the index refers to the new list.
  OnLeagueSelected(index);
}

// Offers are worked out from the player's club, so there are none before he has one.
void OfferListController::OnLeagueSelected(int index) {
  // The index is 0 even when the country has no leagues, so it is checked before it is used.
  if (index < std::ssize(_availableLeagues) && PlayerTeam()) {
    _view->ShowOffers(FootballSystem().TransferManager().GetTeamsToBeTransferred(_availableLeagues[index]->Id));
  } else {
    _view->ClearOffers();
  }
}

}  // namespace hg

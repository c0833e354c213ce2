#pragma once

#include <memory>
#include <vector>

#include "engine/scene/pool.h"
#include "engine/ui/pointer_events.h"
#include "game/football/transfers/transfers.h"

namespace hg {

class Button;
class Dropdown;
class Image;
class Text;

using LeagueList = std::vector<std::shared_ptr<LeagueData>>;

class TransferOfferRow final : public Component, public IHoverHandler {
 public:
  static void Describe(Type<TransferOfferRow>& type);

  void Initialize(const Offer& offer, std::function<void(const Offer&)> onOfferSelected);
  void OnPointerEnter(const PointerEventData& event) override;
  void OnPointerExit(const PointerEventData& event) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnActionButtonClicked();

  Handle<Image> _specialImage;
  Handle<Image> _teamLogo;
  Handle<Image> _backgroundImage;
  Handle<Text> _teamNameText;
  Handle<GameObject> _ownClubTag;
  Handle<Text> _salaryText;
  Handle<Text> _goalBonusText;
  Handle<Text> _fameRewardText;
  Handle<Button> _actionButton;
  Offer _currentOffer;
  std::function<void(const Offer&)> _onOfferSelected;
};

// The country and league drop-downs, and the offers below them. Only the player's own choices raise its events.
class OfferListPanelView final : public Component {
 public:
  static void Describe(Type<OfferListPanelView>& type);

  void SetCountryDropdownOptions(const std::vector<CountryCode>& countries, int selectedIndex);
  void SetLeagueDropdownOptions(const LeagueList& leagues, int selectedIndex);
  void ShowOffers(const std::vector<Offer>& offers);
  void ClearOffers() { ShowOffers({}); }

  Event<int> OnCountrySelected;
  Event<int> OnLeagueSelected;
  Event<const Offer&> OnOfferSelected;

 private:
  void OnCreate() override;

  Handle<Dropdown> _countryDropdown;
  Handle<Dropdown> _leagueDropdown;
  Handle<TransferOfferRow> _offerRowPrefab;
  Handle<GameObject> _offerRowParent;
  Handle<GameObject> _offerNotFoundText;
  Pool<TransferOfferRow> _offerRowPool;
  // Ends when the leagues are replaced, so that a late logo cannot land on another league.
  Scope _listedLeagues;
};

// Fills the view with the offers of one league at a time, in the career that is loaded.
class OfferListController final : public Object {
 public:
  explicit OfferListController(OfferListPanelView& view);

  void ShowCurrentLeagueOffers();

 private:
  void OnCountrySelected(int index);
  void OnLeagueSelected(int index);
  void ShowCountry(CountryCode country, const std::shared_ptr<LeagueData>& preferred);

  Handle<OfferListPanelView> _view;
  std::vector<CountryCode> _availableCountries;
  LeagueList _availableLeagues;
};

}  // namespace hg

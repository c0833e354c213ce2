/*
 * Runs the panel before kick-off, with the teams, the worn boots and an entry for each boost that
 * has a slot. The entries change the counts directly on the boost objects shared with the caller,
 * so nothing has to be handed back when the panel closes. Hide calls the caller back, and the
 * caller reads the counts from those objects. Changes of equipment are followed from Show until
 * Hide.
 */
#include "game/match/pre_match/pre_match_ui.h"

#include <cmath>

#include "engine/base/text.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/core/helpers/text_format.h"
#include "game/economy/items/inventory.h"
#include "game/football/match_rules/match_configs.h"
#include "game/football/match_rules/match_stats.h"
#include "game/match/pre_match/shoe_selection.h"
#include "game/match/screen/scoreboard.h"
#include "game/player/equipment.h"
#include "game/player/player_system.h"
#include "game/player/stats/stat_kinds.h"
#include "game/services/analytics/analytics.h"
#include "game/world/player/player_hud_interface.h"

namespace hg {
namespace {

// This boost shares its slot with the boots, and goes right below them.
constexpr std::size_t kMiddleColumnIndex = 3;

}  // namespace

void PreMatchObject::Describe(Type<PreMatchObject>& type) {
  type.Field("iconImage", &PreMatchObject::_iconImage)
      .Field("nameText", &PreMatchObject::_nameText)
      .Field("valueText", &PreMatchObject::_valueText)
      .Field("descriptionText", &PreMatchObject::_descriptionText)
      .Field("priceText", &PreMatchObject::_priceText)
      .Field("countText", &PreMatchObject::_countText)
      .Field("decreaseButton", &PreMatchObject::_decreaseButton)
      .Field("increaseButton", &PreMatchObject::_increaseButton)
      .Field("countObject", &PreMatchObject::_countObject);
}
HG_REGISTER(PreMatchObject, Component)

void PreMatchObject::Initialize(std::shared_ptr<PreMatchBase> preMatchData, bool startsOnBench) {
  _preMatchData = std::move(preMatchData);
  // A boost that needs him on the pitch may fall in a minute he spends on the bench. Its usual
  // description then gives way to a warning, but it can still be bought.
  const bool mayComeTooEarly = startsOnBench && _preMatchData->NeedsHimOnThePitch();
  const std::string term = _preMatchData->NameTerm();
  Owner().SetName(_preMatchData->Title);
  _iconImage->SetSprite(_preMatchData->Icon);
  _nameText->SetTerm(term);
  _valueText->SetText(_preMatchData->ValueText);
  _descriptionText->SetTerm(mayComeTooEarly ? "Match/Bench/BeforeYouAreOn" : term + "/Description");
  // The handlers change the shared boost and then redraw from it. The entry keeps no count of its
  // own that could drift from the real one.
  _decreaseButton->Clicked.Subscribe(this, [this] {
    _preMatchData->DecreaseCount();
    Refresh();
  });
  _increaseButton->Clicked.Subscribe(this, [this] {
    _preMatchData->IncreaseCount();
    Refresh();
  });
  Refresh();
}

void PreMatchObject::Refresh() {
  const PreMatchBase& boost = *_preMatchData;
  _countText->SetText(std::to_string(boost.Count()));
  const bool costsMoney = boost.SubType == ProductBlockSubType::Coin;
  // A boost paid for in neither coins nor gems, or one without prices, gets only its count
  // updated; its price and buttons stay as they are. This also keeps the code below from reading
  // the back of an empty list.
  if ((!costsMoney && boost.SubType != ProductBlockSubType::Gem) || boost.Prices.empty()) {
    return;
  }
  // Shows what the next one costs. With prices of 100, 200 and 300 and one already chosen, index 1
  // gives 200. At the limit the last price stays on show. The index relies on CanIncrease being
  // false once the count reaches the number of prices.
  const float price = boost.CanIncrease() ? boost.Prices[boost.Count()] : boost.Prices.back();
  _priceText->SetText(costsMoney ? ToCurrency(ToText(price)) : "<sprite=0>" + ToText(price));
  _countObject->SetActive(boost.Count() > 0);
  _decreaseButton->SetInteractable(boost.Count() > 0);
  _increaseButton->SetInteractable(boost.CanIncrease());
}

void PreMatchUI::Describe(Type<PreMatchUI>& type) {
  type.Field("parentObject", &PreMatchUI::_parentObject)
      .Field("preMatchObject", &PreMatchUI::_preMatchObject)
      .Field("playButton", &PreMatchUI::_playButton)
      .Field("preMatchObjectParents", &PreMatchUI::_preMatchObjectParents)
      .Field("homeTeam", &PreMatchUI::_homeTeam)
      .Field("awayTeam", &PreMatchUI::_awayTeam)
      .Field("playerHUDCanvas", &PreMatchUI::_playerHUDCanvas)
      .Field("shoeSelectionUI", &PreMatchUI::_shoeSelectionUI)
      .Field("shoeItemParent", &PreMatchUI::_shoeItemParent)
      .Field("shoeImage", &PreMatchUI::_shoeImage)
      .Field("shoeChooseButton", &PreMatchUI::_shoeChooseButton)
      .Field("benchNote", &PreMatchUI::_benchNote)
      .Field("benchNoteText", &PreMatchUI::_benchNoteText);
  type.Method("HideShoeSelection", &PreMatchUI::HideShoeSelection);
}
HG_REGISTER(PreMatchUI, Component)

void PreMatchUI::OnCreate() {
  // The play button has no handler of its own: closing the panel is what lets the match go on.
  _playButton->Clicked.Subscribe(this, &PreMatchUI::Hide);
  _shoeChooseButton->Clicked.Subscribe(this, [this] { _shoeSelectionUI->Owner().SetActive(true); });
}

void PreMatchUI::Show(const Match& match, PreMatchList preMatchDatas, std::function<void()> onClosed) {
  _onClosed = std::move(onClosed);
  _preMatchDatas = std::move(preMatchDatas);
  _parentObject->SetActive(true);
  _playerHUDCanvas->Initialize();
  _playerHUDCanvas->Show();
  // Follows Show, so that the HUD is up for this panel but without its movement objects.
  _playerHUDCanvas->MovementObjectsActivate(false);
  _homeTeam->SetTeam(*match.MatchStats.HomeTeamStats.TeamData);
  _awayTeam->SetTeam(*match.MatchStats.AwayTeamStats.TeamData);
  _shoeSelectionUI->Initialize();
  HideShoeSelection();
  // The rule that plans the match: below the condition a starter needs, he comes on in the second half.
  const std::shared_ptr<MatchSubstitutionConfig> substitution = MatchSubstitutionConfig::Load();
  const bool startsOnBench = substitution->IsPlayerBenched();
  _benchNote->SetActive(startsOnBench);
  if (startsOnBench) {
    // Rounded down so that the note does not contradict itself: with 60 required, a condition of
    // 59.8 reads as 59 and not as 60.
    _benchNoteText->SetText(Translate("Match/Bench/PreMatch",
                                      ToText(std::floor(PlayerStat<MatchConditionStat>().ModifiedValue())),
                                      std::to_string(substitution->MatchConditionRequiredForSubstitution)));
  }
  // Bounded by both lists, since entry i goes under parent i. Boosts beyond the last slot get no
  // entry, and spare slots stay empty.
  for (std::size_t i = 0; i < std::min(_preMatchDatas.size(), _preMatchObjectParents.size()); ++i) {
    const Handle<PreMatchObject> entry = Instantiate(_preMatchObject, _preMatchObjectParents[i]);
    entry->Initialize(_preMatchDatas[i], startsOnBench);
    if (i == kMiddleColumnIndex) {
      entry->Owner().SetSiblingIndex(1);
    }
  }
  PlayerSystem().EquipmentManager().OnEquipmentChanged.Subscribe(this, &PreMatchUI::ShowWornShoes);
  // The event reports later changes only, so the boots worn at this moment are drawn by hand.
  ShowWornShoes();
}

void PreMatchUI::Hide() {
  _parentObject->SetActive(false);
  _playerHUDCanvas->Hide();
  // The callback is taken out before it is called, so a second Hide, even one from inside the
  // callback, finds it empty and does not apply the boosts twice.
  if (const std::function<void()> onClosed = std::exchange(_onClosed, {})) {
    onClosed();
  }
  PlayerSystem().EquipmentManager().OnEquipmentChanged.Unsubscribe(this);
  // Gathers one line for each boost with a count above zero, its title and then the count, such as
  // "Focus 2". If none was chosen, no event is sent.
  std::string used;
  for (const std::shared_ptr<PreMatchBase>& boost : _preMatchDatas) {
    if (boost->Count() > 0) {
      used += fmt::format("{} {}\n", boost->Title, boost->Count());
    }
  }
  if (!used.empty()) {
    SendAnalytics(AnalyticEvents::BoosterUse(used));
  }
}

void PreMatchUI::HideShoeSelection() {
  _shoeSelectionUI->Owner().SetActive(false);
}

void PreMatchUI::ShowWornShoes() {
  const std::optional<SerializableGuid> worn = WornShoes();
  // Without boots the image is made transparent, which also hides a sprite left from an earlier
  // pair. The item is looked up only when there is one, because `worn` is empty otherwise.
  _shoeImage->SetColor(Color::White().WithAlpha(worn ? 1 : 0));
  if (worn) {
    _shoeImage->SetSprite(PlayerStash().GetItemData(*worn)->Icon);
    _shoeItemParent->SetAsLastSibling();
  }
}

}  // namespace hg

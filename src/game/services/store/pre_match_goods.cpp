/*
 * Sells extras before a match in steps, with one entry in Prices for each step. The number of
 * steps bought is also the index of the next price, so buying and refunding walk the same list in
 * opposite directions. The stat kind lends the player copies of its effects for the match and
 * takes them back afterwards.
 */
#include "game/services/store/pre_match_goods.h"

#include "engine/assets/assets.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/render/sprite.h"
#include "game/core/helpers/text_format.h"
#include "game/economy/finance/finance.h"
#include "game/player/exchange_manager.h"
#include "game/player/player_system.h"
#include "game/ui/popups/floating_text_canvas.h"

namespace hg {
namespace {

MoneyTransaction Receipt(const char* term, const std::string& title, float amount) {
  return {.Topic = TransactionTopic::Match, .Amount = amount, .Description = Translate(term, title, ToText(amount))};
}

}  // namespace

void PreMatchBase::Describe(Type<PreMatchBase>& type) {
  type.Field("Icon", &PreMatchBase::Icon)
      .Field("Title", &PreMatchBase::Title)
      .Field("ValueText", &PreMatchBase::ValueText)
      .Field("Prices", &PreMatchBase::Prices)
      .Field("SubType", &PreMatchBase::SubType);
}
HG_REGISTER(PreMatchBase)

void PreMatchBase::IncreaseCount() {
  // The range check has to come first, as _count equals the size of Prices once all steps are
  // bought. With prices 10 and 20, the first step costs 10, the second 20, and a third is refused
  // without a charge.
  if (CanIncrease() && TryPay(Prices[_count])) {
    ++_count;
  }
}

bool PreMatchBase::TryPay(float cost) const {
  PlayerExchangeManager& exchange = PlayerExchange();
  switch (SubType) {
    case ProductBlockSubType::Gem:
      if (!exchange.HasDiamond(cost)) {
        ShowToast(Translate("UIMobilePort/Shoppimg/NotEnoughGem"));
        return false;
      }
      exchange.SpendDiamond(cost);
      return true;
    case ProductBlockSubType::Coin:
      if (!Service<IFinanceManager>()->HasMoney(cost)) {
        ShowToast(Translate("UI/DecorationPanel/Not enough money"));
        return false;
      }
      return Service<IFinanceManager>()->TrySpendMoney(Receipt("UI/Shopping/Bought_2", Translate(NameTerm()), cost));
    case ProductBlockSubType::Ticket:
      if (!exchange.HasTicket(cost)) {
        return false;
      }
      exchange.SpendTicket(cost);
      return true;
    default:
      return true;
  }
}

void PreMatchBase::DecreaseCount() {
  if (_count == 0) {
    return;
  }
  // Stepping back first lands on the price paid last: from a count of 2 this refunds Prices[1].
  const float refund = Prices[--_count];
  if (SubType == ProductBlockSubType::Ticket) {
    PlayerExchange().EarnTicket(refund);
  } else if (SubType == ProductBlockSubType::Gem) {
    PlayerExchange().EarnDiamond(refund);
  } else if (SubType == ProductBlockSubType::Coin) {
    Service<IFinanceManager>()->EarnMoney(Receipt("UI/Shopping/Bought_3", Translate(NameTerm()), refund));
  }
}

void PreMatchModifierStat::Describe(Type<PreMatchModifierStat>& type) {
  type.Field("ModifierStatDatas", &PreMatchModifierStat::ModifierStatDatas);
}
HG_REGISTER(PreMatchModifierStat, PreMatchBase)

void PreMatchModifierStat::PreMatchGive(MatchRules& /*rules*/) {
  for (const std::shared_ptr<EffectBase>& effect : ModifierStatDatas) {
    // Copies are added and remembered, so that AfterMatchGive removes these very objects and
    // ModifierStatDatas stays as it was.
    PlayerEffectController().AddEffect(_given.emplace_back(effect->Copy()));
  }
}

void PreMatchModifierStat::AfterMatchGive() {
  // Emptying _given makes a second call harmless and leaves the next match a fresh list.
  for (const std::shared_ptr<EffectBase>& effect : std::exchange(_given, {})) {
    PlayerEffectController().RemoveEffect(*effect);
  }
}

}  // namespace hg

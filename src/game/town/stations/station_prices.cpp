// What stations charge: the tests that they make before they start, and the prices that their prompts show.

#include "engine/reflect/type.h"
#include "game/core/services.h"
#include "game/economy/finance/finance.h"
#include "game/player/exchange_manager.h"
#include "game/player/player_system.h"
#include "game/services/watch_to_earn/watch_to_earn.h"
#include "game/ui/popups/floating_text_canvas.h"
#include "game/world/interaction/interactable.h"
#include "game/world/interaction/station_conditions.h"
#include "game/world/player/player_interface.h"

namespace hg {
namespace {

using Parameters = std::optional<std::vector<std::string>>;

// The offer manager is looked up and may be absent. In that case no offer counts as claimable: the
// condition does not pass, and the prompt gets no parameters.
bool IsOfferClaimable(const std::string& rewardedAdKey) {
  const auto offers = FindService<IWatchToEarnManager>();
  return offers && offers->IsClaimable(rewardedAdKey);
}

// The order in the list is fixed: the text first, then the icon name. When the price does not
// apply, the result is nullopt and not an empty list, so a caller can tell the two apart.
Parameters ParametersIf(bool applies, std::string text, std::string iconName) {
  return applies ? Parameters({std::move(text), std::move(iconName)}) : std::nullopt;
}

// Only asks whether the money is there. Nothing is taken here, so the charge itself has to come
// from something that runs later.
class CheckMoneyStationCondition final : public BaseStationCondition {
 public:
  static void Describe(Type<CheckMoneyStationCondition>& type) {
    type.Field("checkAmount", &CheckMoneyStationCondition::_checkAmount);
  }

  bool CheckCondition() const override { return Service<IFinanceManager>()->HasMoney(_checkAmount); }

 private:
  float _checkAmount = 0;
};
HG_REGISTER(CheckMoneyStationCondition, BaseStationCondition)

class CheckForDiamondAmountCondition final : public BaseStationCondition {
 public:
  static void Describe(Type<CheckForDiamondAmountCondition>& type) {
    type.Field("diamondAmount", &CheckForDiamondAmountCondition::_diamondAmount);
  }

  bool CheckCondition() const override {
    // The field starts at 0, so a condition whose amount was never set takes this branch too. The
    // smallest amount that goes past it is 1.
    if (_diamondAmount <= 0) {
      Fail("Diamond amount must be greater than 0.");
    }
    // The amount is a whole number, and the exchange is asked with a float. The conversion is
    // exact up to 16,777,216.
    return PlayerExchange().HasDiamond(static_cast<float>(_diamondAmount));
  }

 private:
  int _diamondAmount = 0;
};
HG_REGISTER(CheckForDiamondAmountCondition, BaseStationCondition)

class CheckForRewardedAdCondition final : public BaseStationCondition {
 public:
  static void Describe(Type<CheckForRewardedAdCondition>& type) {
    type.Field("rewardedAdKey", &CheckForRewardedAdCondition::_rewardedAdKey);
  }

  bool CheckCondition() const override {
    // A key that was never filled in is reported as a setup mistake, apart from the normal case of
    // an offer that cannot be claimed at the moment.
    if (_rewardedAdKey.empty()) {
      Fail("You didn't specify a rewarded ad key to check.");
    }
    return IsOfferClaimable(_rewardedAdKey);
  }

 private:
  std::string _rewardedAdKey;
};
HG_REGISTER(CheckForRewardedAdCondition, BaseStationCondition)

class DiamondAmountInteractionParameterModifier final : public IInteractionParameterModifier {
 public:
  static void Describe(Type<DiamondAmountInteractionParameterModifier>& type) {
    type.Field("diamondAmount", &DiamondAmountInteractionParameterModifier::_diamondAmount);
    type.Field("diamondIconName", &DiamondAmountInteractionParameterModifier::_diamondIconName);
  }

  Parameters GetParameterList() const override {
    // The price appears only while the player can pay it. With an amount of 5 and enough diamonds
    // the list is "5" and the icon name; with too few it is nullopt.
    return ParametersIf(PlayerExchange().HasDiamond(static_cast<float>(_diamondAmount)), std::to_string(_diamondAmount),
                        _diamondIconName);
  }

 private:
  int _diamondAmount = 0;
  std::string _diamondIconName;
};
HG_REGISTER(DiamondAmountInteractionParameterModifier, IInteractionParameterModifier)

class TicketAmountInteractionParameterModifier final : public IInteractionParameterModifier {
 public:
  static void Describe(Type<TicketAmountInteractionParameterModifier>& type) {
    type.Field("ticketAmount", &TicketAmountInteractionParameterModifier::_ticketAmount);
    type.Field("ticketIconName", &TicketAmountInteractionParameterModifier::_ticketIconName);
  }

  Parameters GetParameterList() const override {
    // The number shown is the configured price, not the count that the player holds, which only
    // decides whether there is a list.
    return ParametersIf(PlayerExchange().HasTicket(static_cast<float>(_ticketAmount)), std::to_string(_ticketAmount),
                        _ticketIconName);
  }

 private:
  int _ticketAmount = 0;
  std::string _ticketIconName;
};
HG_REGISTER(TicketAmountInteractionParameterModifier, IInteractionParameterModifier)

class RewardedAdInteractionParameterModifier final : public IInteractionParameterModifier {
 public:
  static void Describe(Type<RewardedAdInteractionParameterModifier>& type) {
    type.Field("rewardedAdKey", &RewardedAdInteractionParameterModifier::_rewardedAdKey);
    type.Field("adIconName", &RewardedAdInteractionParameterModifier::_adIconName);
  }

  Parameters GetParameterList() const override {
    // An ad has no number to show. A line break fills the text's place, so that the icon name
    // still comes second, as in the other modifiers.
    return ParametersIf(IsOfferClaimable(_rewardedAdKey), "\n", _adIconName);
  }

 private:
  std::string _rewardedAdKey;
  std::string _adIconName;
};
HG_REGISTER(RewardedAdInteractionParameterModifier, IInteractionParameterModifier)

// Runs its workers when the player has the money, and otherwise tells him that he has not.
class CheckForMoneyAmountWorker final : public Component, public IStateWorker {
 public:
  static void Describe(Type<CheckForMoneyAmountWorker>& type) {
    type.Field("checkAmount", &CheckForMoneyAmountWorker::_checkAmount);
    type.Field("successWorkers", &CheckForMoneyAmountWorker::_successWorkers);
    type.Field("endInteractionOnFailCheck", &CheckForMoneyAmountWorker::_endInteractionOnFailCheck);
  }

  void Work(IPlayerController* player, IInteractionToWorker* state) override {
    // On success the workers receive the same player and state, and this method neither ends the
    // interaction nor calls the exit workers. If the visit should end after them, one of them has
    // to see to it.
    if (Service<IFinanceManager>()->HasMoney(_checkAmount)) {
      RunWorkers(_successWorkers, player, state);
      return;
    }
    ShowToast(Translate("Requirements/NotEnoughMoney"));
    // With the flag off, a failed check shows the toast and does nothing else, so the interaction
    // goes on until something else ends it. With it on, the player is released first and the
    // state's exit workers are called after that.
    if (_endInteractionOnFailCheck) {
      Handle(player)->EndInteraction();
      Handle(state)->CallExitWorkers(player);
    }
  }

 private:
  float _checkAmount = 0;
  StateWorkers _successWorkers;
  bool _endInteractionOnFailCheck = false;
};
HG_REGISTER(CheckForMoneyAmountWorker, Component, IStateWorker)

}  // namespace
}  // namespace hg

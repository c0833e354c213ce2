/*
 * Keeps the running sums of one offer while the player asks for more, and passes the final ones to
 * the transfer manager when he accepts. All clauses draw on one shared number of requests.
 */
#include "game/character_panel/transfer/negotiation.h"

#include "engine/base/log.h"
#include "game/core/helpers/text_format.h"
#include "game/core/signals.h"
#include "game/football/contracts/contract.h"

namespace hg {

OfferController::OfferController(Offer offer, ITransferManager& transferManager)
    : _offer(std::move(offer)),
      _transferManager(transferManager),
      _clauses{{ContractClause::kSalary, {_offer.Salary}},
               {ContractClause::kGoalBonus, {_offer.GoalBonus}},
               {ContractClause::kSignBonus, {static_cast<float>(_offer.SignOnBonus.x)}}} {}

float OfferController::Negotiate(const std::string& clause) {
  const auto found = _clauses.find(clause);
  if (found == _clauses.end()) {
    Fail("\"{}\" is not a clause that can be negotiated.", clause);
  }
  Clause& asked = found->second;
  if (!CanNegotiate()) {
    LogInfo("No more requests left");
    return asked.value;
  }

  // A club that offers no sign-on bonus has a fixed sum that it pays when asked.
  if (clause == ContractClause::kSignBonus && _offer.SignOnBonus.x == 0) {
    asked.value = static_cast<float>(_offer.SignOnBonus.y);
  } else {
    // asked.requests counts the earlier requests on this clause alone, so it is 0 the first time,
    // even if other clauses have used some.
    _transferManager.Negotiate(asked.value, asked.requests, MaxRequestCount());
  }
  // Both counts go up before the signal, so that it carries what is left: 2 after the first of 3.
  ++asked.requests;
  ++_usedRequest;
  Signals().Raise(TransferNegotiationSignal{RemainingRequestCount()});
  return asked.value;
}

void OfferController::AcceptOffer() {
  // The sums come from _clauses, since _offer still holds the opening ones.
  _transferManager.Transfer(_offer.LeagueData->Id, _offer.TeamData->Id, _clauses.at(ContractClause::kSalary).value,
                            _clauses.at(ContractClause::kGoalBonus).value, /*matchBonus=*/0,
                            _clauses.at(ContractClause::kSignBonus).value, _offer.Length);
  OnAccepted.Raise();
}

void OfferController::RejectOffer() {
  _transferManager.CancelTransfer(_offer.TeamData->Id);
}

std::string OfferMoneyText(float amount) {
  return ToCurrency(ToShortCurrency(amount));
}

}  // namespace hg

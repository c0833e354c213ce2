#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/base/event.h"
#include "game/football/transfers/transfers.h"

namespace hg {

// Raised after every request that the player makes.
struct TransferNegotiationSignal {
  int RemainingRequestCount = 0;
};

// An offer as the detail popup gets it. Both functions take the name of a money clause.
struct OfferDetailArgs {
  hg::Offer Offer;
  int UsedRequest = 0;
  std::function<bool(const std::string&)> CanNegotiate;
  // Answers the clause's new value.
  std::function<float(const std::string&)> Negotiate;
  // The term that says why the player cannot move there; none when he can.
  std::optional<std::string> ErrorMessage;
};

// The negotiation over one offer, from its opening on. Nothing of it is saved.
class OfferController final : public Object {
 public:
  OfferController(Offer offer, ITransferManager& transferManager);

  int UsedRequest() const { return _usedRequest; }
  int MaxRequestCount() const { return _offer.RequestCount; }
  int RemainingRequestCount() const { return MaxRequestCount() - _usedRequest; }
  bool CanNegotiate() const { return RemainingRequestCount() > 0; }
  // Uses one request on "Salary", "GoalBonus" or "SignBonus" and answers its value. Another name is an Error.
  float Negotiate(const std::string& clause);

  void AcceptOffer();
  void RejectOffer();

  Event<> OnAccepted;

 private:
  struct Clause {
    float value = 0;
    int requests = 0;
  };

  Offer _offer;
  ITransferManager& _transferManager;
  std::map<std::string, Clause> _clauses;
  int _usedRequest = 0;
};

// "$12.5K".
std::string OfferMoneyText(float amount);

}  // namespace hg

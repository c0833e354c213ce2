#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/football/records/league.h"

namespace hg {

struct Offer {
  std::string ToString() const;

  std::shared_ptr<hg::TeamData> TeamData;
  std::shared_ptr<hg::LeagueData> LeagueData;
  float Salary = 0;
  float GoalBonus = 0;
  // Its low and high end.
  Vec2i SignOnBonus{0};
  bool IsSpecial = false;
  FootballerPosition Position = FootballerPosition::Forward;
  // In seasons.
  int Length = 2;
  // How often the player may ask for more.
  int RequestCount = 0;
};

struct TransferCheckResponse {
  bool CanTransfer = false;
  // The term that says why not.
  std::string Description;
};

// Moves the player between clubs.
class ITransferManager {
 public:
  virtual ~ITransferManager() = default;

  virtual void Transfer(const std::string& leagueId, const std::string& teamId, float salary, float goalBonus,
                        float matchBonus, float signOnBonus, int length) = 0;
  // On the club's base terms.
  virtual void Transfer(const std::string& leagueId, const std::string& teamId, int length) = 0;
  virtual std::vector<Offer> GetTeamsToBeTransferred(const std::string& leagueId) const = 0;
  // Turns the club down for this window.
  virtual void CancelTransfer(const std::string& teamId) = 0;
  // Opens a new window.
  virtual void ClearTransferBoard() = 0;
  // Raises the value in place and answers it; 0 when no request is left.
  virtual float Negotiate(float& value, int usedRequestCount, int maxRequestCount) const = 0;
  virtual float CalculateMarketValue(const std::string& playerId) const = 0;
  virtual TransferCheckResponse CanTransfer(const std::string& leagueId, const std::string& teamId) const = 0;
};

}  // namespace hg

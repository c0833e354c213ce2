/*
 * Decides which clubs make the player an offer, on what terms, and carries out the move.
 * GetTeamsToBeTransferred builds the offers from club strength, match rating and fame, Negotiate
 * raises a single figure, CanTransfer tells whether a deal is allowed, and Transfer signs it.
 * These steps do not call one another, so Transfer itself does not ask CanTransfer. They share the
 * board, which remembers a completed transfer and the clubs turned down. Each change to the board
 * is saved at once, and ClearTransferBoard empties it for the next window.
 */
#include "game/football/transfers/transfer_manager.h"

#include "engine/assets/assets.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "game/core/data/data_container.h"
#include "game/core/quest_signals.h"
#include "game/football/contracts/contract_managers.h"
#include "game/football/football_system.h"
#include "game/football/transfers/offer_tables.h"
#include "game/player/player_system.h"

namespace hg {

enum class OfferState { Waiting, Rejected };
HG_ENUM(OfferState, Waiting, Rejected)

// What has happened in the present transfer window.
class TransferDataContainer final : public CustomDataContainer {
 public:
  static void Describe(Type<TransferDataContainer>& type) {
    type.Field("IsTransferred", &TransferDataContainer::IsTransferred);
    type.Field("TeamOfferStateDict", &TransferDataContainer::TeamOfferStateDict);
  }

  bool IsTransferred = false;
  OrderedMap<std::string, OfferState> TeamOfferStateDict;
};
HG_REGISTER(TransferDataContainer, CustomDataContainer)

namespace {

constexpr float kAdditionalOverallWhenTransferQuestComplete = 5;
constexpr float kSignOnBonusMultiplier = 2;
constexpr float kSignOnBonusMultiplierMax = 3;

// Only the great clubs pay one.
Vec2i SignOnBonusRange(float stars, float salary) {
  // For a salary of 1000, 4.5 stars or more give 2000 to 3000, 4 stars give 0 to 2000, and fewer
  // give 0 to 0.
  const int twice = FloorToInt(salary * kSignOnBonusMultiplier);
  if (stars >= 4.5f) {
    return {twice, FloorToInt(salary * kSignOnBonusMultiplierMax)};
  }
  return {0, stars >= 4 ? twice : 0};
}

Offer CalculateOffer(const TeamData& current, std::shared_ptr<TeamData> offering, float rating) {
  const float power = current.StatData.OverallPower;
  const auto baseSalary = static_cast<float>(offering->ContractData.BaseSalary);
  const auto baseBonus = static_cast<float>(offering->ContractData.BaseBonus);
  Offer offer;
  // With a current power of 70, a rating of 7, an offering club of 75 and a base salary of 1000,
  // this is 70 * 7 * 5 + 1000 = 3450.
  offer.Salary = power * rating * std::abs(power - offering->StatData.OverallPower) + baseSalary;
  // The bonus grows in step with the salary: 3450 on a base of 1000 turns a base bonus of 100 into
  // 345. A base salary of zero has no such ratio, so the base bonus is used as it is.
  offer.GoalBonus = baseSalary > 0 ? offer.Salary / baseSalary * baseBonus : baseBonus;
  offer.SignOnBonus = SignOnBonusRange(offering->GetStarAmount(), offer.Salary);
  // Moved last, because the lines above still read from the club.
  offer.TeamData = std::move(offering);
  return offer;
}

bool IsInSeason(const LeagueData& league) {
  return league.CurrentState() != LeagueState::kEnd && league.CurrentState() != LeagueState::kWaiting;
}

}  // namespace

std::string Offer::ToString() const {
  return FormatText("Team: {0}, Salary: {1} , Goal Bonus: {2}, Sign On Bonus: {3}, Is Special: {4}", TeamData->Name,
                    ToText(Salary), ToText(GoalBonus), fmt::format("({}, {})", SignOnBonus.x, SignOnBonus.y),
                    IsSpecial ? "True" : "False");
}

TransferManager::TransferManager(WorldFootballDatabase& database, IContractManager& contractManager)
    : _database(database),
      _contractManager(contractManager),
      _transferContracts(LoadRequired<TransferContractHolder>("FootballSystem/ContractSystem/TransferContractHolder")),
      _teamContracts(LoadRequired<TeamContractHolder>("FootballSystem/ContractSystem/TeamContractHolder")),
      _overallRanges(
          LoadRequired<TransferOverallRangeHolder>("FootballSystem/ContractSystem/TransferOverallRangeHolder")),
      _requestCounts(
          LoadRequired<TransferRequestCountHolder>("FootballSystem/ContractSystem/TransferRequestCountHolder")),
      _board(Service<IDataContainerManager>()->GetCustomContainer<TransferDataContainer>("TransferMeetingList")) {}

void TransferManager::Transfer(const std::string& leagueId, const std::string& teamId, float salary, float goalBonus,
                               float matchBonus, float signOnBonus, int length) {
  const FootballContractData* transferTerms = _transferContracts->GetContractBySomething();
  const FootballContractData* teamTerms = _teamContracts->GetContractBySomething();
  // Both terms are checked before the first write, as the player's club and league are changed
  // before the terms are used.
  if (!transferTerms || !teamTerms) {
    Fail("There is no contract to sign with {}.", teamId);
  }
  PlayerStatController().GetOrAddStat<TeamStat>()->SetBaseValue(teamId);
  PlayerStatController().GetOrAddStat<LeagueStat>()->SetBaseValue(leagueId);
  _contractManager.TransferContractManager().Start(*transferTerms);
  _contractManager.TeamContractManager().Agree(salary, goalBonus, matchBonus, signOnBonus, *teamTerms, length);
  _database.RelationshipTable->SetDefault(false, false);
  _database.RelationshipTable->UpdateSelf();
  // Marked before saving, so the stored board also blocks a second transfer in this window. The
  // signal follows last, when club, league, contracts and board all hold the new state.
  _board->IsTransferred = true;
  SaveData();
  SendQuestSignal("League", "Transfer");
}

void TransferManager::Transfer(const std::string& leagueId, const std::string& teamId, int length) {
  const TeamContractData terms = _database.TeamTable->Require(teamId)->ContractData;
  Transfer(leagueId, teamId, static_cast<float>(terms.BaseSalary), static_cast<float>(terms.BaseBonus),
           static_cast<float>(terms.MatchBonus), 0, length);
}

std::vector<Offer> TransferManager::GetTeamsToBeTransferred(const std::string& leagueId) const {
  const std::shared_ptr<LeagueData> league = _database.LeagueTable->Require(leagueId);
  const std::shared_ptr<TeamData> current = _database.TeamTable->Require(PlayerTeamId());
  const float rating = _database.StatisticsTable->AllTimeStatistics.MatchRating;
  const auto fame = static_cast<float>(PlayerSystem().StatManager().GetFameLevel());
  const bool questsDone = _contractManager.TransferContractManager().CheckAll();
  // A power of 70 with the transfer quests done and 3 from the table gives 70 + 5 + 3 = 78.
  const float ceiling = current->StatData.OverallPower +
                        (questsDone ? kAdditionalOverallWhenTransferQuestComplete : 0) +
                        _overallRanges->GetAdditionalOverall(rating, fame);

  std::vector<Offer> offers;
  for (const std::shared_ptr<TeamData>& team : league->GetTeamDatas()) {
    const float power = team->StatData.OverallPower;
    // Strength is the one filter here. Clubs that have been turned down are still listed, and
    // CanTransfer is what refuses them.
    if (power <= ceiling) {
      // The reference stays valid for this pass, since the list does not grow again until the next
      // club.
      Offer& offer = offers.emplace_back(CalculateOffer(*current, team, rating));
      offer.LeagueData = league;
      // Special are the clubs within reach solely through the finished quests: with a ceiling of
      // 78, those above 73.
      offer.IsSpecial = questsDone && power > ceiling - kAdditionalOverallWhenTransferQuestComplete;
      offer.RequestCount = _requestCounts->GetRequestCountByRating(rating);
    }
  }
  return offers;
}

void TransferManager::CancelTransfer(const std::string& teamId) {
  // Overwrites an existing entry or adds one, so turning a club down twice changes nothing
  // further.
  _board->TeamOfferStateDict[teamId] = OfferState::Rejected;
  SaveData();
}

void TransferManager::ClearTransferBoard() {
  _board->IsTransferred = false;
  _board->TeamOfferStateDict.clear();
  SaveData();
}

float TransferManager::Negotiate(float& value, int usedRequestCount, int maxRequestCount) const {
  // The count is kept by the caller, as nothing is recorded here. With a maximum of 2, counts 0
  // and 1 go through, while 2 answers 0 and leaves the value as it was.
  if (usedRequestCount >= maxRequestCount) {
    return 0;
  }
  const Vec2i range = _requestCounts->GetRatioByRequestCount(usedRequestCount);
  // The clamp keeps a request from lowering a positive value or more than doubling it, whatever
  // the table says. A draw of 10 turns 1000 into 1100.
  const int percent = Clamp(Rng().Range(range.x, range.y), 0, 100);
  value *= 1 + static_cast<float>(percent) / 100;
  return value;
}

TransferCheckResponse TransferManager::CanTransfer(const std::string& leagueId, const std::string& teamId) const {
  // The first refusal that applies is the one reported, so the order of the checks decides which
  // reason the player reads.
  if (_board->IsTransferred) {
    return {false, "UI/TransferDescription/MoreTransferRequest"};
  }
  // A club without an entry has not been turned down; Find then gives null and the check is
  // passed.
  if (const OfferState* state = _board->TeamOfferStateDict.Find(teamId); state && *state == OfferState::Rejected) {
    return {false, "UI/TransferDescription/WasRejected"};
  }
  if (IsInSeason(*_database.LeagueTable->Require(leagueId))) {
    return {false, "UI/TransferDescription/TargetLeagueIsRunning"};
  }
  // A player without a league has no season of his own to wait for.
  if (const std::shared_ptr<LeagueData> own = PlayerLeague(); own && IsInSeason(*own)) {
    return {false, "UI/TransferDescription/LeagueIsRunning"};
  }
  const std::shared_ptr<IContract> contract = _contractManager.TeamContractManager().Contract();
  // A running contract rules out signing again with the same club, but not a move to another.
  if (teamId == PlayerTeamId() && contract && !contract->IsExpired()) {
    return {false, "UI/TransferDescription/CurrentContract"};
  }
  return {true, ""};
}

void TransferManager::SaveData() const {
  Service<IDataContainerManager>()->AddUpdateCustomContainer(_board);
}

}  // namespace hg

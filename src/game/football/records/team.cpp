/*
 * Works out a club's squad, star rating and likely scorers, and supplies its logo and uniform
 * pictures. The squad is looked up afresh from the footballer table at each call, and both the
 * choice of the best footballer and the sharing of goals start from that list. Logos arrive
 * through a callback, so a component on the image's owner records which club is wanted by then.
 * Uniform masks are loaded at the first request and kept with the club's visual data.
 */
#include "game/football/records/team.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "engine/assets/assets.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "game/football/football_system.h"

namespace hg {
namespace {

// The least power for each half star above the first star.
constexpr std::array<float, 8> kStarBands = {55, 58, 61, 65, 69, 73, 78, 83};

// Defenders have no share of their own: they get what the other two leave after rounding down.
constexpr double kForwardsShare = 0.6;
constexpr double kMidfieldersShare = 0.35;

struct GoalShare {
  std::shared_ptr<FootballerData> footballer;
  int goals;
  float remainder;
};

// Appends an entry for each footballer in the position, with goals in proportion to Overall,
// rounded down, and the lost fraction kept. For 5 goals and Overalls of 80 and 60 the exact shares
// are 2.86 and 2.14, so both get 2 and one goal is left for DistributeGoals to place.
void ShareOut(const std::vector<std::shared_ptr<FootballerData>>& squad, FootballerPosition position, int goals,
              std::vector<GoalShare>& shares) {
  int strength = 0;
  for (const std::shared_ptr<FootballerData>& footballer : squad) {
    strength += footballer->Position == position ? footballer->Overall : 0;
  }
  for (const std::shared_ptr<FootballerData>& footballer : squad) {
    if (footballer->Position == position) {
      const float exact =
          strength > 0 ? static_cast<float>(footballer->Overall * goals) / static_cast<float>(strength) : 0;
      shares.push_back({footballer, FloorToInt(exact), exact - std::floor(exact)});
    }
  }
}

}  // namespace

// Remembers which club an image was last asked to show.
class ShownClub final : public Component {
 public:
  std::string teamId;
};
HG_REGISTER(ShownClub, Component)

void UniformData::Describe(Type<UniformData>& type) {
  type.Field("Color", &UniformData::Color).Field("Player", &UniformData::Player);
  type.Field("GoalKeeper", &UniformData::GoalKeeper);
}

void TeamVisualData::Describe(Type<TeamVisualData>& type) {
  type.Field("Color", &TeamVisualData::Color).Field("NumberColor", &TeamVisualData::NumberColor);
  type.Field("Uniform", &TeamVisualData::Uniform);
}

void TeamStatData::Describe(Type<TeamStatData>& type) {
  type.Field("OverallPower", &TeamStatData::OverallPower);
}

void TeamContractData::Describe(Type<TeamContractData>& type) {
  type.Field("BaseSalary", &TeamContractData::BaseSalary).Field("BaseBonus", &TeamContractData::BaseBonus);
  type.Field("SignOnFee", &TeamContractData::SignOnFee).Field("MatchBonus", &TeamContractData::MatchBonus);
  type.Field("ContractLength", &TeamContractData::ContractLength);
}

void TeamData::Describe(Type<TeamData>& type) {
  type.Field("Id", &TeamData::Id).Field("Name", &TeamData::Name).Field("LogoPath", &TeamData::LogoPath);
  type.Field("VisualData", &TeamData::VisualData).Field("StatData", &TeamData::StatData);
  type.Field("Coach", &TeamData::Coach).Field("ContractData", &TeamData::ContractData);
  type.Field("Players", &TeamData::Players);
}
HG_REGISTER(TeamData)

std::vector<std::shared_ptr<FootballerData>> TeamData::GetFootballerDatas() const {
  const FootballerTable& table = *FootballDatabase().FootballerTable;
  std::vector<std::shared_ptr<FootballerData>> squad;
  for (const auto& [number, id] : Players) {
    if (std::shared_ptr<FootballerData> footballer = table.Get(id)) {
      squad.push_back(std::move(footballer));
    }
  }
  return squad;
}

std::shared_ptr<FootballerData> TeamData::GetBestFootballer(FootballerPosition position) const {
  std::shared_ptr<FootballerData> best;
  for (const std::shared_ptr<FootballerData>& footballer : GetFootballerDatas()) {
    // Starting from 0 means that an Overall of 0 is not chosen. On a tie the earlier footballer in
    // Players stays, and a position nobody fills gives null.
    if (footballer->Position == position && footballer->Overall > (best ? best->Overall : 0)) {
      best = footballer;
    }
  }
  return best;
}

float TeamData::GetStarAmount() const {
  // Counts the bands at or below the power, so a power equal to a band has reached it: 65 reaches
  // four bands and gives 1 + 0.5 * 4 = 3 stars.
  const auto bandsReached = std::ranges::upper_bound(kStarBands, StatData.OverallPower) - kStarBands.begin();
  return 1 + 0.5f * static_cast<float>(bandsReached);
}

std::vector<TeamPlayerGoalPair> TeamData::DistributeGoals(int goals) const {
  const std::vector<std::shared_ptr<FootballerData>> squad = GetFootballerDatas();
  // With 11 goals, forwards get 6 (from 6.6), midfielders 3 (from 3.85) and defenders the
  // remaining 2.
  const int forwardGoals = FloorToInt(goals * kForwardsShare);
  const int midfielderGoals = FloorToInt(goals * kMidfieldersShare);
  std::vector<GoalShare> shares;
  ShareOut(squad, FootballerPosition::Forward, forwardGoals, shares);
  ShareOut(squad, FootballerPosition::Midfielder, midfielderGoals, shares);
  ShareOut(squad, FootballerPosition::Defender, goals - forwardGoals - midfielderGoals, shares);

  int distributed = 0;
  for (const GoalShare& share : shares) {
    distributed += share.goals;
  }
  // Goals lost to rounding, or meant for a position without footballers, go first to those with
  // the largest lost fraction. The stable sort keeps forwards ahead of midfielders and defenders
  // on equal fractions, and the modulo below starts another round when goals outnumber
  // footballers.
  std::ranges::stable_sort(shares, std::greater(), &GoalShare::remainder);
  for (std::size_t i = 0; distributed < goals && !shares.empty(); ++i, ++distributed) {
    ++shares[i % shares.size()].goals;
  }
  // Goals stay unassigned when the squad has no forward, midfielder or defender to take them.
  if (distributed != goals) {
    LogInfo("Total goals distributed: {0}, Expected: {1}", distributed, goals);
  }

  std::vector<TeamPlayerGoalPair> scorers;
  for (const GoalShare& share : shares) {
    if (share.goals > 0) {
      scorers.push_back({Id, share.footballer, share.goals});
    }
  }
  // Ordered by lost fraction, not by goals, so a ranking needs its own sort.
  return scorers;
}

// Without a logo path the copy shows the default logo, and its squad is empty.
std::shared_ptr<TeamData> TeamData::Clone() const {
  auto copy = std::make_shared<TeamData>();
  copy->Id = Id;
  copy->Name = Name;
  return copy;
}

void TeamData::GetLogo(const LogoCallback& onGet) const {
  _logo.Get(LogoPath, Use<DefaultSprites>().TeamLogoSprite, onGet);
}

void TeamData::SetLogoImage(Image* image) const {
  if (!image) {
    return;
  }
  const Handle<ShownClub> shown = image->Owner().GetOrAddComponent<ShownClub>();
  shown->teamId = Id;
  // The callback may run in a later frame, so it carries the club's id by value and the image by
  // Handle, and does not touch this record.
  GetLogo([target = Handle(image), shown, id = Id](std::shared_ptr<Sprite> logo) {
    if (target && shown && shown->teamId == id) {
      target->SetSprite(std::move(logo));
    }
  });
}

std::shared_ptr<Sprite> TeamData::GetUniformRGBMask(FootballerPosition position, int index) {
  if (!_masksLoaded) {
    LoadAllUniformRGBMasks();
  }
  const UniformData& uniform = VisualData.Uniform;
  const auto& masks = position == FootballerPosition::Goalkeeper ? uniform.GoalKeeperUniforms : uniform.PlayerUniforms;
  return masks.empty() ? nullptr : masks[static_cast<std::size_t>(index) % masks.size()];
}

void TeamData::LoadAllUniformRGBMasks() {
  // Set whatever the load finds, so that missing pictures are not searched for again at each
  // request.
  _masksLoaded = true;
  // A club wears the first of its set, so each starts the set somewhere else.
  std::vector<std::shared_ptr<Sprite>> patterns = LoadAll<Sprite>("TeamUniforms/Player");
  if (!patterns.empty()) {
    // The starting point is the sum of the name's characters modulo the number of patterns, so it
    // stays the same from run to run: "AB" gives 65 + 66 = 131, which with 10 patterns starts at
    // index 1.
    std::ranges::rotate(patterns,
                        patterns.begin() + std::accumulate(Name.begin(), Name.end(), 0U) % std::ssize(patterns));
  }
  VisualData.Uniform.SetPlayerUniforms(std::move(patterns));
  VisualData.Uniform.SetGoalKeeperUniforms(LoadAll<Sprite>("TeamUniforms/Goalkeeper"));
}

}  // namespace hg

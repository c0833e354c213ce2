/*
 * Describes an asset that holds when a training match takes place, how many hours it uses, a state
 * graph for it, and the relationship changes for staying away. It is data only: Describe ties each
 * member to its name in content, and the registration makes the type known as an Asset.
 */
#include "engine/assets/assets.h"
#include "engine/graph/state_graph.h"
#include "game/core/helpers/serializable_values.h"
#include "game/football/records/relationships.h"

namespace hg {

// The weekly training match and what missing it costs. Nothing reads it yet.
class TrainingMatchConfig final : public Asset {
 public:
  static void Describe(Type<TrainingMatchConfig>& type) {
    type.Field("TrainingHour", &TrainingMatchConfig::TrainingHour)
        .Field("TrainingDay", &TrainingMatchConfig::TrainingDay);
    type.Field("PassHours", &TrainingMatchConfig::PassHours);
    // The key is spelled like the member, and content has to use the same spelling.
    type.Field("TrainingMatchScheludeFsm", &TrainingMatchConfig::TrainingMatchScheludeFsm);
    type.Field("NotJoinFootballRelationshipChanges", &TrainingMatchConfig::NotJoinFootballRelationshipChanges);
  }

  UDateTime TrainingHour;
  DayOfWeek TrainingDay = DayOfWeek::Thursday;
  int PassHours = 4;
  std::shared_ptr<StateGraph> TrainingMatchScheludeFsm;
  std::vector<FootballRelationshipChangeReward> NotJoinFootballRelationshipChanges;
};
HG_REGISTER(TrainingMatchConfig, Asset)

}  // namespace hg

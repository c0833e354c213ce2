/*
 * Registers the station condition types and makes the failure text of the base condition a field
 * that content can set.
 */
#include "game/world/interaction/station_conditions.h"

#include "engine/reflect/type.h"

namespace hg {

HG_REGISTER(IStationCondition)

void BaseStationCondition::Describe(Type<BaseStationCondition>& type) {
  type.Field("conditionFailDescription", &BaseStationCondition::_conditionFailDescription);
}
HG_REGISTER(BaseStationCondition, IStationCondition)

}  // namespace hg

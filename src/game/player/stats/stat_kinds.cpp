/*
 * Registers the concrete stat kinds with the reflection system, each under a described base class,
 * and defines the saved field and display text of the kinds with their own value type. The
 * modified value is not among the described fields; Initialize fills it from the base value.
 */
#include "game/player/stats/stat_kinds.h"

#include "engine/base/text.h"
#include "engine/reflect/type.h"

namespace hg {

// The second name must be a base class of the first. Fields that the base describes, such as those
// of LimitedFloatStat, need no description here.
HG_REGISTER(AgilityStat, SkillStat)
HG_REGISTER(CharismaStat, SkillStat)
HG_REGISTER(DribblingStat, SkillStat)
HG_REGISTER(FitnessStat, SkillStat)
HG_REGISTER(FlirtyStat, SkillStat)
HG_REGISTER(MentalStat, SkillStat)
HG_REGISTER(PositioningStat, SkillStat)
HG_REGISTER(PowerStat, SkillStat)
HG_REGISTER(ShootingStat, SkillStat)
HG_REGISTER(StaminaStat, SkillStat)
HG_REGISTER(TechniqueStat, SkillStat)
HG_REGISTER(EnergyStat, LimitedFloatStat)
HG_REGISTER(HealthStat, LimitedFloatStat)
HG_REGISTER(HungerStat, LimitedFloatStat)
HG_REGISTER(HygieneStat, LimitedFloatStat)
HG_REGISTER(MoodStat, LimitedFloatStat)
HG_REGISTER(ToiletStat, LimitedFloatStat)
HG_REGISTER(SocialStat, LimitedFloatStat)
HG_REGISTER(MatchConditionStat, LimitedFloatStat)
HG_REGISTER(MatchEnergyStat, LimitedFloatStat)
HG_REGISTER(FameStat, LimitedFloatStat)
HG_REGISTER(MoneyStat, FloatStat)
HG_REGISTER(DiamondStat, FloatStat)
HG_REGISTER(TicketStat, FloatStat)
HG_REGISTER(NameStat, StringStat)
HG_REGISTER(NationalityStat, StringStat)
HG_REGISTER(LeagueStat, StringStat)
HG_REGISTER(TeamStat, StringStat)
HG_REGISTER(LocationStat, TextStat)
HG_REGISTER(InjuredStat, BoolStat)

void BirthDayStat::Describe(Type<BirthDayStat>& type) {
  type.Field("BaseValue", &BirthDayStat::_baseValue);
}
// The direct base is a template with no description of its own, so IStat is named as the base and
// the class describes BaseValue itself.
HG_REGISTER(BirthDayStat, IStat)

std::string BirthDayStat::ValueString() const {
  // Shows the modified value, so a date given to SetBaseValue appears after the next Initialize or
  // Reset.
  return _modifiedValue.ToString("dd MMM yyyy");
}

void OwnedHousesStat::Describe(Type<OwnedHousesStat>& type) {
  type.Field("BaseValue", &OwnedHousesStat::_baseValue);
}
HG_REGISTER(OwnedHousesStat, IStat)

std::string OwnedHousesStat::ValueString() const {
  // ListStat copies a new list to the modified value before raising events, so listeners already
  // get the new text.
  return Join(_modifiedValue, ", ");
}

void OwnedVehicleData::Describe(Type<OwnedVehicleData>& type) {
  type.Field("Guid", &OwnedVehicleData::Guid).Field("SlotId", &OwnedVehicleData::SlotId);
}

void OwnedVehiclesStat::Describe(Type<OwnedVehiclesStat>& type) {
  type.Field("BaseValue", &OwnedVehiclesStat::_baseValue);
}
HG_REGISTER(OwnedVehiclesStat, IStat)

std::string OwnedVehiclesStat::ValueString() const {
  // Only the count is shown: three vehicles give "3".
  return std::to_string(_modifiedValue.size());
}

}  // namespace hg

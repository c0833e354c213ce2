#pragma once

#include <string>
#include <vector>

#include "game/player/stats/experience.h"
#include "game/player/stats/stat.h"

// Every stat the player has. Starting values and limits are in "BaseStats/PlayerBaseStats".
namespace hg {

class AgilityStat final : public SkillStat {};
class CharismaStat final : public SkillStat {};
class DribblingStat final : public SkillStat {};
class FitnessStat final : public SkillStat {};
class FlirtyStat final : public SkillStat {};
class MentalStat final : public SkillStat {};
class PositioningStat final : public SkillStat {};
class PowerStat final : public SkillStat {};
class ShootingStat final : public SkillStat {};
class StaminaStat final : public SkillStat {};
class TechniqueStat final : public SkillStat {};

// Needs: full is good.
class EnergyStat final : public LimitedFloatStat {};
class HealthStat final : public LimitedFloatStat {};
class HungerStat final : public LimitedFloatStat {};
class HygieneStat final : public LimitedFloatStat {};
class MoodStat final : public LimitedFloatStat {};
class ToiletStat final : public LimitedFloatStat {};
// Multiplies every relationship gain.
class SocialStat final : public LimitedFloatStat {};

class MatchConditionStat final : public LimitedFloatStat {};
class MatchEnergyStat final : public LimitedFloatStat {};
class FameStat final : public LimitedFloatStat {};

// Currencies have no limits: a balance can be negative.
class MoneyStat final : public FloatStat {};
class DiamondStat final : public FloatStat {};
class TicketStat final : public FloatStat {};

class NameStat final : public StringStat {};
// The name of a CountryCode.
class NationalityStat final : public StringStat {};
class LeagueStat final : public StringStat {};
class TeamStat final : public StringStat {};
// A map term such as "UI/Map/Stadium". Read its base value: the modified one is that of the last load.
class LocationStat final : public TextStat {};

// Call Reset after SetBaseValue to see the change in the modified value.
class InjuredStat final : public BoolStat {};

class BirthDayStat final : public StatBase<UDateTime> {
 public:
  static void Describe(Type<BirthDayStat>& type);

  std::string ValueString() const override;
};

// A list whose modified value is always its base value.
template <class Item>
class ListStat : public StatBase<std::vector<Item>> {
 public:
  void SetBaseValue(std::vector<Item> items) override {
    this->_modifiedValue = items;
    StatBase<std::vector<Item>>::SetBaseValue(std::move(items));
  }
};

class OwnedHousesStat final : public ListStat<std::string> {
 public:
  static void Describe(Type<OwnedHousesStat>& type);

  std::string ValueString() const override;
};

struct OwnedVehicleData {
  static void Describe(Type<OwnedVehicleData>& type);

  SerializableGuid Guid;
  std::string SlotId;
};

class OwnedVehiclesStat final : public ListStat<OwnedVehicleData> {
 public:
  static void Describe(Type<OwnedVehiclesStat>& type);

  std::string ValueString() const override;
};

}  // namespace hg

/*
 * Keeps what the player wears in step with the player's effects: an item that enters a group has
 * its effects applied, and one that leaves has them removed. The groups live in a saved record,
 * which the manager loads, or builds and registers for a new career. Effects are looked up through
 * IWearableItems, so that service must exist before items are added or removed.
 */
#include "game/player/equipment.h"

#include <algorithm>

#include "engine/reflect/type.h"
#include "game/core/data/data_manager.h"
#include "game/player/effects/effect.h"
#include "game/player/player_system.h"

namespace hg {
namespace {

const IEffectHolder* EffectsOf(SerializableGuid item) {
  return Service<IWearableItems>()->EffectsOf(item);
}

void RemoveEffectsOf(SerializableGuid item) {
  if (const IEffectHolder* holder = EffectsOf(item)) {
    holder->RemoveEffects(PlayerEffectController());
  }
}

}  // namespace

void IEquipmentGroup::Describe(Type<IEquipmentGroup>& type) {
  type.Field("Name", &IEquipmentGroup::Name).Field("MaxEquipCount", &IEquipmentGroup::MaxEquipCount);
  type.Field("EquipIdList", &IEquipmentGroup::EquipIdList);
}
HG_REGISTER(IEquipmentGroup)
HG_REGISTER(ShoesEquipmentGroup, IEquipmentGroup)
HG_REGISTER(VehicleEquipmentGroup, IEquipmentGroup)
HG_REGISTER(GoalCelebrationEquipmentGroup, IEquipmentGroup)

bool IEquipmentGroup::TryAdd(SerializableGuid item) {
  // Tested before anything changes, so a refused item touches neither the list nor the effects.
  // With room for 1, a second pair of shoes is refused until the first is removed.
  if (std::ssize(EquipIdList) >= MaxEquipCount) {
    return false;
  }
  EquipIdList.push_back(item);
  if (const IEffectHolder* holder = EffectsOf(item)) {
    holder->ApplyEffects(PlayerEffectController());
  }
  return true;
}

// Erases the first matching entry only, and takes the effects off whether or not the item was
// listed.
void IEquipmentGroup::Remove(SerializableGuid item) {
  if (const auto found = std::ranges::find(EquipIdList, item); found != EquipIdList.end()) {
    EquipIdList.erase(found);
  }
  RemoveEffectsOf(item);
}

bool IEquipmentGroup::Contains(SerializableGuid item) const {
  return std::ranges::find(EquipIdList, item) != EquipIdList.end();
}

void IEquipmentGroup::Clear() {
  // The effects go first, while the list still names the items.
  std::ranges::for_each(EquipIdList, RemoveEffectsOf);
  EquipIdList.clear();
}

void PlayerEquipments::Describe(Type<PlayerEquipments>& type) {
  type.Field("Equipments", &PlayerEquipments::_equipments);
}
HG_REGISTER(PlayerEquipments, BaseAbstractData)

// The effects of what a saved career wears come back with its other effects.
void PlayerEquipmentManager::Initialize() {
  _record = Service<IDataManager>()->GetData<PlayerEquipments>(RootIDs::kInGameGeneralData);
  if (!_record) {
    EquipNewCareer();
    return;
  }
  // Adds only a group that is missing, since replacing an existing one would lose its items. The
  // vehicle group needs no such step: TryAddEquipment creates it on demand.
  if (!GetEquipmentGroup<ShoesEquipmentGroup>()) {
    AddOrUpdateEquipmentGroup(std::make_shared<ShoesEquipmentGroup>());
  }
  if (!GetEquipmentGroup<GoalCelebrationEquipmentGroup>()) {
    AddOrUpdateEquipmentGroup(std::make_shared<GoalCelebrationEquipmentGroup>());
  }
}

void PlayerEquipmentManager::EquipNewCareer() {
  _record = std::make_shared<PlayerEquipments>();
  _record->AddOrUpdatePoseGroup(std::make_shared<ShoesEquipmentGroup>());
  Service<IWearableItems>()->EquipFirstItems(*_record);
  // Registered last, so the record already holds its first items when it is handed over.
  _record->RegisterSelf();
}

}  // namespace hg

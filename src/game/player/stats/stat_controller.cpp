/*
 * Ties the provider's stat list to the rest of the game. Stats are initialised and subscribed to
 * when they enter the list, and a base value change reported by one of them is passed on as
 * OnStatsUpdated. Modifiers reach their stat through the same lookup by exact type that callers
 * use. The list stays with the provider, so Dispose only resets the stats and ends the
 * subscriptions.
 */
#include "game/player/stats/stat_controller.h"

#include "game/core/platform.h"
#include "game/player/stats/stat_kinds.h"

namespace hg {
namespace {

// The platform item for a player who is both fully charming and fully flirty.
constexpr int kCharmerPlatformItem = 109;
constexpr float kCharmerLevel = 100;

}  // namespace

StatController::StatController(std::shared_ptr<IStatProvider> provider) : _provider(std::move(provider)) {
  for (const std::shared_ptr<IStat>& stat : _provider->Stats()) {
    Adopt(*stat);
  }
}

void StatController::Adopt(IStat& stat) {
  // Initialising comes before subscribing, so an event raised by it would not reach this
  // controller.
  stat.Initialize();
  stat.OnBaseValueChanged.Subscribe(this, &StatController::OnBaseValueChanged);
}

void StatController::OnBaseValueChanged(IStat& stat) {
  OnStatsUpdated.Raise();
  if (!dynamic_cast<FlirtyStat*>(&stat) && !dynamic_cast<CharismaStat*>(&stat)) {
    return;
  }
  const Handle<FlirtyStat> flirty = GetStat<FlirtyStat>();
  const Handle<CharismaStat> charisma = GetStat<CharismaStat>();
  // With flirty at 100, charisma going from 99 to 100 requests the item. Base values count here,
  // so a modifier cannot earn it.
  if (flirty && charisma && flirty->BaseValue() >= kCharmerLevel && charisma->BaseValue() >= kCharmerLevel) {
    PlatformHandler::DropLootAndRefreshInventory(kCharmerPlatformItem).Forget();
  }
}

Handle<IStat> StatController::GetStat(const SerializableType& type) const {
  for (const std::shared_ptr<IStat>& stat : _provider->Stats()) {
    const IStat& candidate = *stat;
    // typeid on a reference gives the dynamic type, so asking for a base class such as FloatStat
    // does not find a MoneyStat, unlike the template lookup.
    if (type && typeid(candidate) == type.GetType()->Id()) {
      return stat.get();
    }
  }
  return nullptr;
}

Handle<IStat> StatController::GetStatByName(std::string_view typeName) const {
  return GetStat(TypeInfo::Find(typeName));
}

Handle<IStat> StatController::AddStat(const SerializableType& type) {
  const std::shared_ptr<IStat> stat = type && !GetStat(type) ? CreateAs<IStat>(*type.GetType()) : nullptr;
  if (stat) {
    // The stat is in the list before the event goes out, so listeners can already look it up.
    _provider->Stats().push_back(stat);
    Adopt(*stat);
    OnStatsUpdated.Raise();
  }
  return stat.get();
}

Handle<IStat> StatController::GetOrAddStat(const SerializableType& type) {
  const Handle<IStat> found = GetStat(type);
  return found ? found : AddStat(type);
}

void StatController::AddModifier(const std::shared_ptr<IModifier>& modifier) {
  // A null modifier, or one for a kind that is not in the list, is dropped silently.
  if (const Handle<IStat> stat = modifier ? GetStat(modifier->StatType) : nullptr) {
    stat->AddModifier(modifier);
  }
}

void StatController::RemoveModifier(const std::shared_ptr<IModifier>& modifier) {
  if (const Handle<IStat> stat = modifier ? GetStat(modifier->StatType) : nullptr) {
    stat->RemoveModifier(modifier);
  }
}

void StatController::Dispose() {
  for (const std::shared_ptr<IStat>& stat : _provider->Stats()) {
    stat->Reset();
    stat->OnBaseValueChanged.Unsubscribe(this);
  }
}

}  // namespace hg

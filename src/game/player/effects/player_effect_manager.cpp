/*
 * Ties the player's effects to a saved record. The constructor loads or creates the record, gives
 * its effects to the effect controller, and then writes the controller's list back on each update
 * it reports. The watcher for low stats is created last, when the saved effects are back in place,
 * and is dropped after the controller has been disposed.
 */
#include "game/player/effects/player_effect_manager.h"

#include "engine/reflect/type.h"
#include "game/core/data/data_manager.h"
#include "game/player/effects/low_stat_effects.h"
#include "game/player/stats/player_stat_manager.h"

namespace hg {

class PlayerEffects final : public BaseAbstractData {
 public:
  static void Describe(Type<PlayerEffects>& type) {
    type.Field("Effects", &PlayerEffects::Effects);
    type.Property("Id", [](const PlayerEffects&) { return std::string("PlayerEffects"); });
  }

  std::string RootID() const override { return RootIDs::kInGameGeneralData; }

  EffectList Effects;
};
HG_REGISTER(PlayerEffects, BaseAbstractData)

PlayerEffectManager::PlayerEffectManager(PlayerStatManager& statManager)
    : _effectController(statManager.StatController()) {
  const std::shared_ptr<PlayerEffects> record = Service<IDataManager>()->GetOrCreateData<PlayerEffects>();
  _effectController.Initialize(record->Effects);
  // Needs the restored effects: it asks the controller which ids are active and resets the start
  // dates of the others.
  DateDependentModifierEffect::ForgetInactiveDates(_effectController);

  _effectController.OnEffectsUpdated.Subscribe(this, [this, record] {
    record->Effects = _effectController.Effects();
    // Filters the record's own list, so an effect that is not saveable stays active in the
    // controller.
    std::erase_if(record->Effects, [](const auto& effect) { return !effect->IsSaveable; });
    record->UpdateSelf();
  });
  _lowStatEffectController = std::make_unique<LowStatEffectController>(statManager.StatController(), _effectController);
}

PlayerEffectManager::~PlayerEffectManager() = default;

void PlayerEffectManager::Dispose() {
  _effectController.Dispose();
  _lowStatEffectController.reset();
}

}  // namespace hg

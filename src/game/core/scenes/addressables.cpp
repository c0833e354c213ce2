/*
 * Manages assets in two ways: by label, in one shared map, and singly, through lazy objects that
 * load on request and can unload when idle. A lazy object's countdown runs only once it is warmed
 * up and while its owner calls Tick; each finished request starts the count again.
 */
#include "game/core/scenes/addressables.h"

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace hg {
namespace {

struct LoadedLabels {
  std::map<std::string, AssetLoad> loads;
};

// Keeps the sprites of a label loaded for as long as it exists.
class AddressableDataLoader final : public Component {
 public:
  static void Describe(Type<AddressableDataLoader>& type) {
    type.Field("labelKey", &AddressableDataLoader::_labelKey).Shorthand();
  }

 private:
  void OnCreate() override { AddressableManager::Load<Sprite>(_labelKey).Forget(); }
  void OnDestroy() override { AddressableManager::Release(_labelKey); }

  std::string _labelKey;
};
HG_REGISTER(AddressableDataLoader, Component)

}  // namespace

Task<bool> AddressableManager::Load(std::string labelKey, const TypeInfo* type) {
  const AssetLoad load = AssetLoad::ByLabel(labelKey, *type);
  // Stored before the wait, so that Release can already find a load that is still running.
  Use<LoadedLabels>().loads[labelKey] = load;
  co_await load.Done();
  co_return !load.Results().empty();
}

std::vector<std::shared_ptr<Asset>> AddressableManager::AssetsOf(const std::string& labelKey) {
  const auto& loads = Use<LoadedLabels>().loads;
  const auto found = loads.find(labelKey);
  return found == loads.end() ? std::vector<std::shared_ptr<Asset>>() : found->second.Results();
}

bool AddressableManager::Release(const std::string& labelKey) {
  auto& loads = Use<LoadedLabels>().loads;
  const auto found = loads.find(labelKey);
  if (found != loads.end()) {
    found->second.Release();
  }
  // The entry stays in the map, so a label loaded once gives true on later calls too.
  return found != loads.end();
}

ILazyObject::ILazyObject(std::string address, const TypeInfo& type, std::string objectId, bool isTickable,
                         int tickDuration)
    : _address(std::move(address)),
      _type(type),
      _objectId(std::move(objectId)),
      _isTickable(isTickable),
      _tickDuration(tickDuration) {}

Task<std::shared_ptr<Asset>> ILazyObject::Request() {
  if (_address.empty()) {
    Fail("No valid asset reference provided");
  }
  const bool isFresh = !_load.IsValid();
  if (isFresh) {
    _load = AssetLoad::ByAddress(_address, _type);
  }
  // A copy, because Unload may empty _load during the wait. Requests that overlap share one load,
  // and just the one that began it raises OnLoaded.
  const AssetLoad load = _load;
  co_await load.Done();
  Use();
  if (isFresh) {
    OnLoaded.Raise();
  }
  co_return load.Result<Asset>();
}

Task<> ILazyObject::Warmup() {
  if (!_isWarmedUp) {
    co_await Request();
    // Set after the load is done, so that Tick does not count down during a first load.
    _isWarmedUp = true;
  }
}

void ILazyObject::Tick() {
  // With a duration of 60, the sixtieth tick after the last use brings the counter to 0 and
  // unloads. With a duration of 0 the second test fails, so ticks do not unload it.
  if (_isWarmedUp && _ticksRemaining > 0 && --_ticksRemaining == 0) {
    Unload();
  }
}

void ILazyObject::Unload() {
  std::exchange(_load, {}).Release();
  _isWarmedUp = false;
}

}  // namespace hg

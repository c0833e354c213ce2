#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/assets.h"

namespace hg {

// Keeps every asset of a label loaded until the label is released.
class AddressableManager {
 public:
  // True when the label holds at least one T.
  template <class T>
  static Task<bool> Load(std::string labelKey) {
    return Load(std::move(labelKey), &TypeOf<T>());
  }

  // In the order they were loaded.
  template <class T>
  static std::vector<std::shared_ptr<T>> GetData(const std::string& labelKey) {
    std::vector<std::shared_ptr<T>> matching;
    for (const std::shared_ptr<Asset>& asset : AssetsOf(labelKey)) {
      if (std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(asset)) {
        matching.push_back(std::move(typed));
      }
    }
    return matching;
  }

  // False for a label that was never loaded.
  static bool Release(const std::string& labelKey);

 private:
  static Task<bool> Load(std::string labelKey, const TypeInfo* type);
  static std::vector<std::shared_ptr<Asset>> AssetsOf(const std::string& labelKey);
};

// An asset that is loaded at the first request, which later ones share. Once warmed up it unloads itself after
// `tickDuration` ticks without a use.
class ILazyObject : public Object {
 public:
  static constexpr int kDefaultTicks = 60;

  Task<> Warmup();
  void Use() { _ticksRemaining = _tickDuration; }
  void Tick();
  void Unload();

  bool IsBeingLoaded() const { return _load.IsValid() && !_load.Done().IsDone(); }
  // Whether its owner should tick it, and the key it is kept under.
  bool IsTickable() const { return _isTickable; }
  const std::string& ObjectId() const { return _objectId; }

  // After a fresh load.
  Event<> OnLoaded;

 protected:
  ILazyObject(std::string address, const TypeInfo& type, std::string objectId, bool isTickable, int tickDuration);
  Task<std::shared_ptr<Asset>> Request();

 private:
  std::string _address;
  const TypeInfo& _type;
  std::string _objectId;
  bool _isTickable;
  int _tickDuration;

  AssetLoad _load;
  int _ticksRemaining = 0;
  bool _isWarmedUp = false;
};

template <class T>
class LazyObject final : public ILazyObject {
 public:
  LazyObject(std::string address, std::string lazyObjectID, bool isTickable, int tickDuration = kDefaultTicks)
      : ILazyObject(std::move(address), TypeOf<T>(), std::move(lazyObjectID), isTickable, tickDuration) {}

  // Null when there is no such asset.
  Task<std::shared_ptr<T>> GetAssetAsync() { co_return std::dynamic_pointer_cast<T>(co_await Request()); }
};

}  // namespace hg

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/reflect/type.h"
#include "game/core/data/records.h"
#include "game/core/helpers/serializable_values.h"

namespace hg {

class IEffectHolder;

// The items equipped for one purpose, oldest first. An item's effects apply while it is here.
class IEquipmentGroup {
 public:
  static void Describe(Type<IEquipmentGroup>& type);

  virtual ~IEquipmentGroup() = default;
  // False when the group is full: nothing is displaced.
  bool TryAdd(SerializableGuid item);
  void Remove(SerializableGuid item);
  void Clear();
  bool Contains(SerializableGuid item) const;

  std::string Name;
  int MaxEquipCount = 0;
  std::vector<SerializableGuid> EquipIdList;

 protected:
  IEquipmentGroup(std::string groupName, int capacity) : Name(std::move(groupName)), MaxEquipCount(capacity) {}
};

class ShoesEquipmentGroup final : public IEquipmentGroup {
 public:
  ShoesEquipmentGroup() : IEquipmentGroup("Shoes", 1) {}
};

class VehicleEquipmentGroup final : public IEquipmentGroup {
 public:
  VehicleEquipmentGroup() : IEquipmentGroup("Vehicles", 1) {}
};

class GoalCelebrationEquipmentGroup final : public IEquipmentGroup {
 public:
  GoalCelebrationEquipmentGroup() : IEquipmentGroup("GoalCelebration", 3) {}
};

// The saved groups, each under its class name.
class PlayerEquipments final : public BaseAbstractData {
 public:
  static void Describe(Type<PlayerEquipments>& type);
  std::string RootID() const override { return RootIDs::kInGameGeneralData; }

  // Null when the career has no such group.
  template <class T>
  std::shared_ptr<T> GetEquipmentGroup() const {
    const std::shared_ptr<IEquipmentGroup>* group = _equipments.Find(TypeOf<T>().Name());
    return group ? std::dynamic_pointer_cast<T>(*group) : nullptr;
  }
  template <class T>
  void AddOrUpdatePoseGroup(std::shared_ptr<T> group) {
    _equipments[TypeOf<T>().Name()] = std::move(group);
  }
  template <class T>
  void RemovePoseGroup() {
    _equipments.erase(TypeOf<T>().Name());
  }

  // Creates the group when it is missing.
  template <class T>
  bool TryAddEquipment(SerializableGuid item) {
    if (!GetEquipmentGroup<T>()) {
      AddOrUpdatePoseGroup(std::make_shared<T>());
    }
    return GetEquipmentGroup<T>()->TryAdd(item);
  }

 private:
  OrderedMap<std::string, std::shared_ptr<IEquipmentGroup>> _equipments;
};

// What the equipment needs of the items it holds, which the economy keeps.
class IWearableItems {
 public:
  virtual ~IWearableItems() = default;
  // What the item brings while it is worn; null for an unknown item or one that brings nothing.
  virtual const IEffectHolder* EffectsOf(SerializableGuid item) const = 0;
  // Gives a new career its first items, and puts what the player owns in the groups where it fits.
  virtual void EquipFirstItems(PlayerEquipments& record) const = 0;
};

class PlayerEquipmentManager {
 public:
  // Loads the career's equipment. A new career gets its first celebrations and cars, and equips what fits.
  void Initialize();

  template <class T>
  std::shared_ptr<T> GetEquipmentGroup() const {
    return _record->GetEquipmentGroup<T>();
  }
  template <class T>
  bool TryAddEquipment(SerializableGuid item) {
    const bool added = _record->TryAddEquipment<T>(item);
    OnEquipmentChanged.Raise();
    return added;
  }
  template <class T>
  void RemoveEquipment(SerializableGuid item) {
    if (const std::shared_ptr<T> group = GetEquipmentGroup<T>()) {
      group->Remove(item);
    }
    OnEquipmentChanged.Raise();
  }
  template <class T>
  void ClearEquipments() {
    if (const std::shared_ptr<T> group = GetEquipmentGroup<T>()) {
      group->Clear();
    }
    OnEquipmentChanged.Raise();
  }
  template <class T>
  void AddOrUpdateEquipmentGroup(std::shared_ptr<T> group) {
    _record->AddOrUpdatePoseGroup(std::move(group));
    OnEquipmentChanged.Raise();
  }
  template <class T>
  void RemoveEquipmentGroup() {
    _record->RemovePoseGroup<T>();
  }

  Event<> OnEquipmentChanged;

 private:
  void EquipNewCareer();

  std::shared_ptr<PlayerEquipments> _record;
};

}  // namespace hg

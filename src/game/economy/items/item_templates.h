#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/component.h"
#include "game/core/helpers/serializable_values.h"
#include "game/player/effects/effect.h"

namespace hg {

class AnimationClip;
class IInventoryComponent;

struct ItemUseArgs {
  Handle<Object> User;
  SerializableGuid Guid;
};

// What belongs to one catalogue item. The catalogue sets the GUID when it loads.
class IItem {
 public:
  virtual ~IItem() = default;

  SerializableGuid Guid() const { return _guid; }
  void SetGuid(SerializableGuid guid) { _guid = guid; }

 protected:
  SerializableGuid _guid;
};

// The behaviour of an item that is used from the inventory.
class VirtualItemTemplate : public Asset, public IItem {
 public:
  void Use(Object* user, IInventoryComponent& inventory);

  Event<const ItemUseArgs&> Used;

 protected:
  virtual void OnUse(Object* /*user*/, IInventoryComponent& /*inventory*/) {}
};

// Each use takes one unit out of the stash.
class ConsumableVirtualItemTemplate : public VirtualItemTemplate {
 protected:
  void OnUse(Object* user, IInventoryComponent& inventory) override;
  virtual void OnConsumed(Object* user) = 0;
};

// Food and drink. The hunger and energy points are added; the toilet points are taken away.
class AmplifierConsumableVirtualItem final : public ConsumableVirtualItemTemplate {
 public:
  static void Describe(Type<AmplifierConsumableVirtualItem>& type);

  float HungerPoint = 0;
  float EnergyPoint = 0;
  float ToiletPoint = 0;
  EffectList Effects;

 private:
  void OnConsumed(Object* user) override;
};

// A goal celebration or a pose.
class PoseItem final : public VirtualItemTemplate {
 public:
  static void Describe(Type<PoseItem>& type);

  std::shared_ptr<hg::AnimationClip> AnimationClip;
};

struct ShoeLogo {
  static void Describe(Type<ShoeLogo>& type);

  std::shared_ptr<Sprite> RepresentativeSprite;
  Handle<GameObject> Logo;
};

// The choices that one part of a boot offers, and its defaults.
struct ShoesMeshPartColors {
  static void Describe(Type<ShoesMeshPartColors>& type);

  std::string ColorName;
  std::string ShaderPropertyName;
  int BaseColorIdx = 0;
  std::vector<Color> Colors;
  bool HasTexture = false;
  int BaseTextureIdx = 0;
  std::vector<int> PlatformTextureIds;
  bool HasLogo = false;
  int BaseLogoIdx = 0;
  std::vector<ShoeLogo> Logos;
  int BaseLogoColorIdx = 0;
  std::vector<Color> LogoColors;
};

struct ShoesItemCutomizeData {
  static void Describe(Type<ShoesItemCutomizeData>& type);

  std::string ShoePartName;
  ShoesMeshPartColors MeshPartColor;
};

// A pair of boots, whose effects apply while they are worn.
class ShoesItem final : public VirtualItemTemplate, public IEffectHolder {
 public:
  static void Describe(Type<ShoesItem>& type);

  const EffectList& Effects() const override { return _effects; }
  // Null for a part that these boots do not have.
  const ShoesMeshPartColors* GetShoePartDataByName(const std::string& shoePartName) const;

  Handle<GameObject> ShoesPrefab;
  std::vector<hg::ShoesItemCutomizeData> ShoesItemCutomizeData;

 private:
  EffectList _effects;
};

// The behaviour of an item that stands in a scene.
class WorldItemTemplate : public Component, public IItem {
 public:
  static void Describe(Type<WorldItemTemplate>& type);

  // Tells one placed copy from another.
  SerializableGuid InstanceId() const { return _instanceId; }
  void SetInstanceId(SerializableGuid instanceId) { _instanceId = instanceId; }

  virtual void UseOnInventory(Object* user, IInventoryComponent& inventory) = 0;
  virtual void UseOnWorld(Object* user) = 0;
  // Takes this copy out of the world.
  virtual void Dispose() = 0;

 private:
  SerializableGuid _instanceId;
};

// A world template that holds two pictures of its item, the found one and the one shown until he finds it: a
// collectable card. The collections show them.
class ICollectablePictures {
 public:
  virtual ~ICollectablePictures() = default;
  virtual const std::shared_ptr<Sprite>& UnlockedSprite() const = 0;
  virtual const std::shared_ptr<Sprite>& LockedSprite() const = 0;
};

}  // namespace hg

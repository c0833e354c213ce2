/*
 * Describes the item templates to the reflection system and carries out the use of items from the
 * inventory. Use is the single entry point: it calls the virtual OnUse, then raises Used. A
 * consumable's OnUse takes one unit out of the inventory and goes on to OnConsumed only if that
 * succeeded, and food and drink then change the player's stats and effects. Poses and boots add no
 * OnUse, so using one does nothing here beyond raising the event.
 */
#include "game/economy/items/item_templates.h"

#include <algorithm>

#include "engine/animation/animation_clip.h"
#include "engine/assets/assets.h"
#include "engine/render/sprite.h"
#include "game/economy/items/inventory.h"
#include "game/economy/items/vehicle.h"
#include "game/player/player_system.h"

namespace hg {

HG_REGISTER(VirtualItemTemplate, Asset)

void VirtualItemTemplate::Use(Object* user, IInventoryComponent& inventory) {
  OnUse(user, inventory);
  // Raised after OnUse, so listeners see the stats and the inventory as the use left them. OnUse
  // returns nothing, so the event does not tell whether a unit was taken.
  Used.Raise({user, Guid()});
}

HG_REGISTER(ConsumableVirtualItemTemplate, VirtualItemTemplate)

void ConsumableVirtualItemTemplate::OnUse(Object* user, IInventoryComponent& inventory) {
  // The unit must go first: when Remove reports false, OnConsumed is skipped and the player gains
  // nothing.
  if (inventory.Remove(Guid())) {
    OnConsumed(user);
  }
}

void AmplifierConsumableVirtualItem::Describe(Type<AmplifierConsumableVirtualItem>& type) {
  using Self = AmplifierConsumableVirtualItem;
  type.Field("hungerPoint", &Self::HungerPoint).Field("energyPoint", &Self::EnergyPoint);
  type.Field("toiletPoint", &Self::ToiletPoint).Field("effects", &Self::Effects);
}
HG_REGISTER(AmplifierConsumableVirtualItem, ConsumableVirtualItemTemplate)

void AmplifierConsumableVirtualItem::OnConsumed(Object* /*user*/) {
  PlayerStat<HungerStat>().AddValue(HungerPoint);
  // The sign is turned here, so the data holds a positive number: ToiletPoint 5 lowers the stat by
  // 5.
  PlayerStat<ToiletStat>().AddValue(-ToiletPoint);
  PlayerStat<EnergyStat>().AddValue(EnergyPoint);
  for (const std::shared_ptr<EffectBase>& effect : Effects) {
    // The template's effects are shared by every use of the item, so each use adds its own copy.
    // The list must hold no null entry.
    PlayerEffectController().AddEffect(effect->Copy());
  }
}

void PoseItem::Describe(Type<PoseItem>& type) {
  type.Field("animationClip", &PoseItem::AnimationClip);
}
HG_REGISTER(PoseItem, VirtualItemTemplate)

void ShoeLogo::Describe(Type<ShoeLogo>& type) {
  type.Field("representativeSprite", &ShoeLogo::RepresentativeSprite).Field("logo", &ShoeLogo::Logo);
}

void ShoesMeshPartColors::Describe(Type<ShoesMeshPartColors>& type) {
  using Self = ShoesMeshPartColors;
  // Each base index is a position in the list described with it, not an id. With
  // platformTextureIds {7, 9} and baseTextureIdx 1, the default texture is the platform item with
  // id 9.
  type.Field("colorName", &Self::ColorName).Field("shaderPropertyName", &Self::ShaderPropertyName);
  type.Field("baseColorIdx", &Self::BaseColorIdx).Field("colors", &Self::Colors);
  type.Field("hasTexture", &Self::HasTexture).Field("baseTextureIdx", &Self::BaseTextureIdx);
  type.Field("platformTextureIds", &Self::PlatformTextureIds);
  type.Field("hasLogo", &Self::HasLogo).Field("baseLogoIdx", &Self::BaseLogoIdx).Field("logos", &Self::Logos);
  type.Field("baseLogoColorIdx", &Self::BaseLogoColorIdx).Field("logoColors", &Self::LogoColors);
}

void ShoesItemCutomizeData::Describe(Type<ShoesItemCutomizeData>& type) {
  type.Field("shoePartName", &ShoesItemCutomizeData::ShoePartName);
  type.Field("meshPartColor", &ShoesItemCutomizeData::MeshPartColor);
}

void ShoesItem::Describe(Type<ShoesItem>& type) {
  type.Field("shoesPrefab", &ShoesItem::ShoesPrefab).Field("shoesItemCutomizeData", &ShoesItem::ShoesItemCutomizeData);
  type.Field("effects", &ShoesItem::_effects);
}
HG_REGISTER(ShoesItem, VirtualItemTemplate)

const ShoesMeshPartColors* ShoesItem::GetShoePartDataByName(const std::string& shoePartName) const {
  // The first entry with the name wins. The struct needs the hg:: prefix because the member of the
  // same name hides it inside this class. The returned pointer leads into the vector, so it lasts
  // only while the vector is left unchanged.
  const auto found = std::ranges::find(ShoesItemCutomizeData, shoePartName, &hg::ShoesItemCutomizeData::ShoePartName);
  return found == ShoesItemCutomizeData.end() ? nullptr : &found->MeshPartColor;
}

void WorldItemTemplate::Describe(Type<WorldItemTemplate>& type) {
  // The instance id is not described: it belongs to one placed copy and is set through
  // SetInstanceId.
  type.Field("guid", &WorldItemTemplate::_guid);
}
HG_REGISTER(WorldItemTemplate, Component)

void Vehicle::Describe(Type<Vehicle>& type) {
  type.Field("speed", &Vehicle::Speed).Field("fuelConsumption", &Vehicle::FuelConsumption);
}
HG_REGISTER(Vehicle, WorldItemTemplate)

void VehicleData::Describe(Type<VehicleData>& type) {
  type.Field("guid", &VehicleData::Guid).Field("speed", &VehicleData::Speed);
  type.Field("fuelConsumption", &VehicleData::FuelConsumption);
}
HG_REGISTER(VehicleData, Asset)
HG_REGISTER(VehicleContainer, Asset)

}  // namespace hg

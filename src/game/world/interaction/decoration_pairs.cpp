/*
 * Keeps an interactable out of use until the item slot paired with it reports a placed item.
 * ConstructSystem starts each pair as unplaced and subscribes the interactable to its slot, so
 * that later ItemPlaced events drive its tag. EditToggle puts a second, independent lock on the
 * same pairs, and IsBoughtChecker keeps the same placed state for a menu choice.
 */
#include "game/world/interaction/decoration_pairs.h"

#include "engine/reflect/type.h"

namespace hg {

void ItemPlacedEventArgs::Describe(Type<ItemPlacedEventArgs>& type) {
  type.Field("Guid", &ItemPlacedEventArgs::Guid).Field("IsPlaced", &ItemPlacedEventArgs::IsPlaced);
  type.Field("ItemName", &ItemPlacedEventArgs::ItemName);
}

void InteractionDecorationPair::Describe(Type<InteractionDecorationPair>& type) {
  type.Field("interacable", &InteractionDecorationPair::interacable);
  type.Field("placementComponent", &InteractionDecorationPair::placementComponent);
}

void InteractionDecorationPairController::Describe(Type<InteractionDecorationPairController>& type) {
  type.Field("interactionDecorationPairs", &InteractionDecorationPairController::_interactionDecorationPairs);
  type.Method("EditToggle", &InteractionDecorationPairController::EditToggle);
}
HG_REGISTER(InteractionDecorationPairController, Component)

void InteractionDecorationPairController::ConstructSystem() {
  for (const auto& [interactable, placement] : _interactionDecorationPairs) {
    // An interactable counts as placed by default, so without this it could be used before the
    // slot has raised anything.
    interactable->Unplaced();
    placement->ItemPlaced.Subscribe(interactable.Get(), &InteracableBase::DecorationPlaceBridge);
  }
}

void InteractionDecorationPairController::EditToggle(bool isEdit) {
  for (const InteractionDecorationPair& pair : _interactionDecorationPairs) {
    // Kept apart from the placed state, so that leaving edit mode does not bring back an
    // interactable whose item is missing.
    pair.interacable->SetEditModeLock(isEdit);
  }
}

void IsBoughtChecker::Describe(Type<IsBoughtChecker>& type) {
  type.Field("isPlaced", &IsBoughtChecker::_isPlaced);
  type.Method("DecorationPlaceBridge", &IsBoughtChecker::DecorationPlaceBridge);
}
HG_REGISTER(IsBoughtChecker, Component, ICheckInteractionOn)

}  // namespace hg

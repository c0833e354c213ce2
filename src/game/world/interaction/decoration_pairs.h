#pragma once

#include <vector>

#include "game/world/interaction/interactable.h"
#include "game/world/setup/game_world.h"

// Ties interactions to furniture that has to be bought and placed first, as the flat's sofa is.
namespace hg {

// A slot for a decoration item.
class IItemPlacement {
 public:
  virtual ~IItemPlacement() = default;

  ItemPlacedEvent ItemPlaced;
};

struct InteractionDecorationPair {
  static void Describe(Type<InteractionDecorationPair>& type);

  Handle<InteracableBase> interacable;
  Handle<IItemPlacement> placementComponent;
};

class InteractionDecorationPairController final : public Component, public IWorldSystemToGameWorld {
 public:
  static void Describe(Type<InteractionDecorationPairController>& type);

  void Init() override {}
  void ConstructSystem() override;
  void DeconstructSystem() override {}
  void EditToggle(bool isEdit);

 private:
  std::vector<InteractionDecorationPair> _interactionDecorationPairs;
};

// Offers a menu choice only while an item is placed.
class IsBoughtChecker final : public Component, public ICheckInteractionOn {
 public:
  static void Describe(Type<IsBoughtChecker>& type);

  bool CheckInteractionOn() override { return _isPlaced; }
  void DecorationPlaceBridge(const ItemPlacedEventArgs& args) { _isPlaced = args.IsPlaced; }

 private:
  bool _isPlaced = false;
};

}  // namespace hg

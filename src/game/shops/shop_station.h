#pragma once

#include <memory>

#include "game/world/interaction/interaction.h"

namespace hg {

class ItemVendor;

// A shop counter: using it opens the shop panel with the counter's vendor, and the player stays at the counter until
// the panel closes.
class ShopComponent final : public InteractionActionAbstract {
 public:
  static void Describe(Type<ShopComponent>& type);

  void Interact(IPlayerController* player) override;

 private:
  void OnPanelClosed();

  std::shared_ptr<ItemVendor> _itemVendor;
};

}  // namespace hg

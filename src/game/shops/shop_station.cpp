/*
 * Opens the shop panel with this station's vendor and undoes the setup when the panel closes.
 * Interact requests the cursor, subscribes to Closed and starts the player's interaction;
 * OnPanelClosed reverses each of these.
 */
#include "game/shops/shop_station.h"

#include "game/core/runtime/cursor_service.h"
#include "game/economy/items/item_data.h"
#include "game/hud/item_panels/shop_panel.h"
#include "game/world/player/player_interface.h"

namespace hg {

void ShopComponent::Describe(Type<ShopComponent>& type) {
  type.Field("itemVendor", &ShopComponent::_itemVendor);
}
HG_REGISTER(ShopComponent, InteractionActionAbstract)

void ShopComponent::Interact(IPlayerController* player) {
  _player = player;
  const Handle<ShopPanelGUI> panel = ShopPanelGUI::Find();
  CursorService::FreeCursorRequest(this);
  CursorService::ShowCursorRequest(this);
  panel->Closed.Subscribe(this, &ShopComponent::OnPanelClosed);
  panel->Open(_itemVendor).Forget();
  _player->StartInteraction();
}

void ShopComponent::OnPanelClosed() {
  // The subscription lasts for one visit; left in place, it would run this again when the panel
  // next closed.
  ShopPanelGUI::Find()->Closed.Unsubscribe(this);
  CursorService::RemoveLockCursorRequest(this);
  CursorService::RemoveVisibilityCursorRequest(this);
  // Leaving the station gives back the input group it opened, and with it every shortcut.
  ExitStation();
  if (_player) {
    _player->EndInteraction();
  }
}

}  // namespace hg

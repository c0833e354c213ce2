/*
 * Holds the quantity rules of a stash entry and the console commands that work on the current
 * stash. Quantity changes end in one setter, which checks the value and tells the listeners.
 */
#include "game/economy/items/inventory.h"

#include "engine/base/text.h"
#include "engine/console/console.h"

namespace hg {
namespace {

// Returns its argument so that the constructor can check the quantity while initialising the
// member.
int NotNegative(int quantity) {
  if (quantity < 0) {
    Fail("Quantity cannot be less than zero.");
  }
  return quantity;
}

std::string DescribeStash() {
  std::vector<std::string> lines;
  for (const std::shared_ptr<StashItem>& item : PlayerStash().GetStashedItems()) {
    lines.push_back(item->ToString());
  }
  if (lines.empty()) {
    return "Stash is empty.";
  }
  return fmt::format("Stash Items:\n------------\n{}\n------------", Join(lines, "\n"));
}

}  // namespace

StashItem::StashItem(std::shared_ptr<hg::ItemData> itemData, int quantity)
    : _itemData(std::move(itemData)), _quantity(NotNegative(quantity)) {}

std::string StashItem::ToString() const {
  return _quantity >= 2 ? fmt::format("{} x{}", _itemData->Name, _quantity) : _itemData->Name;
}

// Looks only at the sign. The stack limit is the caller's concern, through HasRoom.
void StashItem::AddQuantity(int quantity) {
  SetQuantity(_quantity + NotNegative(quantity));
}

void StashItem::SetQuantity(int quantity) {
  // The value is stored before the event, so listeners that read Quantity see the new one.
  _quantity = NotNegative(quantity);
  QuantityChanged.Raise(_quantity);
}

bool StashItem::DecreaseQuantity(int quantity) {
  // Taking 3 from 3 is allowed and leaves an entry of 0; dropping that entry is up to the stash.
  if (_quantity < quantity) {
    return false;
  }
  SetQuantity(_quantity - quantity);
  return true;
}

IInventoryComponent& PlayerStash() {
  return Service<IInventoryService>()->InventoryComponent();
}

HG_CONSOLE_COMMANDS(Inventory) {
  console.Command("inventory.add", "puts one of the item in the stash", [](const std::string& itemName) {
    // An Error thrown here skips the success message.
    PlayerStash().Add(itemName);
    return "Item " + itemName + " added to the stash.";
  });
  console.Command("inventory.remove", "takes one of the item out of the stash", [](const std::string& itemName) {
    PlayerStash().Remove(itemName);
    return "Item " + itemName + " removed from the stash.";
  });
  console.Command("inventory.items", "lists the catalogue", [] { return ItemCatalogue().GetDetails(); });
  console.Command("inventory.stash", "lists what the player owns", DescribeStash);
}

}  // namespace hg

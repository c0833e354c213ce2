/*
 * Registers an item for the search under its lower-cased name and the words in it.
 */
#include "game/hud/item_panels/search_bar.h"

namespace hg {

HG_REGISTER(SGuidSearchbarGUI, SearchbarGUI<SerializableGuid>)

void SGuidSearchbarGUI::AddItem(const ItemData& item) {
  const std::string name = ToLower(item.LocalizedDisplayName());
  Add(name, item.Guid);
  size_t start = 0;
  while (start < name.size()) {
    const size_t end = std::min(name.find(' ', start), name.size());
    // Skips the gap between double spaces, and a one-word name, already added whole.
    if (end > start && end - start < name.size()) {
      Add(name.substr(start, end - start), item.Guid);
    }
    start = end + 1;
  }
}

}  // namespace hg

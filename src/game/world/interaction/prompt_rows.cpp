// A prompt drawn as a row of its own. The shipped screens show prompts through the key-binding list instead.

#include "engine/assets/assets.h"
#include "engine/localization/localization.h"
#include "engine/ui/text.h"
#include "game/world/input/key_prompts.h"
#include "game/world/interaction/interaction_system.h"

namespace hg {

void StateInteractionUIItem::Describe(Type<StateInteractionUIItem>& type) {
  type.Field("lockObject", &StateInteractionUIItem::_lockObject);
  type.Field("iconRefresher", &StateInteractionUIItem::_iconRefresher);
  type.Field("message", &StateInteractionUIItem::_message);
}
HG_REGISTER(StateInteractionUIItem, Component)

void StateInteractionUIItem::FillItem(const std::string& action, const std::string& text, bool isHold, bool isLocked) {
  // A locked row keeps its key picture but swaps its text for the locked notice. The hold wording
  // goes too, since holding the key is no use then.
  _iconRefresher->SetAction(action);
  _lockObject->SetActive(isLocked);
  ChangeText(isLocked ? Translate("Common/Locked") : text, isHold && !isLocked);
}

void StateInteractionUIItem::ChangeText(const std::string& text, bool isHold) {
  // The hold term wraps the text it is given, so callers pass the bare text.
  _message->SetText(isHold ? Translate("InputActions/Hold", text) : text);
}

void StateInteractionUIItem::SetKey(const std::string& key) {
  _iconRefresher->SetKey(key);
}

void InteractionBaseUI::ShowUI(InteracableBase& interactable) const {
  const InteractionEvents& events = interactable.GetEvents();
  const auto keys = GetInputs().Player.InteractKeys();
  // Only warns: with three rows and four events, the first three are still shown and the fourth is
  // left out.
  if (events.size() > _uiItems.size()) {
    LogWarning("Too many first interaction");
  }
  for (std::size_t row = 0; row < _uiItems.size(); ++row) {
    // A row needs both an event and a key at its position. Rows left over are switched off, so
    // that none keeps the text of an earlier object.
    if (row < events.size() && row < keys.size()) {
      _uiItems[row]->EnableItem();
      _uiItems[row]->FillItem(keys[row]->Name(), events[row]->info, events[row]->isHold, interactable.IsLocked());
    } else {
      _uiItems[row]->DisableItem();
    }
  }
}

}  // namespace hg

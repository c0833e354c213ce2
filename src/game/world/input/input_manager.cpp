/*
 * Looks up input maps and actions by name, builds the records for on-screen prompts and keeps one
 * activation of an action map group. A missing map or action ends in an Error while Inputs is
 * being built, since its groups of actions call Get from their member initializers.
 * InputActivation holds the key that the manager answers and hands it back to end that activation.
 */
#include "game/world/input/input_manager.h"

#include <algorithm>

#include "engine/input/input_action_asset.h"
#include "engine/reflect/type.h"
#include "game/core/services.h"

namespace hg {

// The list is filled once, before the action groups look into it. They keep pointers and
// references to its elements, so adding or removing maps later could leave them dangling.
Inputs::Inputs(const InputActionAsset& asset) : _maps(asset.maps.begin(), asset.maps.end()) {}

InputActionMap* Inputs::FindMap(std::string_view name) {
  const auto found = std::ranges::find(_maps, name, &InputActionMap::Name);
  return found == _maps.end() ? nullptr : &*found;
}

Inputs::Actions::Actions(Inputs& inputs, std::string_view mapName) : _map(inputs.FindMap(mapName)) {
  if (!_map) {
    Fail("The input asset has no map \"{}\".", mapName);
  }
}

InputAction& Inputs::Actions::Get(std::string_view name) const {
  InputAction* action = _map->FindAction(name);
  if (!action) {
    Fail("The input map \"{}\" has no action \"{}\".", _map->Name(), name);
  }
  return *action;
}

Inputs& GetInputs() {
  const auto manager = FindService<IInputManager>();
  if (!manager) {
    Fail("There is no input manager.");
  }
  return manager->GetInputs();
}

void InputActionInfo::Describe(Type<InputActionInfo>& type) {
  type.Field("actionName", &InputActionInfo::actionName).Shorthand();
  type.Field("isVisibleInUI", &InputActionInfo::isVisibleInUI);
  type.Field("layoutAlignment", &InputActionInfo::layoutAlignment);
  type.Field("hasCustomDisplayName", &InputActionInfo::hasCustomDisplayName);
  type.Field("customDisplayName", &InputActionInfo::customDisplayName);
  type.Field("isLocked", &InputActionInfo::IsLocked).Field("stringList", &InputActionInfo::StringList);
}

InputActionInfo InputActionInfo::Prompt(std::string actionName, LayoutAlignment alignment, std::string displayName) {
  // Braced initializers run in order, so empty() reads displayName before the move takes its text.
  return {.actionName = std::move(actionName),
          .layoutAlignment = alignment,
          .hasCustomDisplayName = !displayName.empty(),
          .customDisplayName = std::move(displayName)};
}

InputActionInfo InputActionInfo::Clone() const {
  InputActionInfo copy = *this;
  copy.IsLocked = false;
  return copy;
}

void InputActivation::Open(std::string_view groupName, InputOverrides overrides) {
  // Opening before closing keeps the maps that both activations need switched on throughout.
  const std::string previousKey = std::exchange(_closeKey, {});
  _manager = Service<IInputManager>();
  if (_manager) {
    // An unknown group answers an empty key; the old activation still ends, and IsOpen() is then
    // false.
    _closeKey = _manager->ActivateActionGroup(groupName, std::move(overrides));
    _manager->DeactivateActionGroup(previousKey);
  }
}

void InputActivation::Close() {
  // The key is cleared before the manager is called, so a second Close, such as the destructor's,
  // does nothing.
  if (IsOpen() && _manager) {
    _manager->DeactivateActionGroup(std::exchange(_closeKey, {}));
  }
}

}  // namespace hg

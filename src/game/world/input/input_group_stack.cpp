/*
 * Switches whole groups of input maps and lets several activations be open at once, each closed by
 * its own id in any order. ActivateActionGroup records a command with the group to return to, and
 * SwitchInputActionMap queues the switch that SwitchTo carries out. The prompts come from the
 * active group's listed actions, with the overrides of the newest command laid over them.
 * OnInputActionMapsChanged is raised after each change that can affect them.
 */
#include "game/world/input/input_group_stack.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/base/guid.h"
#include "engine/input/input_action_asset.h"

namespace hg {

void InputActionMapOptions::InputActionMapInfo::Describe(Type<InputActionMapInfo>& type) {
  type.Field("actionMapName", &InputActionMapInfo::actionMapName).Shorthand();
  type.Field("isActive", &InputActionMapInfo::isActive).Field("actions", &InputActionMapInfo::actions);
}

void InputActionMapOptions::InputActionMapGroup::Describe(Type<InputActionMapGroup>& type) {
  type.Field("groupName", &InputActionMapGroup::groupName).Field("actionMaps", &InputActionMapGroup::actionMaps);
}

void InputActionMapOptions::Describe(Type<InputActionMapOptions>& type) {
  type.Field("actionMapGroups", &InputActionMapOptions::_actionMapGroups);
}
HG_REGISTER(InputActionMapOptions, Asset)

bool InputActionMapOptions::HasGroup(std::string_view groupName) const {
  return std::ranges::count(_actionMapGroups, groupName, &InputActionMapGroup::groupName) > 0;
}

// The pointers lead into the asset's own lists and hold as long as those are unchanged. Of two
// groups with the same name, the first counts.
std::vector<const InputActionMapOptions::InputActionMapInfo*> InputActionMapOptions::GetActiveActionMaps(
    std::string_view groupName) const {
  std::vector<const InputActionMapInfo*> active;
  const auto group = std::ranges::find(_actionMapGroups, groupName, &InputActionMapGroup::groupName);
  if (group != _actionMapGroups.end()) {
    for (const InputActionMapInfo& map : group->actionMaps) {
      if (map.isActive) {
        active.push_back(&map);
      }
    }
  }
  return active;
}

InputManager::InputManager()
    : _inputs(*LoadRequired<InputActionAsset>("Inputs")),
      _inputActionMapOptions(LoadRequired<InputActionMapOptions>("InputActionMapOptions")) {}

void InputManager::Initialize() {
  Use<InputSystem>().DeviceUsed.Subscribe(this, &InputManager::OnDeviceUsed);
}

void InputManager::Dispose() {
  Use<InputSystem>().DeviceUsed.Unsubscribe(this);
}

std::string InputManager::ActivateActionGroup(std::string_view groupName, InputOverrides overrideInputActions) {
  // An unknown group opens no command, and the caller gets an empty id.
  if (!_inputActionMapOptions->HasGroup(groupName)) {
    return {};
  }
  // A switch that is still queued has already decided what this activation will return to.
  const std::string& previous = _isSwitching ? _actionMapGroupSwitchQueue.back() : _activeMapGroupName;
  const std::string id = Guid::New().ToString();
  // Pushed before the switch for two reasons: listeners raised by the switch already see the new
  // overrides, and `previous` refers to a string that the switch may change or remove, so it is
  // copied here first.
  _commands.push_back({id, previous, std::move(overrideInputActions)});
  SwitchInputActionMap(groupName);
  return id;
}

void InputManager::DeactivateActionGroup(const std::string& commandId) {
  const auto command = std::ranges::find(_commands, commandId, &InputChangeCommand::Id);
  if (command == _commands.end()) {
    return;
  }
  // Copied, because the erase destroys the command that holds it.
  const std::string previous = command->PreviousInputActionMapGroupName;
  const auto next = _commands.erase(command);
  // Only closing the newest command switches maps; closing an older one relinks its successor.
  // With A active, then B and C opened, closing B makes C return to A, and closing C then switches
  // to A.
  if (next == _commands.end()) {
    SwitchInputActionMap(previous);
  } else {
    next->PreviousInputActionMapGroupName = previous;
  }
}

void InputManager::OverrideInputActionsOnCommand(const std::string& commandId, InputOverrides overrideInputActions) {
  const auto command = std::ranges::find(_commands, commandId, &InputChangeCommand::Id);
  if (command == _commands.end()) {
    return;
  }
  command->OverrideInputActions = std::move(overrideInputActions);
  // Only the newest command's overrides are shown, so a change to an older one is no news to
  // listeners.
  if (&*command == &_commands.back()) {
    OnInputActionMapsChanged.Raise();
  }
}

void InputManager::SwitchInputActionMap(std::string_view actionMapGroup) {
  if (!_inputActionMapOptions->HasGroup(actionMapGroup)) {
    return;
  }
  // Cancelled actions and prompt lists may ask for another switch from inside this one.
  _actionMapGroupSwitchQueue.emplace_back(actionMapGroup);
  // A nested call only queues its group; the loop of the outermost call gets to it once the
  // current switch is done.
  if (std::exchange(_isSwitching, true)) {
    return;
  }
  // The entry is popped after its switch, not before: SwitchTo holds a reference to it, and
  // ActivateActionGroup reads the back of the queue while `_isSwitching` is set. Appending to a
  // deque leaves references to its elements valid.
  for (; !_actionMapGroupSwitchQueue.empty(); _actionMapGroupSwitchQueue.pop_front()) {
    SwitchTo(_actionMapGroupSwitchQueue.front());
  }
  _isSwitching = false;
}

void InputManager::SwitchTo(const std::string& groupName) {
  const std::vector<InputActionMap*> current = MapsOf(_activeMapGroupName);
  const std::vector<InputActionMap*> target = MapsOf(groupName);
  // Maps in both groups are not touched, so what is held down in them is not interrupted. Going
  // from X and Y to Y and Z disables X and enables Z.
  for (InputActionMap* map : current) {
    if (std::ranges::count(target, map) == 0) {
      map->Disable();
    }
  }
  for (InputActionMap* map : target) {
    if (std::ranges::count(current, map) == 0) {
      map->Enable();
    }
  }
  // Set before the event, so that listeners asking for the visible actions get those of the new
  // group.
  _activeMapGroupName = groupName;
  OnInputActionMapsChanged.Raise();
}

void InputManager::ResetInputActionMaps() {
  std::ranges::for_each(MapsOf(_activeMapGroupName), &InputActionMap::Disable);
  _activeMapGroupName.clear();
  // Ids handed out earlier are unknown from here on, and deactivating them does nothing.
  _commands.clear();
  OnInputActionMapsChanged.Raise();
}

std::vector<InputActionMap*> InputManager::MapsOf(std::string_view groupName) {
  std::vector<InputActionMap*> maps;
  for (const auto* info : _inputActionMapOptions->GetActiveActionMaps(groupName)) {
    // A name that the input asset does not have is skipped.
    if (InputActionMap* map = _inputs.FindMap(info->actionMapName)) {
      maps.push_back(map);
    }
  }
  return maps;
}

InputOverrides InputManager::GetVisibleActions() const {
  InputOverrides visible;
  for (const auto* map : _inputActionMapOptions->GetActiveActionMaps(_activeMapGroupName)) {
    const auto* overrides =
        _commands.empty() ? nullptr : _commands.back().OverrideInputActions.Find(map->actionMapName);
    for (const InputActionInfo& listed : map->actions) {
      const InputActionInfo* shown = &listed;
      // An override replaces a listed action of the same name and cannot add one. If a is listed
      // as visible and b as hidden, overrides that show b and c give a and b.
      if (overrides) {
        const auto found = std::ranges::find(*overrides, listed.actionName, &InputActionInfo::actionName);
        shown = found == overrides->end() ? shown : &*found;
      }
      if (shown->isVisibleInUI) {
        // The map's entry is created by the first visible action, so a map with none does not
        // appear in the result.
        visible[map->actionMapName].push_back(*shown);
      }
    }
  }
  return visible;
}

// Looks at the active group's listed actions and leaves overrides out; null when the map is not
// active in that group or does not list the action.
const InputActionInfo* InputManager::GetActionInfo(std::string_view actionMapName, std::string_view actionName) const {
  for (const auto* map : _inputActionMapOptions->GetActiveActionMaps(_activeMapGroupName)) {
    const auto found = std::ranges::find(map->actions, actionName, &InputActionInfo::actionName);
    if (map->actionMapName == actionMapName && found != map->actions.end()) {
      return &*found;
    }
  }
  return nullptr;
}

InputAction* InputManager::GetActionFromMaps(std::string_view mapName, std::string_view actionName) {
  // Searches the whole asset, so maps that are switched off are found too.
  const InputActionMap* map = _inputs.FindMap(mapName);
  return map ? map->FindAction(actionName) : nullptr;
}

std::string InputManager::GetBinding(std::string_view mapName, std::string_view actionName, InputScheme device) {
  const InputAction* action = GetActionFromMaps(mapName, actionName);
  if (!action) {
    return {};
  }
  // By device rather than by position: not every action lists its key first and its button second.
  const BindingSet& bindings = action->Bindings();
  if (device == InputScheme::Gamepad) {
    return bindings.DisplayText(DeviceKind::Gamepad);
  }
  const std::string key = bindings.DisplayText(DeviceKind::Keyboard);
  // The mouse is asked only when the action has no keyboard text.
  return key.empty() ? bindings.DisplayText(DeviceKind::Mouse) : key;
}

void InputManager::OnDeviceUsed(DeviceKind device) {
  const GameDevice used = device == DeviceKind::Gamepad ? GameDevice::GamePad : GameDevice::KeyboardAndMouse;
  // Keyboard and mouse count as one device, so moving between them raises nothing.
  if (std::exchange(_activeGameDevice, used) != used) {
    OnInputDeviceChanged.Raise(used);
  }
}

}  // namespace hg

/*
 * Pairs the asset that says which input maps belong to each named group with the manager that
 * applies one group at a time. The manager looks groups up in the asset by name and finds the maps
 * themselves in `_inputs`. Open activations form a chain in `_commands`, in which each one knows
 * the group to go back to. Switches pass through a queue, so that one requested during another
 * waits its turn.
 */
#pragma once

#include <deque>
#include <memory>

#include "engine/assets/asset.h"
#include "game/core/services.h"
#include "game/world/input/input_manager.h"

namespace hg {

// Which maps each group switches on, and how their actions are prompted.
class InputActionMapOptions final : public Asset {
 public:
  struct InputActionMapInfo {
    static void Describe(Type<InputActionMapInfo>& type);

    // When false, the map stays listed in its group but is neither enabled nor prompted.
    bool isActive = true;
    std::string actionMapName;
    // What can be prompted for this map; an action that is not listed here is not shown, even if
    // an override names it.
    std::vector<InputActionInfo> actions;
  };

  struct InputActionMapGroup {
    static void Describe(Type<InputActionMapGroup>& type);

    std::string groupName;
    std::vector<InputActionMapInfo> actionMaps;
  };

  static void Describe(Type<InputActionMapOptions>& type);

  bool HasGroup(std::string_view groupName) const;
  // None for an unknown group.
  std::vector<const InputActionMapInfo*> GetActiveActionMaps(std::string_view groupName) const;

 private:
  std::vector<InputActionMapGroup> _actionMapGroups;
};

class InputManager final : public Object, public IInputManager, public IManager {
 public:
  InputManager();

  void Initialize() override;
  void Dispose() override;

  GameDevice ActiveGameDevice() const override { return _activeGameDevice; }
  Inputs& GetInputs() override { return _inputs; }
  InputOverrides GetVisibleActions() const override;
  const std::string& GetCurrentInputActionMapGroup() const override { return _activeMapGroupName; }
  std::string ActivateActionGroup(std::string_view groupName, InputOverrides overrideInputActions = {}) override;
  void DeactivateActionGroup(const std::string& commandId) override;
  void OverrideInputActionsOnCommand(const std::string& commandId, InputOverrides overrideInputActions) override;
  InputAction* GetActionFromMaps(std::string_view mapName, std::string_view actionName) override;
  std::string GetBinding(std::string_view mapName, std::string_view actionName, InputScheme device) override;
  void SwitchInputActionMap(std::string_view actionMapGroup) override;
  void ResetInputActionMaps() override;
  const InputActionInfo* GetActionInfo(std::string_view actionMapName, std::string_view actionName) const override;

 private:
  // One open activation.
  struct InputChangeCommand {
    std::string Id;
    // Rewritten when the activation just before this one is closed, so that it does not lead back
    // to a closed group.
    std::string PreviousInputActionMapGroupName;
    InputOverrides OverrideInputActions;
  };

  void SwitchTo(const std::string& groupName);
  std::vector<InputActionMap*> MapsOf(std::string_view groupName);
  void OnDeviceUsed(DeviceKind device);

  Inputs _inputs;
  // Held for the manager's lifetime, because GetActionInfo hands out pointers into it.
  std::shared_ptr<InputActionMapOptions> _inputActionMapOptions;
  // Empty until the first switch and after a reset.
  std::string _activeMapGroupName;
  std::vector<InputChangeCommand> _commands;  // Oldest first.
  // The front is the switch being carried out, and it stays there until that is finished.
  std::deque<std::string> _actionMapGroupSwitchQueue;
  bool _isSwitching = false;
  // The starting value counts as the last device used, so a first key press raises the change
  // event and a first gamepad press does not.
  GameDevice _activeGameDevice = GameDevice::GamePad;
};

}  // namespace hg

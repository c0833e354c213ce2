#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "engine/reflect/enum.h"
#include "engine/reflect/type_info.h"
#include "game/world/input/inputs.h"

namespace hg {

enum class GameDevice { GamePad, KeyboardAndMouse };

enum class InputScheme { KeyboardMouse, Gamepad, Xbox, PS4 };
HG_ENUM(InputScheme, KeyboardMouse, Gamepad, Xbox, PS4)

enum class LayoutAlignment { TopLeft, BottomLeft, Bottom, BottomCenter, CenterLeft, TopRight };
HG_ENUM(LayoutAlignment, TopLeft, BottomLeft, Bottom, BottomCenter, CenterLeft, TopRight)

// The groups of the resource "InputActionMapOptions".
namespace ActionMapGroups {
inline constexpr const char* kEmptyGroup = "EmptyGroup";
inline constexpr const char* kPlayerGroup = "PlayerMovement";
inline constexpr const char* kPauseGroup = "PauseGroup";
inline constexpr const char* kMapGroup = "MapGroup";
inline constexpr const char* kMinigameGroup = "MinigameGroup";
inline constexpr const char* kUIPanelGroup = "UIPanelGroup";
inline constexpr const char* kCameraAppGroup = "CameraAppGroup";
inline constexpr const char* kInteractionPanelGroup = "InteractionPanelGroup";
inline constexpr const char* kTimeSkipPanelGroup = "TimeSkipPanelGroup";
inline constexpr const char* kCharacterPanelGroup = "CharacterPanelGroup";
inline constexpr const char* kPlayerFootballGroup = "PlayerFootballGroup";
inline constexpr const char* kRadialMenuGroup = "RadialMenuGroup";
inline constexpr const char* kDartGroup = "DartGroup";
inline constexpr const char* kDateGroup = "DateGroup";
inline constexpr const char* kOnBoardingGroup = "OnBoardingGroup";
}  // namespace ActionMapGroups

// How one action is prompted on screen.
struct InputActionInfo {
  static void Describe(Type<InputActionInfo>& type);

  // A prompt with its own text, the name of a term below "InputActions/"; an empty one leaves the action's own.
  static InputActionInfo Prompt(std::string actionName, LayoutAlignment alignment, std::string displayName = {});
  // The copy is never locked.
  InputActionInfo Clone() const;

  std::string actionName;
  bool isVisibleInUI = true;
  LayoutAlignment layoutAlignment = LayoutAlignment::Bottom;
  bool hasCustomDisplayName = false;
  std::string customDisplayName;
  bool IsLocked = false;
  std::vector<std::string> StringList;  // Arguments of the display text.

  bool operator==(const InputActionInfo&) const = default;
};

// Prompts by the name of their action map.
using InputOverrides = OrderedMap<std::string, std::vector<InputActionInfo>>;

// Switches action maps in named groups. Activations form a stack, and may be closed in any order.
class IInputManager {
 public:
  virtual ~IInputManager() = default;

  virtual GameDevice ActiveGameDevice() const = 0;
  virtual Inputs& GetInputs() = 0;
  // The prompts of the active group, with the top activation's overrides in place.
  virtual InputOverrides GetVisibleActions() const = 0;
  virtual const std::string& GetCurrentInputActionMapGroup() const = 0;
  // Answers the key that closes exactly this activation, or an empty one for an unknown group.
  virtual std::string ActivateActionGroup(std::string_view groupName, InputOverrides overrideInputActions = {}) = 0;
  // A key that is not open is ignored.
  virtual void DeactivateActionGroup(const std::string& commandId) = 0;
  virtual void OverrideInputActionsOnCommand(const std::string& commandId, InputOverrides overrideInputActions) = 0;
  virtual InputAction* GetActionFromMaps(std::string_view mapName, std::string_view actionName) = 0;
  // What the action's key or button is called; empty when it has none in that scheme.
  virtual std::string GetBinding(std::string_view mapName, std::string_view actionName, InputScheme device) = 0;
  virtual void SwitchInputActionMap(std::string_view actionMapGroup) = 0;
  virtual void ResetInputActionMaps() = 0;
  virtual const InputActionInfo* GetActionInfo(std::string_view actionMapName, std::string_view actionName) const = 0;

  Event<GameDevice> OnInputDeviceChanged;
  Event<> OnInputActionMapsChanged;
};

// Holds one activation of a group, and closes it when it is replaced or destroyed.
class InputActivation {
 public:
  InputActivation() = default;
  InputActivation(const InputActivation&) = delete;
  InputActivation& operator=(const InputActivation&) = delete;
  ~InputActivation() { Close(); }

  void Open(std::string_view groupName, InputOverrides overrides = {});
  void Close();
  bool IsOpen() const { return !_closeKey.empty(); }

 private:
  Handle<IInputManager> _manager;
  std::string _closeKey;
};

}  // namespace hg

#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/input/input_action.h"

namespace hg {

struct InputActionAsset;

namespace ActionMaps {
inline constexpr const char* kPlayerActionMap = "Player";
inline constexpr const char* kUIActionMap = "UI";
inline constexpr const char* kMinigameActionMap = "Minigame";
inline constexpr const char* kShortcutActionMap = "Shortcuts";
inline constexpr const char* kGeneralShortcutActionMap = "GeneralShortcuts";
}  // namespace ActionMaps

// The actions of the asset "Inputs" by name:  GetInputs().UI.Exit.Performed.Subscribe(this, &Panel::Hide);
// Maps are switched on and off by the input manager alone.
class Inputs {
 public:
  // An Error when the asset lacks a map or an action.
  explicit Inputs(const InputActionAsset& asset);

  // Null when there is none.
  InputActionMap* FindMap(std::string_view name);
  const std::vector<InputActionMap>& Maps() const { return _maps; }

  class Actions {
   public:
    Actions(Inputs& inputs, std::string_view mapName);

   protected:
    InputAction& Get(std::string_view name) const;

   private:
    InputActionMap* _map;
  };

  struct UIActions : Actions {
    InputAction& Navigate = Get("Navigate");
    InputAction& Submit = Get("Submit");
    InputAction& Cancel = Get("Cancel");
    InputAction& Point = Get("Point");
    InputAction& Click = Get("Click");
    InputAction& ScrollWheel = Get("ScrollWheel");
    InputAction& ScrollWheel_Normalized = Get("ScrollWheel_Normalized");
    InputAction& MiddleClick = Get("MiddleClick");
    InputAction& RightClick = Get("RightClick");
    InputAction& Exit = Get("Exit");
    InputAction& PreviousMenu = Get("PreviousMenu");
    InputAction& NextPage = Get("NextPage");
    InputAction& Previous = Get("Previous");
    InputAction& Next = Get("Next");
    InputAction& Action = Get("Action");
    InputAction& PointerDelta = Get("PointerDelta");
    InputAction& Orbit = Get("Orbit");
    // The keys 1 to 9, in order.
    std::array<InputAction*, 9> Answers{&Get("Answer1"), &Get("Answer2"), &Get("Answer3"),
                                        &Get("Answer4"), &Get("Answer5"), &Get("Answer6"),
                                        &Get("Answer7"), &Get("Answer8"), &Get("Answer9")};
  };

  struct PlayerActions : Actions {
    InputAction& Move = Get("Move");
    InputAction& Look = Get("Look");
    InputAction& Jump = Get("Jump");
    InputAction& Sprint = Get("Sprint");
    // Performs on the press and again on the release; Started is the press alone.
    InputAction& Interact_1 = Get("Interact_1");
    InputAction& Interact_2 = Get("Interact_2");
    InputAction& Interact_3 = Get("Interact_3");
    InputAction& Interact_4 = Get("Interact_4");
    InputAction& DeviceDetector_MouseKeyboard = Get("DeviceDetector_MouseKeyboard");
    InputAction& DeviceDetector_Gamepad = Get("DeviceDetector_Gamepad");
    InputAction& Emote1 = Get("Emote1");
    InputAction& Emote2 = Get("Emote2");
    InputAction& PointerPosition = Get("PointerPosition");

    std::array<InputAction*, 4> InteractKeys() const { return {&Interact_1, &Interact_2, &Interact_3, &Interact_4}; }
  };

  struct MinigameActions : Actions {
    InputAction& Forward = Get("Forward");
    InputAction& Backward = Get("Backward");
    InputAction& Left = Get("Left");
    InputAction& Right = Get("Right");
    InputAction& Action = Get("Action");
    InputAction& Back = Get("Back");
  };

  struct ShortcutsActions : Actions {
    InputAction& Phone = Get("Phone");
    InputAction& Schedule = Get("Schedule");
    InputAction& CharacterPanel = Get("CharacterPanel");
    InputAction& Inventory = Get("Inventory");
    InputAction& EditMode = Get("EditMode");
    InputAction& Notification = Get("Notification");
    InputAction& Pause = Get("Pause");
    InputAction& RadialMenu = Get("RadialMenu");
    InputAction& Effect = Get("Effect");
  };

  struct GeneralShortcutsActions : Actions {
    InputAction& FeedbackPanel = Get("FeedbackPanel");
  };

 private:
  std::vector<InputActionMap> _maps;  // Declared before the members below, which look into it.

 public:
  UIActions UI{{*this, ActionMaps::kUIActionMap}};
  PlayerActions Player{{*this, ActionMaps::kPlayerActionMap}};
  MinigameActions Minigame{{*this, ActionMaps::kMinigameActionMap}};
  ShortcutsActions Shortcuts{{*this, ActionMaps::kShortcutActionMap}};
  GeneralShortcutsActions GeneralShortcuts{{*this, ActionMaps::kGeneralShortcutActionMap}};
};

// The input manager's actions; an Error when there is no input manager.
Inputs& GetInputs();

}  // namespace hg

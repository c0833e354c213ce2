#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"

namespace hg {

enum class InputActionType {
  Button,       // Performs when pressed.
  Value,        // Performs whenever its value changes and is not zero.
  PassThrough,  // Performs whenever its value changes.
};

// A control path, or the head of a composite whose parts follow it.
struct InputBindingData {
  static void Describe(Type<InputBindingData>& type);

  std::string path;
  std::string composite;  // "2DVector" or "OneModifier".
  std::string name;       // What prompts call a composite.
  std::string part;       // "up", "down", "left", "right", "Modifier" or "Binding".
  std::string processors;
  std::string groups;
};

struct InputActionData {
  static void Describe(Type<InputActionData>& type);

  std::string name;
  InputActionType type = InputActionType::Button;
  std::string expectedControlType;
  std::string processors;
  std::string interactions;
  bool initialStateCheck = false;
  std::vector<InputBindingData> bindings;
};

struct InputActionMapData {
  static void Describe(Type<InputActionMapData>& type);

  std::string name;
  std::vector<InputActionData> actions;
};

struct InputControlScheme {
  static void Describe(Type<InputControlScheme>& type);

  std::string name;
  std::vector<std::string> requiredDevices;
  std::vector<std::string> optionalDevices;
};

// The authored actions and bindings. InputActionMap brings one of its maps to life.
struct InputActionAsset : Asset {
  static void Describe(Type<InputActionAsset>& type);

  std::vector<InputControlScheme> controlSchemes;
  std::vector<InputActionMapData> maps;
};

}  // namespace hg

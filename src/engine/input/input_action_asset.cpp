/*
 * Gives the reflection layer the field names of the input asset and its nested parts, pairing each
 * name with a member. The data nests from asset to maps to actions to bindings, and InputActionMap
 * and BindingSet build the running objects from it.
 */
#include "engine/input/input_action_asset.h"

#include "engine/reflect/type.h"

namespace hg {

HG_ENUM(InputActionType, Button, Value, PassThrough)

void InputBindingData::Describe(Type<InputBindingData>& type) {
  type.Field("path", &InputBindingData::path);
  type.Field("composite", &InputBindingData::composite);
  type.Field("name", &InputBindingData::name);
  type.Field("part", &InputBindingData::part);
  type.Field("processors", &InputBindingData::processors);
  type.Field("groups", &InputBindingData::groups);
}

void InputActionData::Describe(Type<InputActionData>& type) {
  type.Field("name", &InputActionData::name);
  type.Field("type", &InputActionData::type);
  type.Field("expectedControlType", &InputActionData::expectedControlType);
  type.Field("processors", &InputActionData::processors);
  // InputAction::Create accepts an empty text or exactly "Press(behavior=2)" here and logs
  // anything else.
  type.Field("interactions", &InputActionData::interactions);
  type.Field("initialStateCheck", &InputActionData::initialStateCheck);
  // The order of this list carries meaning: BindingSet takes the parts that follow a composite
  // head as belonging to it.
  type.Field("bindings", &InputActionData::bindings);
}

void InputActionMapData::Describe(Type<InputActionMapData>& type) {
  type.Field("name", &InputActionMapData::name);
  type.Field("actions", &InputActionMapData::actions);
}

void InputControlScheme::Describe(Type<InputControlScheme>& type) {
  type.Field("name", &InputControlScheme::name);
  type.Field("requiredDevices", &InputControlScheme::requiredDevices);
  type.Field("optionalDevices", &InputControlScheme::optionalDevices);
}

void InputActionAsset::Describe(Type<InputActionAsset>& type) {
  type.Field("controlSchemes", &InputActionAsset::controlSchemes);
  type.Field("maps", &InputActionAsset::maps);
}
HG_REGISTER(InputActionAsset, Asset)

}  // namespace hg

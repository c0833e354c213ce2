/*
 * Describes the fields of the shader variant types to the reflection system and registers the two
 * asset classes.
 */
#include "game/core/scenes/shader_variants.h"

#include "engine/reflect/type.h"

namespace hg {

// The quoted names are separate from the member names, so renaming a member leaves the described
// name as it was.
void SerializableShaderVariant::Describe(Type<SerializableShaderVariant>& type) {
  type.Field("lightMode", &SerializableShaderVariant::LightMode)
      .Field("passName", &SerializableShaderVariant::PassName)
      .Field("keywords", &SerializableShaderVariant::Keywords);
}

void StripperConfig::Describe(Type<StripperConfig>& type) {
  type.Field("priority", &StripperConfig::Priority).Field("shaderName", &StripperConfig::ShaderName);
  type.Field("whitelist", &StripperConfig::Whitelist);
}
HG_REGISTER(StripperConfig, Asset)

void RuntimeConfig::Describe(Type<RuntimeConfig>& type) {
  type.Field("mainPath", &RuntimeConfig::MainPath);
}
HG_REGISTER(RuntimeConfig, Asset)

}  // namespace hg

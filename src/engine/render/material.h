#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/render/sprite.h"

namespace hg {

// Named values for a shader: a material's own, or a renderer's overrides of them.
class PropertyBlock {
 public:
  static void Describe(Type<PropertyBlock>& type);

  void SetColor(std::string_view name, Color value);
  void SetFloat(std::string_view name, float value);
  void SetVector(std::string_view name, Vec4 value);
  void SetTexture(std::string_view name, std::shared_ptr<Texture> value);
  void Clear() { *this = {}; }

  bool HasProperty(std::string_view name) const;
  Color GetColor(std::string_view name, Color fallback = Color::White()) const;
  float GetFloat(std::string_view name, float fallback = 0) const;
  Vec4 GetVector(std::string_view name, Vec4 fallback = Vec4(0)) const;
  std::shared_ptr<Texture> GetTexture(std::string_view name, std::shared_ptr<Texture> fallback = nullptr) const;
  // Every picture it holds.
  std::vector<std::shared_ptr<Texture>> Textures() const;

 private:
  template <class T>
  using Values = std::map<std::string, T, std::less<>>;

  Values<Color> _colors;
  Values<float> _floats;
  Values<Vec4> _vectors;
  Values<std::shared_ptr<Sprite>> _textures;
};

enum class Shader { Lit, Unlit, Kit, Sky };
HG_ENUM(Shader, Lit, Unlit, Kit, Sky)

enum class BlendMode { Opaque, Cutout, Transparent, Additive };
HG_ENUM(BlendMode, Opaque, Cutout, Transparent, Additive)

// How a surface is drawn; docs/engine/meshes.md lists what each shader reads. Copy one to change it privately.
class Material final : public Asset, public PropertyBlock {
 public:
  static void Describe(Type<Material>& type);

  Material() = default;
  Material(Shader shaderKind, BlendMode blendMode) : shader(shaderKind), blend(blendMode) {}

  bool IsTransparent() const { return blend == BlendMode::Transparent || blend == BlendMode::Additive; }

  Shader shader = Shader::Lit;
  BlendMode blend = BlendMode::Opaque;
  bool twoSided = false;
  bool depthTest = true;
  // Added to the renderer's sorting order among transparent things.
  int sortingOrder = 0;
  std::string colorProperty = "_BaseColor";
};

}  // namespace hg

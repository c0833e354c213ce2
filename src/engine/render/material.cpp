/*
 * Stores named values in four maps, one for each kind, and reads them back with a fallback for
 * names that are not there. The maps are separate, so one name can hold a color and a float at
 * once. Textures are kept wrapped in sprites and unwrapped on reading. Material is registered with
 * PropertyBlock as a base beside Asset, which gives it these values as well as its own fields.
 */
#include "engine/render/material.h"

#include "engine/assets/assets.h"

namespace hg {
namespace {

// The maps compare with std::less<>, so find takes the string_view as it is and no std::string is
// made for a lookup.
template <class T>
T ValueOr(const std::map<std::string, T, std::less<>>& values, std::string_view name, T fallback) {
  const auto found = values.find(name);
  return found == values.end() ? fallback : found->second;
}

}  // namespace

void PropertyBlock::Describe(Type<PropertyBlock>& type) {
  type.Field("colors", &PropertyBlock::_colors).Field("floats", &PropertyBlock::_floats);
  type.Field("vectors", &PropertyBlock::_vectors).Field("textures", &PropertyBlock::_textures);
}

void PropertyBlock::SetColor(std::string_view name, Color value) {
  _colors[std::string(name)] = value;
}

void PropertyBlock::SetFloat(std::string_view name, float value) {
  _floats[std::string(name)] = value;
}

void PropertyBlock::SetVector(std::string_view name, Vec4 value) {
  _vectors[std::string(name)] = value;
}

void PropertyBlock::SetTexture(std::string_view name, std::shared_ptr<Texture> value) {
  _textures[std::string(name)] = std::make_shared<Sprite>(std::move(value));
}

// Only the names count here: a texture entry whose sprite is null or has no texture still answers
// true, though GetTexture gives the fallback for it.
bool PropertyBlock::HasProperty(std::string_view name) const {
  return _colors.contains(name) || _floats.contains(name) || _vectors.contains(name) || _textures.contains(name);
}

Color PropertyBlock::GetColor(std::string_view name, Color fallback) const {
  return ValueOr(_colors, name, fallback);
}

float PropertyBlock::GetFloat(std::string_view name, float fallback) const {
  return ValueOr(_floats, name, fallback);
}

Vec4 PropertyBlock::GetVector(std::string_view name, Vec4 fallback) const {
  return ValueOr(_vectors, name, fallback);
}

std::shared_ptr<Texture> PropertyBlock::GetTexture(std::string_view name, std::shared_ptr<Texture> fallback) const {
  const std::shared_ptr<Sprite> sprite = ValueOr(_textures, name, {});
  return sprite && sprite->texture ? sprite->texture : fallback;
}

std::vector<std::shared_ptr<Texture>> PropertyBlock::Textures() const {
  std::vector<std::shared_ptr<Texture>> textures;
  // The result follows the order of the names, and a texture held under two names comes twice.
  for (const auto& [name, sprite] : _textures) {
    if (sprite && sprite->texture) {
      textures.push_back(sprite->texture);
    }
  }
  return textures;
}

void Material::Describe(Type<Material>& type) {
  type.Field("shader", &Material::shader).Field("blend", &Material::blend).Field("twoSided", &Material::twoSided);
  type.Field("depthTest", &Material::depthTest).Field("sortingOrder", &Material::sortingOrder);
  type.Field("colorProperty", &Material::colorProperty);
}
HG_REGISTER(Material, Asset, PropertyBlock)

}  // namespace hg

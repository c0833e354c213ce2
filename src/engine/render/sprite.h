#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/render/texture.h"

namespace hg {

class Sprite;

// One picture of a composed sprite.
struct SpriteLayer {
  static void Describe(Type<SpriteLayer>& type);

  std::shared_ptr<Sprite> sprite;  // none paints the area in `color`
  Color color = Color::White();
  Rect area{0, 0, 1, 1};  // in parts of the whole, from its bottom-left corner
  bool keepAspect = false;
  bool masked = false;  // paints only where the layers below already have
};

// A picture as content and screens use it: an SVG, PNG or JPEG file, or a YAML file of layers.
// Nothing is decoded until the picture is drawn or measured. AssetPath() is the name it was loaded by.
class Sprite final : public Asset {
 public:
  static void Describe(Type<Sprite>& type);

  Sprite() = default;
  explicit Sprite(std::shared_ptr<Texture> picture) : texture(std::move(picture)) {}

  // From the text or bytes of a picture file; `name` is for the log, should they be broken.
  static std::shared_ptr<Sprite> FromFile(std::string bytes, std::string name = "picture");
  static std::shared_ptr<Sprite> Compose(Vec2i size, std::vector<SpriteLayer> layers);

  // In pixels.
  Vec2 Size() const;

  std::shared_ptr<Texture> texture;
  Rect uv{0, 0, 1, 1};
  Vec4 border{0};  // nine-slice, in pixels: left, bottom, right, top
  Vec2 pivot{0.5f};
  float pixelsPerUnit = 100;

 private:
  void PaintFromContent();

  std::optional<Vec2i> _size;
  std::vector<SpriteLayer> _layers;
};

}  // namespace hg

/*
 * Makes sprites whose pixels come from a function that runs when the texture needs them. Picture
 * files and raw bytes go through Decoded, layered pictures through Compose and Paint, and both
 * mark the texture as repaintable because their function can run again. A sprite read from content
 * gets its texture in PaintFromContent, once its fields are filled in.
 */
#include "engine/render/sprite.h"

#include "engine/assets/assets.h"
#include "engine/render/picture_files.h"

namespace hg {
namespace {

std::shared_ptr<Sprite> Decoded(std::function<Bitmap()> decode, std::string name) {
  auto texture = std::make_shared<Texture>([decode = std::move(decode), name = std::move(name)] {
    // A broken file is logged and becomes a single pixel, so one bad picture does not stop whoever
    // asked for it.
    try {
      return decode();
    } catch (const Error& error) {
      LogError("{}: {}", name, error.what());
      return Bitmap(1, 1);
    }
  });
  texture->repaintable = true;
  return std::make_shared<Sprite>(std::move(texture));
}

std::shared_ptr<Asset> LoadPictureFile(const ContentFile& file) {
  return Decoded(
      [file] {
        // A picture decoded ahead under the same name is taken first; otherwise the bytes are read
        // and decoded here.
        std::optional<Bitmap> ahead = Use<PicturesDecodedAhead>().Take(file.DisplayName());
        return ahead ? std::move(*ahead) : Use<DecodedPictureCache>().Decode(file.ReadBytes());
      },
      file.DisplayName());
}

Bitmap Paint(Vec2i size, const std::vector<SpriteLayer>& layers) {
  const Bitmap white(1, 1, Color::White());
  Bitmap picture(size.x, size.y);
  for (const SpriteLayer& layer : layers) {
    // Without a picture the single white pixel is stretched over the area and tinted by the
    // layer's colour.
    const Bitmap& source = layer.sprite && layer.sprite->texture ? layer.sprite->texture->Pixels() : white;
    Vec2 extent = layer.area.Size() * Vec2(size);
    if (layer.keepAspect && !source.IsEmpty()) {
      const Vec2 own(source.Width(), source.Height());
      // The smaller ratio fits the picture inside the area: 200 by 100 in a 100 by 100 area is
      // scaled by 0.5 to 100 by 50.
      extent = own * std::min(extent.x / own.x, extent.y / own.y);
    }
    const Vec2 centre = layer.area.Center() * Vec2(size);
    picture.Draw(source, Rect::FromCorners(centre - extent / 2.0f, centre + extent / 2.0f), layer.color, layer.masked);
  }
  // Painted into this picture, a layer that was painted for it alone lets go of its pixels again.
  for (const SpriteLayer& layer : layers) {
    // A separate pass, as several layers may share one texture.
    if (layer.sprite && layer.sprite->texture) {
      layer.sprite->texture->ReleasePixels();
    }
  }
  return picture;
}

}  // namespace

HG_AT_STARTUP(Assets::AddFormat(".svg", LoadPictureFile))
HG_AT_STARTUP(Assets::AddFormat(".png", LoadPictureFile))
HG_AT_STARTUP(Assets::AddFormat(".jpg", LoadPictureFile))

void SpriteLayer::Describe(Type<SpriteLayer>& type) {
  type.Field("sprite", &SpriteLayer::sprite).Shorthand();
  type.Field("color", &SpriteLayer::color).Field("area", &SpriteLayer::area);
  type.Field("keepAspect", &SpriteLayer::keepAspect).Field("masked", &SpriteLayer::masked);
}

void Sprite::Describe(Type<Sprite>& type) {
  type.Field("size", &Sprite::_size).Field("layers", &Sprite::_layers);
  type.Field("border", &Sprite::border).Field("pivot", &Sprite::pivot).Field("pixelsPerUnit", &Sprite::pixelsPerUnit);
  type.AfterRead(&Sprite::PaintFromContent).MayBeMissing();
}
HG_REGISTER(Sprite, Asset)

std::shared_ptr<Sprite> Sprite::FromFile(std::string bytes, std::string name) {
  return Decoded([bytes = std::move(bytes)] { return Use<DecodedPictureCache>().Decode(bytes); }, std::move(name));
}

// Its layers give the same picture every time, and it lets go of its pixels as a decoded file does.
std::shared_ptr<Sprite> Sprite::Compose(Vec2i size, std::vector<SpriteLayer> layers) {
  auto texture = std::make_shared<Texture>([size, layers = std::move(layers)] { return Paint(size, layers); });
  texture->repaintable = true;
  return std::make_shared<Sprite>(std::move(texture));
}

Vec2 Sprite::Size() const {
  return texture ? uv.Size() * Vec2(texture->Width(), texture->Height()) : Vec2(0);
}

void Sprite::PaintFromContent() {
  // With a size the layers are painted together; without one, a lone layer's texture is shared as
  // it stands, with no painting.
  if (_size) {
    texture = Compose(*_size, _layers)->texture;
  } else if (_layers.size() == 1 && _layers.front().sprite) {
    texture = _layers.front().sprite->texture;
  } else {
    Fail("A sprite needs a size, unless it has one layer with a picture.");
  }
}

}  // namespace hg
